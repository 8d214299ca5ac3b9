/*
 * Pins down how the companion's strengths are grouped, levelled, ranked, changed and repaired, and
 * how the journal's page count drives the narrative phase. Tests that go through the shared game
 * state build a JournalFixture first, which resets that state so no points or pages carry over
 * from another test. The two table tests on factors and levels pass plain values, and the repair
 * test works on a CompanionState of its own, so these need no fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "config/CompanionStrengthUtil.h"
#include "journal/CompanionStateUtil.h"
#include "journal/JournalFixture.h"
#include "journal/JournalStateUtil.h"
#include "state/CompanionState.h"

using namespace wenlo;
using wenlo::testing::JournalFixture;

TEST(CompanionStrength, EachStrengthBelongsToItsFactorAndAnythingElseToNone) {
    using S = StrengthType;
    using F = StrengthFactor;
    // The first and last number of each factor's run are listed, so moving a boundary by one
    // fails. 24, -1 and 99 lie outside the 24 strengths.
    const std::pair<int, F> cases[] = {
        {0, F::Wisdom},      {4, F::Wisdom},        {5, F::Courage},       {8, F::Courage},
        {9, F::Humanity},    {11, F::Humanity},     {12, F::Justice},      {14, F::Justice},
        {15, F::Temperance}, {18, F::Temperance},   {19, F::Trancendence}, {23, F::Trancendence},
        {24, F::Undefined},  {-1, F::Undefined},    {99, F::Undefined},
    };
    for (auto [strength, factor] : cases)
        EXPECT_EQ(CompanionStrengthUtil::GetFactor(static_cast<S>(strength)), factor) << strength;
}

TEST(CompanionStrength, LevelsFollowStrictBoundsOnTheShareOfTheMoodScale) {
    using L = StrengthLevel;
    // The values sit on either side of each bound: 30 is still Safety while 30.5 is Care, and 80
    // is still Epiphany while 80.5 is Celebration. Values below 0 or far above the scale fall into
    // the first or last level.
    const std::pair<float, L> cases[] = {
        {-1, L::Safety},      {0, L::Safety},    {30, L::Safety},   {30.5f, L::Care},   {31, L::Care},
        {52, L::Care},        {53, L::Context},  {70, L::Context},  {71, L::Epiphany},  {80, L::Epiphany},
        {80.5f, L::Celebration}, {81, L::Celebration}, {500, L::Celebration},
    };
    for (auto [value, level] : cases)
        EXPECT_EQ(CompanionStateUtil::CalculateStrengthLevel(value), level) << value;
}

TEST(CompanionStrength, RankingIsByValueWithTiesInStoredOrder) {
    JournalFixture fixture;
    // In a fresh game all values tie, so the rank equals the strength's own number.
    for (int n = 0; n < STRENGTH_COUNT; ++n)
        EXPECT_EQ(CompanionStateUtil::GetMainStrength(n), static_cast<StrengthType>(n)) << n;
    EXPECT_EQ(CompanionStateUtil::GetMainStrength(24), StrengthType::Undefined);
    EXPECT_EQ(CompanionStateUtil::GetMainStrength(-1), StrengthType::Undefined);

    // The call returns a reference into the stored list, so the assignment changes the game state.
    // Hope is set before Calm, yet Calm must win their tie at 3: the place in the list decides,
    // not the time of the change.
    CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Hope).strengthValue = 3;
    CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Calm).strengthValue = 3;
    CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Bravery).strengthValue = 5;
    CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Creativity).strengthValue = -2;
    EXPECT_EQ(CompanionStateUtil::GetMainStrength(0), StrengthType::Bravery);
    EXPECT_EQ(CompanionStateUtil::GetMainStrength(1), StrengthType::Calm);
    EXPECT_EQ(CompanionStateUtil::GetMainStrength(2), StrengthType::Hope);
    // Creativity would come ahead of Curiosity among equals, but its -2 puts it behind the
    // strengths still at 0, at the last rank, 23.
    EXPECT_EQ(CompanionStateUtil::GetMainStrength(3), StrengthType::Curiosity);
    EXPECT_EQ(CompanionStateUtil::GetMainStrength(23), StrengthType::Creativity);
}

TEST(CompanionStrength, PointsComeAndGoAndAlwaysResizeTheStickers) {
    JournalFixture fixture;
    JournalState& journal = fixture.Game().state.journalState;
    // Undefined scores for no strength, yet the call must still bring the stickers to 24.
    CompanionStateUtil::IncrementStrength(StrengthType::Undefined);
    for (const CompanionStrengthValue& v : CompanionStateUtil::State().strengthValues)
        EXPECT_EQ(v.strengthValue, 0) << ToString(v.strength);
    EXPECT_EQ(CompanionStateUtil::State().strengthValues.size(), 24u);
    EXPECT_EQ(journal.stickers.size(), 24u);

    // Points have no floor at 0. The value goes to -1, and the two increments below bring it to 1,
    // just enough to lead the others at 0.
    CompanionStateUtil::DecrementStrength(StrengthType::Zest);
    EXPECT_EQ(CompanionStateUtil::GetOrInitializeStrengthValue(StrengthType::Zest).strengthValue, -1);
    EXPECT_EQ(CompanionStateUtil::CalculateStrengthLevel(StrengthType::Zest), StrengthLevel::Safety);
    CompanionStateUtil::IncrementStrength(StrengthType::Zest);
    CompanionStateUtil::IncrementStrength(StrengthType::Zest);
    EXPECT_EQ(CompanionStateUtil::GetMainStrength(0), StrengthType::Zest);

    // A value missing from a damaged save is added at 0 on first use.
    CompanionStateUtil::State().strengthValues.clear();
    // Only the strength asked for is added again, not the whole list, hence a size of 1.
    CompanionStateUtil::IncrementStrength(StrengthType::Love);
    ASSERT_EQ(CompanionStateUtil::State().strengthValues.size(), 1u);
    EXPECT_EQ(CompanionStateUtil::State().strengthValues[0].strengthValue, 1);
}

TEST(CompanionStrength, NarrativePhaseStepsEveryThreePagesAndWrapsRound) {
    JournalFixture fixture;
    // With the five phases of the fixture, 12 pages give step 4, the last phase, and 15 give step
    // 5, which wraps to the first. 18 pages give step 6 and so the second phase, Care.
    const std::pair<int, StrengthLevel> cases[] = {
        {0, StrengthLevel::Safety},    {2, StrengthLevel::Safety},      {3, StrengthLevel::Care},
        {8, StrengthLevel::Context},   {12, StrengthLevel::Celebration}, {15, StrengthLevel::Safety},
        {16, StrengthLevel::Safety},   {18, StrengthLevel::Care},
    };
    for (auto [pages, phase] : cases) {
        // Each case starts from no pages; otherwise the counts of the earlier cases would add up.
        fixture.Game().state.journalState.pages.clear();
        for (int i = 0; i < pages; ++i) JournalStateUtil::CreateNewPage();
        EXPECT_EQ(CompanionStateUtil::GetNarrativeStep(), pages / 3) << pages;
        EXPECT_EQ(CompanionStateUtil::GetNarrativePhase(), phase) << pages;
    }
    // An empty narrative leaves nothing to wrap round by, so the phase must fall back to Safety
    // even though 18 pages are still there.
    fixture.definitions->companionDefinition.narrative.clear();
    EXPECT_EQ(CompanionStateUtil::GetNarrativePhase(), StrengthLevel::Safety);
}

TEST(CompanionStrength, ALoadedListLackingStrengthsIsFilledInOrderAndKeepsItsValues) {
    CompanionState state;
    // Hope and Calm are stored out of their usual order on purpose: entries already present keep
    // their places and the 22 missing ones follow in enum order.
    state.strengthValues = {{StrengthType::Hope, 4}, {StrengthType::Calm, std::nanf("")}};
    state.EnforceIntegrity();
    ASSERT_EQ(state.strengthValues.size(), 24u);
    EXPECT_EQ(state.strengthValues[0].strength, StrengthType::Hope);
    EXPECT_EQ(state.strengthValues[0].strengthValue, 4);
    EXPECT_EQ(state.strengthValues[1].strengthValue, 0) << "not a number";
    EXPECT_EQ(state.strengthValues[2].strength, StrengthType::Creativity);
    EXPECT_EQ(state.strengthValues[23].strength, StrengthType::Spirituality);
    // A second pass over a complete list must add nothing.
    state.EnforceIntegrity();
    EXPECT_EQ(state.strengthValues.size(), 24u);
}
