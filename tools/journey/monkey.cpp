/*
 * Draws random acts from one seeded generator and carries them out through the Hand and the
 * Player. Act rolls for the kind of act, Aim looks for a point that really hits a control or part,
 * and `lastAct` records the choice for the log and for exceptions. Since all draws share the
 * generator, one draw more or less changes every act after it for the same seed.
 */
#include "journey/monkey.h"

#include <random>

#include "engine/core/exception.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls/selectable.h"
#include "journey/sight.h"

namespace Zarn::Journeys {

using namespace Tovra;

namespace {

// Escape stands here twice, which gives it two chances in eight.
constexpr KeyCode Keys[] = {KeyCode::Escape, KeyCode::Escape, KeyCode::Return,    KeyCode::Space,
                            KeyCode::W,      KeyCode::A,      KeyCode::DownArrow, KeyCode::RightArrow};

class Monkey {
public:
    Monkey(Player& player, Hand& hand, int seed) : player(player), hand(hand), random(seed) {}

    void Act() {
        // The bounds are cumulative: 62 in 100 are taps, 4 holds, 4 taps anywhere, 8 drags, 4
        // zooms, 6 keys and 12 waits.
        const int dice = Below(100);
        if (dice < 62) {
            hand.Tap(Aim("tap"));
        } else if (dice < 66) {
            hand.Press(Aim("hold"));
            player.Wait(Between(0.2f, 1.5f));
            hand.Release();
        } else if (dice < 70) {
            lastAct = "tap anywhere";
            hand.Tap(Anywhere());
        } else if (dice < 78) {
            const Vec2 from = Aim("drag");
            hand.Drag(from, Anywhere(), Below(4) == 0 ? MouseButton::Right : MouseButton::Left);
        } else if (dice < 82) {
            lastAct = "zoom";
            Below(2) == 0 ? hand.Pinch(Between(0.4f, 2)) : hand.Wheel(Between(-4, 4));
        } else if (dice < 88) {
            lastAct = "key";
            hand.Key(Keys[Below(std::size(Keys))]);
        } else {
            lastAct = "wait";
            player.Wait(Between(0.1f, 3));
        }
    }

    std::string lastAct;

private:
    // The standard distributions differ between libraries; the generator does not.
    int Below(size_t limit) { return static_cast<int>(random() % limit); }
    // Moves in thousandths and stays below `most`: from 0 to 1 the highest result is 0.999, so
    // Anywhere keeps short of the screen's far edges.
    float Between(float least, float most) { return Lerp(least, most, float(Below(1000)) / 1000); }
    Vec2 Anywhere() { return Vec2{Between(0, 1), Between(0, 1)} * Screen::Size(); }

    /// A point on a control or, less often, on a part; anywhere when nothing can be hit.
    Vec2 Aim(const std::string& act) {
        // One aim in three also admits objects with a collider; the others take controls alone.
        const bool withParts = Below(3) == 0;
        std::vector<SceneObject*> targets = ActiveObjects();
        std::erase_if(targets, [&](const SceneObject* object) {
            return !object->GetComponent<Selectable>() && !(withParts && object->GetComponent<Collider>());
        });
        // Bounded, because all targets may be covered or out of sight. A skipped back button uses
        // up a try as well.
        for (int tries = 0; tries < 100 && !targets.empty(); ++tries) {
            const SceneObject& target = *targets[Below(targets.size())];
            // Mostly it stays, so as to get far into a screen.
            if (target.Name() == "ButtonBack" && Below(8) != 0) continue;
            const std::optional<Rect> area = TappableArea(target);
            if (!area) continue;
            // Keeps a tenth away from the edges: an area 200 wide that begins at 50 gives points
            // from 70 to just under 230.
            const Vec2 point = area->min + area->size * Vec2{Between(0.1f, 0.9f), Between(0.1f, 0.9f)};
            // Something else may lie on top, so the point counts only if what it hits belongs to
            // the target.
            if (const SceneObject* hit = ObjectAt(point); hit && hit->IsInside(target)) {
                lastAct = act + " " + target.Path();
                return point;
            }
        }
        lastAct = act + " anywhere";
        return Anywhere();
    }

    Player& player;
    Hand& hand;
    std::mt19937 random;
};

}  // namespace

void PlayMonkey(Player& player, Hand& hand, int seed, int count) {
    Monkey monkey(player, hand, seed);
    for (int act = 1; act <= count; ++act) {
        try {
            monkey.Act();
            Log::Info("The monkey's act {0} was: {1}", act, monkey.lastAct);
            // An act may have ended the application, and the remaining ones need it running. Start
            // also checks the log, so an error from the shutdown is still blamed on this act.
            if (player.HasQuit()) player.Start();
        } catch (const std::exception& error) {
            throw Exception(Format("in act {0} ({1}), {2}", act, monkey.lastAct, error.what()));
        }
    }
}

}  // namespace Zarn::Journeys
