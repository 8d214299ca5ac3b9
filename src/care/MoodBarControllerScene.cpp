#include "care/MoodBarControllerScene.h"

#include <algorithm>

#include "care/MoodBarController.h"
#include "debug/ImagePulse.h"
#include "platform/SceneObject.h"
#include "platform/Texture2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

constexpr int STATE_COUNT = 22;
// Pixels of one step's picture; the bar shows it at one pixel per canvas unit.
constexpr int STEP_WIDTH = 28;
constexpr int STEP_HEIGHT = 120;
constexpr int BORDER = 2;

// Step i: a white outline with its lower part filled; the image's colour tints it.
void PaintStep(engine::Texture2D& texture, int step) {
    int left = step * STEP_WIDTH;
    int fillTop = BORDER + (STEP_HEIGHT - 2 * BORDER) * step / (STATE_COUNT - 1);
    for (int y = 0; y < STEP_HEIGHT; ++y) {
        for (int x = 0; x < STEP_WIDTH; ++x) {
            bool border = x < BORDER || x >= STEP_WIDTH - BORDER || y < BORDER || y >= STEP_HEIGHT - BORDER;
            bool filled = y < fillTop;
            engine::Color c = border ? engine::Color(1, 1, 1, 0.9f)
                              : filled ? engine::Color(1, 1, 1, 1)
                                       : engine::Color(1, 1, 1, 0.15f);
            texture.SetPixel(left + x, y, c);
        }
    }
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildMoodBar() {
    auto bar = std::make_unique<engine::SceneObject>("MoodBar");
    bar->Transform().anchorMin = bar->Transform().anchorMax = {0, 1};
    bar->Transform().anchoredPosition = {40 + STEP_WIDTH / 2.0f, -40 - STEP_HEIGHT / 2.0f};
    bar->Transform().SetSize({STEP_WIDTH, STEP_HEIGHT});

    auto* image = bar->AddComponent<engine::Image>();
    image->color = engine::Color::Hex(0xF4E3C1);
    auto* collider = bar->AddComponent<engine::PolygonCollider2D>();
    auto* controller = bar->AddComponent<MoodBarController>();
    controller->image = image;
    controller->polygonCollider = collider;
    controller->pulse = bar->AddComponent<ImagePulse>();

    controller->pictures = std::make_shared<engine::Texture2D>(STEP_WIDTH * STATE_COUNT, STEP_HEIGHT, "MoodBarSteps");
    for (int step = 0; step < STATE_COUNT; ++step) PaintStep(*controller->pictures, step);
    controller->pictures->Apply();

    float halfWidth = STEP_WIDTH / 2.0f, halfHeight = STEP_HEIGHT / 2.0f;
    for (int step = 0; step < STATE_COUNT; ++step) {
        MoodBarState state;
        state.sprite.name = "MoodBarStep" + std::to_string(step);
        state.sprite.texture = controller->pictures.get();
        state.sprite.rect = {static_cast<float>(step * STEP_WIDTH), 0, STEP_WIDTH, STEP_HEIGHT};
        state.sprite.pixelsPerUnit = 1;
        // The tap area grows with the fill, never smaller than a finger.
        float top = -halfHeight + std::max(44.0f, STEP_HEIGHT * static_cast<float>(step) / (STATE_COUNT - 1));
        state.collider = {{-halfWidth, -halfHeight}, {halfWidth, -halfHeight}, {halfWidth, top}, {-halfWidth, top}};
        controller->states.push_back(std::move(state));
    }
    image->sprite = controller->states.back().sprite;
    return bar;
}

}  // namespace wenlo
