/*
 * Clock backed by the system's time and time zone, in 100-nanosecond ticks.
 */
#pragma once
#include "platform/Clock.h"

namespace wenlo::engine {

class SystemClock final : public Clock {
public:
    int64_t UtcNowTicks() override;
    int64_t LocalOffsetTicks(int64_t utcTicks) override;
};

}  // namespace wenlo::engine
