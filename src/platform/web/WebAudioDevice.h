#pragma once
#include <cstdint>
#include <vector>

namespace wenlo::engine::web {

// The engine's mixer played through the browser's OpenAL (Web Audio underneath). There is no
// audio thread: each frame tops up a queue of short buffers. Browsers keep sound off until the
// page is touched; OpenAL's context resumes itself on the first tap, click or key.
class WebAudioDevice {
public:
    static constexpr int BUFFERS = 4;
    // About 43 ms at 48 kHz each: enough ahead that a slow frame does not starve the queue.
    static constexpr int FRAMES_PER_BUFFER = 2048;

    WebAudioDevice() = default;
    ~WebAudioDevice();
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    bool Open();
    void Close();
    // Mixes into every buffer the browser has finished playing.
    void Pump();
    void SetPaused(bool paused);

private:
    void Fill(unsigned buffer);
    void* device_ = nullptr;
    void* context_ = nullptr;
    unsigned source_ = 0;
    unsigned buffers_[BUFFERS] = {};
    int sampleRate_ = 48000;
    std::vector<float> mix_;
    std::vector<int16_t> samples_;
};

}  // namespace wenlo::engine::web
