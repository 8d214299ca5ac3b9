#include "state/SimdjsonSaveValues.h"

#include <cfloat>
#include <cmath>

namespace wenlo::save {

bool SimdjsonSaveValues::RealAsFloat(Value v, double& out) {
    double d = v.get_double().value_unsafe();
    double a = std::fabs(d);
    // Below the nearest float and above it; past the largest float the next step is 2^128.
    float below = static_cast<float>(a);
    if (static_cast<double>(below) > a) below = std::nextafter(below, 0.0f);
    if (static_cast<double>(below) != a) {
        float aboveFloat = std::nextafter(below, INFINITY);
        double above = std::isfinite(aboveFloat) ? static_cast<double>(aboveFloat) : std::ldexp(1.0, 128);
        // Any other double falls on the same side of every midpoint as the digits it came from.
        if (a == (static_cast<double>(below) + above) / 2) return false;
    }
    float f = static_cast<float>(d);
    out = std::isfinite(f) ? static_cast<double>(f) : d;
    return true;
}

size_t SimdjsonSaveValues::Size(Value array) {
    simdjson::dom::array elements = Array(array);
    size_t n = elements.size();
    // The count saturates at 0xFFFFFF.
    if (n < 0xFFFFFF) return n;
    n = 0;
    for (auto it = elements.begin(); it != elements.end(); ++it) ++n;
    return n;
}

}  // namespace wenlo::save
