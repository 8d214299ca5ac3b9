#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace wenlo {

// Saved time stamps: 100-nanosecond intervals since 1601-01-01 00:00 UTC; 0 means never.
class FileTime {
public:
    // Now, from the clock service; 0 when no clock is installed.
    static int64_t Now();
    // A damaged stamp far outside the calendar is clamped to its ends rather than overflowing.
    static engine::DateTime ToUtcDate(int64_t fileTime);
    static engine::DateTime ToLocalDate(int64_t fileTime);
    static int64_t FromUtcDate(engine::DateTime utc);
};

}  // namespace wenlo
