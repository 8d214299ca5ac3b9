/*
 * Builds the share overlay as one detached tree and hands it to the scene only when it is
 * complete. The canvas and its group come first, then the button with its picture and label, and
 * the controller last, because it is given pointers to parts that must already exist.
 */
#include "sharing/ImageShareControllerScene.h"

#include <memory>

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sharing/ImageShareController.h"

namespace wenlo {

namespace {

// Above the tutorial bubble's layer.
constexpr int SHARE_SORTING_ORDER = 420;
// Canvas units from the canvas centre: the lower right, clear of the bubbles.
constexpr engine::Vec2 BUTTON_POSITION{285, -560};
constexpr engine::Vec2 BUTTON_SIZE{120, 120};

}  // namespace

ImageShareController* AddImageShareController(engine::SceneObject& ui) {
    auto overlay = std::make_unique<engine::SceneObject>("ShareButtonCanvas");
    overlay->Transform().Stretch();
    auto* canvas = overlay->AddComponent<engine::Canvas>();
    canvas->sortingOrder = SHARE_SORTING_ORDER;
    canvas->overrideSorting = true;
    auto* group = overlay->AddComponent<engine::CanvasGroup>();
    // Alpha 0 keeps the overlay invisible even after it is switched on; the button shows only once
    // something raises the group's alpha.
    group->alpha = 0;

    engine::SceneObject* button = overlay->CreateChild("ShareButton");
    button->Transform().anchoredPosition = BUTTON_POSITION;
    button->Transform().SetSize(BUTTON_SIZE);
    auto* image = button->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named("ui/share");
    image->color = engine::Color::Hex(0x5C4E7A);
    button->AddComponent<engine::Button>();
    engine::SceneObject* label = button->CreateChild("Label");
    label->Transform().Stretch();
    auto* text = label->AddComponent<engine::Text>();
    text->text = "Share";
    text->fontSize = 28;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::Hex(0xF6EEDD);

    auto* share = overlay->AddComponent<ImageShareController>();
    share->instagramButton = button;
    share->canvasGroup = group;
    // Switched off before it joins `ui`, so the overlay is never an active part of that tree
    // during setup.
    overlay->SetActive(false);
    ImageShareController::InstallHooks();
    ImageShareController* result = share;
    // From here the tree under `ui` owns the overlay and the controller on it; the returned
    // pointer is borrowed and must not be deleted.
    ui.AddChild(std::move(overlay));
    return result;
}

}  // namespace wenlo
