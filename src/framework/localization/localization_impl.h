#pragma once

#include <memory>
#include <set>

#include "framework/localization/localization.h"

namespace Halvane {

/// Its languages are the folders below LocalizationPath, each loaded when it is first needed.
class LocalizationImpl final : public Localization {
public:
    static constexpr char LocalizationPath[] = "($builddata)/Localization/";

    LocalizationImpl();

    Ref<Language> CurrentLanguage() const override { return curLanguage; }
    Ref<Language> CurrentSubLanguage() const { return curSubLanguage; }
    Ref<Language> GetDefaultLanguage() const;
    std::string GetLanguageNameByShortName(std::string_view shortName) const override;
    std::vector<std::string> GetLanguagesList() const override;

    bool SetCurrentLanguage(const std::string& lang) override;
    bool SetCurrentSubLanguage(const std::string& lang) override { return Select(curSubLanguage, lang); }

    void SetDefaultLanguage(const std::string& lang) override;
    void AddLanguage(const std::string& name, const std::string& shortName) override;
    void RemoveLanguage(const std::string& name) override;
    void SaveLanguage(const Language& lang) override;

    std::string Localize(std::string_view techToken) override;
    std::string SubLocalize(std::string_view techToken) override;
    bool CanLocalize(std::string_view techToken) const override;

    /// Drops the diacritics and writes Arabic-Indic digits, outside placeholders. The text stays in reading
    /// order: the engine joins and orders it when it draws.
    static std::string ArabicFix(std::string_view source);

private:
    struct Entry {
        std::string name;
        std::shared_ptr<Language> loaded;
        bool unreadable = false;
    };

    void SearchLanguages();
    void SelectDefault();
    const Entry* FindEntry(std::string_view name) const;
    /// Null for an unknown name. A dictionary that can't be read gives an empty language.
    std::shared_ptr<Language> LoadLanguage(const std::string& lang);
    bool Select(std::shared_ptr<Language>& selection, const std::string& lang);
    const std::string* FindInReserve(const Language& language, std::string_view token) const;
    std::string LocalizeMissing(const Language& language, std::string_view token);

    std::set<std::string, std::less<>> skipWarning;
    std::shared_ptr<Language> curLanguage;
    std::shared_ptr<Language> curSubLanguage;
    std::vector<Entry> languages;
    bool started = false;
};

}  // namespace Halvane
