/*
 * Converts between saved time stamps and engine dates by shifting them by the 1601 epoch, and
 * compares instants with the present. The present comes from the Clock service through one helper,
 * so a missing clock is handled in one place. Arithmetic stays in UTC; local time is used only for
 * display dates and calendar days.
 */
#include "care/TimeUtil.h"

#include <algorithm>
#include <string>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace wenlo {

using engine::DateTime;
using engine::TimeSpan;

namespace {

// 9999-12-31 23:59:59.9999999, the last instant a date can show.
constexpr int64_t MAX_TICKS = 3155378975999999999LL;
// Adding the epoch to this gives exactly MAX_TICKS, so a clamped stamp still converts to a valid
// date.
constexpr int64_t MAX_FILE_TIME = MAX_TICKS - DateTime::FILE_TIME_EPOCH_TICKS;

engine::Clock* TheClock() { return engine::Services::Current().clock; }

// Without a clock the present is the 1601 epoch, which makes UtcTimeNow return 0.
int64_t UtcNowTicks() {
    engine::Clock* clock = TheClock();
    if (!clock) return DateTime::FILE_TIME_EPOCH_TICKS;
    return std::clamp<int64_t>(clock->UtcNowTicks(), 0, MAX_TICKS);
}

// The offset is asked for this instant, not for now, so it can differ between summer and winter
// dates.
DateTime ToLocal(DateTime utc) {
    engine::Clock* clock = TheClock();
    int64_t offset = clock ? clock->LocalOffsetTicks(utc.Ticks()) : 0;
    int64_t local = utc.Ticks();
    // Saturating: a date at either end of the calendar stays on it.
    if (offset > 0)
        local = local > MAX_TICKS - offset ? MAX_TICKS : local + offset;
    else
        local = local < -offset ? 0 : local + offset;
    return DateTime(local);
}

}  // namespace

int64_t TimeUtil::UtcTimeNow() { return UtcNowTicks() - DateTime::FILE_TIME_EPOCH_TICKS; }

DateTime TimeUtil::ToUtcDate(int64_t utcTime) {
    // Checked before the epoch is added, because a huge damaged value would overflow the sum.
    if (utcTime < 0 || utcTime > MAX_FILE_TIME) {
        engine::LogWarning("Time stamp " + std::to_string(utcTime) + " is outside 1601..9999; clamped");
        utcTime = std::clamp<int64_t>(utcTime, 0, MAX_FILE_TIME);
    }
    return DateTime(utcTime + DateTime::FILE_TIME_EPOCH_TICKS);
}

DateTime TimeUtil::ToLocalDate(int64_t utcTime) { return ToLocal(ToUtcDate(utcTime)); }

int64_t TimeUtil::ToUtcTime(DateTime utcDate) {
    int64_t t = utcDate.Ticks() - DateTime::FILE_TIME_EPOCH_TICKS;
    if (t < 0 || t > MAX_FILE_TIME) {
        engine::LogWarning("Date " + utcDate.ToIsoString() + " cannot be a time stamp; clamped");
        t = std::clamp<int64_t>(t, 0, MAX_FILE_TIME);
    }
    return t;
}

TimeSpan TimeUtil::CalcTimeDifference(DateTime past) {
    TimeSpan d = DateTime(UtcNowTicks()) - past;
    return d.ticks < 0 ? TimeSpan{} : d;
}

// Compares days, not elapsed hours: 23:59 yesterday counts at 00:01, while 00:01 today does not
// count at 23:59.
bool TimeUtil::WasBeforeToday(DateTime utcDate) {
    return ToLocal(utcDate).Date() < ToLocal(DateTime(UtcNowTicks())).Date();
}

}  // namespace wenlo
