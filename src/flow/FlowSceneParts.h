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
class Selectable;
class Text;
}  // namespace engine

class SlicedImage;

// Small pieces the overlay builders share. Positions are canvas units from the parent's centre.
// The overlays are cream paper over the dimmed room, in the colours of the room's art.
namespace flowscene {

// Body text on cream (plum).
inline constexpr engine::Color TEXT_COLOR = engine::Color::Hex(0x3A2D52);
// Titles (a dusky rose).
inline constexpr engine::Color TITLE_COLOR = engine::Color::Hex(0x94566A);
// Quiet hints (lavender).
inline constexpr engine::Color HINT_COLOR = engine::Color::Hex(0x6F5A88);
// "Tap to continue": a deeper lavender that still reads at 4.5:1 on cream at the low point of
// its pulse, so the player can read it from the moment it appears.
inline constexpr engine::Color TAP_HINT_COLOR = engine::Color::Hex(0x5E4A78);
inline constexpr float TAP_HINT_LOWEST_ALPHA = 0.85f;
// Text on the dimmed room or on a ribbon.
inline constexpr engine::Color LIGHT_TEXT_COLOR = engine::Color::Hex(0xFFF9EF);
// Thin rules under titles.
inline constexpr engine::Color RULE_COLOR = engine::Color::Hex(0xE5AAAE);

// Text sizes in canvas units, readable on a phone held upright.
inline constexpr float BODY_SIZE = 36;
inline constexpr float TITLE_SIZE = 46;
inline constexpr float BUTTON_SIZE = 34;
inline constexpr float HINT_SIZE = 26;

// A picture cut in nine: its size and the unstretched border at each side, in canvas units, and
// the same shape with a stronger fill and outline for higher contrast (null: none).
struct SliceArt {
    const char* sprite;
    engine::Vec2 size;
    float left, bottom, right, top;
    const char* contrastSprite = nullptr;
};
inline constexpr SliceArt PANEL_ART{"ui/panel_slice", {180, 180}, 64, 64, 64, 64, "ui/panel_slice_contrast"};
inline constexpr SliceArt BUBBLE_ART{"ui/bubble", {180, 180}, 60, 60, 60, 60, "ui/bubble_contrast"};
inline constexpr SliceArt BUTTON_ART{"ui/button", {320, 100}, 50, 0, 50, 0, "ui/button_contrast"};
inline constexpr SliceArt SECONDARY_BUTTON_ART{"ui/button_secondary", {320, 100}, 50, 0, 50, 0,
                                               "ui/button_secondary_contrast"};
inline constexpr SliceArt INPUT_ART{"ui/input_field", {580, 100}, 40, 0, 40, 0, "ui/input_field_contrast"};

// The inks every text takes under higher contrast: the darkest plum and paper white.
inline constexpr engine::Color CONTRAST_DARK_INK = engine::Color::Hex(0x2A2140);
inline constexpr engine::Color CONTRAST_LIGHT_INK = engine::Color::Hex(0xFFFFFF);

// Apricot for the main action of a panel, sage for the others.
enum class ButtonStyle { Primary, Secondary };

// A full-screen overlay root with its own canvas, switched off.
std::unique_ptr<engine::SceneObject> MakeOverlay(const std::string& name, int sortingOrder);
engine::CanvasGroup* AddGroup(engine::SceneObject& object, float alpha = 1);
// A plain rectangle of one colour.
engine::Image* MakeImage(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size, engine::Color color);
// A picture of the art, by name; it takes no taps unless the caller says so.
engine::Image* MakeSprite(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size);
SlicedImage* MakeSliced(engine::SceneObject& parent, const std::string& name, const SliceArt& art,
                                engine::Vec2 position, engine::Vec2 size);
// A cream panel with soft rounded corners; it takes taps, so nothing behind it is touched.
SlicedImage* MakePanel(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                               engine::Vec2 size);
// The dimmed room behind menus and bubbles, filling `object`.
engine::Image* AddDim(engine::SceneObject& object);
// Centred body text that wraps at its width.
engine::Text* MakeText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 position, engine::Vec2 size, float fontSize);
// A title whose last line sits on `baseline` (its lower edge) and which grows upwards when it
// wraps, so the rule under it always stays clear.
engine::Text* MakeTitle(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        engine::Vec2 baseline, float width, float fontSize = TITLE_SIZE);
// A rounded button with a label; `onClick` runs after the menu click.
engine::Button* MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick,
                           ButtonStyle style = ButtonStyle::Primary);
// The round close button, for a panel's upper-right corner.
engine::Button* MakeCloseButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                                std::function<void()> onClick);
// The tint a control shows while hovered, pressed or disabled: warm, never grey.
void SetWarmColors(engine::Selectable& control);

}  // namespace flowscene

}  // namespace wenlo
