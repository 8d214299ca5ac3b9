#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace wenlo {

// Up to four colours of which the first `count` are used.
struct Gradient {
    int32_t count = 2;
    engine::Color A;
    engine::Color B;
    engine::Color C;
    engine::Color D;
};

struct Palette {
    std::vector<Gradient> gradients;
};

}  // namespace wenlo
