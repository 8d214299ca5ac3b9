#include "flow/FoundThingControllerScene.h"

#include "flow/FlowSceneParts.h"
#include "flow/FollowAlpha.h"
#include "flow/FoundThingController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

// Shown as the box is: the popup fades its four main graphics one by one.
void FadeWithBox(engine::Graphic* decoration, engine::Graphic* box) {
    decoration->raycastTarget = false;
    auto* follow = decoration->Owner()->AddComponent<FollowAlpha>();
    follow->source = box;
    follow->target = decoration;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildFoundThingCanvas(int sortingOrder) {
    auto canvas = flowscene::MakeOverlay("FoundThingCanvas", sortingOrder);
    auto* popup = canvas->AddComponent<FoundThingController>();

    // A tap anywhere puts the find away.
    popup->backgroundImage = flowscene::MakeSprite(*canvas, "FoundThingBackground", "overlay/dim", {0, 0}, {0, 0});
    popup->backgroundImage->raycastTarget = true;
    engine::SceneObject* background = popup->backgroundImage->Owner();
    background->Transform().Stretch();
    background->AddComponent<engine::Button>()->onClick.Subscribe([popup] { popup->TryCloseFoundThing(); }).Detach();

    // The frame's ribbon carries the title, its starry well the thing, and its lower part the line.
    popup->foundThingBox = flowscene::MakeSprite(*canvas, "FoundThingBox", "ui/found_frame", {0, 33}, {540, 660});
    engine::SceneObject* box = popup->foundThingBox->Owner();

    // As wide as the ribbon's straight middle, so a larger text size stays off its folded ends.
    engine::Text* title = flowscene::MakeText(*box, "FoundThingTitle", "A find for the altar", {0, 284},
                                              {260, 44}, 26);
    title->color = flowscene::LIGHT_TEXT_COLOR;
    title->fontStyle = engine::FontStyle::Bold;
    FadeWithBox(title, popup->foundThingBox);

    engine::Image* glow = flowscene::MakeSprite(*box, "FoundThingGlow", "fx/glow", {0, 80}, {300, 300});
    glow->color = engine::Color::Hex(0xF8DC97, 0.45f);
    FadeWithBox(glow, popup->foundThingBox);

    // The things are drawn at 96 units; the well is 300 across.
    popup->foundThingImage = flowscene::MakeSprite(*box, "FoundThingImage", "", {0, 80}, {240, 240});
    popup->foundThingImage->preserveAspect = true;

    popup->foundThingText = flowscene::MakeText(*box, "FoundThingText", "", {0, -196}, {440, 150}, 34);

    // On a soft plum band as wide as the card: over a bright room the dim alone leaves the light
    // hint too faint. The hint keeps inside it at every text size.
    engine::Image* plate = flowscene::MakeSprite(*canvas, "FoundThingHintPlate", "ui/hint_plate", {0, -336},
                                                 {540, 60});
    plate->color = engine::Color::Hex(0xFFFFFF, 0.8f);
    FadeWithBox(plate, popup->foundThingBox);
    engine::Text* hint = flowscene::MakeText(*canvas, "FoundThingHint", "Tap to put it on the shelf", {0, -336},
                                             {500, 44}, 28);
    hint->color = flowscene::LIGHT_TEXT_COLOR;
    FadeWithBox(hint, popup->foundThingBox);
    return canvas;
}

}  // namespace wenlo
