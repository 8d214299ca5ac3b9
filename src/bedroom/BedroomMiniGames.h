#pragma once
#include <string_view>

#include "config/WenloObjectDefinition.h"

namespace wenlo {

// The builder of a care object's own mini-game, or an empty template while the object still
// shows the placeholder card.
WenloObjectDefinition::MiniGameTemplate FindBedroomMiniGame(std::string_view objectId);

}  // namespace wenlo
