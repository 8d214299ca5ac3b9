#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace wenlo {

// Saved time stamps and the local calendar.
class TimeUtil {
public:
    // Saved instants are 100-ns counts since 1601-01-01 00:00 UTC; 0 means never.
    // Counts outside 1601..9999 (a damaged save) are clamped into it, with a warning.
    static int64_t UtcTimeNow();
    static engine::DateTime ToUtcDate(int64_t utcTime);
    // The same instant on the local clock (the Clock service's time zone).
    static engine::DateTime ToLocalDate(int64_t utcTime);
    static int64_t ToUtcTime(engine::DateTime utcDate);
    // Now (UTC) minus `past`; zero when `past` lies in the future.
    static engine::TimeSpan CalcTimeDifference(engine::DateTime past);
    // Whether the local calendar day of the UTC instant comes before today's local day.
    static bool WasBeforeToday(engine::DateTime utcDate);
};

}  // namespace wenlo
