/*
 * Plays one main clip and up to MAX_ONE_SHOTS one-shots per source, each as a Voice with its own
 * position, ramp and reference to its clip. Calls from the game change this state under the
 * mixer's mutex; MixLocked renders and advances the voices, and Update advances them instead when
 * no device runs. A stopped voice moves to tails_ and fades there, which frees main_ for a new
 * start at once. Methods ending in Locked expect the mutex to be held, and as it is not recursive
 * they must not call the public methods that take it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Fades.h"

namespace wenlo::engine {

namespace {
using Lock = std::lock_guard<std::mutex>;

float Sanitize(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

AudioSource::AudioSource() { AudioMixer::Register(this); }

AudioSource::~AudioSource() { AudioMixer::Unregister(this); }

std::shared_ptr<const AudioClip> AudioSource::Clip() const {
    Lock lock(AudioMixer::Mutex());
    return clip_;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Lock lock(AudioMixer::Mutex());
    // Setting the same clip again leaves it playing undisturbed.
    if (clip == clip_) return;
    // The stopped voice keeps its own reference, so the old clip can fade out after clip_ is
    // replaced.
    StopMainLocked();
    clip_ = std::move(clip);
}

float AudioSource::Volume() const {
    Lock lock(AudioMixer::Mutex());
    return volume_;
}

void AudioSource::SetVolume(float volume) {
    Lock lock(AudioMixer::Mutex());
    volume_ = Clamp01(Sanitize(volume, 0));
}

float AudioSource::Pitch() const {
    Lock lock(AudioMixer::Mutex());
    return pitch_;
}

void AudioSource::SetPitch(float pitch) {
    Lock lock(AudioMixer::Mutex());
    pitch_ = Clamp(Sanitize(pitch, 1), 0.0f, 3.0f);
}

bool AudioSource::Loop() const {
    Lock lock(AudioMixer::Mutex());
    return loop_;
}

void AudioSource::SetLoop(bool loop) {
    Lock lock(AudioMixer::Mutex());
    loop_ = loop;
    // The running voice has its own copy of the flag, so it is changed too; one-shots stay
    // unlooped.
    main_.loop = loop;
}

namespace {

// A deferred clip is made here, on the game's thread, the first time it is played: made by the
// mixer it would hold up the audio callback and the sound would stutter. Clips that workers are
// making (the music) play in silence until ready; without a device nothing is heard, so nothing
// is made.
void MakeBeforeTheMixerReadsIt(const AudioClip& clip) {
    // Callers do this before they lock the mixer's mutex, because making samples under it would
    // hold up Mix just the same.
    if (AudioMixer::DeviceRunning() && !clip.Ready() && !clip.BeingMade()) clip.Prepare();
}

}  // namespace

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    if (clip_) MakeBeforeTheMixerReadsIt(*clip_);
    Lock lock(AudioMixer::Mutex());
    // A restart overlaps: the old run fades out in tails_ while the new one ramps up from zero.
    StopMainLocked();
    paused_ = false;
    if (!clip_ || clip_->SampleCount() == 0) return;
    main_ = Voice{clip_, 0, 1, 0, false, loop_};
    mainPlaying_ = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        LogWarning("PlayOneShot was called without a clip on \"" + (Owner() ? Owner()->Name() : std::string()) + "\"");
        return;
    }
    if (!IsActiveAndEnabled() || clip->SampleCount() == 0) return;
    MakeBeforeTheMixerReadsIt(*clip);
    Lock lock(AudioMixer::Mutex());
    // The oldest is at the front because new ones are pushed at the back. It is marked before the
    // move so that it ramps down in tails_ instead of being cut.
    if (static_cast<int>(oneShots_.size()) >= MAX_ONE_SHOTS) {
        oneShots_.front().stopping = true;
        tails_.push_back(std::move(oneShots_.front()));
        oneShots_.erase(oneShots_.begin());
    }
    // The scale has no upper limit here; the mixer's final clamp bounds the sum. paused_ is left
    // alone, so a one-shot added during a pause waits for its end.
    oneShots_.push_back(Voice{std::move(clip), 0, std::max(0.0f, Sanitize(volumeScale, 0)), 0, false, false});
}

void AudioSource::Stop() {
    Lock lock(AudioMixer::Mutex());
    StopAllLocked();
    paused_ = false;
}

void AudioSource::Pause() {
    Lock lock(AudioMixer::Mutex());
    paused_ = true;
}

void AudioSource::UnPause() {
    Lock lock(AudioMixer::Mutex());
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    Lock lock(AudioMixer::Mutex());
    return !paused_ && (mainPlaying_ || !oneShots_.empty());
}

int AudioSource::OneShotCount() const {
    Lock lock(AudioMixer::Mutex());
    return static_cast<int>(oneShots_.size());
}

float AudioSource::Time() const {
    Lock lock(AudioMixer::Mutex());
    if (!mainPlaying_ || !main_.clip) return 0;
    return static_cast<float>(main_.position / main_.clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
    Lock lock(AudioMixer::Mutex());
    if (!clip_) return;
    double frames = std::max(0.0, static_cast<double>(Sanitize(seconds, 0))) * clip_->Frequency();
    // Seeking to 5 s in a 2 s clip at 44100 Hz lands on frame 88200, its end, where an unlooped
    // voice finishes at the next advance. With nothing playing the seek is dropped, as Play starts
    // from 0 anyway.
    frames = std::min(frames, static_cast<double>(clip_->SampleCount()));
    if (mainPlaying_) main_.position = frames;
}

int64_t AudioSource::TimeSamples() const {
    Lock lock(AudioMixer::Mutex());
    return mainPlaying_ ? static_cast<int64_t>(main_.position) : 0;
}

void AudioSource::StopMainLocked() {
    if (mainPlaying_) {
        // The voice takes its envelope along, so one stopped halfway up its start ramp fades from
        // that level without a jump.
        main_.stopping = true;
        tails_.push_back(std::move(main_));
    }
    main_ = Voice{};
    mainPlaying_ = false;
}

void AudioSource::StopAllLocked() {
    StopMainLocked();
    for (Voice& v : oneShots_) {
        v.stopping = true;
        tails_.push_back(std::move(v));
    }
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// This is a full stop, not a pause: enabling the source again starts the clip only through
// playOnAwake, and from the beginning.
void AudioSource::OnDisable() { Stop(); }

// A fade of this source must not outlive it.
void AudioSource::OnDestroy() { Fades::StopFor(static_cast<const void*>(this)); }

void AudioSource::Update(float) {
    // With a device, MixLocked moves the voices; advancing them here as well would run them at
    // double speed.
    if (AudioMixer::DeviceRunning()) return;
    Scene* scene = Owner() ? Owner()->GetScene() : nullptr;
    double seconds = scene ? scene->Time().realDeltaTime : 0;
    Lock lock(AudioMixer::Mutex());
    // Tails are only short fades that nobody hears without a device, and nothing else would remove
    // them here.
    tails_.clear();
    if (paused_ || seconds <= 0) return;
    if (mainPlaying_ && !AdvanceVoice(main_, seconds)) {
        main_ = Voice{};
        mainPlaying_ = false;
    }
    std::erase_if(oneShots_, [&](Voice& v) { return !AdvanceVoice(v, seconds); });
}

bool AudioSource::AdvanceVoice(Voice& v, double seconds) const {
    if (!v.clip) return false;
    double length = static_cast<double>(v.clip->SampleCount());
    // Half a second at pitch 2 moves a 44100 Hz clip on by 44100 frames.
    v.position += seconds * pitch_ * v.clip->Frequency();
    // If a device starts later, the voice is already at full level and does not ramp in midway.
    v.envelope = 1;
    if (v.position < length) return true;
    if (!v.loop || length <= 0) return false;
    // One long frame can pass several loops: position 250 in a clip of 100 frames becomes 50.
    v.position = std::fmod(v.position, length);
    return true;
}

void AudioSource::MixLocked(float* out, int frames, int channels, int sampleRate, float masterVolume) {
    float target = volume_ * masterVolume;
    // A negative value means nothing has been mixed yet, so the first buffer starts at its target
    // instead of gliding.
    float from = mixedVolume_ < 0 ? target : mixedVolume_;
    mixedVolume_ = target;
    // Tails come before the pause check, so a stopped voice finishes its fade even while the
    // source is paused.
    for (auto it = tails_.begin(); it != tails_.end();)
        it = MixVoice(*it, out, frames, channels, sampleRate, from, target) ? it + 1 : tails_.erase(it);
    if (paused_) return;
    if (mainPlaying_ && !MixVoice(main_, out, frames, channels, sampleRate, from, target)) {
        main_ = Voice{};
        mainPlaying_ = false;
    }
    for (auto it = oneShots_.begin(); it != oneShots_.end();)
        it = MixVoice(*it, out, frames, channels, sampleRate, from, target) ? it + 1 : oneShots_.erase(it);
}

bool AudioSource::MixVoice(Voice& v, float* out, int frames, int channels, int sampleRate, float volumeFrom,
                           float volumeTo) {
    if (!v.clip || frames <= 0 || channels <= 0 || sampleRate <= 0) return v.clip != nullptr;
    const AudioClip& clip = *v.clip;
    const int64_t length = clip.SampleCount();
    if (length == 0) return false;
    const int clipChannels = clip.Channels();
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device moves 0.5 each
    // time.
    const double step = static_cast<double>(pitch_) * clip.Frequency() / sampleRate;
    if (!clip.Ready() && clip.BeingMade()) {
        // Its samples are still being made: the voice keeps its place in silence, so layers
        // started together stay together once they are heard.
        v.position += step * frames;
        if (v.position >= static_cast<double>(length)) {
            if (!v.loop) return false;
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
        return true;
    }
    clip.Prepare();
    // At 48000 Hz the ramp lasts 240 output frames, so the envelope changes by 1/240 per frame
    // whatever the pitch.
    const float ramp = 1.0f / (RAMP_SECONDS * sampleRate);
    const float volumeStep = (volumeTo - volumeFrom) / static_cast<float>(frames);
    float volume = volumeFrom;

    for (int i = 0; i < frames; ++i) {
        // Stepping before use makes the last frame land on volumeTo, where the next buffer begins.
        volume += volumeStep;
        if (v.stopping) {
            v.envelope -= ramp;
            if (v.envelope <= 0) return false;
        } else if (v.envelope < 1) {
            v.envelope = std::min(1.0f, v.envelope + ramp);
        }
        float gain = v.envelope * volume * v.volumeScale;
        // Loops have no end to fade, and a pitch of 0 would divide by zero. Otherwise the gain
        // follows the output frames left: with 120 to go at 48000 Hz it is halved.
        if (!v.loop && step > 0) {
            // The last few milliseconds of a clip fade too, in case it ends abruptly.
            float left = static_cast<float>((static_cast<double>(length) - v.position) / step);
            gain *= std::min(1.0f, left * ramp);
        }

        // Linear interpolation between neighbours: position 10.25 takes three quarters of frame 10
        // and one quarter of frame 11.
        int64_t i0 = static_cast<int64_t>(v.position);
        float frac = static_cast<float>(v.position - static_cast<double>(i0));
        int64_t i1 = i0 + 1;
        // A loop blends its last frame into its first so the seam is smooth; an unlooped clip
        // repeats its last frame.
        if (i1 >= length) i1 = v.loop ? 0 : length - 1;
        float left0 = clip.Sample(i0, 0), left1 = clip.Sample(i1, 0);
        float l = left0 + (left1 - left0) * frac;
        float r = l;
        if (clipChannels == 2) {
            float right0 = clip.Sample(i0, 1), right1 = clip.Sample(i1, 1);
            r = right0 + (right1 - right0) * frac;
        }
        float* frame = out + static_cast<size_t>(i) * channels;
        if (channels == 1) {
            frame[0] += (clipChannels == 2 ? 0.5f * (l + r) : l) * gain;
        } else {
            frame[0] += l * gain;
            frame[1] += r * gain;
            for (int c = 2; c < channels; ++c) frame[c] += 0.5f * (l + r) * gain;
        }

        v.position += step;
        if (v.position >= static_cast<double>(length)) {
            if (!v.loop) return false;
            // Keeping the overshoot, such as 100.3 to 0.3 in 100 frames, stops the loop from
            // drifting in time.
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
    }
    return true;
}

}  // namespace wenlo::engine
