#pragma once
#include <string>

#include "minigame/MiniGameFrame.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The parts the calm games build their scenes from; their frame is a MiniGameFrame over a plain
// coloured backdrop, their pictures flowscene::MakeSprite's.

// A centred label of one colour that takes no taps.
engine::Text* AddCalmText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                          engine::Vec2 position, engine::Vec2 size, float fontSize, engine::Color color);

}  // namespace wenlo
