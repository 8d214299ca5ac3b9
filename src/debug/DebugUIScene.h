#pragma once
#include <functional>
#include <memory>
#include <string>

namespace wenlo {

namespace engine {
class SceneObject;
}

// The debug console overlay: a toggle button, the output panel, the log, the frame-rate
// readout and the value bar, on a canvas above everything else. doOutput is whether debug
// output starts on.
std::unique_ptr<engine::SceneObject> CreateDebugUI(bool doOutput = false);

// Adds a button named and labelled `name` to the console's actions, shown with the console.
void AddDebugActionButton(engine::SceneObject& debugUi, const std::string& name, std::function<void()> action);

}  // namespace wenlo
