/*
 * Moves time stamps between the saved scale and DateTime ticks by adding or subtracting the epoch
 * offset. ToLocalDate builds on ToUtcDate and so inherits its clamping.
 */
#include "state/FileTime.h"

#include "platform/Clock.h"
#include "platform/Services.h"

namespace wenlo {

namespace {
// 9999-12-31 23:59:59.9999999, the last instant of the calendar.
constexpr int64_t MAX_TICKS = 3155378975999999999LL;
}

int64_t FileTime::Now() {
    auto* clock = engine::Services::Current().clock;
    return clock ? FromUtcDate(engine::DateTime(clock->UtcNowTicks())) : 0;
}

engine::DateTime FileTime::ToUtcDate(int64_t fileTime) {
    constexpr int64_t EPOCH = engine::DateTime::FILE_TIME_EPOCH_TICKS;
    // Both limits are tested before the addition, which could overflow for a stamp near the
    // largest int64_t.
    if (fileTime < -EPOCH) return engine::DateTime(0);
    if (fileTime > MAX_TICKS - EPOCH) return engine::DateTime(MAX_TICKS);
    return engine::DateTime(fileTime + EPOCH);
}

engine::DateTime FileTime::ToLocalDate(int64_t fileTime) {
    engine::DateTime utc = ToUtcDate(fileTime);
    auto* clock = engine::Services::Current().clock;
    // The offset is asked for the stamp's own instant, not for the present one.
    return clock ? utc.AddTicks(clock->LocalOffsetTicks(utc.Ticks())) : utc;
}

int64_t FileTime::FromUtcDate(engine::DateTime utc) {
    return utc.Ticks() - engine::DateTime::FILE_TIME_EPOCH_TICKS;
}

}  // namespace wenlo
