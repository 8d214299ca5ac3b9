/*
 * Adds up the registered sources into the buffer the device asks for. A source enters the list in
 * its constructor and leaves it in its destructor, and both wait on the mutex that Mix holds while
 * it walks the list. The volumes and the pause and device flags are atomics instead, so setting
 * them does not wait for a mix.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/Math.h"
#include "platform/audio/AudioSource.h"

namespace wenlo::engine {

namespace {
std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}
std::atomic<bool> g_deviceRunning{false};
std::atomic<bool> g_paused{false};
std::atomic<float> g_masterVolume{1.0f};
std::atomic<float> g_groupVolumes[2] = {1.0f, 1.0f};

std::atomic<float>& GroupSlot(AudioGroup group) { return g_groupVolumes[group == AudioGroup::Music ? 1 : 0]; }
}  // namespace

std::mutex& AudioMixer::Mutex() {
    static std::mutex mutex;
    return mutex;
}

const std::vector<AudioSource*>& AudioMixer::SourcesLocked() { return Sources(); }

void AudioMixer::Register(AudioSource* source) {
    std::lock_guard<std::mutex> lock(Mutex());
    Sources().push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
    std::lock_guard<std::mutex> lock(Mutex());
    std::erase(Sources(), source);
}

void AudioMixer::Mix(float* out, int frames, int channels, int sampleRate) {
    if (!out || frames <= 0 || channels <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * channels, 0.0f);
    // The buffer is already zeroed and no source is touched, so positions and ramps stand still
    // and go on from there after the pause.
    if (g_paused.load()) return;
    std::lock_guard<std::mutex> lock(Mutex());
    float master = g_masterVolume.load();
    for (AudioSource* s : Sources()) s->MixLocked(out, frames, channels, sampleRate, master * GroupSlot(s->group).load());
    // Clamped once, after the last source: two voices at 0.8 add up to 1.6 and come out as 1.
    for (size_t i = 0, n = static_cast<size_t>(frames) * channels; i < n; ++i) out[i] = Clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::SetDeviceRunning(bool running) { g_deviceRunning.store(running); }
bool AudioMixer::DeviceRunning() { return g_deviceRunning.load(); }

// NaN and infinity both become silence.
void AudioMixer::SetMasterVolume(float volume) { g_masterVolume.store(std::isfinite(volume) ? Clamp01(volume) : 0.0f); }
float AudioMixer::MasterVolume() { return g_masterVolume.load(); }

void AudioMixer::SetGroupVolume(AudioGroup group, float volume) {
    GroupSlot(group).store(std::isfinite(volume) ? Clamp01(volume) : 0.0f);
}
float AudioMixer::GroupVolume(AudioGroup group) { return GroupSlot(group).load(); }

void AudioMixer::SetPaused(bool paused) { g_paused.store(paused); }
bool AudioMixer::Paused() { return g_paused.load(); }

}  // namespace wenlo::engine
