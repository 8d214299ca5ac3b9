#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace wenlo::engine {

// A sound in memory: float PCM in -1..1, mono or stereo (interleaved left, right), at its own
// sample rate. Immutable once made, so the mixer thread may read it while the game plays it.
// Sources share clips through std::shared_ptr: a clip lives as long as anything still plays it.
class AudioClip {
public:
    static constexpr int DEFAULT_FREQUENCY = 44100;

    AudioClip(std::string name, std::vector<float> samples, int channels = 1, int frequency = DEFAULT_FREQUENCY);

    static std::shared_ptr<const AudioClip> Create(std::string name, std::vector<float> samples, int channels = 1,
                                                   int frequency = DEFAULT_FREQUENCY);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    // Samples per second.
    int Frequency() const { return frequency_; }
    // Samples per channel.
    int64_t SampleCount() const { return frames_; }
    // Seconds.
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    // Interleaved.
    const std::vector<float>& Data() const { return data_; }
    // Sample `frame` of one channel; 0 outside the clip.
    float Sample(int64_t frame, int channel) const {
        if (frame < 0 || frame >= frames_) return 0;
        return data_[static_cast<size_t>(frame) * channels_ + (channel < channels_ ? channel : channels_ - 1)];
    }

private:
    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
    int64_t frames_;
};

}  // namespace wenlo::engine
