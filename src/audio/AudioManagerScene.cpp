/*
 * Builds the AudioManager object and hands its players to the component's fields. Each music layer
 * gets a synthesized clip, a loop and the Music group, so the stored music volume reaches it
 * through the mixer. Nothing is started here: AudioManager starts the layers in its own Start, if
 * music is switched on.
 */
#include "audio/AudioManagerScene.h"

#include <string>

#include "audio/AudioManager.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SynthLibrary.h"

namespace wenlo {

namespace {

using engine::synth::MusicLayer;

engine::AudioSource* AddPlayer(engine::SceneObject& parent, const std::string& name) {
    return parent.CreateChild(name)->AddComponent<engine::AudioSource>();
}

// The volume is only the layer's starting level. A layer at 0 still loops along with the main
// track, so raising it later brings it in on the beat.
engine::AudioSource* AddMusic(engine::SceneObject& parent, const std::string& name, MusicLayer layer, float volume) {
    engine::AudioSource* player = AddPlayer(parent, name);
    player->SetClip(engine::SynthLibrary::Music(layer));
    player->SetLoop(true);
    player->SetVolume(volume);
    player->group = engine::AudioGroup::Music;
    return player;
}

}  // namespace

AudioManager* AddAudioManager(engine::SceneObject& owner) {
    engine::SceneObject* object = owner.CreateChild("AudioManager");
    // The mood layers start silent; the mood presentation raises them.
    auto* audio = object->AddComponent<AudioManager>();
    audio->musicMain = AddMusic(*object, "MusicMain", MusicLayer::Main, 1);
    audio->musicSyncThunder = AddMusic(*object, "MusicSyncThunder", MusicLayer::Thunder, 0);
    audio->musicSyncWaves = AddMusic(*object, "MusicSyncWaves", MusicLayer::Waves, 0);
    audio->musicSyncChimes = AddMusic(*object, "MusicSyncChimes", MusicLayer::Chimes, 0);

    audio->menuClick = AddPlayer(*object, "MenuClick");
    audio->menuClick->SetClip(engine::SynthLibrary::Get("click"));
    audio->tutorialClick = AddPlayer(*object, "TutorialClick");
    audio->tutorialClick->SetClip(engine::SynthLibrary::Get("click"));
    // The two channels get no clip of their own, because each play request brings one.
    audio->interactionSoundsA = AddPlayer(*object, "InteractionSoundsA");
    audio->interactionSoundsB = AddPlayer(*object, "InteractionSoundsB");
    return audio;
}

}  // namespace wenlo
