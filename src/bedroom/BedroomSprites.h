#pragma once
#include <string_view>

#include "platform/Math.h"

namespace wenlo {

// The drawn size of a bedroom picture in canvas units (its SVG's size); (100, 100) for a name
// the room does not know, with a warning.
engine::Vec2 BedroomSpriteSize(std::string_view sprite);

}  // namespace wenlo
