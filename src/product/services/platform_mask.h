#pragma once

#include "engine/scene/behaviour.h"
#include "product/prelude.h"

namespace Zarn {

/// Says on which platforms its object belongs.
class PlatformMask final : public Behaviour {
public:
    /// The bits of a mask.
    enum class PlatformID { PC = 1, WebGL = 2, Android = 4, iOS = 8, Mobile = 16 };

    static void Describe(Class<PlatformMask>& c);

    /// Mobile stands for Android and iOS too. False for a name that is no platform's.
    static bool Allows(int mask, std::string_view platformName);

    bool IsPlatformAllow(std::string_view platformName) const { return Allows(platform, platformName); }
    bool IsEnableByDefault(std::string_view platformName) const {
        return Allows(enableByDefault, platformName);
    }

private:
    int platform = 0;
    int enableByDefault = -1;
};

/// Enables each listed component on the platforms of its mask only.
class PlatformComponentSwitcher final : public Behaviour {
public:
    struct StateComponents {
        static void Describe(Class<StateComponents>& c);

        Ref<Component> component;
        int platform = 0;
    };

    static void Describe(Class<PlatformComponentSwitcher>& c);

    void Switch(std::string_view platformName, bool deleteFromScene);

private:
    std::vector<StateComponents> stateComponents;
};

}  // namespace Zarn
