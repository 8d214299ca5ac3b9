/*
 * Checks a source's state and its mixed output with constant-level clips, whose expected samples
 * can be worked out by hand. SetUp leaves the device off, and then stepping the scene through
 * Seconds moves playback on. Tests that need sound turn the device on and move playback by calling
 * Mix instead. The mixer is static, so its settings are put back around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

using namespace wenlo::engine;

namespace {

constexpr float FRAME = 1.0f / 60;
// At 1000 frames a second one mixed frame is one millisecond, and clips made at this rate need no
// conversion.
constexpr int RATE = 1000;

// A clip of one constant level, easy to follow through the mix.
std::shared_ptr<const AudioClip> Level(float level, float seconds, int rate = RATE, int channels = 1) {
    // The length is cut to whole frames before it is multiplied by the channels, so interleaved
    // data can't end in the middle of a frame.
    return AudioClip::Create("level", std::vector<float>(static_cast<size_t>(seconds * rate) * channels, level),
                             channels, rate);
}

struct Audio : ::testing::Test {
    Scene scene;
    SceneObject* speaker = nullptr;
    AudioSource* source = nullptr;

    void SetUp() override {
        AudioMixer::SetDeviceRunning(false);
        AudioMixer::SetMasterVolume(1);
        AudioMixer::SetPaused(false);
        speaker = scene.Root().CreateChild("Speaker");
        source = speaker->AddComponent<AudioSource>();
    }
    void TearDown() override { AudioMixer::SetDeviceRunning(false); }
    void Seconds(float s) {
        // Rounds to the nearest frame count, since the float division may land just below a whole
        // number: 0.55 s is 33 steps.
        for (int i = 0, n = static_cast<int>(std::lround(s / FRAME)); i < n; ++i) scene.Step(FRAME);
    }
    std::vector<float> Mix(int frames, int channels = 1) {
        std::vector<float> out(static_cast<size_t>(frames) * channels);
        AudioMixer::Mix(out.data(), frames, channels, RATE);
        return out;
    }
};

}  // namespace

TEST(AudioClip, LengthAndChannelsComeFromTheSamples) {
    auto mono = AudioClip::Create("a", std::vector<float>(22050), 1, 44100);
    EXPECT_FLOAT_EQ(mono->Length(), 0.5f);
    auto stereo = AudioClip::Create("b", std::vector<float>(4000), 2, 1000);
    // The 4000 values are interleaved pairs, so they make 2000 frames, or 2 s at 1000 Hz.
    EXPECT_EQ(stereo->SampleCount(), 2000);
    EXPECT_FLOAT_EQ(stereo->Length(), 2.0f);
    LogCapture log;
    // Five channels, a rate of zero and a NaN sample are all bad. The clip is still made, with one
    // channel, the default rate and a zero in place of the NaN, and the three raise two warnings
    // between them.
    auto odd = AudioClip::Create("c", {0.5f, NAN, 0.25f}, 5, 0);
    EXPECT_EQ(odd->Channels(), 1);
    EXPECT_EQ(odd->Frequency(), AudioClip::DEFAULT_FREQUENCY);
    EXPECT_EQ(odd->Sample(1, 0), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(AudioClip, ADeferredClipKnowsItsLengthAndIsMadeOnceOnFirstReadToThatLength) {
    int made = 0;
    auto make = [&made](size_t n) {
        // The length is captured by value because the maker runs after this call has returned; the
        // counter is captured by reference so that the test sees each run.
        return [&made, n] {
            ++made;
            return std::vector<float>(n, 0.25f);
        };
    };
    auto clip = AudioClip::CreateDeferred("later", 2000, 1, RATE, make(2000));
    EXPECT_EQ(clip->SampleCount(), 2000);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
    EXPECT_FALSE(clip->Ready());
    EXPECT_EQ(made, 0);
    // This read runs the maker, and the Data call after it finds the samples already there, so the
    // count stays at one.
    EXPECT_EQ(clip->Sample(10, 0), 0.25f);
    EXPECT_EQ(clip->Data().size(), 2000u);
    EXPECT_EQ(made, 1);
    // A maker that gives another length is held to the promised one.
    LogCapture log;
    auto short_ = AudioClip::CreateDeferred("short", 100, 1, RATE, make(60));
    EXPECT_EQ(short_->Data().size(), 100u);
    // Sample 80 lies past the 60 delivered, in the part filled up with zeros.
    EXPECT_EQ(short_->Sample(80, 0), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "instead of 100"));
}

TEST_F(Audio, AClipStillBeingMadePlaysSilenceAndKeepsItsPlace) {
    AudioMixer::SetDeviceRunning(true);
    std::vector<float> ramp(2000);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 4000;
    auto clip = AudioClip::CreateDeferred("ramp", 2000, 1, RATE, [ramp] { return ramp; });
    // The mark keeps Play from making the samples itself, so the mix has to cope with a clip that
    // isn't ready.
    clip->MarkBeingMade();
    source->SetClip(clip);
    source->Play();
    // These 500 frames are silent, yet the play position moves through them.
    for (float v : Mix(500)) EXPECT_EQ(v, 0);
    clip->Prepare();
    // Heard from where it would have been: half a second in.
    auto later = Mix(100);
    // The last of these frames is number 500 + 99 = 599 of the ramp. The tolerance of 0.002 equals
    // eight frames, so a clip that began from its start would fail clearly.
    EXPECT_NEAR(later[99], 599.0f / 4000, 2e-3f);
}

TEST_F(Audio, VolumeStaysWithinZeroAndOneAndPitchWithinZeroAndThree) {
    struct Case {
        float in, volume, pitch;
    };
    // Each input goes to both setters: 1.7 is cut to 1 as a volume but kept as a pitch. NaN
    // becomes silence for the volume and normal speed for the pitch.
    for (Case c : {Case{0.5f, 0.5f, 0.5f}, Case{1.7f, 1, 1.7f}, Case{-0.2f, 0, 0}, Case{9, 1, 3}, Case{NAN, 0, 1}}) {
        source->SetVolume(c.in);
        source->SetPitch(c.in);
        EXPECT_EQ(source->Volume(), c.volume) << c.in;
        EXPECT_EQ(source->Pitch(), c.pitch) << c.in;
    }
}

TEST_F(Audio, AClipPlaysForItsLengthScaledByPitchUnlessItLoops) {
    source->SetClip(Level(0.5f, 1));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Seconds(0.5f);
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f);
    // Together with the first half second this makes 1.05 s, just past the clip's end.
    Seconds(0.55f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetPitch(2);
    source->Play();
    // At pitch 2 the one-second clip is over after 0.5 s.
    Seconds(0.55f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetPitch(1);
    source->SetLoop(true);
    source->Play();
    Seconds(2.5f);
    EXPECT_TRUE(source->IsPlaying());
    // After 2.5 s the loop is halfway through its third round, and Time gives the place within the
    // clip, not the total.
    EXPECT_NEAR(source->Time(), 0.5f, 0.05f);
}

TEST_F(Audio, OneShotsOverlapAndStopEndsThemAll) {
    auto clip = Level(0.1f, 1);
    source->PlayOneShot(clip);
    Seconds(0.5f);
    source->PlayOneShot(clip, 0.5f);
    EXPECT_EQ(source->OneShotCount(), 2);
    EXPECT_TRUE(source->IsPlaying());
    // The first one-shot is now 1.1 s old and over; the second, started half a second later, still
    // has 0.4 s to go.
    Seconds(0.6f);
    EXPECT_EQ(source->OneShotCount(), 1);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);
}

TEST_F(Audio, ADisabledSourceIsSilentAndDisablingStopsIt) {
    source->SetClip(Level(0.5f, 5));
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Starting while disabled is ignored, for the main clip and for one-shots alike.
    source->Play();
    source->PlayOneShot(Level(0.5f, 1));
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    // The component itself is enabled here, so this shows that an inactive object is enough to
    // block it.
    speaker->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, APlayOnAwakeSourceStartsWhenItBecomesActive) {
    // The object is built outside the scene so that the flag and the clip are set before Add makes
    // it active. Playback starts within Add, with no step needed.
    auto o = std::make_unique<SceneObject>("Music");
    auto* music = o->AddComponent<AudioSource>();
    music->playOnAwake = true;
    music->SetClip(Level(0.2f, 3));
    music->SetLoop(true);
    scene.Add(std::move(o));
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Audio, TheMixRampsInAtAStartAndOutAfterAStopWithoutAJump) {
    AudioMixer::SetDeviceRunning(true);
    source->SetClip(Level(0.8f, 2));
    source->Play();
    auto start = Mix(100);
    int ramp = static_cast<int>(AudioSource::RAMP_SECONDS * RATE);
    // The loop below compares neighbours only, so the first frame's rise from silence is checked
    // here. No step may exceed the level divided by the ramp's length in frames.
    EXPECT_LT(start[0], 0.8f / ramp + 1e-4f);
    for (int i = 1; i < 100; ++i) EXPECT_LE(std::fabs(start[i] - start[i - 1]), 0.8f / ramp + 1e-4f) << i;
    EXPECT_NEAR(start[99], 0.8f, 1e-4f);

    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    auto tail = Mix(100);
    // The fade has to begin near the old level. A cut straight to zero would pass the neighbour
    // checks, as they don't see the frame before this buffer.
    EXPECT_GT(tail[0], 0.6f);
    for (int i = 1; i < 100; ++i) EXPECT_LE(std::fabs(tail[i] - tail[i - 1]), 0.8f / ramp + 1e-4f) << i;
    EXPECT_EQ(tail[99], 0);
}

TEST_F(Audio, VolumeAndOneShotsAddUpInTheMixWhichIsLimited) {
    AudioMixer::SetDeviceRunning(true);
    source->SetVolume(0.5f);
    source->PlayOneShot(Level(0.4f, 2));
    source->PlayOneShot(Level(0.4f, 2), 0.5f);
    // Gets past the start ramps, so that the next frames hold the plain sum.
    Mix(50);
    auto steady = Mix(10);
    // A one-shot's own volume multiplies the source's: 0.5 × 0.4 + 0.5 × 0.4 × 0.5 = 0.3.
    EXPECT_NEAR(steady[9], 0.5f * 0.4f + 0.5f * 0.4f * 0.5f, 1e-4f);

    source->SetVolume(1);
    auto glide = Mix(100);
    // The change spreads over the buffer instead of stepping.
    EXPECT_LT(glide[0], 0.31f);
    EXPECT_NEAR(glide[99], 0.6f, 1e-3f);

    // Five more at 0.9 bring the plain sum to 5.1, far over full scale.
    for (int i = 0; i < 5; ++i) source->PlayOneShot(Level(0.9f, 2));
    Mix(50);
    for (float s : Mix(10)) EXPECT_LE(s, 1.0f);
}

TEST_F(Audio, StereoClipsFeedBothChannelsAndAMonoDeviceHearsTheirAverage) {
    AudioMixer::SetDeviceRunning(true);
    std::vector<float> lr;
    for (int i = 0; i < RATE; ++i) {
        lr.push_back(0.6f);
        lr.push_back(0.2f);
    }
    source->SetClip(AudioClip::Create("wide", lr, 2, RATE));
    source->Play();
    Mix(20, 2);
    auto stereo = Mix(4, 2);
    EXPECT_NEAR(stereo[0], 0.6f, 1e-4f);
    EXPECT_NEAR(stereo[1], 0.2f, 1e-4f);
    auto mono = Mix(4, 1);
    // One output channel gets (0.6 + 0.2) / 2 = 0.4.
    EXPECT_NEAR(mono[0], 0.4f, 1e-4f);
}

TEST_F(Audio, ADestroyedSourceLeavesTheMixer) {
    AudioMixer::SetDeviceRunning(true);
    source->SetClip(Level(0.5f, 2));
    source->Play();
    size_t before;
    {
        // The source list is read under the mixer's lock. The block releases it early, because the
        // second lock_guard below would otherwise lock a mutex this thread already holds.
        std::lock_guard<std::mutex> lock(AudioMixer::Mutex());
        before = AudioMixer::SourcesLocked().size();
    }
    speaker->Destroy();
    scene.Step(FRAME);
    std::lock_guard<std::mutex> lock(AudioMixer::Mutex());
    // Compared with the earlier count instead of zero, so other sources in the list don't matter.
    EXPECT_EQ(AudioMixer::SourcesLocked().size(), before - 1);
}

TEST_F(Audio, ADeferredClipIsMadeWhenPlayedSoTheMixerNeverMakesIt) {
    int made = 0;
    // Each call gives a new unmade clip, and all of them add to the same counter.
    auto deferred = [&made] {
        return AudioClip::CreateDeferred("later", RATE, 1, RATE, [&made] {
            ++made;
            return std::vector<float>(RATE, 0.25f);
        });
    };
    // Without a device nothing is heard, so nothing is made.
    auto unheard = deferred();
    source->PlayOneShot(unheard);
    EXPECT_FALSE(unheard->Ready());

    AudioMixer::SetDeviceRunning(true);
    for (bool oneShot : {true, false}) {
        auto clip = deferred();
        if (oneShot) {
            source->PlayOneShot(clip);
        } else {
            source->SetClip(clip);
            source->Play();
        }
        EXPECT_TRUE(clip->Ready()) << (oneShot ? "a one-shot" : "the main clip") << " is made before any mix";
    }
    EXPECT_EQ(made, 2);
    // One the workers are making plays in silence until it is ready; playing it makes nothing.
    auto music = deferred();
    music->MarkBeingMade();
    source->PlayOneShot(music);
    EXPECT_FALSE(music->Ready());
    EXPECT_EQ(made, 2);
    // Finishes the clip only after the count was checked, since making it raises the counter.
    music->Prepare();
}
