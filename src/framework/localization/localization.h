#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/reflect/type.h"
#include "framework/prelude.h"

namespace Halvane {

/// The content of one "mainDictionary.json".
struct Language final : virtual Entity {
    static void Describe(Class<Language>& c);

    /// Null when the dictionary lacks the token.
    const std::string* Find(std::string_view token) const;

    std::string name;  ///< That of its folder.
    std::string shortName;
    std::string reservLanguage;  ///< Asked for the tokens that this one lacks.
    bool defaultLan = false;
    std::map<std::string, std::string, std::less<>> dictionary;
};

/// Turns "##" tokens into texts. Each scene gets a new one, which takes up the language that was chosen last.
class Localization : public virtual Entity {
public:
    /// Empty when no language is the default and none has been set.
    virtual Ref<Language> CurrentLanguage() const = 0;
    /// Among the languages loaded so far; empty when none has that code.
    virtual std::string GetLanguageNameByShortName(std::string_view shortName) const = 0;
    virtual std::vector<std::string> GetLanguagesList() const = 0;

    /// False when it is current already, or unknown, which is logged.
    virtual bool SetCurrentLanguage(const std::string& lang) = 0;
    virtual bool SetCurrentSubLanguage(const std::string& lang) = 0;

    // These change the dictionaries on disk, and refuse a name that is no plain folder name.
    virtual void SetDefaultLanguage(const std::string& lang) = 0;
    virtual void AddLanguage(const std::string& name, const std::string& shortName) = 0;
    virtual void RemoveLanguage(const std::string& name) = 0;
    virtual void SaveLanguage(const Language& lang) = 0;

    /// Falls back on the reserve language, and then on the token itself.
    virtual std::string Localize(std::string_view techToken) = 0;
    virtual std::string SubLocalize(std::string_view techToken) = 0;
    virtual bool CanLocalize(std::string_view techToken) const = 0;

    Event<> LanguageChanged;
};

}  // namespace Halvane
