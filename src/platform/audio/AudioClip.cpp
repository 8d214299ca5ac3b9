/*
 * Holds interleaved float samples, either given at once or made later by a callback. Both
 * constructors repair the format first, since sizes depend on the channel count. A deferred clip
 * knows its frame count from the start, and Make fills in the samples once, publishing progress
 * through state_.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace wenlo::engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), channels_(channels), frequency_(frequency) {
    Validate();
    // Drops an incomplete last frame: 7 stereo samples become 6, which is 3 frames. Validate has
    // already ruled out a channel count of 0.
    data_.resize(data_.size() - data_.size() % channels_);
    Sanitize(data_);
    frames_ = static_cast<int64_t>(data_.size() / channels_);
}

AudioClip::AudioClip(std::string name, int64_t frames, int channels, int frequency,
                     std::function<std::vector<float>()> make)
    : name_(std::move(name)), make_(std::move(make)), channels_(channels), frequency_(frequency),
      frames_(std::max<int64_t>(0, frames)) {
    Validate();
    // Without a maker the clip is ready at once, as silence of the promised length.
    state_.store(make_ ? WAITING : READY);
    if (!make_) data_.assign(static_cast<size_t>(frames_) * channels_, 0.0f);
}

void AudioClip::Validate() {
    if (channels_ != 1 && channels_ != 2) {
        LogWarning("Audio clip \"" + name_ + "\" has " + std::to_string(channels_) + " channels; read as mono");
        channels_ = 1;
    }
    if (frequency_ <= 0) {
        LogWarning("Audio clip \"" + name_ + "\" has no sample rate; using " + std::to_string(DEFAULT_FREQUENCY));
        frequency_ = DEFAULT_FREQUENCY;
    }
}

// Replaces only NaN and infinities; loud values such as 1.5 stay as they are.
void AudioClip::Sanitize(std::vector<float>& samples) const {
    // A bad sample would poison the whole mix.
    for (float& s : samples)
        if (!std::isfinite(s)) s = 0;
}

// Concurrent callers wait until the one running the maker is done. The maker must not call Make on
// the same clip.
void AudioClip::Make() const {
    std::call_once(once_, [this] {
        state_.store(MAKING, std::memory_order_release);
        std::vector<float> samples = make_ ? make_() : std::vector<float>{};
        // The length was promised up front; a maker that disagrees is cut or padded with silence.
        size_t want = static_cast<size_t>(frames_) * channels_;
        // 100 stereo frames want 200 samples, so 150 would gain 50 zeros.
        if (samples.size() != want) {
            LogWarning("Audio clip \"" + name_ + "\" was made with " + std::to_string(samples.size()) +
                       " samples instead of " + std::to_string(want));
            samples.resize(want, 0.0f);
        }
        Sanitize(samples);
        data_ = std::move(samples);
        make_ = nullptr;
        // Stored after data_ is in place, so a thread that reads READY with acquire order also
        // sees the samples.
        state_.store(READY, std::memory_order_release);
    });
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<const AudioClip> AudioClip::CreateDeferred(std::string name, int64_t frames, int channels,
                                                           int frequency, std::function<std::vector<float>()> make) {
    return std::make_shared<const AudioClip>(std::move(name), frames, channels, frequency, std::move(make));
}

}  // namespace wenlo::engine
