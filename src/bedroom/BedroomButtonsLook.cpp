/*
 * Restyles controls that already exist in the bedroom's interface, finding them by object name.
 * The share button becomes a round picture in the upper right corner, and the debug button shrinks
 * to a faint label in the lower left. Each part is skipped when its object or component is absent,
 * so an interface without these buttons passes through unchanged.
 */
#include "bedroom/BedroomButtonsLook.h"

#include "flow/FlowSceneParts.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

constexpr engine::Vec2 ROUND_BUTTON_SIZE{100, 100};

// A round picture button; its text label gives way to the picture.
void MakeRoundButton(engine::SceneObject& button, const char* sprite) {
    button.Transform().SetSize(ROUND_BUTTON_SIZE);
    if (auto* image = button.GetComponent<engine::Image>()) {
        image->sprite = engine::Sprite::Named(sprite);
        // A white tint shows the picture in its own colours.
        image->color = engine::Color::White();
    }
    if (auto* b = button.GetComponent<engine::Button>()) flowscene::SetWarmColors(*b);
    // Only labels directly below the button are hidden, and they are switched off rather than
    // removed, so other code can still find them.
    for (size_t i = 0; i < button.ChildCount(); ++i)
        if (button.Child(i)->GetComponent<engine::Text>()) button.Child(i)->SetActive(false);
}

}  // namespace

void StyleBedroomButtons(engine::SceneObject& ui) {
    // Under the menu button, which the game flow draws in the same look.
    if (engine::SceneObject* share = ui.FindDescendant("ShareButton")) {
        MakeRoundButton(*share, "ui/button_share");
        // Both anchors sit on the parent's upper right corner, so the negative offsets lead left
        // and down from there and hold at any screen size.
        share->Transform().anchorMin = share->Transform().anchorMax = {1, 1};
        share->Transform().anchoredPosition = {-70, -184};
    }
}

void StyleDebugConsole(engine::SceneObject& debugUi) {
    engine::SceneObject* button = debugUi.Find("DebugButton");
    if (!button) return;
    engine::RectTransform& t = button->Transform();
    // Anchors and pivot share the lower left corner, which makes the position below a plain margin
    // of 8 units from both edges.
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = {8, 8};
    t.sizeDelta = {112, 34};
    // The low opacity lets the room show through the button; the label stays more opaque at 0.55
    // so it can still be read.
    if (auto* image = button->GetComponent<engine::Image>()) image->color = engine::Color::Hex(0x2A2140, 0.18f);
    if (auto* label = button->GetComponentInChildren<engine::Text>(true)) {
        label->fontSize = 14;
        label->color = engine::Color::Hex(0xFFF9EF, 0.55f);
    }
}

}  // namespace wenlo
