#pragma once
#include <cstdint>

#include "config/MoodValue.h"

namespace wenlo {

using MoodValueInt = MoodValues<int32_t>;

}  // namespace wenlo
