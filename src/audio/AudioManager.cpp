/*
 * Applies the saved sound and music options to the room's players and plays the short sounds on
 * request. Start pushes the options once; after that the Update methods must be called again for a
 * changed option to be heard. Volume is set at two levels: the mixer groups carry the player's
 * options, while the setters here change a single music layer. The two interaction channels share
 * one play and one fade routine, tied together by a fade handle per channel.
 */
#include "audio/AudioManager.h"

#include <utility>

#include "care/WenloUtil.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Fades.h"
#include "state/GameState.h"

namespace wenlo {

using engine::AudioSource;

namespace {

float VolumeOf(const AudioSource* source) { return source ? source->Volume() : 0; }

// A write to a player that is not assigned is dropped, so callers need no check of their own.
void SetVolumeOf(AudioSource* source, float volume) {
    if (source) source->SetVolume(volume);
}

}  // namespace

AudioManager* AudioManager::Instance() { return engine::FindSceneInstance<AudioManager>(); }

void AudioManager::Awake() {
    // One manager plays the room's sound; a second copy would double every layer.
    engine::Scene* scene = Owner()->GetScene();
    for (AudioManager* other : scene->FindComponents<AudioManager>(true)) {
        // Skipping a destroyed owner keeps one of two copies alive: once the first has removed
        // itself, the second no longer counts it and stays.
        if (other == this || other->Owner()->IsDestroyed()) continue;
        engine::LogInfo("AudioManager: another instance exists; removing \"" + Owner()->Path() + "\".");
        Owner()->Destroy();
        return;
    }
}

void AudioManager::Start() {
    UpdateSoundOnOff();
    UpdateMusicOnOff();
    UpdateVolumes();
}

// Goes to the mixer groups, not to the players, so the balance between the music layers is left as
// it is.
void AudioManager::UpdateVolumes() {
    const AccessibilityOptions& options = GameState::Instance().accessibilityOptions;
    engine::AudioMixer::SetGroupVolume(engine::AudioGroup::Music, AccessibilityOptions::Level(options.musicVolume));
    engine::AudioMixer::SetGroupVolume(engine::AudioGroup::Sound, AccessibilityOptions::Level(options.soundVolume));
}

void AudioManager::UpdateSoundOnOff() {
    const bool on = GameState::Instance().optionsState.soundOn;
    for (AudioSource* player : {interactionSoundsA, interactionSoundsB, menuClick})
        if (player) player->SetEnabled(on);
}

void AudioManager::UpdateMusicOnOff() {
    AudioSource* const players[] = {musicMain, musicSyncThunder, musicSyncWaves, musicSyncChimes};
    // Switching music off leaves each layer's volume alone, so the mix is still there when the
    // players start again.
    if (!GameState::Instance().optionsState.musicOn) {
        for (AudioSource* player : players)
            if (player) player->Stop();
        return;
    }
    // A missing player does not count as stopped. If only the thunder layer has stopped, this
    // becomes false and all four players get Play, not just that one.
    bool allPlaying = true;
    for (AudioSource* player : players)
        if (player && !player->IsPlaying()) allPlaying = false;
    // Applying the options again must not disturb music that is already running.
    if (allPlaying) return;
    // The layers are cut to the main track's beat, so they always start together.
    for (AudioSource* player : players)
        if (player) player->Play();
}

float AudioManager::GetMusicMainVolume() const { return VolumeOf(musicMain); }
void AudioManager::SetMusicMainVolume(float volume) { SetVolumeOf(musicMain, volume); }
float AudioManager::GetMusicSyncThunderVolume() const { return VolumeOf(musicSyncThunder); }
void AudioManager::SetMusicSyncThunderVolume(float volume) { SetVolumeOf(musicSyncThunder, volume); }
float AudioManager::GetMusicSyncWavesVolume() const { return VolumeOf(musicSyncWaves); }
void AudioManager::SetMusicSyncWavesVolume(float volume) { SetVolumeOf(musicSyncWaves, volume); }
float AudioManager::GetMusicSyncChimesVolume() const { return VolumeOf(musicSyncChimes); }
void AudioManager::SetMusicSyncChimesVolume(float volume) { SetVolumeOf(musicSyncChimes, volume); }

void AudioManager::PlayMenuClick() {
    if (menuClick) menuClick->Play();
}

void AudioManager::PlayTutorialClick() {}

// Each channel passes its own fade handle, so a play on A does not end a fade on B.
void AudioManager::PlayInteractionSoundsA(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch) {
    PlayInteractionSounds(interactionSoundsA, fadeInteractionSoundsA, std::move(clip), volume, pitch);
}

void AudioManager::PlayInteractionSoundsB(std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch) {
    PlayInteractionSounds(interactionSoundsB, fadeInteractionSoundsB, std::move(clip), volume, pitch);
}

void AudioManager::FadeInteractionSoundsA(float duration) {
    FadeInteractionSounds(interactionSoundsA, fadeInteractionSoundsA, duration);
}

void AudioManager::FadeInteractionSoundsB(float duration) {
    FadeInteractionSounds(interactionSoundsB, fadeInteractionSoundsB, duration);
}

void AudioManager::PlayInteractionSounds(AudioSource* channel, engine::SequenceHandle& fade,
                                         std::shared_ptr<const engine::AudioClip> clip, float volume, float pitch) {
    if (!channel) return;
    // The fade has to stop before the volume is set; otherwise it would go on lowering the volume
    // under the new sound.
    if (fade) {
        engine::Fades::StopFor(channel);
        fade = {};
    }
    channel->SetVolume(volume);
    channel->SetPitch(pitch);
    // A null clip plays nothing, but by now the fade has been stopped and the new volume and pitch
    // are set.
    if (clip) channel->PlayOneShot(std::move(clip));
}

void AudioManager::FadeInteractionSounds(AudioSource* channel, engine::SequenceHandle& fade, float duration) {
    if (!channel) return;
    // Keeping the handle is what lets the next play on this channel see that there is a fade to
    // stop. Without a channel the handle stays as it was.
    fade = WenloUtil::FadeAudio(*this, channel, duration);
}

}  // namespace wenlo
