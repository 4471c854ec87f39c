/*
 * Two sets of volumes are kept apart here. One is stored in the preferences, and the other belongs
 * to the running game and is copied from the stored one once, when its object is built. From then
 * on a change to either leaves the other as it was, so a volume that should be heard now and also
 * last must be set in both.
 */
#include "product/services/audio_settings.h"

#include "engine/device/preferences.h"

namespace Zarn {
namespace {

constexpr char AudioKey[] = "AudioVolume";
constexpr char MusicKey[] = "MusicVolume";

float StoredVolume(const char* key) {
    // The range is enforced on reading because the setters store a value as it comes: a stored 1.5
    // is read as 1, and -0.2 as 0.
    return std::clamp(Preferences::GetFloat(key, DefaultVolume), 0.f, 1.f);
}

}  // namespace

float PlayerPrefsSaver::GetAudio() { return StoredVolume(AudioKey); }
void PlayerPrefsSaver::SetAudio(float value) { Preferences::SetFloat(AudioKey, value); }
float PlayerPrefsSaver::GetMusic() { return StoredVolume(MusicKey); }
void PlayerPrefsSaver::SetMusic(float value) { Preferences::SetFloat(MusicKey, value); }

class GameAudioSettingsImpletementation final : public GameAudioSettings {
public:
    float audioVolume() const override { return audio; }
    void SetAudioVolume(float value) override { audio = value; }
    float musicVolume() const override { return music; }
    void SetMusicVolume(float value) override { music = value; }

private:
    float audio = PlayerPrefsSaver::GetAudio();
    float music = PlayerPrefsSaver::GetMusic();
};

void GameAudioSettingsModule::RegisterTypes(Container& container) {
    // A singleton, so that a volume set by one user of the settings is seen by the others.
    container.RegisterType<GameAudioSettings, GameAudioSettingsImpletementation>(Singleton());
}

}  // namespace Zarn
