#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SynthMusic.h"

namespace wenlo::engine {

class AudioClip;

// The synthesized sounds as clips, handed out on first request and kept for the run. Main thread.
// Every clip has its length known up front and its samples made on first read, so a scene that
// holds many sounds costs no synthesis until one is heard.
//
// Named effects: "bell", "crystal", "click", "whoosh", "paper_rustle", "page_turn", "purr",
// "pop", "chime". Music: "music_main", "music_thunder", "music_waves", "music_chimes".
class SynthLibrary {
public:
    static std::vector<std::string> EffectNames();
    // Null (and a warning) for a name it does not know.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
    // A bell or a crystal at any pitch in Hz; clips are kept per whole Hz.
    static std::shared_ptr<const AudioClip> Bell(float hz);
    static std::shared_ptr<const AudioClip> Crystal(float hz);
    static std::shared_ptr<const AudioClip> Music(synth::MusicLayer layer);
    // Starts making the four music loops side by side on worker threads, if they are not made
    // yet; the audio device calls it when it opens. Until a loop is made it plays as silence.
    static void PrepareMusicInBackground();
    // Drops every clip (tests; sources still playing one keep it alive).
    static void Clear();
};

}  // namespace wenlo::engine
