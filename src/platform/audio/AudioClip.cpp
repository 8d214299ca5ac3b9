#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/Log.h"

namespace wenlo::engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), channels_(channels), frequency_(frequency) {
    if (channels_ != 1 && channels_ != 2) {
        LogWarning("Audio clip \"" + name_ + "\" has " + std::to_string(channels_) + " channels; read as mono");
        channels_ = 1;
    }
    if (frequency_ <= 0) {
        LogWarning("Audio clip \"" + name_ + "\" has no sample rate; using " + std::to_string(DEFAULT_FREQUENCY));
        frequency_ = DEFAULT_FREQUENCY;
    }
    data_.resize(data_.size() - data_.size() % channels_);
    // A bad sample would poison the whole mix.
    for (float& s : data_)
        if (!std::isfinite(s)) s = 0;
    frames_ = static_cast<int64_t>(data_.size() / channels_);
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                                   int frequency) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

}  // namespace wenlo::engine
