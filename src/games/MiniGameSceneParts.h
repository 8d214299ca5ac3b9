#pragma once
#include <functional>
#include <string>

#include "minigame/MiniGameFrame.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

// A picture that takes no taps; an empty sprite name leaves it without one.
engine::Image* AddPicture(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size, engine::Color color = engine::Color::White());

// The round close button in the top right corner, below the menu button.
void AddCloseButton(engine::SceneObject& panel, const std::string& name, std::function<void()> onClose);

// The round close button in the bottom right corner that clicks and leaves the interaction.
engine::Button* AddLeaveButton(engine::SceneObject& panel, const std::string& name);

}  // namespace wenlo
