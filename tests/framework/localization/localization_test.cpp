/*
 * The tests resolve Localization from the container, change the language and compare the looked-up
 * texts, the log, the typesetter's digits and the interface on a canvas. They share three small
 * dictionaries that the fixture writes to disk before any service exists, so a test that needs a
 * different one has to replace it before its first Resolve. Restart and
 * LifetimeExternalControll::Reset both lead to a new service, which shows what outlives the old
 * one. The last test needs no fixture: it compares the dictionaries under the source folder with
 * one another.
 */
#include "engine/text/text_resources.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/localization/language_picker.h"
#include "framework/localization/localization_impl.h"
#include "framework/localization/localization_modules.h"
#include "framework/localization/localization_settings.h"
#include "framework/localization/localizers.h"
#include "support/framework_fixture.h"
#include "support/ui_fixture.h"

namespace Halvane {
namespace {

// The three modules give the container the settings that remember the language, the localization
// service and the parts that apply it to the interface.
class LocalizationTest
    : public WithUi<FrameworkTest<UserSettingsModule, QuilLocalizationModule, LocalizationModule>> {
protected:
    // The three languages cover different ways of falling back: English is the default, German
    // names English as its reserve, and Arabic has a null reserve.
    LocalizationTest() {
        Write("English", R"({"name": "English", "shortName": "en", "defaultLan": true,
            "dictionary": {"##hello": "Hello", "##only": "Only here", "##blank": "Filled"}})");
        // "##blank" is empty here but filled in English, while "##void" is empty here and absent
        // there. An empty text counts as a missing one, so the first lookup gives "Filled" and the
        // second gives the token.
        Write("German", R"({"name": "German", "shortName": "de", "reservLanguage": "English",
            "dictionary": {"##hello": "Hallo", "##blank": "", "##void": "", "##price": "{0} Punkte"}})");
        Write(
            "Arabic",
            R"({"name": "Arabic", "reservLanguage": null, "dictionary": {"##hello": "مَرْحَبًا 47 {0} {1:00}"}})");
    }

    // The folder takes the language's name, and an existing dictionary is replaced as a whole.
    // That is how tests put a cut-off or null dictionary in place of the usual one.
    static void Write(const std::string& language, std::string_view json) {
        Directory::CreateDirectory(LocalizationImpl::LocalizationPath + language);
        File::WriteAllText(LocalizationImpl::LocalizationPath + language + "/mainDictionary.json", json);
    }
};

// In the Arabic case the vowel marks are dropped and 47 becomes ٤٧, but the digits inside {0} and
// {1:00} stay as they are, because Format still has to read them as placeholders. An empty token
// gives an empty text.
TEST_F(LocalizationTest, FallsBackOnTheReserveTheDefaultAndTheToken) {
    const struct {
        const char *language, *token, *text;
    } cases[] = {
        {"German", "##hello", "Hallo"},       {"German", "##only", "Only here"},
        {"German", "##blank", "Filled"},      {"German", "##void", "##void"},
        {"German", "##nowhere", "##nowhere"}, {"German", "", ""},
        {"Arabic", "##only", "##only"},       {"Arabic", "##hello", "مرحبا ٤٧ {0} {1:00}"},
    };
    const auto localization = Resolve<Localization>();
    for (const auto& [language, token, text] : cases) {
        localization->SetCurrentLanguage(language);
        EXPECT_EQ(localization->Localize(token), text);
    }
    // "##only" is looked up twice. German finds it through its reserve, so the single complaint
    // comes from Arabic, which has nowhere else to look.
    EXPECT_EQ(log.Take("Token \"##only\" has no localization"), 1);
    // Arabic is still the current language and has its own text for this token, yet SubLocalize
    // answers with the text of the English default.
    EXPECT_EQ(localization->SubLocalize("##hello"), "Hello");
}

// U+0660 is the Arabic-Indic zero. The typesetter needs only the zero, as the other nine digits
// follow it in Unicode.
TEST_F(LocalizationTest, ArabicDrawsEveryNumberInItsOwnDigits) {
    const auto localization = Resolve<Localization>();
    const Typesetter& typesetter = TextResources::Get().typesetter;
    // Going to Arabic, to German and back to Arabic checks the switch in both directions, so
    // digits that were set once and left alone would not pass.
    for (const auto& [language, zero] :
         {std::pair{"Arabic", U'\u0660'}, {"German", U'0'}, {"Arabic", U'\u0660'}}) {
        localization->SetCurrentLanguage(language);
        EXPECT_EQ(typesetter.Digits(), zero) << language;
    }
    // A new service of the next scene keeps the choice, and its digits.
    LifetimeExternalControll::Reset();
    // The result is dropped on purpose: resolving builds the new service, and the digits have to
    // be right after that alone, without another SetCurrentLanguage.
    Resolve<Localization>();
    EXPECT_EQ(typesetter.Digits(), U'\u0660');
    Resolve<Localization>()->SetCurrentLanguage("English");
    EXPECT_EQ(typesetter.Digits(), U'0');
}

// SetCurrentLanguage returns true only for a real change. The new service answers false to
// "German", which proves that it started with the earlier choice. The unknown name also gives
// false, but with a complaint in the log, and German stays current.
TEST_F(LocalizationTest, TheChoiceOutlivesTheServiceAndAnUnknownOneChangesNothing) {
    EXPECT_TRUE(Resolve<Localization>()->SetCurrentLanguage("German"));
    LifetimeExternalControll::Reset();
    const auto localization = Resolve<Localization>();
    EXPECT_FALSE(localization->SetCurrentLanguage("German"));
    EXPECT_FALSE(localization->SetCurrentLanguage("Klingon"));
    EXPECT_EQ(log.Take("Localization has no language \"Klingon\""), 1);
    EXPECT_EQ(localization->Localize("##hello"), "Hallo");
}

TEST_F(LocalizationTest, ABrokenDictionaryIsAnEmptyLanguageAndIsNotSavedOver) {
    // The text breaks off after a key, so none of it can be parsed, not even the fields that come
    // before the break.
    const std::string broken = R"({"name": "German", "dictionary": {"##hello": )";
    Write("German", broken);
    const auto localization = Resolve<Localization>();
    EXPECT_TRUE(localization->SetCurrentLanguage("German"));
    // The token comes back and not "Hello", because a language that could not be read has no
    // reserve to fall back on. The next test has a readable file with a null dictionary, and there
    // the reserve works.
    EXPECT_EQ(localization->Localize("##hello"), "##hello");
    EXPECT_EQ(log.Take("Can't load language \"German\""), 1);

    // Changing the default is an edit that reaches the disk. The broken German file must come
    // through it with the same bytes, or the entries that could not be read would be lost for
    // good.
    localization->SetDefaultLanguage("Arabic");
    EXPECT_EQ(File::ReadAllText("($builddata)/Localization/German/mainDictionary.json"), broken);
}

TEST_F(LocalizationTest, ANullDictionaryIsAnEmptyOneThatKeepsItsReserve) {
    Write("German", R"({"name": "German", "reservLanguage": "English", "dictionary": null})");
    const auto localization = Resolve<Localization>();
    localization->SetCurrentLanguage("German");
    EXPECT_EQ(localization->Localize("##hello"), "Hello");
}

// A language's name becomes the name of its folder, so a name that is empty, made of dots or has a
// separator in it would lead to the localization folder itself, to its parent or to a nested path.
TEST_F(LocalizationTest, EditsReachTheDiskButNeverLeaveTheFolder) {
    const auto localization = Resolve<Localization>();
    for (const std::string name : {"", ".", "..", "../x", "a/b", "a\\b"}) {
        localization->AddLanguage(name, "x");
        localization->RemoveLanguage(name);
        Language language;
        language.name = name;
        localization->SaveLanguage(language);
        // Adding, removing and saving each refuse the name with one complaint, which makes three
        // for a name.
        EXPECT_EQ(log.Take("language with name"), 3) << name;
    }
    localization->AddLanguage("Welsh", "cy");
    localization->RemoveLanguage("Arabic");
    localization->SetDefaultLanguage("Welsh");

    // After the restart the list can only come from the disk: Arabic is gone and Welsh is there,
    // in alphabetical order.
    Restart();
    EXPECT_THAT(Resolve<Localization>()->GetLanguagesList(),
                testing::ElementsAre("English", "German", "Welsh"));
    // No language was picked in this test, so the current one is the new default.
    EXPECT_EQ(Resolve<Localization>()->CurrentLanguage()->shortName, "cy");
}

TEST_F(LocalizationTest, ATapOnThePickerChangesTextsAndSwitchersAndIsSaved) {
    // The $each rows make two buttons, "English" at the left and "German" at the right, far enough
    // apart for a tap to hit just one. "Late" starts inactive, so its text has to be localized
    // when it is switched on and not when the canvas loads.
    LoadCanvas(R"([{"name": "Root", "components": {"QuilLocalization": {}, "ToggleGroup": {},
                                                   "GUILocalizationScript": {"panelLangs": "."}}, "children": [
        {"$each": [["English", "left"], ["German", "right"]], "$as": "row", "name": "$row.0", "components": {
            "UiRect": {"anchor": "$row.1", "size": [99, 99]}, "Image": {}, "Toggle": {"group": "Root"},
            "LocalizationItem": {"languageName": "$row.0"}}},
        {"name": "Plain", "components": {"Text": {"text": "#1"}}},
        {"name": "Late", "active": false, "components": {"Text": {"text": "##hello"}}},
        {"name": "GermanOnly", "components": {"LocalizationSwitcher": {"languages": ["German"]}}}]}])");
    EXPECT_FALSE(ObjectAt("GermanOnly").ActiveSelf());
    ObjectAt("Late").SetActive(true);
    Step();
    EXPECT_EQ(ComponentAt<Text>("Late").GetText(), "Hello");

    Tap("German");
    EXPECT_EQ(ComponentAt<Text>("Late").GetText(), "Hallo");
    // "#1" begins with a single # and is no token, so the change of language leaves it alone.
    EXPECT_EQ(ComponentAt<Text>("Plain").GetText(), "#1");
    EXPECT_TRUE(ObjectAt("GermanOnly").ActiveSelf());

    // An item that is gone is passed over.
    ObjectAt("English").Destroy();
    Step();
    // The group still had an item for English a moment ago. Looking for the German one must not
    // stumble over the destroyed object.
    ComponentAt<GUILocalizationScript>("Root").SetLanguageInGUI("German");
    // Nothing in the test calls Save, so the choice has to reach the settings file without help
    // from the caller.
    Restart();
    EXPECT_EQ(Resolve<LocalizationSettings>()->lang, "German");
}

TEST_F(LocalizationTest, WithoutTheDefaultDictionaryTextsShowTheirTokensUntilALanguageIsPicked) {
    // The folder has to go before the first Resolve, while nothing has read it yet. German still
    // names English as its reserve, which now leads nowhere.
    Directory::Delete(std::string(LocalizationImpl::LocalizationPath) + "English", true);
    // Code that formats a text of its own follows the language ahead of the text's localizer, and has the
    // last word even so.
    const std::shared_ptr<Localization> localization = Resolve<Localization>();
    // Before a language is picked, Localize gives "##price" itself, which has no placeholder, so
    // Format returns it unchanged. In German "{0} Punkte" becomes "7 Punkte".
    const auto price = [&] { return Format(localization->Localize("##price"), 7); };
    // Subscribing before LoadCanvas puts this handler ahead of those that the canvas's components
    // add. The text is looked up anew at each call, since it does not exist yet at this point.
    localization->LanguageChanged.Subscribe(&listener, [&] { ComponentAt<Text>("Price").SetText(price()); });
    LoadCanvas(
        R"([{"name": "Root", "components": {"QuilLocalization": {}, "GUILocalizationScript": {"panelLangs": "."}},
        "children": [
        {"name": "German", "components": {"UiRect": {"size": [99, 99]}, "Image": {}, "Toggle": {},
                                          "LocalizationItem": {"languageName": "German"}}},
        {"name": "Greeting", "components": {"Text": {"text": "##hello"}}},
        {"name": "Price", "components": {"Text": {"text": "##price"}}},
        {"name": "Named", "components": {"Text": {"text": "##hello"}}},
        {"name": "Help", "components": {"UiRect": {"anchor": "right", "size": [9, 9]}, "Image": {},
                                        "ChangeHelpImage": {"Images": [{"Language": "German"}]}}},
        {"name": "GermanOnly", "components": {"LocalizationSwitcher": {"languages": ["German"]}}}]}])");
    EXPECT_EQ(log.Take("No default language selected"), 1);
    EXPECT_EQ(ComponentAt<Text>("Greeting").GetText(), "##hello");
    EXPECT_FALSE(ObjectAt("GermanOnly").ActiveSelf());
    // This writes the bare token, the same text that the component already shows. It must still
    // count as a text set by code once a language arrives.
    ComponentAt<Text>("Price").SetText(price());
    ComponentAt<Text>("Named").SetText("Makarov");

    Tap("German");
    EXPECT_EQ(ComponentAt<Text>("Greeting").GetText(), "Hallo");
    // The localizer runs after the handler above and would leave "{0} Punkte" here if it wrote its
    // own text over the formatted one.
    EXPECT_EQ(ComponentAt<Text>("Price").GetText(), "7 Punkte");
    // A text that code replaced with something other than a token no longer belongs to the
    // localizer, so the pick does not bring "Hallo" back.
    EXPECT_EQ(ComponentAt<Text>("Named").GetText(), "Makarov");
    EXPECT_TRUE(ObjectAt("GermanOnly").ActiveSelf());
}

// Collects the placeholders without their closing brace: "{0} of {1:00}" gives "{0" and "{1:00". A
// multiset keeps repeats, so a translation that uses {0} once where English uses it twice is
// noticed. The views point into the text, which must outlive the result.
std::multiset<std::string_view> PlaceholdersOf(std::string_view text) {
    std::multiset<std::string_view> found;
    for (size_t open = 0; (open = text.find('{', open)) != text.npos; ++open) {
        // With no closing brace, find returns npos and the piece runs to the end of the text, so a
        // broken placeholder differs from a whole one.
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

TEST(ShippedDictionaries, HaveTheSameTokensAndPlaceholdersAndNoneTwice) {
    const auto read = [](const std::string& language) {
        const std::string path =
            SourceFolder() + "/content/localization/" + language + "/mainDictionary.json";
        return Value::Parse(AsText(ReadFile(path))).At("dictionary");
    };
    const Value english = read("English");
    // English is compared with itself as well, which is pointless for its tokens but finds those
    // that it lists twice.
    for (const char* language : {"English", "Russian", "German", "Arabic"}) {
        const Value other = read(language);
        // Equal sizes, each token known to English and no repeats together mean that both sets of
        // tokens are the same. None of the three checks would be enough alone.
        EXPECT_EQ(other.AsObject().size(), english.AsObject().size()) << language;
        for (const auto& [token, text] : other.AsObject()) {
            ASSERT_TRUE(english.Find(token)) << language << " " << token;
            // A repeated token has two entries, but Find returns the address of only one of them,
            // so the comparison fails at the other.
            EXPECT_EQ(other.Find(token), &text) << language << " repeats " << token;
            EXPECT_EQ(PlaceholdersOf(text.AsString()), PlaceholdersOf(english.At(token).AsString()))
                << language << " " << token;
        }
    }
}

}  // namespace
}  // namespace Halvane
