#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/ConfigText.h"
#include "config/MoodLevel.h"

namespace wenlo {

struct Note {
    // A scale degree.
    int32_t note = 0;
    float volume = 1;
    // Seconds of rest after the note.
    float silence = 0.25f;
};

struct Melody {
    std::vector<Note> notes;
};

struct MoodMelody {
    std::vector<Melody> veryGoodMoodMelodies;
    std::vector<Melody> goodMoodMelodies;
    std::vector<Melody> neutralMoodMelodies;
    std::vector<Melody> badMoodMelodies;
    std::vector<Melody> veryBadMoodMelodies;

    // Unset and unknown levels give the neutral list.
    std::vector<Melody>& GetMelodies(MoodLevel level);
    const std::vector<Melody>& GetMelodies(MoodLevel level) const;
};

// The tunes the mini-games play. Each level lists one default melody per length, starting with
// the one-note melody, so the n-th line of a level has n notes.
class MelodyDefinition {
public:
    OptionalConfigText melodyConfig;
    MoodMelody defaultMelodies;
    // Scene data; no rule reads it.
    MoodMelody melodies;

    // False when a note is not a whole number.
    bool Initialize() { return ParseMelodyConfig(); }
    bool ParseMelodyConfig();
    // One note per piece, volume 1 and a quarter-second rest; false at the first piece that is
    // not a whole number.
    static bool ParseMelody(const std::vector<std::string_view>& values, Melody& melody);
};

}  // namespace wenlo
