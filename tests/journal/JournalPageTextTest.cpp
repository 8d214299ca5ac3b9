/*
 * Checks the text helpers behind a journal page: line breaking, date and time labels, and the
 * lines that report what the player did today. The first two take plain values from tables. The
 * last read the game state and the clock, so a JournalFixture must stand before they are called,
 * and each expectation builds on the entries pushed before it.
 */
#include <gtest/gtest.h>

#include "journal/JournalFixture.h"
#include "journal/JournalPageText.h"
#include "state/GameState.h"

using namespace wenlo;
using wenlo::testing::JournalFixture;

namespace {

// Rebases a DateTime's ticks from its own origin to the file-time epoch, the scale in which the
// candle entries below carry their time.
int64_t Utc(engine::DateTime utc) { return utc.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS; }

}  // namespace

TEST(JournalPageText, LongTextsBreakAfterTheWordThatPassesTheLine) {
    struct Case {
        const char* text;
        int perLine;
        const char* expected;
    };
    // A break replaces the space after the word that takes the line past the limit. In "one two
    // three four" at 10, "three" brings the line to 13 characters and ends it; "four" stays short
    // and keeps a trailing space. Text of exactly the limit comes back unchanged.
    const Case cases[] = {
        {"", 10, ""},
        {"short one", 10, "short one"},
        {"exactly 10", 10, "exactly 10"},
        {"one two three four", 10, "one two three\nfour "},
        {"a bb ccc dddd eeeee", 6, "a bb ccc\ndddd eeeee\n"},
        {"averyveryverylongword x", 8, "averyveryverylongword\nx "},
        {"two  spaces here", 8, "two  spaces\nhere "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JournalPageText::InsertLinebreakInLongText(c.text, c.perLine), c.expected) << c.text;
}

TEST(JournalPageText, TodayIsNamedAndOtherDaysAreDatedInEnglish) {
    const engine::DateTime now(2026, 3, 1, 21, 5);
    struct Case {
        engine::DateTime page;
        const char* date;
        const char* time;
    };
    // The calendar day decides, not elapsed time: 28 Feb 23:59 lies under 22 hours before now and
    // is still dated.
    const Case cases[] = {
        {engine::DateTime(2026, 3, 1, 0, 0), "today", "12:00 AM"},
        {engine::DateTime(2026, 3, 1, 12, 30), "today", "12:30 PM"},
        {engine::DateTime(2026, 2, 28, 23, 59), "28 Feb, 2026 ", "11:59 PM"},
        {engine::DateTime(2025, 3, 1, 9, 7), "1 Mar, 2025 ", "9:07 AM"},
        {engine::DateTime(2026, 12, 24, 13, 0), "24 Dec, 2026 ", "1:00 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JournalPageText::FormatDate(c.page, now), c.date) << c.page.ToIsoString();
        EXPECT_EQ(JournalPageText::FormatTime(c.page), c.time) << c.page.ToIsoString();
    }
}

TEST(JournalPageText, TheDaysLinesCountOnlyWhatHappenedOnTheLocalDay) {
    JournalFixture fixture;
    // 23:30 UTC is already the next morning nine hours east.
    fixture.services.clock.SetUtcNow(engine::DateTime(2026, 3, 1, 23, 30));
    // Local time is 08:30 on 2 March, so the local day began at 15:00 UTC on 1 March: 14:00 UTC
    // falls before it, 16:00 inside it.
    fixture.services.clock.SetLocalOffsetHours(9);
    auto& candles = fixture.Game().state.candleState.candleEntries;
    EXPECT_EQ(JournalPageText::TodaysIntention(), "");
    candles.push_back({CandleEntryType::Intention, "Rest more", Utc(engine::DateTime(2026, 3, 1, 14, 0))});
    EXPECT_EQ(JournalPageText::TodaysIntention(), "") << "yesterday, local time";
    candles.push_back({CandleEntryType::Intention, "Drink water", Utc(engine::DateTime(2026, 3, 1, 16, 0))});
    EXPECT_EQ(JournalPageText::TodaysIntention(), "Drink water");
    candles.push_back({CandleEntryType::SomethingToLetGoOf, "Worry", Utc(engine::DateTime(2026, 3, 1, 17, 0))});
    EXPECT_EQ(JournalPageText::TodaysIntention(), "") << "the latest entry is not an intention";

    EXPECT_EQ(JournalPageText::TodaysMoonPhase(), "") << "the moon was never looked at";
    EXPECT_EQ(JournalPageText::TodaysTarotCard(), "") << "no card drawn";
}
