#pragma once
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace wenlo {

// What a page says about itself: its date and time, and the day's moon, card and intention.
// Dates are written in English whatever the machine's locale.
class JournalPageText {
public:
    static constexpr int INTENTION_CHARS_PER_LINE = 35;

    // "9:05 PM".
    static std::string FormatTime(engine::DateTime local);
    // "today" on the local day of `localNow`, else "3 Mar, 2026 " (with the trailing space).
    static std::string FormatDate(engine::DateTime local, engine::DateTime localNow);
    // Word by word: a word that would pass the line's length ends the line after itself.
    // Texts no longer than a line come back unchanged.
    static std::string InsertLinebreakInLongText(std::string_view text, int charPerLine);

    // Today's values, or empty when the moon was not looked at, no card drawn or no intention
    // lit today.
    static std::string TodaysMoonPhase();
    static std::string TodaysTarotCard();
    static std::string TodaysIntention();
};

}  // namespace wenlo
