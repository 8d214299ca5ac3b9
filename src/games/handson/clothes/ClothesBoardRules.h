#pragma once
#include "config/MoodLevel.h"

namespace wenlo {

// How big and how mixed a pile of clothes is, from the care object's recent uses (the level)
// and the mood level. All divisions are whole-number ones.
class ClothesBoardRules {
public:
    static constexpr int BOARD_COLUMNS = 5;
    static constexpr int MAX_ROWS = 6;

    // 2 rows at first, growing to 6.
    static int Rows(int level);
    // How many neighbouring colours of a group the clothes use, at most `groupColorCount`.
    static int ColorsPerGroup(int level, int groupColorCount);
    // More groups when the mood is low, one while the game is new.
    static int ColorGroups(int level, MoodLevel moodLevel);
    // Crumpled tissues among `tiles` tiles: none while the game is new, more when the mood is low.
    static int Tissues(int level, MoodLevel moodLevel, int tiles);
    // Distinct tissue pictures to draw from.
    static int TissueImages(int level);
    // Semitones of the trace note for a chain of `chainLength` tiles: a rising scale, one step
    // per four tiles, back at the root past the top.
    static int TraceSemitones(int chainLength);
};

}  // namespace wenlo
