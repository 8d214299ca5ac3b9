/*
 * Renders the game's music through the mixer without a sound device, at three stored volumes, and
 * compares the measured levels in decibels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/AudioManagerScene.h"
#include "platform/Scene.h"
#include "platform/audio/AudioMixer.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"

using namespace wenlo;

namespace {

struct Level {
    double rmsDb, peakDb;
};

// Mixes the game's own music offline, as the sound device would pull it, and measures it past
// the first second.
Level MeasureMusic(float musicVolume) {
    engine::FakeServices services;
    GameState::ResetInstance();
    // Stored before the manager is added, so the music starts at this volume.
    GameState::Instance().accessibilityOptions.musicVolume = musicVolume;
    engine::Scene scene;
    AddAudioManager(scene.Root());
    // The mixer's settings are static and outlast this function, which is why the device is
    // switched off again at the end.
    engine::AudioMixer::SetDeviceRunning(true);
    engine::AudioMixer::SetMasterVolume(1);
    scene.Step(1.0f / 60);

    constexpr int RATE = 48000, FRAMES = 1024;
    std::vector<float> buffer(FRAMES * 2);
    double sum = 0, peak = 0;
    long long count = 0;
    // Integer division gives 187 blocks, of which the first 46, just under a second, are mixed but
    // not measured.
    for (int block = 0; block < RATE * 4 / FRAMES; ++block) {
        engine::AudioMixer::Mix(buffer.data(), FRAMES, 2, RATE);
        if (block < RATE / FRAMES) continue;
        for (float s : buffer) {
            sum += static_cast<double>(s) * s;
            peak = std::max(peak, static_cast<double>(std::fabs(s)));
        }
        count += static_cast<long long>(buffer.size());
    }
    engine::AudioMixer::SetDeviceRunning(false);
    GameState::ResetInstance();
    // The mean square takes a factor of 10 where the peak takes 20, which saves the square root.
    // Pure silence gives minus infinity, which still counts as below -120.
    return {10 * std::log10(sum / static_cast<double>(count)), 20 * std::log10(peak)};
}

}  // namespace

TEST(MusicVolume, TheStoredMusicVolumeTurnsTheMusicDownByThatMuch) {
    const Level full = MeasureMusic(1);
    const Level half = MeasureMusic(0.5f);
    const Level off = MeasureMusic(0);
    std::cout << "music at full volume: " << full.rmsDb << " dBFS RMS, peak " << full.peakDb << " dBFS; at half: "
              << half.rmsDb << " dBFS RMS, peak " << half.peakDb << " dBFS\n";
    EXPECT_GT(full.rmsDb, -40) << "the music plays";
    // Half the amplitude is 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(half.rmsDb - full.rmsDb, -6.02, 0.3);
    EXPECT_NEAR(half.peakDb - full.peakDb, -6.02, 0.5);
    EXPECT_LT(off.rmsDb, -120) << "a volume of 0 is silence";
}
