"""The cartridges of a self-loading weapon: one in the chamber and the rest in the magazine.

The demonstration hides the last cartridge after each shot. So a shot moves every cartridge up by one place
and, in its last instant, back to where it was: with the last one hidden, the picture is the same.
"""

from .moves import GONE, REST, kick, linear, smooth, snap
from .solid import point


class Rounds:
    def __init__(self, weapon, magazine, case, bullet, chamber, slots):
        """`case` and `bullet` are drawn with the base at the origin; `slots` are (x, y, z, tilt), top first."""
        self.places = [(*point(chamber), 0), *slots]
        self.holder = weapon.part("Cartridges", parent=magazine)
        first = weapon.part("Cartridge1", case.move(*point(chamber)), parent=self.holder, pivot=chamber, inner=True)
        self.bullet = weapon.part("Bullet", bullet.move(*point(chamber)), parent=first, inner=True)
        x, y, z, tilt = slots[0]
        second = weapon.part("Cartridge2", (case + bullet).turn(tilt).move(x, y, z), parent=self.holder,
                             pivot=(x, y, z), tilt=tilt, inner=True)
        self.all = [first, second] + [weapon.copy(f"Cartridge{k + 3}", second, slot[:3], slot[3], self.holder)
                                      for k, slot in enumerate(slots[1:-1])]
        weapon.cartridges = self.holder

    def at_rest(self):
        """A start pose for clips in which the cartridges stay put."""
        return {part: REST for part in (*self.all, self.bullet)}

    def fire(self, clip, start, end, distance):
        """The bullet runs down the barrel, and the shot effect takes over at the muzzle."""
        clip.move(self.bullet, start, end, snap, x=distance).jump(self.bullet, end + 1e-4, size=GONE)
        clip.event(start, "PlayShootSound").event(end, "SpawnShoot")

    def eject(self, clip, start, end, gone, travel, port):
        """The case is drawn back, then thrown to the offset `port`, where a spawned case takes over."""
        case = self.all[0]
        clip.move(case, start, end, kick, x=-travel).move(case, end, gone, linear, **dict(zip("xyz", port)))
        clip.jump(case, gone + 1e-4, size=GONE).event(gone, "SpawnBullets")

    def feed(self, clip, start, end, ease=snap):
        """The top cartridge is chambered and the others rise. Add it last: it resets at the clip's end."""
        self._rise(clip, start, end, ease, first=1)
        clip.jump([*self.all, self.bullet], clip.seconds, **REST)

    def refill(self, clip, time, seated):
        """Fills the magazine while it is out of the weapon; the count is full again once it is `seated`.
        `chamber` must follow in the same clip."""
        clip.jump(self.all[0], 1e-3, size=GONE).jump(self.all[0], time, size=1).event(seated, "CompleteReload")
        for k, part in enumerate(self.all):
            clip.jump(part, time, **self._offset(k, k + 1))

    def chamber(self, clip, start, end, ease=snap):
        self._rise(clip, start, end, ease, first=0)

    def _rise(self, clip, start, end, ease, first):
        span = end - start
        top = self._offset(first, 0)
        clip.move(self.all[first], start, end, ease, x=top.pop("x"))
        clip.move(self.all[first], start + span * 0.3, start + span * 0.85, smooth, **top)
        for k in range(first + 1, len(self.all)):
            clip.move(self.all[k], start + span * 0.6, end, smooth, **self._offset(k, k - first))

    def _offset(self, own, place):
        return dict(zip(("x", "y", "z", "rz"), (b - a for a, b in zip(self.places[own], self.places[place]))))
