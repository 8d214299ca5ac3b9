#pragma once
#include <cstdint>

namespace wenlo::engine {

// The only source of wall-clock time. Ticks are 100-nanosecond intervals since 0001-01-01 UTC,
// so every date the game can meet is a positive count.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t UtcNowTicks() = 0;
    // The local time zone's offset from UTC at the given instant, in ticks.
    virtual int64_t LocalOffsetTicks(int64_t utcTicks) = 0;
};

}  // namespace wenlo::engine
