#pragma once
#include <atomic>
#include <functional>
#include <mutex>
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
    // A clip of known length whose samples are made by `make` only when first read (from any
    // thread; other readers wait). Until then it plays, loops and seeks like any other clip,
    // so a run that never hears it never pays for it.
    static std::shared_ptr<const AudioClip> CreateDeferred(std::string name, int64_t frames, int channels, int frequency,
                                                           std::function<std::vector<float>()> make);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    // Samples per second.
    int Frequency() const { return frequency_; }
    // Samples per channel.
    int64_t SampleCount() const { return frames_; }
    // Seconds.
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    // Interleaved.
    const std::vector<float>& Data() const {
        Prepare();
        return data_;
    }
    // Sample `frame` of one channel; 0 outside the clip.
    float Sample(int64_t frame, int channel) const {
        if (frame < 0 || frame >= frames_) return 0;
        Prepare();
        return data_[static_cast<size_t>(frame) * channels_ + (channel < channels_ ? channel : channels_ - 1)];
    }

    // Makes a deferred clip's samples now, if they are not made yet.
    void Prepare() const {
        if (state_.load(std::memory_order_acquire) != READY) Make();
    }
    bool Ready() const { return state_.load(std::memory_order_acquire) == READY; }
    // True once a worker has taken on making the samples and until they are made: the mixer
    // plays silence meanwhile rather than wait.
    bool BeingMade() const { return state_.load(std::memory_order_acquire) == MAKING; }
    // Called before handing Prepare to a worker.
    void MarkBeingMade() const {
        int waiting = WAITING;
        state_.compare_exchange_strong(waiting, MAKING, std::memory_order_acq_rel);
    }

    AudioClip(std::string name, int64_t frames, int channels, int frequency, std::function<std::vector<float>()> make);

private:
    static constexpr int WAITING = 0, MAKING = 1, READY = 2;
    void Make() const;
    void Validate();
    void Sanitize(std::vector<float>& samples) const;

    std::string name_;
    mutable std::vector<float> data_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag once_;
    mutable std::atomic<int> state_{READY};
    int channels_;
    int frequency_;
    int64_t frames_;
};

}  // namespace wenlo::engine
