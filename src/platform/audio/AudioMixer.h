#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

namespace wenlo::engine {

class AudioSource;
enum class AudioGroup : uint8_t;

// Where the sound device meets the audio sources. Every AudioSource registers itself while it
// exists; the backend's audio thread calls Mix() for each buffer it needs. All mixing state
// of every source is guarded by Mutex(), which the sources take for each change.
class AudioMixer {
public:
    // Fills `out` (frames x channels, interleaved) with every live source, mixed and limited
    // to -1..1. Safe on the audio thread; locks Mutex() itself.
    static void Mix(float* out, int frames, int channels, int sampleRate);

    static std::mutex& Mutex();
    // With Mutex() held.
    static const std::vector<AudioSource*>& SourcesLocked();

    // The backend sets this while a device consumes the sources. Without one (headless runs,
    // tests) the sources advance by the frame's real time instead, so a clip still ends.
    static void SetDeviceRunning(bool running);
    static bool DeviceRunning();

    // 0..1 over everything; the application's pause silences the mix.
    static void SetMasterVolume(float volume);
    static float MasterVolume();
    // 0..1 for every source of the group, on top of the master volume.
    static void SetGroupVolume(AudioGroup group, float volume);
    static float GroupVolume(AudioGroup group);
    static void SetPaused(bool paused);
    static bool Paused();

private:
    friend class AudioSource;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
};

}  // namespace wenlo::engine
