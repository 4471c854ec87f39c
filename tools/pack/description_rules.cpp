/*
 * Checks one exhibit's description, weapon.json, against the rest of the content: that the files
 * it names are there, its texts are in the dictionaries, its numbers are in range, and its view
 * points, states and leaderboard fit. The functions share nothing but the ExhibitSource that they
 * are given; they read from it and record faults in it instead of throwing at the first, so one
 * run can show many. Required keys are read by At without a test, so the description's shape has
 * to be checked before; optional ones go through Member and Items.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/exception.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "pack/document_checks.h"
#include "pack/exhibit_rules.h"
#include "pack/schema.h"

namespace Zarn::ExhibitRules {
namespace {

/// As many as the map panel holds, with its close button, on a screen 720 pixels high.
constexpr size_t MostViewPoints = 6;
constexpr const char* SharedViewPoints = "templates/weapon/view_points.json";
/// A vertical field of view, in degrees, that frames something.
constexpr double NarrowestView = 10;
constexpr double WidestView = 90;
/// How near the middle of the scene and how far from it the orbit view may go
/// (templates/weapon/camera_rig.tovra), and so an own view point.
constexpr double NearestViewPoint = 1.5;
constexpr double FarthestViewPoint = 30;
/// Rounds that a magazine may hold: the counter and the cartridges shown are made for no more.
constexpr int MostRounds = 250;
/// A leaderboard scores a time of 6,000 s or more as nothing, and no game is done in a few seconds.
constexpr double LongestGrade = 100;
constexpr double ShortestGrade = 0.1;
/// What multiplies a weapon's medals' points and its facts' prices.
constexpr double LargestCoefficient = 100;
/// Of the weapon's length, what a spent case or a bullet may measure.
constexpr double LargestShare = 0.5;
constexpr const char* Services = "resources/services.json";

/// Whether `number` lies in [least, most], which NaN does not.
bool Within(double number, double least, double most) { return number >= least && number <= most; }

}  // namespace

// Each Need joins a path with the key that asks for it, so that a fault can name both. The tile,
// the pictures and the stages' files are given relative to the weapon's folder, the models of case
// and bullet by their whole path, and sounds by bare name.
void Files(ExhibitSource& source) {
    const Value& weapon = source.weapon;
    source.Need("model", source.modelFile);
    source.Need("tile", source.folder + weapon.At("tile").AsString());
    const Value::Array& facts = Items(weapon.At("facts"));
    for (size_t k = 0; k < facts.size(); ++k)
        source.Need(Element("facts", k) + ".picture", source.folder + facts[k].At("picture").AsString());
    const Value& firing = weapon.At("firing");
    for (const char* key : {"case", "bullet"})
        source.Need(Format("firing.{0}.model", key), firing.At(key).At("model").AsString());
    // Both files are optional: where stages or the key is absent, nothing is asked for.
    for (const char* key : {"contentStates", "added"}) {
        if (const Value& file = Member(Member(weapon, "stages"), key); file.IsString())
            source.Need(Format("stages.{0}", key), source.folder + file.AsString());
    }

    // A sound called click is looked for at sounds/click.wav, outside the weapon's own folder.
    const auto sound = [&](const std::string& key, const Value& name) {
        source.Need(key, Format("sounds/{0}.wav", name.AsString()));
    };
    const Value::Array& steps = weapon.At("steps").AsArray();
    for (size_t k = 0; k < steps.size(); ++k) {
        const Value::Array& sounds = Items(Member(steps[k], "sounds"));
        for (size_t i = 0; i < sounds.size(); ++i)
            sound(Element(Element("steps", k) + ".sounds", i) + ".sound", sounds[i].At("sound"));
    }
    // The kinds are taken as they come, so a new kind of firing sound is covered without a change
    // here. Its list holds plain names, where a step's sounds are objects with a time.
    for (const auto& [kind, names] : firing.At("sounds").AsObject()) {
        for (size_t i = 0; i < Items(names).size(); ++i)
            sound(Element("firing.sounds." + kind, i), names.AsArray()[i]);
    }
}

// Gathers each token with the key that uses it, then goes through the dictionaries once and only
// then reports. So a token missing from three languages makes one fault that lists the three, and
// the faults come in the order in which the tokens were gathered.
void Tokens(ExhibitSource& source) {
    const Value& weapon = source.weapon;
    std::vector<Named> tokens = {{"name", weapon.At("name").AsString()},
                                 {"description", weapon.At("description").AsString()}};
    const Value::Array& steps = weapon.At("steps").AsArray();
    for (size_t k = 0; k < steps.size(); ++k)
        tokens.push_back({Element("steps", k) + ".label", steps[k].At("label").AsString()});
    const Value::Array& facts = Items(weapon.At("facts"));
    for (size_t k = 0; k < facts.size(); ++k) {
        for (const char* key : {"title", "text"})
            tokens.push_back({Element("facts", k) + "." + key, facts[k].At(key).AsString()});
    }
    // A view point that is only the name of a shared one has no text here and adds no token.
    const Value::Array& points = Items(Member(weapon, "viewPoints"));
    for (size_t k = 0; k < points.size(); ++k) {
        if (const Value& text = Member(points[k], "text"); text.IsString())
            tokens.push_back({Element("viewPoints", k) + ".text", text.AsString()});
    }
    for (const char* key : {"toggle", "addedLabel"}) {
        if (const Value& token = Member(Member(weapon, "stages"), key); token.IsString())
            tokens.push_back({Format("stages.{0}", key), token.AsString()});
    }

    // A text that is there but empty shows nothing, or the default language's in its place.
    std::map<std::string, std::vector<std::string>> lacking, empty;
    for (const auto& [path, bytes] : source.content) {
        // Only paths of exactly three parts count: localization/English/mainDictionary.json gives
        // localization, English and the file's name, and the middle one stands for the language in
        // the faults.
        const std::vector<std::string_view> parts = Split(path, '/');
        if (parts.size() != 3 || parts[0] != "localization" || parts[2] != "mainDictionary.json") continue;
        // One that cannot be read is a fault of its own, which names it.
        Value dictionary;
        try {
            dictionary = Member(Value::Parse(AsText(bytes)), "dictionary");
        } catch (const Exception&) {
        }
        if (!dictionary.IsObject()) continue;
        // The findings are kept by key and not by token name, so two keys that use one token both
        // get their fault.
        for (const Named& token : tokens) {
            const Value* text = dictionary.Find(token.name);
            if (!text) {
                lacking[token.key].emplace_back(parts[1]);
            } else if (text->IsString() && std::ranges::all_of(text->AsString(), [](char c) {
                           // all_of holds for a text of no characters as well as for one of
                           // blanks. The mask keeps the argument in 0 to 255, as isspace is
                           // undefined for most negative values of a char.
                           return std::isspace(c & 0xFF) != 0;
                       })) {
                empty[token.key].emplace_back(parts[1]);
            }
        }
    }
    for (const Named& token : tokens) {
        if (lacking.contains(token.key)) {
            source.Fault(token.key, Format("\"{0}\" is missing from the dictionaries of {1}", token.name,
                                           Join(lacking[token.key], ", ")));
        }
        if (empty.contains(token.key)) {
            source.Fault(token.key,
                         Format("\"{0}\" has an empty text in the dictionaries of {1}, which would show "
                                "nothing there",
                                token.name, Join(empty[token.key], ", ")));
        }
    }
}

// Checks the numbers against their limits; one out of range does not stop the rest. Both ends of
// range are allowed, whereas above leaves out 0.
void Values(ExhibitSource& source) {
    const Value& weapon = source.weapon;
    const auto range = [&](const std::string& key, double number, double least, double most,
                           const std::string& why) {
        if (!Within(number, least, most))
            source.Fault(key, Format("{0}, where {1} to {2} {3}", number, least, most, why));
    };
    const auto above = [&](const std::string& key, double number, double most, const std::string& why) {
        // Written as a negation so that NaN, for which both comparisons are false, is a fault;
        // testing for number <= 0 or number > most would let it pass.
        if (!(number > 0 && number <= most))
            source.Fault(key, Format("{0}, where more than 0 and up to {1} {2}", number, most, why));
    };

    if (weapon.At("steps").AsArray().empty())
        source.Fault("steps", "none, where an exhibit is taken apart in at least one step");
    range("order", weapon.At("order").AsDouble(), 1, 1'000'000, "place it in the menu");
    range("price", weapon.At("price").AsDouble(), 0, 1'000'000, "are points to unlock it, 0 when it is free");
    above("gloryCoefficient", weapon.At("gloryCoefficient").AsDouble(), LargestCoefficient,
          "multiply its medals' points and its facts' prices");

    const Value& grades = weapon.At("gradeMinutes");
    const double master = grades.At("master").AsDouble(), grandMaster = grades.At("grandMaster").AsDouble();
    range("gradeMinutes.master", master, ShortestGrade, LongestGrade, "are minutes of a timed game");
    range("gradeMinutes.grandMaster", grandMaster, ShortestGrade, LongestGrade,
          "are minutes of a timed game");
    // Equal grades are a fault too: with a master of 5 minutes, a grandMaster of 4 passes and one
    // of 5 does not. NaN fails here as well, through the negation.
    if (!(grandMaster < master)) {
        source.Fault(
            "gradeMinutes.grandMaster",
            Format("{0} minutes, not less than master's {1}, where Grand Master is the quicker grade",
                   grandMaster, master));
    }

    const Value& views = weapon.At("views");
    range("views.fieldOfView", views.At("fieldOfView").AsDouble(), NarrowestView, WidestView,
          "degrees frame the exhibit");
    if (const Value& headroom = Member(views, "headroom"); headroom.IsNumber())
        range("views.headroom", headroom.AsDouble(), 0, 1, "is the share that widens the view");
    for (const char* view : {"assembled", "apart"}) {
        const Value::Array& size = views.At(view).At("size").AsArray();
        if (size.size() != 3 || !std::ranges::all_of(size, [](const Value& n) { return n.AsDouble() > 0; }))
            source.Fault(Format("views.{0}.size", view), "three lengths more than 0, along x, y and z");
    }

    const Value& firing = weapon.At("firing");
    range("firing.machineFields.BulletsCount", firing.At("machineFields").At("BulletsCount").AsDouble(), 1,
          MostRounds, "rounds fill the magazine");
    // A share of 0.5 just passes; 0 and 0.6 do not.
    for (const char* key : {"case", "bullet"}) {
        above(Format("firing.{0}.scale", key), firing.At(key).At("scale").AsDouble(), LargestShare,
              "is its size in lengths of the weapon; the muzzle flash takes the case's");
    }
    const Value::Array& events = Items(firing.At("events"));
    for (size_t k = 0; k < events.size(); ++k) {
        range(Element("firing.events", k) + ".time", events[k].At("time").AsDouble(), 0, 1e6,
              "are seconds into the clip");
    }
    const Value::Array& steps = weapon.At("steps").AsArray();
    for (size_t k = 0; k < steps.size(); ++k) {
        const Value::Array& sounds = Items(Member(steps[k], "sounds"));
        for (size_t i = 0; i < sounds.size(); ++i) {
            range(Element(Element("steps", k) + ".sounds", i) + ".time", sounds[i].At("time").AsDouble(), 0,
                  1e6, "are seconds into the clip");
        }
    }
    const Value::Array& facts = Items(weapon.At("facts"));
    for (size_t k = 0; k < facts.size(); ++k) {
        // Unlike gloryCoefficient, this one may be 0, which makes the product of the two 0.
        range(Element("facts", k) + ".priceCoefficient", facts[k].At("priceCoefficient").AsDouble(), 0,
              LargestCoefficient, "multiply the weapon's coefficient into its price");
    }
    // The magazine is optional. A value of 300 gives "300 rounds, where 1 to 250 are possible";
    // the limits are those of BulletsCount, so the two change together through MostRounds.
    const Value& magazine = Member(Member(weapon, "stages"), "magazine");
    if (magazine.IsNumber() && !Within(magazine.AsDouble(), 1, MostRounds))
        source.Fault("stages.magazine",
                     Format("{0} rounds, where 1 to {1} are possible", magazine.ToJson(), MostRounds));
}

// Each entry is either the name of a shared view point or an object that describes one of its own.
// A fault in an entry does not end the loop, but without a proper list or the shared names there
// is nothing to compare, and the function returns.
void ViewPoints(ExhibitSource& source) {
    const Value& points = Member(source.weapon, "viewPoints");
    if (points.IsNull()) return;
    if (!points.IsArray() || points.AsArray().empty() || points.AsArray().size() > MostViewPoints) {
        return source.Fault(
            "viewPoints",
            Format("a list of 1 to {0} view points, where the map shows them in order", MostViewPoints));
    }
    std::vector<std::string> shared;
    // A failure here belongs to the shared file and not to this exhibit, so it is recorded against
    // that file, and the check ends because no shared name could be judged.
    try {
        const Value sharedPoints = Value::Parse(AsText(source.Read(SharedViewPoints)));
        for (const Value& point : sharedPoints.AsArray()) shared.push_back(point.At("name").AsString());
    } catch (const Exception& error) {
        return source.FileFault(SharedViewPoints, "", error.what());
    }

    std::set<std::string> names;
    for (size_t k = 0; k < points.AsArray().size(); ++k) {
        const std::string key = Element("viewPoints", k);
        const Value& point = points.AsArray()[k];
        // A known shared name meets none of the three conditions and passes on to the test for
        // duplicates.
        if (point.IsString() && std::ranges::count(shared, point.AsString()) == 0) {
            source.Fault(key, Format("\"{0}\" is none of the shared view points {1}", point.AsString(),
                                     Join(shared, ", ")));
        } else if (!point.IsString() && !point.IsObject()) {
            source.Fault(key, "the name of a shared view point, or an object");
        } else if (point.IsObject()) {
            const Value& name = Member(point, "name");
            // The test for an empty name is needed because all_of is true of no characters.
            const bool plain =
                name.IsString() && !name.AsString().empty() &&
                std::ranges::all_of(name.AsString(), [](char c) { return std::isalnum(c & 0xFF); });
            if (!plain)
                source.Fault(key + ".name", "a name of letters and digits, which its button and marker take");
            if (!Member(point, "text").IsString()) source.Fault(key + ".text", "a caption's token");
            // A vector that is absent counts as one without three numbers, so both are required.
            for (const char* vector : {"at", "rotation"}) {
                const Value::Array& numbers = Items(Member(point, vector));
                if (numbers.size() != 3 || !std::ranges::all_of(numbers, &Value::IsNumber))
                    source.Fault(key + "." + vector, "three numbers");
            }
            const Value& whole = Member(point, "whole");
            if (!whole.IsNull() && !whole.IsBool()) source.Fault(key + ".whole", "true or false");
            if (const Value& stage = Member(point, "stage");
                !stage.IsNull() && stage != "Current" && stage != "Future")
                source.Fault(key + ".stage",
                             "\"Current\" or \"Future\", the stage in which the map offers it");
            const Value::Array& at = Items(Member(point, "at"));
            // Only a well-formed at is measured, so a faulty one gets one fault and not two; a
            // point with whole true is exempt. At (3, 4, 0) the distance is 5, between 1.5 and 30,
            // while (1, 0, 0) is too near.
            if (whole != true && at.size() == 3 && std::ranges::all_of(at, &Value::IsNumber)) {
                const double distance = std::hypot(at[0].AsDouble(), at[1].AsDouble(), at[2].AsDouble());
                if (!Within(distance, NearestViewPoint, FarthestViewPoint)) {
                    source.Fault(
                        key + ".at",
                        Format("{0} units from the middle of the scene, where the exhibit stands; {1} "
                               "to {2} are seen from",
                               distance, NearestViewPoint, FarthestViewPoint));
                }
            }
            // A misspelt optional key would otherwise pass without a word. A new key has to be
            // added to known as well, or each description that uses it gets a fault here.
            for (const auto& [member, value] : point.AsObject()) {
                static const std::vector<std::string> known = {"name",  "text",  "at",  "rotation",
                                                               "whole", "stage", "part"};
                if (std::ranges::count(known, member)) continue;
                const std::string nearest = NearestOf(member, known);
                source.Fault(key + "." + member, nearest.empty()
                                                     ? "no such key"
                                                     : Format("no such key; did you mean \"{0}\"?", nearest));
            }
        }
        // Shared and own names go into the same set, so an own point may not repeat a shared name
        // that the list already has. The later entry gets the fault.
        const Value& name = point.IsString() ? point : Member(point, "name");
        if (name.IsString() && !names.insert(name.AsString()).second)
            source.Fault(key, Format("\"{0}\" is named twice", name.AsString()));
    }
}

// Silent where the file is missing, since Files asks for it under the same key.
void ContentStates(ExhibitSource& source) {
    const Value& file = Member(Member(source.weapon, "stages"), "contentStates");
    if (!file.IsString() || !source.Has(source.folder + file.AsString())) return;
    const std::string path = source.folder + file.AsString();
    if (!path.ends_with(".json")) {
        return source.Fault(
            "stages.contentStates",
            Format("\"{0}\", where a content-states document, a .json file, is expected", file.AsString()));
    }
    // The argument true asks for the Stage group as well as Time. The keys are those within the
    // states document, so the faults are recorded against its path and not the description's.
    for (const KeyFault& fault : ContentStatesFaults(AsText(source.Read(path)), true))
        source.FileFault(path, fault.key, fault.text);
}

// Without the services file there is no list of boards to compare with, and the rule does not
// apply.
void Lists(ExhibitSource& source) {
    if (!source.Has(Services)) return;
    Value boards;
    try {
        boards = Member(Value::Parse(AsText(source.Read(Services))), "weaponLeaderboards");
    } catch (const Exception& error) {
        return source.FileFault(Services, "", error.what());
    }
    // An absent list of boards is treated like an empty one: the weapon's id is not found and one
    // fault results.
    if (!std::ranges::count(Items(boards), Value(source.id))) {
        source.FileFault(
            Services, "weaponLeaderboards",
            Format("\"{0}\" is missing, so the timed game of {1} posts its times to no board and "
                   "the global board counts it as nothing",
                   source.id, source.description));
    }
}

}  // namespace Zarn::ExhibitRules
