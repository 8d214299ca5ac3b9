/*
 * Builds the shared pieces of the overlays as small object trees. Most makers call Place to create
 * a positioned child, add one component to it and return that component, so callers can adjust it
 * further or reach the object through Owner(). Larger pieces are made from smaller ones: a button
 * is a sliced image with a text child, a Button component, warm tints and a listener set through
 * Menu. MakeOverlay alone hands over ownership; the others return plain pointers.
 */
#include "flow/FlowSceneParts.h"

#include "flow/Menu.h"
#include "flow/SlicedImage.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo::flowscene {

namespace {

engine::SceneObject* Place(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    return o;
}

}  // namespace

// The caller owns the root and must keep it alive. It starts inactive, so its content can be added
// before it is switched on.
std::unique_ptr<engine::SceneObject> MakeOverlay(const std::string& name, int sortingOrder) {
    auto overlay = std::make_unique<engine::SceneObject>(name);
    overlay->Transform().Stretch();
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = true;
    overlay->SetActive(false);
    return overlay;
}

engine::CanvasGroup* AddGroup(engine::SceneObject& object, float alpha) {
    auto* group = object.AddComponent<engine::CanvasGroup>();
    group->alpha = alpha;
    return group;
}

engine::Image* MakeImage(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size, engine::Color color) {
    auto* image = Place(parent, name, position, size)->AddComponent<engine::Image>();
    image->color = color;
    return image;
}

engine::Image* MakeSprite(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size) {
    auto* image = Place(parent, name, position, size)->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    // A decoration would otherwise catch taps meant for the control under it. Callers that build a
    // control from the sprite, such as MakeCloseButton, switch this back on.
    image->raycastTarget = false;
    return image;
}

SlicedImage* MakeSliced(engine::SceneObject& parent, const std::string& name, const SliceArt& art,
                                engine::Vec2 position, engine::Vec2 size) {
    auto* image = Place(parent, name, position, size)->AddComponent<SlicedImage>();
    // The rectangle covers the whole picture, for BUTTON_ART 0, 0, 320, 100, and the borders below
    // are measured inside it.
    image->sprite = engine::Sprite::Named(art.sprite, {0, 0, art.size.x, art.size.y});
    // The contrast picture takes the same rectangle and borders, so it must have the same size and
    // layout as the normal one.
    if (art.contrastSprite) image->contrastSprite = engine::Sprite::Named(art.contrastSprite, image->sprite.rect);
    // With BUTTON_ART on a button 440 wide, the 50 at each end keep their width and the middle
    // grows from 220 to 340.
    image->borderLeft = art.left;
    image->borderBottom = art.bottom;
    image->borderRight = art.right;
    image->borderTop = art.top;
    return image;
}

SlicedImage* MakePanel(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                               engine::Vec2 size) {
    return MakeSliced(parent, name, PANEL_ART, position, size);
}

// The image goes on `object` itself, not on a child, so it takes that object's size.
engine::Image* AddDim(engine::SceneObject& object) {
    auto* dim = object.AddComponent<engine::Image>();
    dim->sprite = engine::Sprite::Named("overlay/dim");
    dim->contrastSprite = engine::Sprite::Named("overlay/dim_contrast");
    return dim;
}

engine::Text* MakeText(engine::SceneObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 position, engine::Vec2 size, float fontSize) {
    auto* label = Place(parent, name, position, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = TEXT_COLOR;
    label->alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

engine::Text* MakeTitle(engine::SceneObject& parent, const std::string& name, const std::string& text,
                        engine::Vec2 baseline, float width, float fontSize) {
    // Room for two lines above the baseline, and no more: a larger text size keeps a long title
    // on one line and smaller rather than pushing it out of the panel's top.
    float height = fontSize * 2.5f;
    // Positions are centres, so the box is raised by half its height to put its lower edge on the
    // baseline. At size 46 the height is 115; a baseline at 100 gives a centre of 157.5 and a box
    // from 100 to 215.
    engine::Text* title =
        MakeText(parent, name, text, {baseline.x, baseline.y + height / 2}, {width, height}, fontSize);
    // Replaces the middle alignment from MakeText; centred text would float above the baseline.
    title->alignment = engine::TextAnchor::LowerCenter;
    title->color = TITLE_COLOR;
    title->fontStyle = engine::FontStyle::Bold;
    return title;
}

// The label is a child named `name` plus "Label", which callers look up to change the text later.
// Its box is 70 narrower and 12 lower than the button, so a 440 by 86 button leaves 370 by 74 for
// the words.
engine::Button* MakeButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                           engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick,
                           ButtonStyle style) {
    SlicedImage* image =
        MakeSliced(parent, name, style == ButtonStyle::Primary ? BUTTON_ART : SECONDARY_BUTTON_ART, position, size);
    engine::SceneObject* o = image->Owner();
    // The face of the art sits a little above its drop shadow.
    engine::Text* text = MakeText(*o, name + "Label", label, {0, 4}, {size.x - 70, size.y - 12}, BUTTON_SIZE);
    text->fontStyle = engine::FontStyle::Bold;
    auto* button = o->AddComponent<engine::Button>();
    // The tints act on the sliced image, so the label keeps its own colour in each state.
    button->targetGraphic = image;
    SetWarmColors(*button);
    Menu::SetButtonListener(button, std::move(onClick));
    return button;
}

engine::Button* MakeCloseButton(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                                std::function<void()> onClick) {
    engine::Image* image = MakeSprite(parent, name, "ui/button_close", position, {80, 80});
    // MakeSprite left taps off, and without them the button could not be pressed.
    image->raycastTarget = true;
    auto* button = image->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // The back key closes the page as this button would.
    button->isCancel = true;
    SetWarmColors(*button);
    Menu::SetButtonListener(button, std::move(onClick));
    return button;
}

// Red is the strongest channel in the hovered, pressed and disabled tints, which keeps them warm;
// pressed is 0.88, 0.8, 0.76. Keep that order when changing them.
void SetWarmColors(engine::Selectable& control) {
    auto& c = control.colors;
    c.normalColor = engine::Color::White();
    c.highlightedColor = engine::Color(1, 0.97f, 0.93f);
    c.pressedColor = engine::Color(0.88f, 0.8f, 0.76f);
    // A tapped button keeps the focus; it should not look pressed afterwards.
    c.selectedColor = engine::Color::White();
    // The only tint that is also partly transparent, so a disabled control looks faded as well as
    // slightly darker.
    c.disabledColor = engine::Color(0.9f, 0.88f, 0.88f, 0.55f);
    c.fadeDuration = 0.08f;
}

}  // namespace wenlo::flowscene
