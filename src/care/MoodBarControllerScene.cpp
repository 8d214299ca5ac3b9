#include "care/MoodBarControllerScene.h"

#include <algorithm>
#include <string>

#include "care/MoodBarController.h"
#include "debug/Collider2DRaycastFilter.h"
#include "debug/ImagePulse.h"
#include "platform/SceneObject.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

constexpr int STATE_COUNT = 22;
// Canvas units of the bar's pictures.
constexpr float BAR_WIDTH = 80;
constexpr float BAR_HEIGHT = 320;
// The tube's inside, measured up from the bar's lower edge.
constexpr float FILL_BOTTOM = 26;
constexpr float FILL_TOP = 294;
// The fill's resting tint; each level's colour pulses over it.
constexpr engine::Color FILL_COLOR = engine::Color::Hex(0xB3C79D);
// Top left of the screen, clear of the menu button.
constexpr engine::Vec2 BAR_POSITION{62, -214};

engine::SceneObject* AddLayer(engine::SceneObject& bar, const char* name, const char* sprite) {
    engine::SceneObject* layer = bar.CreateChild(name);
    layer->Transform().Stretch();
    auto* image = layer->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    image->raycastTarget = false;
    return layer;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildMoodBar() {
    auto bar = std::make_unique<engine::SceneObject>("MoodBar");
    bar->Transform().anchorMin = bar->Transform().anchorMax = {0, 1};
    bar->Transform().anchoredPosition = BAR_POSITION;
    bar->Transform().SetSize({BAR_WIDTH, BAR_HEIGHT});

    // The glass tube takes the taps, within the tap area of the current step.
    auto* frame = bar->AddComponent<engine::Image>();
    frame->sprite = engine::Sprite::Named("ui/moodbar_frame");
    auto* collider = bar->AddComponent<engine::PolygonCollider2D>();
    bar->AddComponent<Collider2DRaycastFilter>();

    // Each step shows the lower part of the fill picture, so the fill sits on the bar's floor.
    engine::SceneObject* fill = bar->CreateChild("MoodBarFill");
    fill->Transform().anchorMin = fill->Transform().anchorMax = {0.5f, 0};
    fill->Transform().pivot = {0.5f, 0};
    fill->Transform().SetSize({BAR_WIDTH, FILL_TOP});
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->color = FILL_COLOR;
    fillImage->raycastTarget = false;
    AddLayer(*bar, "MoodBarGloss", "ui/moodbar_gloss");

    auto* controller = bar->AddComponent<MoodBarController>();
    controller->image = fillImage;
    controller->polygonCollider = collider;
    controller->pulse = fill->AddComponent<ImagePulse>();

    float halfWidth = BAR_WIDTH / 2 - 6, bottom = -BAR_HEIGHT / 2 + 6;
    for (int step = 0; step < STATE_COUNT; ++step) {
        float height = FILL_BOTTOM + (FILL_TOP - FILL_BOTTOM) * static_cast<float>(step) / (STATE_COUNT - 1);
        MoodBarState state;
        state.sprite = engine::Sprite::Named("ui/moodbar_fill", {0, 0, BAR_WIDTH, height});
        state.sprite.name = "MoodBarStep" + std::to_string(step);
        // The tap area grows with the fill, never smaller than a finger.
        float top = bottom + std::max(88.0f, height);
        state.collider = {{-halfWidth, bottom}, {halfWidth, bottom}, {halfWidth, top}, {-halfWidth, top}};
        controller->states.push_back(std::move(state));
    }
    fillImage->sprite = controller->states.back().sprite;
    return bar;
}

}  // namespace wenlo
