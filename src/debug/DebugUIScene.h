#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The debug console overlay: a toggle button, the output panel, the log, the frame-rate
// readout and the value bar, on a canvas above everything else. doOutput is whether debug
// output starts on.
std::unique_ptr<engine::SceneObject> CreateDebugUI(bool doOutput = false);

}  // namespace wenlo
