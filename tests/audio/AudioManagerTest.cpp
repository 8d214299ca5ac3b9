/*
 * Drives an AudioManager through a stepped scene and checks its volumes, the music and sound
 * switches, the two interaction channels with their fades, and the removal of a second manager.
 * The fixture holds the object tree until Start fills in the players, hands the tree to the scene
 * and steps one frame. Options meant to apply from the beginning are therefore set before Start,
 * while later changes are followed by the matching update call. The tests advance time through
 * Step, so fade levels and playback positions follow from the number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"

using namespace wenlo;
using engine::AudioSource;

namespace {

// The cast truncates seconds times the default frequency to a whole number of samples. Every
// sample is 0.25, because the tests ask whether a player runs and where it stands, not what it
// sounds like.
std::shared_ptr<const engine::AudioClip> Tone(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * engine::AudioClip::DEFAULT_FREQUENCY), 0.25f);
    return engine::AudioClip::Create("tone", std::move(samples));
}

// The manager with players of its own: long quiet clips instead of the rendered music.
struct Audio : ::testing::Test {
    // Members are destroyed in reverse order, so the services outlive the scene and the tree
    // declared below them.
    engine::FakeServices services;
    engine::Scene scene;
    std::unique_ptr<engine::SceneObject> tree = std::make_unique<engine::SceneObject>("Audio");
    AudioManager* audio = tree->AddComponent<AudioManager>();

    // GameState is shared by the whole process. Resetting it on both sides keeps an option
    // switched off in one test from reaching the next.
    Audio() { GameState::ResetInstance(); }
    ~Audio() override { GameState::ResetInstance(); }

    // The music flag decides looping only; each player gets a clip of four seconds. The returned
    // pointer is owned by the new child object, so it lives as long as the tree does.
    AudioSource* Player(const char* name, bool music) {
        auto* source = tree->CreateChild(name)->AddComponent<AudioSource>();
        source->SetClip(Tone(4));
        source->SetLoop(music);
        return source;
    }

    // Builds and starts the manager with the options as they are now.
    void Start() {
        // The players are assigned before the tree joins the scene, so the manager finds them when
        // it starts.
        audio->musicMain = Player("MusicMain", true);
        audio->musicSyncThunder = Player("MusicSyncThunder", true);
        audio->musicSyncWaves = Player("MusicSyncWaves", true);
        audio->musicSyncChimes = Player("MusicSyncChimes", true);
        audio->menuClick = Player("MenuClick", false);
        audio->tutorialClick = Player("TutorialClick", false);
        audio->interactionSoundsA = Player("InteractionSoundsA", false);
        audio->interactionSoundsB = Player("InteractionSoundsB", false);
        // After this move the tree pointer is null, so neither Start nor Player may be called
        // again in the same test. The audio pointer stays valid, because the scene now owns the
        // same object.
        scene.Add(std::move(tree));
        Step(1);
    }

    // With the default frame of 0.1 s, Step(5) is half a second of game time.
    void Step(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) scene.Step(dt);
    }

    // The order matters: the volume test uses one index for both this list and its table of
    // setters.
    std::vector<AudioSource*> Music() const {
        return {audio->musicMain, audio->musicSyncThunder, audio->musicSyncWaves, audio->musicSyncChimes};
    }
    OptionsState& Options() { return GameState::Instance().optionsState; }
};

}  // namespace

TEST_F(Audio, MusicVolumesAreHeldWithinZeroAndOne) {
    Start();
    // Pointers to member functions pair each setter with its getter, so the same cases run against
    // all four layers.
    struct Layer {
        void (AudioManager::*set)(float);
        float (AudioManager::*get)() const;
    };
    const Layer layers[] = {
        {&AudioManager::SetMusicMainVolume, &AudioManager::GetMusicMainVolume},
        {&AudioManager::SetMusicSyncThunderVolume, &AudioManager::GetMusicSyncThunderVolume},
        {&AudioManager::SetMusicSyncWavesVolume, &AudioManager::GetMusicSyncWavesVolume},
        {&AudioManager::SetMusicSyncChimesVolume, &AudioManager::GetMusicSyncChimesVolume},
    };
    struct Case {
        float set, stored;
    };
    for (size_t i = 0; i < std::size(layers); ++i) {
        // 1.5 is stored as 1 and -0.2 as 0. NaN needs its own case because comparisons with it are
        // false, so a plain clamp would let it through. The stored values are exact in binary,
        // which allows EXPECT_EQ.
        for (auto c : {Case{0.25f, 0.25f}, Case{1.5f, 1}, Case{-0.2f, 0}, Case{1, 1}, Case{0, 0},
                       Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
            (audio->*layers[i].set)(c.set);
            EXPECT_EQ((audio->*layers[i].get)(), c.stored) << "layer " << i << " set to " << c.set;
            EXPECT_EQ(Music()[i]->Volume(), c.stored) << "the player holds the same value";
        }
    }
}

TEST_F(Audio, TheLayersSetIndependently) {
    Start();
    // Four different values, so a setter that wrote to another layer would show up in the getters.
    audio->SetMusicMainVolume(0.9f);
    audio->SetMusicSyncThunderVolume(0.1f);
    audio->SetMusicSyncWavesVolume(0.4f);
    audio->SetMusicSyncChimesVolume(0.7f);
    EXPECT_FLOAT_EQ(audio->GetMusicMainVolume(), 0.9f);
    EXPECT_FLOAT_EQ(audio->GetMusicSyncThunderVolume(), 0.1f);
    EXPECT_FLOAT_EQ(audio->GetMusicSyncWavesVolume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->GetMusicSyncChimesVolume(), 0.7f);
}

TEST_F(Audio, AtStartTheFourMusicLayersPlayWhenMusicIsOn) {
    Start();
    for (AudioSource* layer : Music()) EXPECT_TRUE(layer->IsPlaying()) << layer->Owner()->Name();
}

TEST_F(Audio, TheMusicSwitchStopsAndRestartsAllLayersTogether) {
    // Set before Start, so the manager comes up with the music already off.
    Options().musicOn = false;
    Start();
    for (AudioSource* layer : Music()) EXPECT_FALSE(layer->IsPlaying()) << layer->Owner()->Name();

    Options().musicOn = true;
    audio->UpdateMusicOnOff();
    for (AudioSource* layer : Music()) EXPECT_TRUE(layer->IsPlaying()) << layer->Owner()->Name();
    // Half a second of play would reveal a layer that had started at another moment, since each
    // position is compared with that of the main layer.
    Step(5);
    for (AudioSource* layer : Music()) EXPECT_FLOAT_EQ(layer->Time(), audio->musicMain->Time()) << "in step";

    Options().musicOn = false;
    audio->UpdateMusicOnOff();
    for (AudioSource* layer : Music()) EXPECT_FALSE(layer->IsPlaying()) << layer->Owner()->Name();
}

TEST_F(Audio, SwitchingMusicOnAgainWhileItPlaysDoesNotRestartIt) {
    Start();
    Step(10);
    float before = audio->musicMain->Time();
    // The position must be well away from zero, or a restart in the next call could not be told
    // from no restart.
    ASSERT_GT(before, 0.5f);
    audio->UpdateMusicOnOff();
    EXPECT_FLOAT_EQ(audio->musicMain->Time(), before);
}

TEST_F(Audio, WithSoundOffTheClicksAndInteractionSoundsAreSilentButMusicPlays) {
    Options().soundOn = false;
    Start();
    audio->PlayMenuClick();
    audio->PlayInteractionSoundsA(Tone(1), 1, 1);
    audio->PlayInteractionSoundsB(Tone(1), 1, 1);
    EXPECT_FALSE(audio->menuClick->IsPlaying());
    EXPECT_FALSE(audio->interactionSoundsA->IsPlaying());
    EXPECT_FALSE(audio->interactionSoundsB->IsPlaying());
    // The sound switch covers the click and both interaction channels but leaves the music
    // running.
    for (AudioSource* layer : Music()) EXPECT_TRUE(layer->IsPlaying()) << layer->Owner()->Name();

    Options().soundOn = true;
    audio->UpdateSoundOnOff();
    audio->PlayMenuClick();
    audio->PlayInteractionSoundsA(Tone(1), 1, 1);
    EXPECT_TRUE(audio->menuClick->IsPlaying());
    EXPECT_TRUE(audio->interactionSoundsA->IsPlaying());
}

TEST_F(Audio, TheTutorialClickIsSilent) {
    Start();
    // Sound is on here, as in the interaction tests that also keep the default options, so the
    // silence comes from the call itself and not from the switch.
    audio->PlayTutorialClick();
    EXPECT_FALSE(audio->tutorialClick->IsPlaying());
}

TEST_F(Audio, AnInteractionSoundPlaysOnceAtItsVolumeAndPitchOverlappingTheLast) {
    Start();
    audio->PlayInteractionSoundsB(Tone(2), 0.6f, 1.5f);
    // Volume and pitch belong to the shared source, so the second call's 0.7 and 0.5 replace the
    // first call's values, while both sounds keep running and are counted.
    audio->PlayInteractionSoundsB(Tone(2), 0.7f, 0.5f);
    EXPECT_FLOAT_EQ(audio->interactionSoundsB->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(audio->interactionSoundsB->Pitch(), 0.5f);
    EXPECT_EQ(audio->interactionSoundsB->OneShotCount(), 2);
    EXPECT_FALSE(audio->interactionSoundsA->IsPlaying()) << "the channels are separate";
}

TEST_F(Audio, AFadeLowersTheChannelThenStopsItAndRestoresItsVolume) {
    Start();
    audio->PlayInteractionSoundsA(Tone(10), 0.8f, 1);
    audio->FadeInteractionSoundsA(1.0f);
    // Half of the one-second fade has passed, so 0.8 has fallen to about 0.4. The tolerance of
    // 0.09 allows for one frame more or less, as a frame changes the volume by 0.08.
    Step(5);
    EXPECT_NEAR(audio->interactionSoundsA->Volume(), 0.4f, 0.09f);
    EXPECT_TRUE(audio->interactionSoundsA->IsPlaying());
    // Now 1.2 s have passed and the fade is over. The volume returns to 0.8 once the channel has
    // stopped.
    Step(7);
    EXPECT_FALSE(audio->interactionSoundsA->IsPlaying());
    EXPECT_FLOAT_EQ(audio->interactionSoundsA->Volume(), 0.8f);
}

TEST_F(Audio, APlayDuringTheFadeStopsItAndPlaysAtTheGivenVolume) {
    Start();
    audio->PlayInteractionSoundsA(Tone(10), 0.8f, 1);
    audio->FadeInteractionSoundsA(1.0f);
    Step(5);
    audio->PlayInteractionSoundsA(Tone(10), 0.6f, 1);
    EXPECT_FLOAT_EQ(audio->interactionSoundsA->Volume(), 0.6f);
    // These 1.5 s exceed the whole fade, so one that had survived the new play would by now have
    // changed the volume or stopped the channel.
    Step(15);
    EXPECT_FLOAT_EQ(audio->interactionSoundsA->Volume(), 0.6f) << "the stopped fade no longer lowers it";
    EXPECT_TRUE(audio->interactionSoundsA->IsPlaying());
}

TEST_F(Audio, FadingOneChannelLeavesTheOtherAlone) {
    Start();
    audio->PlayInteractionSoundsA(Tone(10), 0.8f, 1);
    audio->PlayInteractionSoundsB(Tone(10), 0.8f, 1);
    audio->FadeInteractionSoundsB(0.5f);
    // One second is twice the length of the fade on B.
    Step(10);
    EXPECT_TRUE(audio->interactionSoundsA->IsPlaying());
    EXPECT_FLOAT_EQ(audio->interactionSoundsA->Volume(), 0.8f);
    EXPECT_FALSE(audio->interactionSoundsB->IsPlaying());
}

TEST_F(Audio, ASecondManagerRemovesItself) {
    Start();
    auto second = std::make_unique<engine::SceneObject>("SecondAudio");
    auto* duplicate = second->AddComponent<AudioManager>();
    duplicate->musicMain = second->CreateChild("SecondMusic")->AddComponent<AudioSource>();
    // With a clip of its own the second player could sound, so its silence means something.
    duplicate->musicMain->SetClip(Tone(4));
    AudioSource* secondMusic = duplicate->musicMain;
    scene.Add(std::move(second));
    bool secondPlayed = false;
    // The player is watched within the frame, because its object is gone once the step returns and
    // can no longer be asked.
    engine::Subscription watch = scene.onLateFrame.Subscribe([&] { secondPlayed |= secondMusic->IsPlaying(); });
    Step(1);
    EXPECT_EQ(scene.FindObject("SecondAudio"), nullptr);
    EXPECT_FALSE(secondPlayed) << "the duplicate never plays";
    EXPECT_EQ(AudioManager::Instance(), audio);
}
