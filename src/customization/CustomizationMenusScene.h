#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class GameFlowManager;

// Builds the room and the interaction customization lists with their info panels under `ui`,
// hands them to the flow and fills them through the flow's hooks when they open.
void AddCustomizationMenus(GameFlowManager& flow, engine::SceneObject& ui);

}  // namespace wenlo
