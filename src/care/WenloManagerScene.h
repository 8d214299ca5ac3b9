#pragma once

namespace wenlo {

namespace engine {
class SceneObject;
}

class WenloManager;

// Adds the WenloManager to `owner`.
WenloManager* AddWenloManager(engine::SceneObject& owner);

}  // namespace wenlo
