#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

// The flower that blooms on the room's yes/no plant while a reading is fresh.
void AddPlantReadingFlower(engine::SceneObject& plant);

}  // namespace wenlo
