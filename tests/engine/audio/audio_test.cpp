/*
 * Plays a generated tone and judges it by ear, so to speak: a loopback captures the mix, and the
 * tests measure its pitch and peak. Timing is measured separately, by counting frames until the
 * source stops, which also works with no output at all. Listening moves through the sound, so
 * consecutive calls hear consecutive stretches and their order matters.
 */
#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/exception.h"
#include "support/engine_fixture.h"

namespace Tovra {
namespace {

/// Half a second of 880 Hz at half of full scale, as a WAV file.
std::string Tone(int rate = 22050, int channels = 1) {
    // The samples are computed for 22050 Hz whatever the arguments say; rate and channels change
    // only the header. Half a second holds 440 whole waves, so a loop joins end to start without a
    // jump.
    constexpr int Frames = 11025;
    std::string file;
    const auto put = [&](int value, int bytes) {
        // Lowest byte first, as WAV requires.
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    file += "RIFF", put(36 + Frames * 2, 4), file += "WAVEfmt ", put(16, 4), put(1, 2), put(channels, 2);
    put(rate, 4), put(rate * 2 * channels, 4), put(2 * channels, 2), put(16, 2);
    file += "data", put(Frames * 2, 4);
    for (int i = 0; i < Frames; ++i) put(static_cast<int>(16384 * std::sin(i * 2 * M_PI * 880 / 22050)), 2);
    return file;
}

// Counts upward zero crossings per second. In 0.4 s of 880 Hz there are 352, so one miscount
// shifts the result by 2.5, and longer stretches measure more finely.
float Frequency(const std::vector<float>& samples) {
    int rises = 0;
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * Mixer::LoopbackRate / static_cast<float>(samples.size());
}

// The highest sample, not the largest magnitude; there must be at least one sample.
float Peak(const std::vector<float>& samples) { return std::ranges::max(samples); }

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        content->Add("tone.wav", Tone());
        LoadObjects(R"([{"name": "Speaker", "components": {"AudioSource": {"clip": "tone.wav"}}}])");
    }

    AudioSource& Source() { return ComponentAt<AudioSource>("Speaker"); }

    int FramesPlayed() {
        Source().Play();
        int frames = 0;
        // The cap ends the loop if the source never stops.
        for (; Source().IsPlaying() && frames < 1000; ++frames) Step();
        return frames;
    }
};

TEST_F(AudioTest, AQuarterOfThePitchIsTwoOctavesLowerAndFourTimesAsLong) {
    Loopback ears;
    Source().Play();
    EXPECT_NEAR(Frequency(ears.Listen(0.4f)), 880, 5);

    Source().SetPitch(0.25f);
    Source().Play();
    // At a quarter of the pitch the tone lasts 2 s. This hears 1.9 s of it, the next 0.2 s run
    // past its end, and what follows must be silent.
    EXPECT_NEAR(Frequency(ears.Listen(1.9f)), 220, 2);
    ears.Listen(0.2f);
    EXPECT_LT(Peak(ears.Listen(0.1f)), 0.001f);
}

TEST_F(AudioTest, ALoopGoesOnWithoutAGapFollowsItsVolumeAndEndsWithItsObject) {
    Loopback ears;
    Source().SetLoop(true);
    Source().Play();
    // A gap at any of the joins would lose crossings and lower the measured frequency.
    EXPECT_NEAR(Frequency(ears.Listen(3)), 880, 1);
    const float loud = Peak(ears.Listen(0.1f));

    Source().SetVolume(0.5f);
    // Dropped, so that the peak is not taken while the volume is still changing.
    ears.Listen(0.1f);
    EXPECT_NEAR(Peak(ears.Listen(0.1f)), loud / 2, 0.01f);

    ObjectAt("Speaker").SetActive(false);
    ears.Listen(0.05f);
    EXPECT_LT(Peak(ears.Listen(0.1f)), 0.001f);
}

TEST_F(AudioTest, TimingIsTheSameWithoutADeviceAndWhilePaused) {
    Source().SetPitch(0.25f);
    const int silent = FramesPlayed();
    EXPECT_NEAR(silent, 120, 1);

    Loopback ears;
    // Sound ignores the time scale: the tone must take the same 120 frames while the game stands
    // still.
    Time::SetScale(0);
    EXPECT_EQ(FramesPlayed(), silent);
}

TEST_F(AudioTest, SpeakersStartPauseAndShutDownWithOrWithoutADevice) {
    Speakers speakers;
    // Keeps the test inaudible on a machine with real speakers.
    Source().SetVolume(0);
    EXPECT_NEAR(FramesPlayed(), 30, 1);
    // Left paused, so the speakers are also destroyed in that state.
    speakers.SetPaused(true);
}

TEST_F(AudioTest, CompressedMusicStreams) {
    Loopback ears;
    Source().SetClip(LoadAsset<AudioClip>("sounds/music.ogg"));
    Source().Play();
    EXPECT_EQ(Source().Clip()->Name(), "music");
    EXPECT_GT(Peak(ears.Listen(3)), 0.01f);
}

TEST_F(AudioTest, DamagedSoundsAreRefusedByName) {
    int number = 0;
    // In order: an empty file, noise, a header cut short, a header with no samples behind it, a
    // rate of 1 Hz, and seven channels.
    for (const std::string& file : {std::string(), std::string(500, 'x'), Tone().substr(0, 30),
                                    Tone().substr(0, 44), Tone(1), Tone(22050, 7)}) {
        const std::string path = Format("bad{0}.wav", ++number);
        content->Add(path, file);
        EXPECT_THAT([&] { LoadAsset<AudioClip>(path); },
                    testing::ThrowsMessage<Exception>(testing::HasSubstr(path)));
    }
}

}  // namespace
}  // namespace Tovra
