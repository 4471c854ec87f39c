/*
 * Keeps the interface lock in a plain flag that starts unlocked, registered as a singleton so that
 * users of the container share it.
 */
#include "product/shell/ui_settings.h"

namespace Zarn {

class UISettingsmpletementation final : public UISettings {
public:
    bool UiLocked() const override { return locked; }
    void SetUiLocked(bool value) override { locked = value; }

private:
    bool locked = false;
};

void UI::GameSettingsModule::RegisterTypes(Container& container) {
    container.RegisterType<UISettings, UISettingsmpletementation>(Singleton());
}

}  // namespace Zarn
