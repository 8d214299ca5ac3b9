/*
 * Reads the default melodies from a text, files them by mood level and hands out the list for a
 * level. Each line is cut into a key and its note degrees; the key selects a list through a table
 * of member pointers, and the notes become one melody appended to it. A note that is not a whole
 * number ends the parsing, and melodies read before it stay in their lists.
 */
#include "config/MelodyDefinition.h"

#include <string>

#include "config/ConfigLines.h"
#include "platform/Log.h"

namespace wenlo {

std::vector<Melody>& MoodMelody::GetMelodies(MoodLevel level) {
    switch (NormalizedMoodLevel(level)) {
        case MoodLevel::VeryGoodMood: return veryGoodMoodMelodies;
        case MoodLevel::GoodMood: return goodMoodMelodies;
        case MoodLevel::BadMood: return badMoodMelodies;
        case MoodLevel::VeryBadMood: return veryBadMoodMelodies;
        // Takes the neutral level and any other value that has no case above.
        default: return neutralMoodMelodies;
    }
}

const std::vector<Melody>& MoodMelody::GetMelodies(MoodLevel level) const {
    return const_cast<MoodMelody*>(this)->GetMelodies(level);
}

bool MelodyDefinition::ParseMelodyConfig() {
    // A missing text is no fault: the lists stay as they are.
    if (!melodyConfig) return true;
    struct LevelKey {
        std::string_view key;
        std::vector<Melody> MoodMelody::*list;
    };
    static const LevelKey KEYS[] = {
        {"VeryGoodMoodDefaultMelody", &MoodMelody::veryGoodMoodMelodies},
        {"GoodMoodDefaultMelody", &MoodMelody::goodMoodMelodies},
        {"NeutralMoodDefaultMelody", &MoodMelody::neutralMoodMelodies},
        {"BadMoodDefaultMelody", &MoodMelody::badMoodMelodies},
        {"VeryBadMoodDefaultMelody", &MoodMelody::veryBadMoodMelodies},
    };
    int lineNumber = 0;
    // Both "=" and a blank separate pieces: key, then the note degrees.
    for (auto& pieces : SplitConfigPieces(melodyConfig->text, "= ")) {
        // Counted before short lines are skipped, so those still count towards the number in the
        // error message.
        ++lineNumber;
        if (pieces.size() < 2) continue;
        for (auto& entry : KEYS) {
            if (pieces[0] != entry.key) continue;
            // "GoodMoodDefaultMelody=1 3 5" gives the key and three values, hence a melody of
            // three notes. The size check above guarantees at least one value, so values[0]
            // exists.
            std::vector<std::string_view> values(pieces.begin() + 1, pieces.end());
            values[0] = TrimWhiteSpace(values[0]);
            Melody melody;
            if (!ParseMelody(values, melody)) {
                engine::LogError("Config " + melodyConfig->name + " line " + std::to_string(lineNumber) + ": " +
                                 std::string(entry.key) + " has a note that is not a whole number");
                return false;
            }
            (defaultMelodies.*entry.list).push_back(std::move(melody));
        }
    }
    return true;
}

// On failure the melody keeps the notes before the bad one; the caller returns without storing it.
bool MelodyDefinition::ParseMelody(const std::vector<std::string_view>& values, Melody& melody) {
    for (std::string_view piece : values) {
        Note note;
        if (!ParseConfigInt(piece, note.note)) return false;
        melody.notes.push_back(note);
    }
    return true;
}

}  // namespace wenlo
