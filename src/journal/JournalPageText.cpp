/*
 * Turns times into the short English texts of a journal page, breaks long text into lines, and
 * reads the day's moon phase, tarot card and candle intention from the game state. The three
 * readers return an empty string when there is nothing to show for today. For the moon and the
 * intention, IsToday compares local dates, so the day ends at local midnight and not 24 hours
 * after the event.
 */
#include "journal/JournalPageText.h"

#include "care/TimeUtil.h"
#include "config/MoonPhaseDefinition.h"
#include "config/StringHash.h"
#include "config/TarotCardDefinition.h"
#include "readings/moon/MoonGameDefinitionUtil.h"
#include "readings/tarot/TarotGameDefinitionUtil.h"
#include "readings/tarot/TarotStateUtil.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsToday(int64_t utcTime) {
    if (utcTime <= 0) return false;
    return TimeUtil::ToLocalDate(utcTime).Date() == TimeUtil::ToLocalDate(TimeUtil::UtcTimeNow()).Date();
}

}  // namespace

std::string JournalPageText::FormatTime(engine::DateTime local) {
    const int hour = local.Hour();
    // Hours 0 and 12 both leave remainder 0 and are written as 12: 0:05 becomes "12:05 AM" and
    // 13:05 becomes "1:05 PM".
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    const int minute = local.Minute();
    return std::to_string(h12) + ":" + (minute < 10 ? "0" : "") + std::to_string(minute) + (hour < 12 ? " AM" : " PM");
}

std::string JournalPageText::FormatDate(engine::DateTime local, engine::DateTime localNow) {
    if (local.Date() == localNow.Date()) return "today";
    const int month = local.Month();
    // The added 12 keeps the index from going negative: month 3 gives 14 % 12 = 2, "Mar", and a
    // month of 0 would give 11.
    return std::to_string(local.Day()) + " " + MONTHS[(month - 1 + 12) % 12] + ", " + std::to_string(local.Year()) +
           " ";
}

std::string JournalPageText::InsertLinebreakInLongText(std::string_view text, int charPerLine) {
    if (static_cast<int>(text.size()) <= charPerLine) return std::string(text);
    std::string result;
    result.reserve(text.size() + text.size() / 8 + 1);
    int lineLength = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        const int length = static_cast<int>(word.size());
        result += word;
        // The word is already in the result when this is tested, so the one that passes the limit
        // stays on its line. With a limit of 10, "hello big world" counts 6, then 10, and 10 + 5
        // puts the break after "world". Lengths are bytes.
        if (lineLength + length > charPerLine) {
            result += '\n';
            lineLength = 0;
        } else {
            result += ' ';
            lineLength += length + 1;
        }
        start = end + 1;
    }
    return result;
}

std::string JournalPageText::TodaysMoonPhase() {
    if (!IsToday(GameState::Instance().state.moonState.lastRevealTimeUtc)) return {};
    const MoonPhaseDefinition* phase = MoonGameDefinitionUtil::FindPhaseDefinition(MoonGameDefinitionUtil::CalculatePhase());
    return phase ? phase->phaseTitle : std::string();
}

std::string JournalPageText::TodaysTarotCard() {
    const TarotState::TarotReading* reading = TarotStateUtil::CheckTodaysReading();
    if (!reading) return {};
    const TarotCardDefinition* card =
        TarotGameDefinitionUtil::FindCardDefinitionByCustomizationIndex(0, StringHash(reading->cardDefinitionID));
    return card ? card->cardTitle : std::string();
}

std::string JournalPageText::TodaysIntention() {
    const auto& entries = GameState::Instance().state.candleState.candleEntries;
    if (entries.empty()) return {};
    const CandleState::CandleEntry& latest = entries.back();
    // Only the last entry is looked at, so a candle of another type lit later hides an earlier
    // intention.
    if (latest.type != CandleEntryType::Intention || latest.text.empty() || !IsToday(latest.timeUtc)) return {};
    return latest.text;
}

}  // namespace wenlo
