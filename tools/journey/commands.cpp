/*
 * Plays the steps of a journey against the application. A table maps each command word to its
 * allowed argument counts and a function; CheckSteps only looks the steps up, while Play looks
 * each one up, starts the application if the command needs it, runs the function and then checks
 * the log. Waiting commands hand the player a callback that returns an empty string once the
 * condition holds, and until then the reason why it does not. Failures are exceptions, to which
 * Play adds the step's place and text. Remembered poses, options and server tweaks live in the
 * player, so they carry over from step to step.
 */
#include "journey/commands.h"

#include <algorithm>

#include "engine/core/exception.h"
#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/input/input_feed.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/toggle.h"
#include "journey/data_files.h"
#include "journey/folders.h"
#include "journey/monkey.h"
#include "journey/sight.h"
#include "journey/way_home.h"

namespace Zarn::Journeys {

using namespace Tovra;
namespace fs = std::filesystem;

namespace {

/// One line being played.
struct Line {
    // References to what Play holds for the current step, so a Line must not be kept after its
    // command returns.
    Player& player;
    Hand& hand;
    const std::vector<std::string>& words;

    // A missing word makes at() throw, which Play reports as a failure of the step.
    float Number(size_t index) const { return ParseNumber(words.at(index)); }
    // The fallback is for an absent word only; a word that is there still has to parse.
    float NumberOr(size_t index, float missing) const {
        return index < words.size() ? Number(index) : missing;
    }
    // A line counts y down from the top edge and the screen counts it up from the bottom: at a
    // height of 720, the words 100 50 give (100, 670).
    Vec2 Point(size_t index) const { return {Number(index), Screen::Size().y - Number(index + 1)}; }

    // For conditions with one fixed reason for not holding. Commands whose reason changes from try
    // to try call WaitFor themselves.
    void WaitUntil(const std::function<bool()>& holds, const char* otherwise) const {
        player.WaitFor([&] { return holds() ? "" : otherwise; });
    }

    /// Waits for the one object that the word names.
    Ref<SceneObject> Object(size_t index) const {
        std::vector<SceneObject*> found;
        // Each try refills the vector, so after the wait it holds the matches of the try that
        // succeeded. Two matches then fail at once; there is no waiting for one of them to go
        // away.
        WaitUntil([&] { return !(found = FindObjects(words[index])).empty(); },
                  "there is no such active object");
        if (found.size() > 1) ThrowAmbiguous(*found[0], *found[1]);
        return found[0];
    }

    [[noreturn]] static void ThrowAmbiguous(const SceneObject& first, const SceneObject& second) {
        throw Exception(Format("the name fits both {0} and {1}", first.Path(), second.Path()));
    }
};

/// The point that the line gives, or else one at which its object can be hit, as soon as there is one.
Vec2 Aim(const Line& line) {
    // Two words are a point and one is a name, which is why tap and press take one or two.
    if (line.words.size() == 2) return line.Point(0);
    Vec2 point;
    const auto obstacle = [&]() -> std::string {
        const std::vector<SceneObject*> found = FindObjects(line.words[0]);
        if (found.empty()) return "there is no such active object";
        const SceneObject* chosen = nullptr;
        for (const SceneObject* object : found) {
            // A match inside the chosen one is no rival: with a button chosen, a label of the same
            // name within it is skipped rather than reported as ambiguous.
            if (chosen && object->IsInside(*chosen)) continue;
            const std::optional<Vec2> reached = FindTapPoint(*object);
            // Matches that cannot be hit at the moment are passed over, so a name is ambiguous
            // only when two separate matches both have a tap point.
            if (!reached) continue;
            if (chosen) Line::ThrowAmbiguous(*chosen, *object);
            chosen = object;
            point = *reached;
        }
        if (chosen) return "";
        // From here on nothing can be hit, and the rest only words the reason. It looks at the
        // first match alone and asks what lies at the centre of its tappable area.
        const std::optional<Rect> area = TappableArea(*found[0]);
        if (!area) return "it is off screen, or has nothing to hit";
        const SceneObject* cover = ObjectAt(area->Center());
        return cover ? "it is covered by " + cover->Path() : "it takes no taps";
    };
    line.player.WaitFor(obstacle, 15);
    return point;
}

/// A part may hold parts of the same name; the outermost is meant.
void AwaitClear(const Line& line, std::string (*hides)(const SceneObject&)) {
    line.player.WaitFor([&]() -> std::string {
        const std::vector<SceneObject*> found = FindObjects(line.words[0]);
        if (found.empty()) return "there is no such active object";
        const SceneObject* outermost = found[0];
        for (const SceneObject* object : found) {
            // Moves outward whenever the current choice lies inside another match, in whatever
            // order they come. Matches that are not nested leave the first one chosen and raise no
            // ambiguity.
            if (outermost->IsInside(*object)) outermost = object;
        }
        // The function passed in returns what is in the way, or an empty string, which is just
        // what WaitFor expects.
        return hides(*outermost);
    });
}

void AwaitScene(const Line& line) {
    line.WaitUntil([&] { return Scenes::IsLoaded(line.words[0]); }, "it is not loaded");
    // Nobody can see or tap a scene before its first frame has started it and laid it out.
    line.player.Frames(1);
}

// Pools the texts of all objects that fit the name, so several matches are fine as long as one
// text equals the second word in full. Otherwise the reason lists every text that was found.
void AwaitText(const Line& line) {
    line.player.WaitFor([&]() -> std::string {
        std::vector<std::string> shown;
        for (const SceneObject* object : FindObjects(line.words[0])) {
            std::ranges::move(TextsOf(*object), std::back_inserter(shown));
        }
        if (std::ranges::count(shown, line.words[1]) > 0) return "";
        return shown.empty() ? "no such object shows a text" : "it shows \"" + Join(shown, "\", \"") + '"';
    });
}

/// Of several that fit, the last by name.
fs::path AwaitFile(const Line& line) {
    std::vector<fs::path> found;
    line.WaitUntil(
        [&] { return !(found = FindFiles(line.player.options.dataFolder, line.words[0])).empty(); },
        "there is no such file");
    // The wait ends only with a match, so back() is valid, and FindFiles sorts: of shot1.png and
    // shot2.png this is shot2.png.
    return found.back();
}

void AwaitContent(const Line& line) {
    // The file is chosen once and then read again on each try, so text that is written to it later
    // is seen, but a later file that also fits the pattern is not.
    const fs::path file = AwaitFile(line);
    line.WaitUntil([&] { return AsText(ReadFile(file)).find(line.words[1]) != std::string::npos; },
                   "it does not");
}

void CheckPicture(const Line& line) {
    const Bitmap picture = Bitmap::Decode(ReadFile(AwaitFile(line)));
    // The area is given in screen pixels, so in a picture of another size it would cover something
    // else.
    if (Vec2(picture.Width(), picture.Height()) != Screen::Size())
        throw Exception("it is not of the screen's size");
    const Vec2 corner(line.Number(2), line.Number(3));
    // The last two words are the opposite corner, not a size: 10 20 110 70 is an area 100 wide and
    // 50 high at (10, 20).
    const Rect area{corner, Vec2(line.Number(4), line.Number(5)) - corner};
    const std::string found = HasEdges(picture, area) ? "drawn" : "plain";
    // Judged once, without a wait for the picture to change. Any expected word but "drawn" or
    // "plain" fails.
    if (found != line.words[1]) throw Exception("that area is " + found);
}

// Sums the distances between matching columns, so a turn, a change of scale and a move all count.
// A move by 0.01 alone changes just the last column and gives 0.01, well above the 1e-4 that the
// callers allow.
float Difference(const Mat4& a, const Mat4& b) {
    float total = 0;
    for (int column = 0; column < 4; ++column) total += glm::distance(a[column], b[column]);
    return total;
}

void AwaitStill(const Line& line) {
    const Ref<SceneObject> object = line.Object(0);
    // No pose is all zeros, as its last element is 1, so the first try cannot pass and two poses
    // are always compared.
    Mat4 before(0);
    const auto obstacle = [&] {
        // Stores the new pose and returns the one from the try before, ready for the comparison.
        const Mat4 last = std::exchange(before, object->LocalToWorld());
        return Difference(last, before) < 1e-4f ? "" : "it still moves";
    };
    line.player.WaitFor(obstacle, 6);
}

/// Waits until the object and all below it that is active have kept their places for a frame.
void AwaitSettled(const Line& line) {
    const Ref<SceneObject> object = line.Object(0);
    std::map<const SceneObject*, Mat4> before;
    line.player.WaitFor(
        [&]() -> std::string {
            std::map<const SceneObject*, Mat4> now;
            for (const SceneObject* part : ActiveObjects()) {
                if (part->IsInside(*object) || part == object.Get()) now[part] = part->LocalToWorld();
            }
            // Equal sizes together with every part found before mean that the set of parts is the
            // same, so one that appears or vanishes also counts as movement. The pointers kept
            // from the last try serve only as keys and are not followed, as their objects may be
            // gone.
            const bool same = now.size() == before.size() && std::ranges::all_of(now, [&](const auto& entry) {
                                  const auto was = before.find(entry.first);
                                  return was != before.end() && Difference(was->second, entry.second) < 1e-4f;
                              });
            // Only after the comparison, which needs the old poses.
            before = std::move(now);
            return same ? "" : "something below it still moves";
        },
        6);
}

// Keyed by path and not by pointer, so that the poses can still be compared after the objects have
// been created anew.
std::map<std::string, Mat4> PosesOfDrawn(const SceneObject& object) {
    std::map<std::string, Mat4> poses;
    for (const Renderer* drawn : object.GetComponentsInChildren<Renderer>()) {
        poses[drawn->Object().Path()] = drawn->Object().LocalToWorld();
    }
    return poses;
}

void AwaitUnchanged(const Line& line) {
    const Ref<SceneObject> object = line.Object(0);
    line.player.WaitFor([&]() -> std::string {
        const auto& before = line.player.rememberedPoses;
        const auto now = PosesOfDrawn(*object);
        for (const auto& [path, pose] : now) {
            if (!before.contains(path)) return path + " is new";
            if (Difference(pose, before.at(path)) > 1e-4f) return path + " has moved";
        }
        // Each path drawn now is known to be among the remembered ones, so a smaller count can
        // only mean that some are gone.
        return now.size() == before.size() ? "" : "something is missing";
    });
}

void AwaitPlace(const Line& line) {
    const Ref<SceneObject> object = line.Object(0);
    const Vec3 wanted(line.Number(1), line.Number(2), line.Number(3));
    line.player.WaitFor([&] {
        const Vec3 at = object->Position();
        // The optional fifth word is the allowed distance from the place, 0.01 without it.
        const bool there = glm::distance(at, wanted) <= line.NumberOr(4, 0.01f);
        return there ? "" : Format("it is at {0:F3} {1:F3} {2:F3}", at.x, at.y, at.z);
    });
}

void AwaitDistance(const Line& line) {
    const Ref<SceneObject> first = line.Object(0);
    const Ref<SceneObject> second = line.Object(1);
    line.player.WaitFor([&] {
        const float distance = glm::distance(first->Position(), second->Position());
        return distance >= line.Number(2) && distance <= line.Number(3) ? ""
                                                                        : Format("it is {0:F3}", distance);
    });
}

/// Waits until the object's switch is on, or off.
void AwaitSwitch(const Line& line, bool on) {
    const Ref<SceneObject> object = line.Object(0);
    line.WaitUntil(
        [&] {
            // The reference is tested on each try because the object may go away during the wait.
            // An object without a Toggle is neither on nor off, so both commands keep waiting.
            const Toggle* toggle = object ? object->GetComponent<Toggle>() : nullptr;
            return toggle && toggle->IsOn() == on;
        },
        on ? "it is not on" : "it is not off");
}

void Drag(const Line& line) {
    // The first four words are the start and the end, the fifth a button's name in any case of
    // letters. An unknown name throws before the hand moves.
    const std::string name = line.words.size() > 4 ? line.words[4] : "left";
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        if (EqualsIgnoreCase(EnumName(button), name))
            return line.hand.Drag(line.Point(0), line.Point(2), button);
    }
    throw Exception("there is no such mouse button");
}

/// Every pair of words from the first is a point.
std::vector<Vec2> Points(const Line& line) {
    // The table sets only a minimum of two words for these commands, so an odd count such as three
    // is caught here.
    if (line.words.size() % 2 != 0) throw Exception("a point needs two numbers");
    std::vector<Vec2> points;
    for (size_t i = 0; i < line.words.size(); i += 2) points.push_back(line.Point(i));
    return points;
}

KeyCode KeyOf(const Line& line) {
    const std::optional<KeyCode> key = FindKey(line.words[0]);
    if (!key) throw Exception("there is no such key");
    return *key;
}

void SetKey(const Line& line, bool down) {
    InputFeed::Key(KeyOf(line), down);
    // Gives the change a frame of its own, so that a keydown and the keyup on the next line do not
    // fall together.
    line.player.Frames(1);
}

void Type(const Line& line) {
    InputFeed::Text(line.words[0]);
    line.player.Frames(2);
}

void Restart(const Line& line) {
    // Before Start, so that the new run uses them. They stay in the player's options for later
    // restarts too.
    ApplyOptions(line.player.options, line.words);
    line.player.Start();
}

/// Cuts the one file that fits the pattern to half its length, as an interrupted copy would.
void Truncate(const Line& line) {
    const std::vector<fs::path> found = FindFiles(line.player.options.dataFolder, line.words[0]);
    // Unlike AwaitFile this does not wait, and it refuses to pick among several files, since it
    // changes the one it finds.
    if (found.size() != 1) throw Exception(Format("{0} files fit", found.size()));
    // Whole division: 5 bytes become 2, and a single byte leaves an empty file.
    fs::resize_file(found[0], fs::file_size(found[0]) / 2);
}

// Checks the count once, as it is now. With one number the count must be exact, with two it must
// lie between them, ends included: 2 accepts only 2, and 2 5 accepts 2 to 5.
void CountRequests(const Line& line) {
    const int count = line.player.serverTweaks->Count(line.words[0], line.words[1]);
    const float least = line.Number(2);
    if (count < least || count > line.NumberOr(3, least))
        throw Exception(Format("the server has had {0} of them", count));
}

void SetInBackground(const Line& line, bool inBackground) {
    line.player.Running().SetInBackground(inBackground);
    line.player.Frames(1);
}

// A row of the table. Both word counts are inclusive, and the function is a plain pointer, so a
// lambda in the table cannot capture anything.
struct Command {
    std::string_view name;
    size_t leastWords;
    size_t mostWords;
    void (*play)(const Line&);
    /// Whether it makes sense while no application runs, and so does not start one.
    bool standsAlone = false;
};

using L = const Line&;
// clang-format off
constexpr Command Commands[] = {
    {"scene", 1, 1, AwaitScene},
    {"see", 1, 1, [](L l) { l.WaitUntil([&] { return !FindObjects(l.words[0]).empty(); }, "it is not active"); }},
    {"gone", 1, 1, [](L l) { l.WaitUntil([&] { return FindObjects(l.words[0]).empty(); }, "it is active"); }},
    {"text", 2, 2, AwaitText},
    {"logged", 1, 1, [](L l) { l.WaitUntil([&] { return l.player.log.TakeLine(l.words[0]); }, "it was not"); }},
    {"file", 1, 1, [](L l) { AwaitFile(l); }},
    {"contains", 2, 2, AwaitContent},
    {"picture", 6, 6, CheckPicture},
    {"still", 1, 1, AwaitStill},
    {"clear", 1, 1, [](L l) { AwaitClear(l, WhatHides); }},
    {"uncovered", 1, 1, [](L l) { AwaitClear(l, WhatCovers); }},
    {"readable", 2, 2, [](L l) { l.player.WaitFor([&] { return WhatIsSmall(*l.Object(0), l.Number(1)); }); }},
    {"apart", 1, 1, [](L l) { l.player.WaitFor([&] { return WhatOverlaps(*l.Object(0)); }); }},
    {"pointed", 1, 1, [](L l) { l.player.WaitFor([&] { return WhatMisplacesDots(*l.Object(0)); }); }},
    {"settled", 1, 1, AwaitSettled},
    {"remember", 1, 1, [](L l) { l.player.rememberedPoses = PosesOfDrawn(*l.Object(0)); }},
    {"unchanged", 1, 1, AwaitUnchanged},
    {"on", 1, 1, [](L l) { AwaitSwitch(l, true); }},
    {"off", 1, 1, [](L l) { AwaitSwitch(l, false); }},
    {"at", 4, 5, AwaitPlace},
    {"distance", 4, 4, AwaitDistance},
    {"closed", 0, 0, [](L l) { l.WaitUntil([&] { return l.player.HasQuit(); }, "it still runs"); }},
    {"wait", 1, 1, [](L l) { l.player.Wait(l.Number(0)); }},

    {"tap", 1, 2, [](L l) { l.hand.Tap(Aim(l)); }},
    {"press", 1, 2, [](L l) { l.hand.Press(Aim(l)); }},
    {"release", 0, 0, [](L l) { l.hand.Release(); }},
    {"move", 2, 2, [](L l) { l.hand.Move(l.Point(0)); }},
    {"drag", 4, 5, Drag},
    {"wheel", 1, 1, [](L l) { l.hand.Wheel(l.Number(0)); }},
    {"pinch", 1, 1, [](L l) { l.hand.Pinch(l.Number(0)); }},
    {"pan", 4, 4, [](L l) { l.hand.Pan(l.Point(0), l.Point(2)); }},
    {"fingers", 2, SIZE_MAX, [](L l) { l.hand.Land(Points(l)); }},
    {"slide", 2, SIZE_MAX, [](L l) { l.hand.Slide(Points(l)); }},
    {"lift", 0, 1, [](L l) { l.hand.Lift(l.words.empty() ? 0 : ParseCount(l.words[0])); }},
    {"key", 1, 2, [](L l) { l.hand.Key(KeyOf(l), l.NumberOr(1, 0)); }},
    {"keydown", 1, 1, [](L l) { SetKey(l, true); }},
    {"keyup", 1, 1, [](L l) { SetKey(l, false); }},
    {"type", 1, 1, Type},
    {"monkey", 2, 2, [](L l) { PlayMonkey(l.player, l.hand, ParseCount(l.words[0]), ParseCount(l.words[1])); }},
    {"home", 0, 0, [](L l) { FindWayHome(l.player, l.hand); }},
    {"visit", 1, 1, [](L l) { FindWayToWeapon(l.player, l.hand, l.words[0]); }},

    {"pause", 0, 0, [](L l) { SetInBackground(l, true); }},
    {"resume", 0, 0, [](L l) { SetInBackground(l, false); }},
    {"shot", 1, 1, [](L l) { l.player.SaveScreen(l.words[0]); }},
    {"dump", 1, 1, [](L l) { l.player.Save(l.words[0], AsBytes(DumpObjects().ToJson(true))); }},
    {"restart", 0, SIZE_MAX, Restart, true},
    {"write", 2, 2, [](L l) { ReplaceWithFile(l.player.options.dataFolder, l.words[0], l.words[1]); }, true},
    {"truncate", 1, 1, Truncate, true},
    {"offline", 0, 0, [](L l) { l.player.SetOnline(false); }, true},
    {"republish", 1, 1, [](L l) { l.player.serverTweaks->Republish(l.words[0]); }, true},
    {"mirrors", 1, 1, [](L l) { l.player.serverTweaks->SetMirrors(ParseCount(l.words[0])); }, true},
    {"stall", 1, 2, [](L l) { l.player.serverTweaks->Stall(l.words[0], l.NumberOr(1, 0.5)); }, true},
    {"trickle", 1, 1, [](L l) { l.player.serverTweaks->Trickle(l.words[0]); }, true},
    {"silence", 1, 1, [](L l) { l.player.serverTweaks->Silence(l.words[0]); }, true},
    {"flow", 0, 0, [](L l) { l.player.serverTweaks->Flow(); }, true},
    {"requests", 3, 4, CountRequests, true},
    {"online", 0, 0, [](L l) { l.player.SetOnline(true); }, true},
    {"allow", 1, 1, [](L l) { l.player.log.Allow(l.words[0]); }, true},
    {"patience", 1, 1, [](L l) { l.player.patienceSeconds = l.Number(0); }, true},
};
// clang-format on

const Command& FindCommand(const Step& step) {
    // The result refers into the constant table, so it stays valid for the whole run.
    const Command* command = std::ranges::find(Commands, step.command, &Command::name);
    if (command == std::end(Commands))
        throw Exception(Format("{0}: unknown command {1}", step.place, step.command));
    if (step.arguments.size() < command->leastWords || step.arguments.size() > command->mostWords) {
        throw Exception(Format("{0}: {1}: wrong number of arguments", step.place, step.text));
    }
    return *command;
}

}  // namespace

// Drops the rows found and keeps only the exception, so a mistake in the last line can show before
// anything is played.
void CheckSteps(const std::vector<Step>& steps) { std::ranges::for_each(steps, FindCommand); }

void Play(Player& player, const std::vector<Step>& steps) {
    // One hand for all steps, so that a press on one line is still held when a later line moves or
    // releases it.
    Hand hand(player);
    for (const Step& step : steps) {
        // Outside the try, because these messages already begin with the step's place.
        const Command& command = FindCommand(step);
        try {
            // A step that stands alone leaves the application unstarted: a write followed by a
            // scene starts it at the scene, with the file already in place.
            if (!command.standsAlone && !player.HasStarted()) player.Start();
            // The closed command waits for the application to quit, so it alone may go on after
            // that has happened.
            if (!command.standsAlone && command.name != "closed" && player.HasQuit()) {
                throw Exception("the application has quit");
            }
            command.play({player, hand, step.arguments});
            // Inside the try, so that a complaint about the log names the step after which it came
            // up.
            player.log.Check();
        } catch (const std::exception& error) {
            throw Exception(Format("{0}: {1}: {2}", step.place, step.text, error.what()));
        }
    }
}

void ApplyOptions(Options& options, const std::vector<std::string>& words) {
    // The first entry takes the program's name's place, as in main. The others point into the
    // words, which outlive the call.
    std::vector<const char*> arguments{"journey"};
    for (const std::string& word : words) arguments.push_back(word.c_str());
    const Options before = options;
    ParseCommandLine(options, static_cast<int>(arguments.size()), arguments.data());

    for (const auto path : {&Options::sceneFile, &Options::contentFolder}) {
        std::string& value = options.*path;
        // A path that the line did not change keeps its value, or a relative one from elsewhere
        // would be moved under the project's root.
        if (value == before.*path || value.empty()) continue;
        // "build/" is wherever this tool was built.
        value = value.starts_with("build/") ? BuildFolder() / value.substr(6) : SourceFolder() / value;
    }
}

}  // namespace Zarn::Journeys
