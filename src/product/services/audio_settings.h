#pragma once

#include "framework/settings/user_settings.h"
#include "product/prelude.h"

namespace Zarn {

inline constexpr float DefaultVolume = 0.7f;

/// The volumes of this run, from 0 to 1. Setting one neither saves it nor tells anyone.
class GameAudioSettings : public virtual Entity {
public:
    virtual float audioVolume() const = 0;
    virtual void SetAudioVolume(float value) = 0;
    virtual float musicVolume() const = 0;
    virtual void SetMusicVolume(float value) = 0;
};

class GameAudioSettingsModule final : public Module {
public:
    void RegisterTypes(Container& container) override;
};

/// The volumes that the next run starts with.
namespace PlayerPrefsSaver {
float GetAudio();
void SetAudio(float value);
float GetMusic();
void SetMusic(float value);
}  // namespace PlayerPrefsSaver

/// The position of the three-way sound switch.
struct SoundSettings final : UserSettings {
    static constexpr int SoundsOnly = 0;
    static constexpr int SoundsAndMusic = 1;
    static constexpr int Silent = 2;

    static void Describe(Class<SoundSettings>& c) { c.Field<&SoundSettings::mode>("mode"); }

    int mode = SoundsOnly;
};

}  // namespace Zarn
