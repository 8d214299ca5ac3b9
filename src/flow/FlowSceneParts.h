#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
}  // namespace engine

// Small pieces the overlay builders share. Positions are canvas units from the parent's centre.
namespace flowscene {

inline constexpr engine::Color PANEL_COLOR = engine::Color::Hex(0x2E2A3B, 0.96f);
inline constexpr engine::Color BUTTON_COLOR = engine::Color::Hex(0x5C4E7A);
inline constexpr engine::Color TEXT_COLOR = engine::Color::Hex(0xF6EEDD);
inline constexpr engine::Color DIM_COLOR = engine::Color(0.05f, 0.04f, 0.08f, 0.6f);

// A full-screen overlay root with its own canvas, switched off.
std::unique_ptr<engine::SceneObject> MakeOverlay(const std::string& name, int sortingOrder);
engine::CanvasGroup* AddGroup(engine::SceneObject& object, float alpha = 1);
engine::Image* MakeImage(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size, engine::Color color);
engine::Text* MakeText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 position, engine::Vec2 size, float fontSize);
// An image with a label and a button; `onClick` runs after the menu click.
engine::Button* MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick);

}  // namespace flowscene

}  // namespace wenlo
