#pragma once

#include "engine/ui/controls/button.h"
#include "framework/launcher/file_installer.h"
#include "product/content/relevance_manager.h"
#include "product/loading/loaders.h"
#include "product/loading/progress_text.h"
#include "product/widgets/clickable.h"

// The earlier interface to packages. It keeps a package in `SaveFolder` below the data folder, whatever the
// version. A `SaveFolder` that is empty or leads elsewhere is logged, and the component then does nothing.
namespace Zarn {

class UISettings;

/// The status line of an InstallWithGUI.
class InstallHelperGUI final : public Component {
public:
    static void Describe(Class<InstallHelperGUI>& c);

    void SetNotLoaded() { text->SetText("Не загружено!"); }
    void SetGuiError() { text->SetText("Ошибка!"); }
    void SetUpdateCheckError() { text->SetText("Не смог проверить обновления!"); }
    void SetGuiLoaded() { text->SetText("Загружено"); }
    void SetCheckResult() { text->SetText("Есть новая версия"); }
    void UpdateProgress(float progress) { text->SetText(ProgressTextFromFloat(progress)); }

private:
    Ref<Text> text;
};

/// A panel that runs, updates and deletes one package.
class InstallWithGUI final : public ClickableInject {
public:
    static void Describe(Class<InstallWithGUI>& c);

    void RunClick();
    void UpdateClick();
    void DeleteClick();

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsIdle() const;
    void CheckFinish(RelevanceResult result, const std::string& assetId);
    Routine Install();
    Routine Delete();
    void ShowInstalled(bool installed);

    std::shared_ptr<ScenesManager> scenes;
    std::shared_ptr<RelevanceManager> relevance;
    std::shared_ptr<UISettings> uiSettings;

    Ref<Button> RunButton;
    Ref<Button> UpdateButton;
    Ref<Button> DeleteButton;
    Ref<InstallHelperGUI> gui;
    /// Without the closing "/android/data.bin".
    std::string BundleURL;
    std::string SaveFolder;

    std::string savingPath;
    FileInstaller loader;
    bool isChecking = true;
    bool isLoading = false;
    bool isLoaded = false;
};

/// Installs a package if its files are missing or damaged, and opens the weapon's menu. When the install
/// fails it returns to the main menu.
class AsyncLoaderByInstallSystem final : public BasicLoader {
public:
    static void Describe(Class<AsyncLoaderByInstallSystem>& c);

    void Load() override;

private:
    Routine Install(std::string savingPath);
    Routine Open(std::string savingPath);

    std::shared_ptr<ScenesManager> scenes;
    std::string SaveFolder;
    Ref<UiRect> Rect;
    std::string BundleURL;

    FileInstaller loader;
    bool hasBegun = false;
};

}  // namespace Zarn
