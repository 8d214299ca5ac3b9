/*
 * Mixed float audio goes out as 16-bit stereo through one OpenAL source fed from a small set of
 * buffers. Open creates the device, context, source and buffers, fills the buffers and starts
 * playing; after that Pump has to run regularly to refill what has been played. device_ doubles as
 * the open flag: Open returns early when it is set, Pump and Close when it is null.
 */
#include "platform/web/WebAudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"

namespace wenlo::engine::web {

WebAudioDevice::~WebAudioDevice() { Close(); }

bool WebAudioDevice::Open() {
    if (device_) return true;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        LogWarning("No audio device in this browser; the game runs silent");
        return false;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        LogWarning("No audio context in this browser; the game runs silent");
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    device_ = device;
    context_ = context;
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    // Set before the first Fill, which mixes at this rate and labels the buffers with it; an
    // unusable answer keeps the earlier value.
    if (rate > 0) sampleRate_ = rate;
    alGenSources(1, &source_);
    alGenBuffers(BUFFERS, buffers_);
    mix_.resize(static_cast<size_t>(FRAMES_PER_BUFFER) * 2);
    samples_.resize(mix_.size());
    AudioMixer::SetDeviceRunning(true);
    // The queue is full before playback starts: 4 buffers of 2048 frames are 8192 frames, about
    // 171 ms at 48 kHz.
    for (unsigned b : buffers_) Fill(b);
    alSourcePlay(source_);
    LogInfo("Audio: " + std::to_string(sampleRate_) + " Hz, 2 channels, OpenAL; it starts with the first tap");
    return true;
}

void WebAudioDevice::Close() {
    if (!device_) return;
    alSourceStop(source_);
    alDeleteSources(1, &source_);
    alDeleteBuffers(BUFFERS, buffers_);
    // A context must not be current when it is destroyed, and the device closes only after its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
    device_ = context_ = nullptr;
    AudioMixer::SetDeviceRunning(false);
}

void WebAudioDevice::Fill(unsigned buffer) {
    AudioMixer::Mix(mix_.data(), FRAMES_PER_BUFFER, 2, sampleRate_);
    for (size_t i = 0; i < mix_.size(); ++i) {
        // NaN and infinity become silence, and the clamp keeps the product within int16_t: 1.5
        // ends as 32767, -1 as -32767.
        float v = std::isfinite(mix_[i]) ? std::clamp(mix_[i], -1.0f, 1.0f) : 0.0f;
        samples_[i] = static_cast<int16_t>(std::lround(v * 32767));
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, samples_.data(), static_cast<ALsizei>(samples_.size() * sizeof(int16_t)),
                 sampleRate_);
    alSourceQueueBuffers(source_, 1, &buffer);
}

void WebAudioDevice::Pump() {
    if (!device_) return;
    ALint done = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &done);
    for (; done > 0; --done) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Fill(buffer);
    }
    // A starved queue stops the source; start it again.
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) alSourcePlay(source_);
}

void WebAudioDevice::SetPaused(bool paused) { AudioMixer::SetPaused(paused); }

}  // namespace wenlo::engine::web
