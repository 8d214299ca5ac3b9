#pragma once
#include "platform/Clock.h"
#include "platform/DateTime.h"

namespace wenlo::engine {

// A wall clock that tests and the headless runner set by hand.
class FakeClock final : public Clock {
public:
    FakeClock() : now_(DateTime(2026, 3, 1, 9, 0, 0).Ticks()) {}
    int64_t UtcNowTicks() override { return now_; }
    int64_t LocalOffsetTicks(int64_t) override { return offset_; }

    void SetUtcNow(DateTime utc) { now_ = utc.Ticks(); }
    void AdvanceSeconds(double seconds) { now_ += TimeSpan::FromSeconds(seconds).ticks; }
    void SetLocalOffsetHours(double hours) { offset_ = TimeSpan::FromHours(hours).ticks; }
    DateTime UtcNow() const { return DateTime(now_); }

private:
    int64_t now_;
    int64_t offset_ = 0;
};

}  // namespace wenlo::engine
