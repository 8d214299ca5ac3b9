#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

// One fill step of the mood bar: its picture and its tap area.
struct MoodBarState {
    engine::Sprite sprite;
    // One closed path in the bar's local canvas units.
    std::vector<engine::Vec2> collider;
};

}  // namespace wenlo
