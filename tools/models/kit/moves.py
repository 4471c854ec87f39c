"""Clips: eased moves of parts between poses.

A part's pose is a set of channels, all measured from where the part was drawn: x, y and z (an offset, which
turns with the part's parent), rx, ry and rz (degrees about its pivot), `length` (its scale along its own
axis, for springs) and `size`.
"""

REST = dict(x=0, y=0, z=0, rx=0, ry=0, rz=0, length=1, size=1)
GONE = 0.001  # the size of a part that is not to be seen; zero would leave it without normals
INSTANT = 2e-5  # seconds that a jump takes


def smooth(t):
    return t * t * (3 - 2 * t)


def linear(t):
    return t


def kick(t):
    """Starts at full speed and slows down."""
    return 1 - (1 - t) ** 2


def snap(t):
    """Gathers speed and stops dead."""
    return t * t


class Clip:
    """Moves of one channel must be added in the order in which they happen."""

    def __init__(self, name, seconds, start=None, rate=60):
        self.name, self.seconds, self.rate = name, seconds, rate
        self.start = {part: dict(pose) for part, pose in (start or {}).items()}
        self.moves = {}
        self.events = []

    def move(self, parts, start, end, ease=smooth, **channels):
        """Takes a part, or each of a list, to the given channel values between two times."""
        for part in parts if isinstance(parts, (list, tuple)) else [parts]:
            for channel, value in channels.items():
                if channel not in REST:
                    raise KeyError(f"{self.name}: no channel {channel}")
                self.moves.setdefault(part, []).append((channel, start, end, ease, value))
        self.seconds = max(self.seconds, end)
        return self

    def jump(self, parts, time, **channels):
        """Has the values in place at that time, with no visible move."""
        return self.move(parts, time - INSTANT, time, linear, **channels)

    def event(self, time, method, parameter=None):
        """Calls a method of the firing demonstration by name, such as "SpawnShoot"."""
        self.events.append({"time": round(time, 4), "method": method, **({"parameter": parameter} if parameter else {})})
        return self

    def parts(self):
        return list({**self.start, **self.moves})

    def pose(self, part, time):
        pose = {**REST, **self.start.get(part, {})}
        for channel, start, end, ease, value in self.moves.get(part, ()):
            if time > start:
                pose[channel] += (value - pose[channel]) * ease(min(1, (time - start) / (end - start)))
        return pose

    def end(self):
        """The pose of every part when the clip is over: the `start` of a clip that follows it."""
        return {part: self.pose(part, self.seconds) for part in self.parts()}

    def times(self, part):
        """When to sample a part: at both ends of each of its moves, and at the clip's rate between them."""
        times = {0, self.seconds}
        for _, start, end, _, _ in self.moves.get(part, ()):
            count = 1 if end - start < 2 * INSTANT else max(12, round((end - start) * self.rate))
            times.update(start + (end - start) * k / count for k in range(count + 1))
        return sorted({round(max(t, 0), 6) for t in times})


class Step(Clip):
    """One step of the strip. It starts in the pose in which the step before it ended."""

    def __init__(self, number, part, also, start, view, label):
        super().__init__(str(number), 0, start, rate=30)
        self.part, self.also, self.view, self.label = part, also, view, label
        self.arrows = []
        self.sounds = []

    def arrow(self, at, direction, back=None):
        """Shows the first move, from a point beside the part as it was drawn.

        The arrow for assembly starts at the removed part, and points `back` or else toward its place.
        """
        self.arrows.append((at, direction, back))
        return self

    def sound(self, time, name):
        self.sounds.append({"time": time, "sound": name})
        return self
