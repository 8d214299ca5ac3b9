#include "state/SimdjsonSaveValues.h"

#include <cmath>

namespace wenlo::save {

bool SimdjsonSaveValues::IsSubnormalMidpoint(double d) {
    // Below 2^-126 the floats step by 2^-149: halfway is an odd multiple of 2^-150.
    double steps = std::ldexp(std::fabs(d), 150);
    return steps != 0 && std::floor(steps) == steps && std::fmod(steps, 2.0) == 1.0;
}

size_t SimdjsonSaveValues::Size(Value array) {
    size_t n = static_cast<size_t>((*array.word >> 32) & 0xFFFFFF);
    // The count saturates at 0xFFFFFF.
    if (n < 0xFFFFFF) return n;
    n = 0;
    for (auto it = Begin(array), end = End(array); it != end; ++it) ++n;
    return n;
}

}  // namespace wenlo::save
