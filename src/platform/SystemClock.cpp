#include "platform/SystemClock.h"

#include <chrono>
#include <ctime>

#include "platform/DateTime.h"

namespace wenlo::engine {

int64_t SystemClock::UtcNowTicks() {
    auto since1970 = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UNIX_EPOCH_TICKS + std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count() / 100;
}

int64_t SystemClock::LocalOffsetTicks(int64_t utcTicks) {
    // The zone database only knows the era of time_t; older instants use the 1970 offset.
    int64_t seconds = (utcTicks - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
    if (seconds < 0) seconds = 0;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TICKS_PER_SECOND;
}

}  // namespace wenlo::engine
