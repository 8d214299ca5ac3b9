/*
 * Plays generated tones through the mixer and measures the result by frequency power, loudness and
 * largest step instead of comparing it sample by sample. Each test gives the fixture's source a
 * clip, starts it and calls Render, which pulls whole stereo buffers and keeps the left channel.
 * The mixer's settings are static and outlive a test, so SetUp sets device, master volume and
 * pause again, and the group test puts its music volume back to 1 itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ToneAnalysis.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

using namespace wenlo::engine;

namespace {

constexpr int RATE = 48000;

// The default clip rate differs from the 48000 of the mix, so playing such a clip also exercises
// rate conversion. Sine(450, 0.1f) holds 4410 samples.
std::shared_ptr<const AudioClip> Sine(float hz, float seconds, float amplitude = 0.5f, int rate = 44100) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = amplitude * std::sin(2 * 3.14159265 * hz * i / rate);
    return AudioClip::Create("sine", std::move(s), 1, rate);
}

// A scene with one source, mixed the way the sound device pulls it: stereo buffers of 1024 frames.
struct MixerFixture : ::testing::Test {
    Scene scene;
    AudioSource* source = nullptr;

    void SetUp() override {
        AudioMixer::SetDeviceRunning(true);
        AudioMixer::SetMasterVolume(1);
        AudioMixer::SetPaused(false);
        source = scene.Root().CreateChild("Speaker")->AddComponent<AudioSource>();
        scene.Step(1.0f / 60);
    }
    void TearDown() override { AudioMixer::SetDeviceRunning(false); }

    // The left channel of `frames` frames.
    std::vector<float> Render(int frames) {
        std::vector<float> left;
        std::vector<float> buffer(1024 * 2);
        // Only whole buffers are mixed and the surplus is dropped, so playback can move on further
        // than asked: Render(4800) mixes five buffers, 5120 frames.
        while (static_cast<int>(left.size()) < frames) {
            AudioMixer::Mix(buffer.data(), 1024, 2, RATE);
            for (int i = 0; i < 1024 && static_cast<int>(left.size()) < frames; ++i) left.push_back(buffer[i * 2]);
        }
        return left;
    }
};

}  // namespace

TEST_F(MixerFixture, ToneComesOutAtThePitchAndLevelAskedFor) {
    struct Case {
        float hz, pitch, volume, clipRate;
        double expectedHz;
    };
    // Pitch multiplies the frequency whatever the clip's own rate: 1000 Hz at pitch 1.5 comes out
    // at 1500 Hz. At pitch 2 the two-second clip still lasts one second, longer than the half
    // second rendered.
    for (Case c : {Case{440, 1, 1, 44100, 440}, Case{440, 2, 1, 44100, 880}, Case{440, 0.5f, 1, 44100, 220},
                   Case{440, 1, 0.5f, 44100, 440}, Case{300, 1, 1, 22050, 300}, Case{1000, 1.5f, 0.25f, 48000, 1500}}) {
        SCOPED_TRACE(testing::Message() << c.hz << " Hz, pitch " << c.pitch << ", volume " << c.volume);
        source->SetClip(Sine(c.hz, 2, 0.5f, static_cast<int>(c.clipRate)));
        source->SetPitch(c.pitch);
        source->SetVolume(c.volume);
        source->Play();
        std::vector<float> out = Render(RATE / 2);
        // Past the start ramp.
        std::vector<float> steady(out.begin() + RATE / 20, out.end());
        EXPECT_NEAR(tone::Strongest(steady, c.expectedHz - 20, c.expectedHz + 20, RATE), c.expectedHz, 1.5);
        // A sine's RMS is its amplitude over the root of two, about 0.354 for 0.5. The tolerance
        // shrinks with the volume so that quiet cases are held as tightly as loud ones.
        EXPECT_NEAR(tone::Rms(steady), 0.5 / std::sqrt(2.0) * c.volume, 0.01 * c.volume);
        source->Stop();
        // Mixes away the fade-out left by Stop, so that it can't sound in the next case.
        Render(1024);
    }
}

TEST_F(MixerFixture, MasterVolumeScalesAndPauseSilencesTheMix) {
    source->SetClip(Sine(440, 2));
    source->Play();
    Render(2048);
    AudioMixer::SetMasterVolume(0.5f);
    Render(2048);  // the change glides in over a buffer
    // 4800 frames hold exactly 44 periods of 440 Hz, so no partial period skews the RMS.
    EXPECT_NEAR(tone::Rms(Render(4800)), 0.5 / std::sqrt(2.0) * 0.5, 0.01);
    AudioMixer::SetPaused(true);
    // Pausing gives exact zeros from the first frame on, where a volume change glides.
    EXPECT_EQ(tone::Peak(Render(2048)), 0.0f);
    AudioMixer::SetPaused(false);
}

TEST_F(MixerFixture, GroupVolumesScaleOnlyTheirOwnSources) {
    // The music source at 440 Hz, a sound at 1000 Hz; each group's setting reaches only its own.
    source->group = AudioGroup::Music;
    source->SetClip(Sine(440, 2));
    source->Play();
    auto* sound = scene.Root().CreateChild("Click")->AddComponent<AudioSource>();
    sound->SetClip(Sine(1000, 2));
    sound->Play();
    AudioMixer::SetGroupVolume(AudioGroup::Music, 0.25f);
    AudioMixer::SetGroupVolume(AudioGroup::Sound, 1);
    Render(4096);
    std::vector<float> out = Render(RATE / 2);
    // Power gives a quarter of the squared amplitude, so twice its root is the amplitude again.
    // Half a second holds 220 and 500 whole periods, which keeps each tone out of the other's
    // reading.
    EXPECT_NEAR(2 * std::sqrt(tone::Power(out, 440, RATE)), 0.5 * 0.25, 0.01);
    EXPECT_NEAR(2 * std::sqrt(tone::Power(out, 1000, RATE)), 0.5, 0.02);
    AudioMixer::SetGroupVolume(AudioGroup::Music, std::nanf(""));
    EXPECT_EQ(AudioMixer::GroupVolume(AudioGroup::Music), 0.0f) << "a bad value silences, never blows up";
    AudioMixer::SetGroupVolume(AudioGroup::Music, 1);
}

TEST_F(MixerFixture, StartsAndStopsRampInsteadOfClicking) {
    // A square wave would click at any cut; full scale makes every jump show.
    std::vector<float> dc(44100, 0.9f);
    source->SetClip(AudioClip::Create("dc", dc));
    source->Play();
    std::vector<float> start = Render(1024);
    // LargestStep sees only jumps inside the buffer, so the jump from silence to the first sample
    // needs its own check.
    EXPECT_LT(std::fabs(start[0]), 0.05f);
    // At a level of 0.9, steps below 0.02 mean a ramp of more than 45 frames.
    EXPECT_LT(tone::LargestStep(start), 0.02f);
    source->Stop();
    // The source counts as stopped at once, though its fade-out is still to be mixed.
    EXPECT_FALSE(source->IsPlaying());
    std::vector<float> stop = Render(2048);
    EXPECT_LT(tone::LargestStep(stop), 0.02f);
    EXPECT_EQ(stop.back(), 0.0f);
}

TEST_F(MixerFixture, LoopedClipPlaysOnWithoutASeamAndOneShotsOverlap) {
    // 45 whole periods of 450 Hz in 0.1 s: a loop whose seam must be invisible.
    source->SetClip(Sine(450, 0.1f));
    source->SetLoop(true);
    source->Play();
    std::vector<float> out = Render(RATE);
    EXPECT_TRUE(source->IsPlaying());
    std::vector<float> late(out.begin() + RATE / 2, out.end());
    EXPECT_NEAR(tone::Rms(late), 0.5 / std::sqrt(2.0), 0.01);
    // A sine's steepest step is amplitude times 2 pi f over the rate, here about 0.0295. With a
    // tenth of slack, a jump at the seam above 0.0324 fails.
    EXPECT_LT(tone::LargestStep(late), 0.5f * 2 * 3.1416f * 450 / RATE * 1.1f);

    source->SetLoop(false);
    source->Stop();
    Render(2048);
    source->PlayOneShot(Sine(440, 1, 0.2f));
    source->PlayOneShot(Sine(660, 1, 0.2f));
    EXPECT_EQ(source->OneShotCount(), 2);
    std::vector<float> both = Render(RATE / 4);
    std::vector<float> steady(both.begin() + RATE / 20, both.end());
    // An amplitude of 0.2 gives a power of about 0.01; half of that is enough to prove the tone is
    // there.
    EXPECT_GT(tone::Power(steady, 440, RATE), 0.005);
    EXPECT_GT(tone::Power(steady, 660, RATE), 0.005);
}
