/*
 * Checks the pure rules that size and fill a clothes board from level and mood, with tables of
 * inputs and expected numbers. No scene or game state is needed, since each rule is a static
 * function.
 */
#include <gtest/gtest.h>

#include "games/handson/clothes/ClothesBoardRules.h"

using namespace wenlo;
using Rules = ClothesBoardRules;

TEST(ClothesBoardRules, RowsGrowWithTheLevelUpToSix) {
    // The pairs sit on both sides of each step: rows are added at levels 6, 9, 12 and 18, then
    // stay at six.
    const std::pair<int, int> cases[] = {{0, 2},  {5, 2},  {6, 3},  {8, 3},  {9, 4},  {11, 4},
                                         {12, 5}, {17, 5}, {18, 6}, {23, 6}, {40, 6}, {200, 6}};
    for (auto [level, rows] : cases) EXPECT_EQ(Rules::Rows(level), rows) << "level " << level;
}

TEST(ClothesBoardRules, ColoursPerGroupGrowWithTheLevelUpToTheGroupsColours) {
    struct Case {
        int level, groupColors, expected;
    };
    // The expected count is one less than the rows, capped by the colours the group has: level 30
    // allows 4 of 4 but only 2 of 2.
    for (const Case c : {Case{0, 4, 1}, Case{5, 4, 1}, Case{6, 4, 2}, Case{9, 4, 3}, Case{11, 4, 3}, Case{12, 4, 4},
                         Case{18, 6, 5}, Case{30, 4, 4}, Case{30, 2, 2}})
        EXPECT_EQ(Rules::ColorsPerGroup(c.level, c.groupColors), c.expected) << "level " << c.level;
}

TEST(ClothesBoardRules, ColourGroupsByMoodOnceTheGameIsNoLongerNew) {
    struct Case {
        int level;
        MoodLevel mood;
        int expected;
    };
    for (const Case c : {Case{0, MoodLevel::VeryBadMood, 1}, Case{1, MoodLevel::BadMood, 1},
                         Case{2, MoodLevel::VeryGoodMood, 1}, Case{2, MoodLevel::GoodMood, 2},
                         Case{2, MoodLevel::NeutralMood, 2}, Case{2, MoodLevel::BadMood, 3},
                         Case{9, MoodLevel::VeryBadMood, 3}, Case{9, MoodLevel::Unset, 1}})
        EXPECT_EQ(Rules::ColorGroups(c.level, c.mood), c.expected) << "level " << c.level << " " << ToString(c.mood);
}

TEST(ClothesBoardRules, TissuesByMoodLevelAndBoardSize) {
    struct Case {
        int level;
        MoodLevel mood;
        int tiles, expected;
    };
    // A good mood scales with the board, 1 of 10 and 3 of 30, while a very good mood stays at 1
    // for both. Level 3 softens a very bad mood from 7 to 3.
    const Case cases[] = {
        {0, MoodLevel::VeryBadMood, 10, 0},  {1, MoodLevel::VeryBadMood, 10, 0},
        {3, MoodLevel::VeryBadMood, 10, 3},  {4, MoodLevel::VeryBadMood, 10, 7},
        {4, MoodLevel::BadMood, 10, 5},      {4, MoodLevel::NeutralMood, 10, 2},
        {4, MoodLevel::GoodMood, 10, 1},     {4, MoodLevel::GoodMood, 30, 3},
        {4, MoodLevel::VeryGoodMood, 30, 1}, {2, MoodLevel::VeryGoodMood, 10, 1},
        {3, MoodLevel::BadMood, 30, 10},     {5, MoodLevel::Unset, 10, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules::Tissues(c.level, c.mood, c.tiles), c.expected)
            << "level " << c.level << " " << ToString(c.mood) << " of " << c.tiles;
}

TEST(ClothesBoardRules, TissuePicturesAndTraceSteps) {
    EXPECT_EQ(Rules::TissueImages(0), 1);
    EXPECT_EQ(Rules::TissueImages(5), 2);
    EXPECT_EQ(Rules::TissueImages(9), 4);
    // Four tiles share a step: chains 56 to 59 give 12 semitones, and 60, past the last step,
    // gives 0.
    const std::pair<int, int> steps[] = {{0, -12}, {3, -12}, {4, -10}, {28, 0}, {36, 4}, {56, 12}, {59, 12}, {60, 0}};
    for (auto [chain, semitones] : steps) EXPECT_EQ(Rules::TraceSemitones(chain), semitones) << "chain " << chain;
}
