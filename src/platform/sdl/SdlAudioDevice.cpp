/*
 * Connects SDL's audio thread to the AudioMixer. Open stores the format the device really has
 * before it lets the callback run, and Callback then only reads it. Close can be called
 * repeatedly, and must come before SDL itself is shut down.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SynthLibrary.h"

namespace wenlo::engine::sdl {

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open() {
    if (device_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        LogWarning("No audio: SDL's audio subsystem is not running");
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    // About 21 ms at 48 kHz: short enough that a tap's sound feels immediate.
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    // The rate and channel count may differ from the request, but not the sample format, which is
    // why Callback can treat the buffer as floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (!device_) {
        LogWarning(std::string("No sound card or sound server; playing without sound (") + SDL_GetError() + ")");
        return false;
    }
    sampleRate_ = have.freq;
    channels_ = have.channels;
    AudioMixer::SetDeviceRunning(true);
    // Someone will hear the music now: make it while the first frames are drawn.
    SynthLibrary::PrepareMusicInBackground();
    // A device opens paused. Starting it last means the callback cannot run before sampleRate_ and
    // channels_ are set.
    SDL_PauseAudioDevice(device_, 0);
    LogInfo("Audio: " + std::to_string(sampleRate_) + " Hz, " + std::to_string(channels_) + " channels, " +
            SDL_GetCurrentAudioDriver());
    return true;
}

void SdlAudioDevice::Close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    AudioMixer::SetDeviceRunning(false);
}

// Only the mixer is told; the device stays open and keeps asking for buffers.
void SdlAudioDevice::SetPaused(bool paused) { AudioMixer::SetPaused(paused); }

void SdlAudioDevice::Callback(void* userdata, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(userdata);
    int channels = self->channels_ > 0 ? self->channels_ : 2;
    // One frame is a float for each channel: 8192 bytes in stereo make 8192 / 8 = 1024 frames.
    int frames = bytes / static_cast<int>(sizeof(float) * channels);
    AudioMixer::Mix(reinterpret_cast<float*>(stream), frames, channels, self->sampleRate_);
}

}  // namespace wenlo::engine::sdl
