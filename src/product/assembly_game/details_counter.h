#pragma once

#include "engine/ui/graphics/text.h"
#include "framework/di/pimo_behaviour_inject.h"
#include "framework/localization/localization.h"
#include "product/assembly_game/game_settings.h"

namespace Zarn {

/// Shows how many parts are off the weapon, and the name of the part that was tapped.
class DetailsCounter final : public PimoBehaviourInject {
public:
    static void Describe(Class<DetailsCounter>& c);

    static inline Ref<DetailsCounter> Instance;

    void SetMaxDetails(int value);
    /// Takes the index of the last part that is off, so -1 shows 0.
    void SetCurrentDetail(int value);
    void SetDetailName(const std::string& text);
    std::string Localize(const std::string& techToken) const { return localization->Localize(techToken); }

private:
    void OnCreate() override;
    void OnStart() override;

    void Refresh();

    std::shared_ptr<GameSettings> settings;
    std::shared_ptr<Localization> localization;

    Ref<SceneObject> DetailNamePanel;
    Ref<SceneObject> DetailCountPanel;
    Ref<Text> DetailName;
    Ref<Text> DetailsText;

    int maxDetails = 0;
    int CurrentDetails = 0;
};

}  // namespace Zarn
