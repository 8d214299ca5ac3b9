#pragma once
#include <string>

#include "minigame/MiniGameFrame.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The parts the calm games build their scenes from; their frame is a MiniGameFrame over a plain
// coloured backdrop.

// A picture of the given size at a position from the parent's centre; it takes no taps.
engine::Image* AddCalmPicture(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 position, engine::Vec2 size);
engine::Text* AddCalmText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color);

}  // namespace wenlo
