#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

using namespace wenlo::engine;

// The sound card's thread mixes while the game thread creates, plays, changes and destroys
// sources, as it does every frame. Run under ThreadSanitizer (scripts/test --tsan) this shows
// any state the two threads share without the mixer's lock.
TEST(AudioThread, MixingWhileTheGameChangesItsSourcesIsSafe) {
    std::vector<float> samples(4410);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    auto clip = AudioClip::Create("tone", std::move(samples), 1, 44100);

    AudioMixer::SetDeviceRunning(true);
    AudioMixer::SetPaused(false);
    std::atomic<bool> running{true};
    std::atomic<int> buffers{0};
    std::thread device([&] {
        std::vector<float> out(512 * 2);
        while (running) {
            AudioMixer::Mix(out.data(), 512, 2, 48000);
            ++buffers;
            for (float v : out) ASSERT_TRUE(std::isfinite(v) && v >= -1 && v <= 1);
        }
    });
    // A fast frame loop could end before a busy machine first runs the device thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (buffers.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    {
        Scene scene;
        for (int frame = 0; frame < 120; ++frame) {
            SceneObject* object = scene.Root().CreateChild("Speaker");
            auto* source = object->AddComponent<AudioSource>();
            source->SetClip(clip);
            source->SetLoop(frame % 2 == 0);
            source->SetVolume(0.5f + 0.5f * std::sin(static_cast<float>(frame)));
            source->Play();
            source->PlayOneShot(clip, 0.5f);
            AudioMixer::SetMasterVolume(frame % 3 == 0 ? 0.5f : 1.0f);
            scene.Step(1.0f / 60);
            if (frame % 4 == 0) source->Stop();
            if (frame % 2 == 0) object->Destroy();
            // A fast machine steps many frames per buffer; let the two threads truly interleave.
            if (frame % 10 == 0) {
                int seen = buffers.load();
                while (buffers.load() == seen) std::this_thread::yield();
            }
        }
    }
    // The frames may all run before the device thread is scheduled; let it mix at least once.
    while (buffers.load() == 0) std::this_thread::yield();
    running = false;
    device.join();
    AudioMixer::SetDeviceRunning(false);
    AudioMixer::SetMasterVolume(1);
    EXPECT_GT(buffers.load(), 0);
}
