/*
 * Keeps the chosen play type, the menu's scene name and the finished flag in memory, behind the
 * GameSettings interface. The setters only store, so a reader notices a change when it next asks.
 */
#include "product/assembly_game/game_settings.h"

namespace Zarn {

class GameSettingsImpletementation final : public GameSettings {
public:
    GamePlayType gamePlayType() const override { return playType; }
    void SetGamePlayType(GamePlayType value) override { playType = value; }
    const std::string& WeaponMenuSceneName() const override { return menuScene; }
    void SetWeaponMenuSceneName(std::string value) override { menuScene = std::move(value); }
    bool IsGameFinished() const override { return finished; }
    void SetIsGameFinished(bool value) override { finished = value; }

private:
    GamePlayType playType = GamePlayType::None;
    std::string menuScene;
    bool finished = false;
};

void StateSystem::GameSettingsModule::RegisterTypes(Container& container) {
    // One shared instance is what lets a value set in one scene be read in the next.
    container.RegisterType<GameSettings, GameSettingsImpletementation>(Singleton());
}

}  // namespace Zarn
