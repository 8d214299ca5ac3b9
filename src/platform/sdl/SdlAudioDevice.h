#pragma once
#include <cstdint>

namespace wenlo::engine::sdl {

// The sound card: SDL's audio thread pulls buffers from the AudioMixer. Float stereo at the
// device's preferred rate; every source resamples to it. Without a device (no sound card,
// SDL_AUDIODRIVER=dummy that fails) the game runs silent and the sources advance by time.
class SdlAudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Needs SDL's audio subsystem. False (with a log line) when no device opens.
    bool Open();
    void Close();
    bool IsOpen() const { return device_ != 0; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // The whole mix goes quiet while the application is in the background.
    void SetPaused(bool paused);

private:
    static void Callback(void* self, uint8_t* stream, int bytes);
    uint32_t device_ = 0;
    int sampleRate_ = 0;
    int channels_ = 0;
};

}  // namespace wenlo::engine::sdl
