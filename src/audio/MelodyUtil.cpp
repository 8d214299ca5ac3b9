/*
 * Supplies the mini-games with melodies and turns their notes into playback pitches. The current
 * mood level selects both the set of default melodies and the success note. A melody comes from
 * the definitions when they hold one for the wanted length and is otherwise put together at
 * random. Pitches go from a note's degree through AudioUtil's scale table to a factor for
 * re-pitching one sound.
 */
#include "audio/MelodyUtil.h"

#include <string>

#include "audio/AudioUtil.h"
#include "config/DefinitionManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

// The level is also kept in the companion's record for inspection.
MoodLevel CurrentMoodLevel() { return GameState::Instance().state.CalculateCurrentMoodLevel(); }

// The upper bound is left out, so (1, 8) gives 1 to 7. Without a random service the result is min,
// which makes a random melody all degree 1 with no rests.
int RandomRange(int min, int max) {
    engine::Random* random = engine::Services::Current().random;
    return random ? random->Range(min, max) : min;
}

}  // namespace

Melody MelodyUtil::GetDefaultMelody(int length) {
    MoodLevel level = CurrentMoodLevel();
    const DefinitionManager* definitions = DefinitionManager::Instance();
    // A length below 1 must not reach the lookup, where subtracting 1 from 0 would wrap around to
    // a huge index.
    if (definitions && length >= 1) {
        const auto& melodies = definitions->melodyDefinition.defaultMelodies.GetMelodies(level);
        // The list is ordered by length: a melody of 3 notes is looked up at index 2.
        if (static_cast<size_t>(length) <= melodies.size()) return melodies[static_cast<size_t>(length) - 1];
    }
    engine::LogWarning("MelodyUtil: no default melody of length " + std::to_string(length) + " for " +
                       ToString(level) + "; playing a random one.");
    // A length of 0 or less gives an empty melody.
    return ChooseMelody(length);
}

Melody MelodyUtil::ChooseMelody(int length) {
    Melody melody;
    for (int i = 0; i < length; ++i) {
        Note note;
        note.note = RandomRange(1, 8);
        note.volume = 1;
        int k = RandomRange(0, 15);
        // Of the 15 values of k, 0 to 7 give no rest, 8 to 11 an eighth of a second, 12 and 13 a
        // quarter, and 14 a half.
        note.silence = k < 8 ? 0.0f : k < 12 ? 0.125f : k < 14 ? 0.25f : 0.5f;
        melody.notes.push_back(note);
    }
    return melody;
}

int MelodyUtil::ChooseMelodySuccessNote() {
    switch (CurrentMoodLevel()) {
        case MoodLevel::VeryGoodMood: return 0;
        case MoodLevel::GoodMood: return 8;
        case MoodLevel::NeutralMood: return 5;
        case MoodLevel::BadMood: return 3;
        case MoodLevel::VeryBadMood: return 6;
        case MoodLevel::Unset: return 0;
    }
    return 0;
}

int MelodyUtil::CalculateNoteInMelody(const Melody& melody, int index) {
    // The negative test comes first because the cast would turn -1 into a huge number. In an empty
    // melody every index is outside.
    if (index < 0 || static_cast<size_t>(index) >= melody.notes.size()) {
        engine::LogWarning("MelodyUtil: note " + std::to_string(index) + " is outside a melody of " +
                           std::to_string(melody.notes.size()) + " notes.");
        return 7;
    }
    return melody.notes[static_cast<size_t>(index)].note;
}

// The adjustment moves the note by scale degrees, not semitones: degree 5 adjusted by 2 is degree
// 7, pitch 1. A sum outside -7..14 also gives pitch 1.
float MelodyUtil::CalculatePitchInMelody(const Melody& melody, int index, int adjustNote) {
    return AudioUtil::CalculatePitchFromNote(CalculateNoteInMelody(melody, index), adjustNote);
}

}  // namespace wenlo
