#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The yes/no plant's window: a planter box under a soft wall, the stalk's slots and pointers,
// and the reading button, run by the mini-game host.
std::unique_ptr<engine::SceneObject> BuildPlantReadingGame();
// The same with another number of slots, for tests of the layout.
std::unique_ptr<engine::SceneObject> BuildPlantReadingGame(int slotCount);

}  // namespace wenlo
