#pragma once

#include "product/shell/ui_settings.h"
#include "product/widgets/clickable.h"

namespace Zarn {

/// Opens the in-game menu over its scene, which is paused and locked meanwhile. The back key opens and closes
/// it.
class MenuHandler final : public ClickableInject {
public:
    static constexpr char MenuLevelName[] = "IngameMenu";

    static void Describe(Class<MenuHandler>& c);

    static inline Ref<MenuHandler> Instance;

    void LoadMenu();
    void UnLoadMenu();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::shared_ptr<UISettings> uiSettings;
    bool isMenuLoaded = false;
};

class ShowMenuOnClick final : public Behaviour {
public:
    static void Describe(Class<ShowMenuOnClick>& c);

    void OnClick() { LoadMenu(); }
    void LoadMenu() { MenuHandler::Instance->LoadMenu(); }
};

class HideMenuOnClick final : public Behaviour {
public:
    static void Describe(Class<HideMenuOnClick>& c);

    void OnClick() { UnloadMenu(); }
    void UnloadMenu() { MenuHandler::Instance->UnLoadMenu(); }
};

/// Closes the in-game menu while the back key is held, and so would undo a MenuHandler's opening it by that
/// key.
class HideInGameOnBackButton final : public Behaviour {
    void OnUpdate() override;
};

}  // namespace Zarn
