/*
 * Checks the moon phase calculation, first as plain arithmetic on dates and then through the
 * shipped definitions. CalculateIndex maps a local date and a list length to a position in a cycle
 * that starts on 17 March 2018; CalculatePhase and CalculateImage take the date from the clock and
 * turn the index into an ID. A table of real new moons guards the arithmetic against drifting from
 * the sky over the years. The last test covers definitions that are absent or empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "NewMoons.h"
#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "platform/DateTime.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "readings/ShippedDefinitions.h"
#include "readings/moon/MoonGameDefinitionUtil.h"

using namespace wenlo;
using engine::DateTime;

namespace {

// Local time is UTC+0 in these tests, so a local date is its UTC date.
int PhaseAt(DateTime local) { return MoonGameDefinitionUtil::CalculateIndex(local, 8); }

}  // namespace

TEST(MoonPhase, TheCycleStartsAtTheReferenceDateAndEverythingBeforeItIsIndexZero) {
    struct Case {
        DateTime date;
        int index;
    };
    // One cycle is about 29.53 days, so each of eight phases lasts about 3.69: day 3.6 is still
    // index 0 and day 3.75 is index 1. Dates before the reference do not wrap round to 7 but stay
    // at 0.
    const DateTime ref(2018, 3, 17);
    for (Case c : {Case{ref, 0}, Case{ref.AddDays(3.6), 0}, Case{ref.AddDays(3.75), 1}, Case{ref.AddDays(4), 1},
                   Case{ref.AddDays(14.9), 4}, Case{ref.AddDays(29), 7}, Case{ref.AddDays(30), 0},
                   Case{ref.AddDays(-0.01), 0}, Case{ref.AddDays(-3), 0}, Case{ref.AddDays(-20), 0},
                   Case{DateTime(2000, 1, 1), 0}, Case{DateTime(1899, 12, 30), 0}}) {
        EXPECT_EQ(PhaseAt(c.date), c.index) << c.date.ToIsoString();
    }
}

TEST(MoonPhase, AListOfAnyLengthGivesAnIndexInsideIt) {
    const DateTime ref(2018, 3, 17);
    // A count of 0 also yields index 0, which is no valid position in an empty list, so callers
    // must check for that themselves.
    for (int count : {0, 1, 3, 5, 8, 13})
        for (double day = -40; day < 400; day += 0.7) {
            int index = MoonGameDefinitionUtil::CalculateIndex(ref.AddDays(day), count);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, std::max(count, 1));
        }
}

TEST(MoonPhase, TheNewMoonPhaseBeginsWithinADayAndAHalfOfEveryNewMoonFrom2018To2035) {
    // The cycle's step is 2^-8 day at these dates; look for the moment index 0 begins.
    const double step = 1.0 / 256;
    const DateTime ref(2018, 3, 17);
    int checked = 0;
    for (const test::NewMoon& m : test::NEW_MOONS) {
        const DateTime newMoon(m.year, m.month, m.day, m.hour, m.minute);
        // Before the reference the index is constantly 0, so a search window reaching back there
        // might hold no change to find.
        if (newMoon.AddDays(-3) < ref) continue;
        // Starts far outside the limit, so a new moon with no phase change within three days fails
        // the check below.
        double found = 99;
        for (double d = -3; d <= 3; d += step) {
            // Only a change into index 0 counts, not merely being in it. If there are several, the
            // one nearest the new moon is kept.
            if (PhaseAt(newMoon.AddDays(d - step)) != 0 && PhaseAt(newMoon.AddDays(d)) == 0) {
                if (std::abs(d) < std::abs(found)) found = d;
            }
        }
        EXPECT_LE(std::abs(found), 1.5) << newMoon.ToIsoString();
        ++checked;
    }
    // Keeps the test from passing on an empty or mostly skipped table; there are some 12.4 new
    // moons a year.
    EXPECT_GT(checked, 200);
}

TEST(MoonPhase, TheShippedPhasesAndPicturesFollowTheCycleAndEachHasAMoonstone) {
    test::ShippedDefinitions shipped;
    engine::FakeClock& clock = shipped.services.clock;
    DefinitionManager* definitions = shipped.definitions;
    // 2026-03-01 09:00 UTC lies 2906.4 days after the reference: 98.42 cycles, index 3.
    EXPECT_EQ(MoonGameDefinitionUtil::CalculatePhase(), "Moon_WaxingGibbous");
    EXPECT_EQ(MoonGameDefinitionUtil::CalculateImage(), "Moon_WaxingGibbous");
    ASSERT_NE(MoonGameDefinitionUtil::FindPhaseDefinition("Moon_WaxingGibbous"), nullptr);
    EXPECT_EQ(MoonGameDefinitionUtil::FindPhaseDefinition("Moon_WaxingGibbous")->phaseTitle, "Waxing Gibbous");
    EXPECT_EQ(MoonGameDefinitionUtil::FindPhaseDefinition("Moon_Blue"), nullptr);
    // A later local time zone reaches the next day's phase sooner.
    clock.SetUtcNow(DateTime(2026, 3, 3, 12, 0, 0));
    EXPECT_EQ(MoonGameDefinitionUtil::CalculatePhase(), "Moon_WaxingGibbous");
    // Local time becomes 4 March 01:00, which is 2909.04 days or 98.51 cycles after the reference.
    // That is past the half cycle where index 4 begins; at UTC+0 it was 98.49, still index 3.
    clock.SetLocalOffsetHours(13);
    EXPECT_EQ(MoonGameDefinitionUtil::CalculatePhase(), "Moon_Full");

    for (const auto& phase : definitions->interactionDefinitions.moonGameDefinition.phaseDefinitions)
        EXPECT_FALSE(MoonGameDefinitionUtil::MoonStoneFor(phase.phaseDefinitionID).empty()) << phase.phaseDefinitionID;
    EXPECT_EQ(MoonGameDefinitionUtil::MoonStoneFor("Moon_Full"), "Altar_Moonstone_Full");
    EXPECT_EQ(MoonGameDefinitionUtil::MoonStoneFor("Moon_Blue"), "");
}

TEST(MoonPhase, WithoutDefinitionsThePhaseIsEmptyAndNothingBreaks) {
    // First no DefinitionManager exists at all, then one exists whose lists were never filled.
    // Both must give empty results rather than index into nothing.
    engine::FakeServices services;
    EXPECT_EQ(MoonGameDefinitionUtil::CalculatePhase(), "");
    engine::Scene scene;
    auto owner = std::make_unique<engine::SceneObject>("Definitions");
    owner->AddComponent<DefinitionManager>();
    scene.Add(std::move(owner));
    EXPECT_EQ(MoonGameDefinitionUtil::CalculatePhase(), "");
    EXPECT_EQ(MoonGameDefinitionUtil::CalculateImage(), "");
    EXPECT_EQ(MoonGameDefinitionUtil::FindImageDefinition(""), nullptr);
}
