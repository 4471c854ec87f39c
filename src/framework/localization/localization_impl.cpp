/*
 * Finds the language folders, reads each dictionary on demand and turns tokens into text of the
 * chosen language. Both the main and the sub selection go through Select, which loads the language
 * if needed and raises LanguageChanged. A token that is absent is looked up in the reserve
 * language, one with an empty text in the default language, and the token itself is the last
 * resort. The chosen name lives outside the instances, so one built later starts with it, and
 * languageChosen carries a change to those already running.
 */
#include "framework/localization/localization_impl.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/core/unicode.h"
#include "engine/reflect/class.h"
#include "engine/text/text_resources.h"
#include "framework/io/directory.h"
#include "framework/io/file.h"
#include "framework/io/path.h"
#include "framework/misc/json.h"

namespace Halvane {
namespace {

constexpr char DictinaryName[] = "/mainDictionary.json";
constexpr std::string_view RtlLanguages[] = {"Arabic"};
constexpr char32_t ArabicIndicZero = 0x0660;

// The last name given to SetCurrentLanguage, kept even if no such language was found.
RunLocal<std::optional<std::string>> selectedLang;
/// A scene that is loaded over another gets a localization of its own, and the one below must follow its
/// choice.
Event<const std::string&> languageChosen;

std::string FolderOf(const std::string& lang) { return LocalizationImpl::LocalizationPath + lang; }

// These names become paths that are created and deleted with their contents. "." would mean the
// localization folder itself, and a separator, as in "a/b", would reach a nested one.
bool IsPlainFolderName(std::string_view name) {
    return StaysInsideFolder(name) && name != "." && name.find_first_of("/\\") == name.npos;
}

bool IsArabicDiacritic(char32_t c) { return (c >= 0x064B && c <= 0x0653) || c == 0x0670; }

}  // namespace

void Language::Describe(Class<Language>& c) {
    c.Field<&Language::name>("name");
    c.Field<&Language::shortName>("shortName");
    c.Field<&Language::reservLanguage>("reservLanguage");
    c.Field<&Language::defaultLan>("defaultLan");
    c.Field<&Language::dictionary>("dictionary");
}

// Null means that the token is absent, which callers treat differently from a text that is present
// but empty. The pointer goes into the dictionary, so it lasts only as long as that entry.
const std::string* Language::Find(std::string_view token) const {
    const auto found = dictionary.find(token);
    return found == dictionary.end() ? nullptr : &found->second;
}

LocalizationImpl::LocalizationImpl() {
    // Copied first, because SelectDefault goes through SetCurrentLanguage and overwrites
    // selectedLang.
    const std::optional<std::string> chosen = *selectedLang;
    // Without its folder the application still runs, showing tokens.
    Guarded([&] { SearchLanguages(); });
    SelectDefault();
    if (chosen) SetCurrentLanguage(*chosen);
    // Calls Select and not SetCurrentLanguage, so following a choice doesn't raise the event
    // again.
    languageChosen.Subscribe(this, [this](const std::string& lang) { Select(curLanguage, lang); });
    // Set last, so the selections made while constructing are not announced to other instances.
    started = true;
}

void LocalizationImpl::SearchLanguages() {
    Directory::CreateDirectory(LocalizationPath);
    for (const std::string& folder : Directory::GetDirectories(LocalizationPath)) {
        const std::string name = Path::GetFileNameWithoutExtension(folder);
        // Only the name is stored here; the dictionary stays unread until LoadLanguage asks for
        // it.
        if (!FindEntry(name) && File::Exists(folder + DictinaryName)) languages.push_back({name});
    }
}

// Loads languages in list order up to the first one marked as default, and makes that both the
// main and the sub language.
void LocalizationImpl::SelectDefault() {
    for (const std::string& name : GetLanguagesList()) {
        if (!LoadLanguage(name)->defaultLan) continue;
        SetCurrentLanguage(name);
        SetCurrentSubLanguage(name);
        return;
    }
    Log::Warning("No default language selected");
}

// The pointer goes into the vector, so adding or removing a language invalidates it.
const LocalizationImpl::Entry* LocalizationImpl::FindEntry(std::string_view name) const {
    const auto found = std::ranges::find(languages, name, &Entry::name);
    return found == languages.end() ? nullptr : &*found;
}

std::shared_ptr<Language> LocalizationImpl::LoadLanguage(const std::string& lang) {
    const auto entry = std::ranges::find(languages, lang, &Entry::name);
    if (entry == languages.end()) return nullptr;
    if (entry->loaded) return entry->loaded;

    const std::string path = FolderOf(lang) + DictinaryName;
    // Stored before the file is read: after a failure the empty language stays in place, and later
    // calls return it without reading the file or logging again.
    entry->loaded = std::make_shared<Language>();
    try {
        *entry->loaded = Json::Deserialize<Language>(File::ReadAllText(path));
    } catch (const Exception& error) {
        Log::Error("Can't load language \"{0}\" from file \"{1}\"\r\nException: {2} Message: {3}", lang, path,
                   ShortNameOf(typeid(error)), error.what());
        entry->loaded->name = lang;
        entry->unreadable = true;
    }
    return entry->loaded;
}

// Looks at loaded languages only and loads none. SelectDefault has already loaded the first marked
// one by the time the constructor ends.
Ref<Language> LocalizationImpl::GetDefaultLanguage() const {
    for (const Entry& entry : languages) {
        if (entry.loaded && entry.loaded->defaultLan) return entry.loaded;
    }
    return nullptr;
}

std::string LocalizationImpl::GetLanguageNameByShortName(std::string_view shortName) const {
    for (const Entry& entry : languages) {
        if (entry.loaded && entry.loaded->shortName == shortName) return entry.loaded->name;
    }
    return "";
}

std::vector<std::string> LocalizationImpl::GetLanguagesList() const {
    std::vector<std::string> names;
    for (const Entry& entry : languages) names.push_back(entry.name);
    return names;
}

// False means that nothing changed, either because the language is already current or because it
// is unknown. Other instances hear of real changes only.
bool LocalizationImpl::SetCurrentLanguage(const std::string& lang) {
    *selectedLang = lang;
    if (!Select(curLanguage, lang)) return false;
    if (started) languageChosen.Raise(lang);
    return true;
}

bool LocalizationImpl::Select(std::shared_ptr<Language>& selection, const std::string& lang) {
    if (selection && selection->name == lang) return false;
    const Entry* entry = FindEntry(lang);
    if (!entry) {
        Log::Error("Localization has no language \"{0}\"", lang);
        return false;
    }
    // The inner call loads the language and the outer one its reserve, since FindInReserve never
    // loads anything. Entries are filled in place, so the pointer held here stays valid.
    if (!entry->loaded) LoadLanguage(LoadLanguage(lang)->reservLanguage);
    selection = entry->loaded;
    // Every number on the screen takes the language's digits, as its texts do, before they are laid out anew.
    if (&selection == &curLanguage) {
        // The address tells the two selections apart: a new sub language leaves the digits alone.
        const bool arabic = std::ranges::count(RtlLanguages, lang) != 0;
        TextResources::Get().typesetter.SetDigits(arabic ? ArabicIndicZero : U'0');
    }
    // Raised once the selection is in place, because listeners call Localize from their handlers.
    LanguageChanged.Raise();
    return true;
}

// Loads every language, since the mark is stored in each dictionary file and the old one has to be
// cleared as the new one is set.
void LocalizationImpl::SetDefaultLanguage(const std::string& lang) {
    for (const std::string& name : GetLanguagesList()) {
        Language& language = *LoadLanguage(name);
        language.defaultLan = name == lang;
        // Its empty stand-in would replace a file that can still be repaired.
        if (!FindEntry(name)->unreadable) SaveLanguage(language);
    }
}

void LocalizationImpl::AddLanguage(const std::string& name, const std::string& shortName) {
    if (!IsPlainFolderName(name) || FindEntry(name))
        return Log::Error("Can't create language with name \"{0}\"", name);
    // The entry starts out loaded, so LoadLanguage won't look for its file. The reference is to
    // the shared Language, not to the vector's element.
    Language& language = *languages.emplace_back(name, std::make_shared<Language>()).loaded;
    language.name = name;
    language.shortName = shortName;
    SaveLanguage(language);
}

void LocalizationImpl::RemoveLanguage(const std::string& name) {
    if (!IsPlainFolderName(name)) return Log::Error("Can't remove language with name \"{0}\"", name);
    const std::string folder = FolderOf(name);
    // A language that is still selected lives on through its shared pointer. The folder is deleted
    // even when the list has no such entry.
    if (const Entry* entry = FindEntry(name)) languages.erase(languages.begin() + (entry - languages.data()));
    Directory::Delete(folder, true);
}

void LocalizationImpl::SaveLanguage(const Language& lang) {
    if (!IsPlainFolderName(lang.name)) return Log::Error("Can't save language with name \"{0}\"", lang.name);
    Directory::CreateDirectory(FolderOf(lang.name));
    File::WriteAllText(FolderOf(lang.name) + DictinaryName, Json::Serialize(lang, true));
}

std::string LocalizationImpl::Localize(std::string_view techToken) {
    if (techToken.empty() || !curLanguage) return std::string(techToken);
    const std::string* text = curLanguage->Find(techToken);
    if (!text) return LocalizeMissing(*curLanguage, techToken);
    // Only text from the current dictionary gets ArabicFix. An empty one counts as untranslated:
    // if the default language has "OK" for the token, "OK" is returned, otherwise the token.
    if (!text->empty())
        return std::ranges::count(RtlLanguages, curLanguage->name) != 0 ? ArabicFix(*text) : *text;

    const Ref<Language> fallback = GetDefaultLanguage();
    text = fallback ? fallback->Find(techToken) : nullptr;
    return text && !text->empty() ? *text : std::string(techToken);
}

// Unlike Localize, returns an empty text as it is and never asks the default language.
std::string LocalizationImpl::SubLocalize(std::string_view techToken) {
    if (techToken.empty() || !curSubLanguage) return std::string(techToken);
    const std::string* text = curSubLanguage->Find(techToken);
    return text ? *text : LocalizeMissing(*curSubLanguage, techToken);
}

// An empty text counts as present. Logs no warning, so it can be used to probe for tokens.
bool LocalizationImpl::CanLocalize(std::string_view techToken) const {
    return !techToken.empty() && curLanguage &&
           (curLanguage->Find(techToken) || FindInReserve(*curLanguage, techToken));
}

const std::string* LocalizationImpl::FindInReserve(const Language& language, std::string_view token) const {
    const Entry* reserve = FindEntry(language.reservLanguage);
    return reserve && reserve->loaded ? reserve->loaded->Find(token) : nullptr;
}

std::string LocalizationImpl::LocalizeMissing(const Language& language, std::string_view token) {
    // The set is shared by all languages, so a token is reported once per instance, for the
    // language that lacked it first.
    if (skipWarning.emplace(token).second) {
        Log::Warning("Token \"{0}\" has no localization in \"{1}\" language.", token, language.name);
    }
    const std::string* text = FindInReserve(language, token);
    return text ? *text : std::string(token);
}

std::string LocalizationImpl::ArabicFix(std::string_view source) {
    std::u32string fixed;
    bool inPlaceholder = false;
    for (const char32_t c : DecodeUtf8(source)) {
        // Digits between braces are argument indices and must stay ASCII for formatting: "{0} /
        // 12" keeps its 0, while 1 and 2 become U+0661 and U+0662.
        if (c == '{' || c == '}') inPlaceholder = c == '{';
        if (IsArabicDiacritic(c)) continue;
        fixed += c >= '0' && c <= '9' && !inPlaceholder ? ArabicIndicZero + (c - '0') : c;
    }
    return EncodeUtf8(fixed);
}

}  // namespace Halvane
