#pragma once

#include <vector>

#include "engine/core/run_local.h"
#include "product/content/install_with_modern_gui.h"

namespace Zarn {

/// The tiles that have started, in that order.
class InstallSystemsList final : public Component {
public:
    static inline Ref<InstallSystemsList> Instance;

    void RegisterInstallObject(InstallWithModernGUI& tile) { InstallObjectsList.emplace_back(tile); }
    void UnRegisterInstallObject(InstallWithModernGUI& tile);

    std::vector<Ref<InstallWithModernGUI>> InstallObjectsList;

private:
    void OnCreate() override { Instance = this; }
};

/// Shows its panel whenever an installed package has been reported damaged, once for each report.
class DamagedInstallNotice final : public PimoBehaviourInject {
public:
    static void Describe(Class<DamagedInstallNotice>& c);

private:
    void OnUpdate() override;

    std::shared_ptr<WeaponContentManager> weaponContentManager;
    Ref<SceneObject> Panel;
};

/// Downloads the package of every tile that is free to and has one missing or outdated.
class UpdateAllUI final : public PimoBehaviourInject {
public:
    static void Describe(Class<UpdateAllUI>& c);

    static inline RunLocal<bool> IsEnabled{true};

    void OnClick();
    void UpdateAll();

private:
    std::shared_ptr<UISettings> uiSettings;
};

/// Fills a panel with one tile for each item, in the order of their indices.
class MainMenuWeaponsList final : public Component {
public:
    struct WeaponItem {
        static void Describe(Class<WeaponItem>& c);

        int index = 0;
        std::string bundleID;
        std::shared_ptr<Sprite> image;
        bool disable = false;
        std::string name;
    };

    static void Describe(Class<MainMenuWeaponsList>& c);

private:
    void OnCreate() override;

    std::vector<WeaponItem> weaponItems;
    Ref<SceneObject> itemTemplate;
    Ref<SceneObject> panel;
};

/// One entry of a MainMenuItemsList: which object to copy, and how to fill the copy in.
class MainMenuElementBase : public Component {
public:
    static void Describe(Class<MainMenuElementBase>& c);

    /// Null for the list's default.
    virtual SceneObject* Template() const { return ownTemplate.Get(); }
    /// Gets the copy while it is still inactive.
    virtual void OnApply(SceneObject& /*target*/) {}

private:
    Ref<SceneObject> ownTemplate;
};

class MainMenuWeapon final : public MainMenuElementBase {
public:
    static void Describe(Class<MainMenuWeapon>& c);

    void OnApply(SceneObject& target) override;

private:
    std::string bundleID;
    std::shared_ptr<Sprite> image;
    bool disable = false;
    std::string nameItem;
    std::string GloryContentId;
    bool LocksOnFirstRun = false;
    int GloryPointsCost = 0;
};

/// A tile that opens a link.
class MainMenuOpenURL final : public MainMenuElementBase {
public:
    static void Describe(Class<MainMenuOpenURL>& c);

    void OnApply(SceneObject& target) override;

private:
    std::string nameItem;
    std::string openURL;
    std::shared_ptr<Sprite> image;
};

/// Marks the parts of a link tile that MainMenuOpenURL fills in.
struct MainMenuOpenURLTemplate final : Component {
    static void Describe(Class<MainMenuOpenURLTemplate>& c);

    Ref<Text> textName;
    Ref<Image> image;
};

/// Fills a panel with one item for each active element below it.
class MainMenuItemsList final : public Behaviour {
public:
    static void Describe(Class<MainMenuItemsList>& c);

private:
    void OnStart() override;

    Ref<SceneObject> panel;
    Ref<SceneObject> defaultTemplate;
};

}  // namespace Zarn
