#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"

namespace wenlo::engine {

class AudioClip;

// Which of the player's volume settings a source follows.
enum class AudioGroup : uint8_t { Sound, Music };

// A player of sounds. It keeps the mixing state (clip, position, volume, pitch, loop and the
// one-shots still sounding); the AudioMixer renders it on the audio thread. A disabled source
// or one on an inactive object is silent and ignores Play. Starts and stops ramp over a few
// milliseconds so nothing clicks.
class AudioSource : public Component {
public:
    // Seconds of the fade at every start and stop.
    static constexpr float RAMP_SECONDS = 0.005f;
    // The oldest one-shot fades out when another would exceed this.
    static constexpr int MAX_ONE_SHOTS = 32;

    // Starts the clip when the source becomes active and enabled.
    bool playOnAwake = false;
    // Set when the source is built; the mixer scales it by its group's volume.
    AudioGroup group = AudioGroup::Sound;

    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> Clip() const;
    // A new clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const;
    // Kept within 0..1.
    void SetVolume(float volume);
    float Pitch() const;
    // Playback rate, 1 the clip's own; kept within 0..3.
    void SetPitch(float pitch);
    bool Loop() const;
    void SetLoop(bool loop);

    // Plays the clip from the start (again, if it was playing).
    void Play();
    // Plays a clip once on top of whatever sounds, at the source's volume times volumeScale.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip or any one-shot is sounding (not while paused).
    bool IsPlaying() const;
    int OneShotCount() const;

    // Position of the clip in seconds and in samples.
    float Time() const;
    void SetTime(float seconds);
    int64_t TimeSamples() const;

    // Mixer side, with AudioMixer::Mutex() held: adds this source into `out`
    // (frames x channels interleaved) at the device's sample rate.
    void MixLocked(float* out, int frames, int channels, int sampleRate, float masterVolume);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float dt) override;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        // Frames of the clip.
        double position = 0;
        float volumeScale = 1;
        // The start or stop ramp, 0..1.
        float envelope = 0;
        bool stopping = false;
        bool loop = false;
    };

    // Renders one voice; false when it has finished.
    bool MixVoice(Voice& v, float* out, int frames, int channels, int sampleRate, float volumeFrom, float volumeTo);
    // Without a device: moves a voice on by seconds of real time; false when it has finished.
    bool AdvanceVoice(Voice& v, double seconds) const;
    void StopMainLocked();
    void StopAllLocked();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool paused_ = false;
    bool mainPlaying_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
    // Voices ramping out after a stop; they no longer count as playing.
    std::vector<Voice> tails_;
    // The volume the last buffer ended at, so a change glides over the next buffer.
    float mixedVolume_ = -1;
};

}  // namespace wenlo::engine
