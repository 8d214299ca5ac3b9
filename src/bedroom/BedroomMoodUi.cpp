#include "bedroom/BedroomMoodUi.h"

#include "bedroom/BedroomMoodBarLook.h"
#include "care/MoodBarController.h"
#include "config/DefinitionManager.h"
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
        image->color = engine::Color::White();
    }
    if (auto* b = button.GetComponent<engine::Button>()) flowscene::SetWarmColors(*b);
    for (size_t i = 0; i < button.ChildCount(); ++i)
        if (button.Child(i)->GetComponent<engine::Text>()) button.Child(i)->SetActive(false);
}

}  // namespace

void DressMoodBar(engine::SceneObject& moodBar) {
    auto* look = moodBar.AddComponent<BedroomMoodBarLook>();
    look->bar = moodBar.GetComponent<MoodBarController>();
    engine::SceneObject* face = moodBar.CreateChild("MoodBarFace");
    face->Transform().anchoredPosition = {0, 170};
    face->Transform().SetSize({64, 64});
    look->face = face->AddComponent<engine::Image>();
    look->face->sprite = engine::Sprite::Named("ui/mood_verygood");
    look->face->raycastTarget = false;
}

void FillMoodDefinition(DefinitionManager& definitions) {
    MoodParameterSet set;
    set.mood.veryGoodMoodColor = engine::Color::Hex(0xF8DC97);
    set.mood.goodMoodColor = engine::Color::Hex(0xC9DDB0);
    set.mood.neutralMoodColor = engine::Color::Hex(0x9CCAC3);
    set.mood.badMoodColor = engine::Color::Hex(0xA593BC);
    set.mood.veryBadMoodColor = engine::Color::Hex(0xE5AAAE);
    set.moodIncrease = set.mood;
    set.moodDecrease = set.mood;
    set.background = engine::Color::Hex(0xF6E9D3);
    set.foreground = engine::Color::Hex(0x3A2D52);
    definitions.moodDefinition.moodParameterSets = {set};

    MoodValue& boost = definitions.moodDefinition.boostAlphaMultiplier;
    boost.veryGoodMoodValue = 1;
    boost.goodMoodValue = 0.8f;
    boost.neutralMoodValue = 0.6f;
    boost.badMoodValue = 0.4f;
    boost.veryBadMoodValue = 0.25f;
}

void StyleBedroomButtons(engine::SceneObject& ui) {
    // Under the menu button, which the game flow draws in the same look.
    if (engine::SceneObject* share = ui.FindDescendant("ShareButton")) {
        MakeRoundButton(*share, "ui/button_share");
        share->Transform().anchorMin = share->Transform().anchorMax = {1, 1};
        share->Transform().anchoredPosition = {-70, -184};
    }
}

void StyleDebugConsole(engine::SceneObject& debugUi) {
    engine::SceneObject* button = debugUi.Find("DebugButton");
    if (!button) return;
    engine::RectTransform& t = button->Transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = {8, 8};
    t.sizeDelta = {112, 34};
    if (auto* image = button->GetComponent<engine::Image>()) image->color = engine::Color::Hex(0x2A2140, 0.18f);
    if (auto* label = button->GetComponentInChildren<engine::Text>(true)) {
        label->fontSize = 14;
        label->color = engine::Color::Hex(0xFFF9EF, 0.55f);
    }
}

}  // namespace wenlo
