#pragma once

#include "framework/di/module.h"
#include "product/prelude.h"

namespace Zarn {

enum class GamePlayType {
    None,
    Dissasemble,
    Assemble,
    DemoDissasemble,
    DemoAssemble,
    GameDissasemble,
    GameAssemble
};

constexpr bool IsTraining(GamePlayType type) {
    return type == GamePlayType::Dissasemble || type == GamePlayType::Assemble;
}
constexpr bool IsDemonstration(GamePlayType type) {
    return type == GamePlayType::DemoDissasemble || type == GamePlayType::DemoAssemble;
}
constexpr bool IsTimedGame(GamePlayType type) {
    return type == GamePlayType::GameDissasemble || type == GamePlayType::GameAssemble;
}
constexpr bool IsAssembly(GamePlayType type) {
    return type == GamePlayType::Assemble || type == GamePlayType::DemoAssemble ||
           type == GamePlayType::GameAssemble;
}

/// Carries the user's choice from a weapon's menu into its game scene and back. No scene load resets it.
class GameSettings : public virtual Entity {
public:
    virtual GamePlayType gamePlayType() const = 0;
    virtual void SetGamePlayType(GamePlayType value) = 0;

    /// The scene to go back to; empty until a weapon's menu has been left.
    virtual const std::string& WeaponMenuSceneName() const = 0;
    virtual void SetWeaponMenuSceneName(std::string value) = 0;

    virtual bool IsGameFinished() const = 0;
    virtual void SetIsGameFinished(bool value) = 0;
};

namespace StateSystem {
class GameSettingsModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};
}  // namespace StateSystem

}  // namespace Zarn
