#pragma once
#include <memory>

#include "games/handson/painting/PaintingGameDefinition.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

// The paintings that can be chosen; entry 0 is the default.
const PaintingGameDefinition& PaintingDefinition();

// The painting's mini-game: the wall behind, the frame, and the puzzle in it.
std::unique_ptr<engine::SceneObject> BuildPaintingGame();

}  // namespace wenlo
