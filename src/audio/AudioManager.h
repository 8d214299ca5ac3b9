#pragma once
#include <memory>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The room's players: a main music track with three mood layers that play in step with it,
// two channels for the mini-games' short sounds, and the menu click. Sound and music follow
// the switches saved in the options.
class AudioManager : public engine::Component {
public:
    // Scene data.
    engine::AudioSource* musicMain = nullptr;
    engine::AudioSource* musicSyncThunder = nullptr;
    engine::AudioSource* musicSyncWaves = nullptr;
    engine::AudioSource* musicSyncChimes = nullptr;
    engine::AudioSource* menuClick = nullptr;
    engine::AudioSource* tutorialClick = nullptr;
    engine::AudioSource* interactionSoundsA = nullptr;
    engine::AudioSource* interactionSoundsB = nullptr;

    // The running fade-out of each channel, if any.
    engine::SequenceHandle fadeInteractionSoundsA;
    engine::SequenceHandle fadeInteractionSoundsB;

    // The instance in the current scene, or null.
    static AudioManager* Instance();

    // Sound players on exactly when sound is switched on in the options.
    void UpdateSoundOnOff();
    // The four music players run exactly when music is switched on in the options.
    void UpdateMusicOnOff();
    // Applies the stored music and sound volumes to the mixer.
    void UpdateVolumes();

    // Volumes are held within 0..1; the getters return the stored value (0 without a player).
    float GetMusicMainVolume() const;
    void SetMusicMainVolume(float volume);
    float GetMusicSyncThunderVolume() const;
    void SetMusicSyncThunderVolume(float volume);
    float GetMusicSyncWavesVolume() const;
    void SetMusicSyncWavesVolume(float volume);
    float GetMusicSyncChimesVolume() const;
    void SetMusicSyncChimesVolume(float volume);

    void PlayMenuClick();
    // The tutorial bubble's click is silent by design.
    void PlayTutorialClick();

    // Stops the channel's fade, sets its volume and pitch, and plays the clip once on top of
    // whatever still sounds there.
    void PlayInteractionSoundsA(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch);
    void PlayInteractionSoundsB(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch);
    // Fades the channel out over `duration` seconds; its next play stops the fade.
    void FadeInteractionSoundsA(float duration);
    void FadeInteractionSoundsB(float duration);

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayInteractionSounds(engine::AudioSource* channel, engine::SequenceHandle& fade,
                               std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch);
    void FadeInteractionSounds(engine::AudioSource* channel, engine::SequenceHandle& fade, float duration);
};

}  // namespace wenlo
