/*
 * Computes a board's size, colours and tissues, and the trace note, from its arguments alone, with
 * no stored state.
 */
#include "games/handson/clothes/ClothesBoardRules.h"

#include <algorithm>
#include <iterator>

namespace wenlo {

int ClothesBoardRules::Rows(int level) {
    // Levels 0 to 5 give 2 rows, 6 gives 3, 9 gives 4, 12 gives 5 and 18 gives 6; level 24 would
    // give 7 and is capped.
    int rows = level < 6 ? 2 : level < 12 ? (level - 3) / 3 + 2 : (level - 12) / 6 + 5;
    return std::min(rows, MAX_ROWS);
}

int ClothesBoardRules::ColorsPerGroup(int level, int groupColorCount) {
    int colors = level < 6 ? 1 : level < 12 ? (level - 3) / 3 + 1 : (level - 12) / 6 + 4;
    // The outer max keeps one colour even when the group has none.
    return std::max(1, std::min(colors, groupColorCount));
}

int ClothesBoardRules::ColorGroups(int level, MoodLevel moodLevel) {
    if (level < 2) return 1;
    switch (moodLevel) {
        case MoodLevel::VeryGoodMood: return 1;
        case MoodLevel::GoodMood:
        case MoodLevel::NeutralMood: return 2;
        case MoodLevel::BadMood:
        case MoodLevel::VeryBadMood: return 3;
        default: return 1;
    }
}

int ClothesBoardRules::Tissues(int level, MoodLevel moodLevel, int tiles) {
    if (level < 2) return 0;
    int a = 0;
    switch (moodLevel) {
        case MoodLevel::VeryGoodMood: a = 1; break;
        case MoodLevel::GoodMood: a = tiles / 8; break;
        case MoodLevel::NeutralMood: a = tiles / 4; break;
        case MoodLevel::BadMood: a = tiles / 2; break;
        case MoodLevel::VeryBadMood: a = 3 * tiles / 4; break;
        default: a = 0; break;
    }
    const int b = std::max(a, 1);
    // Levels 2 and 3 cap tissues at a third: 10 tiles in BadMood give 3 there, but 5 from level 4.
    return level > 3 ? b : std::min(tiles / 3, b);
}

int ClothesBoardRules::TissueImages(int level) { return std::max(0, level) / 3 + 1; }

int ClothesBoardRules::TraceSemitones(int chainLength) {
    static constexpr int SCALE[] = {-12, -10, -8, -7, -5, -3, -1, 0, 2, 4, 5, 7, 9, 11, 12};
    const int q = chainLength / 4;
    // Chains of 28 to 31 give 0, 56 to 59 give 12, and 60 falls back to 0.
    return q >= 0 && q < static_cast<int>(std::size(SCALE)) ? SCALE[q] : 0;
}

}  // namespace wenlo
