/*
 * Prepares the mood display in two independent steps: one adds a face and its updating component
 * to an existing bar, the other writes the mood colours and boost strengths into the definitions.
 */
#include "bedroom/BedroomMoodUi.h"

#include "bedroom/BedroomMoodBarLook.h"
#include "care/MoodBarController.h"
#include "config/DefinitionManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

void DressMoodBar(engine::SceneObject& moodBar) {
    auto* look = moodBar.AddComponent<BedroomMoodBarLook>();
    look->bar = moodBar.GetComponent<MoodBarController>();
    engine::SceneObject* face = moodBar.CreateChild("MoodBarFace");
    face->Transform().anchoredPosition = {0, 170};
    face->Transform().SetSize({64, 64});
    look->face = face->AddComponent<engine::Image>();
    // Only a starting picture: the look replaces it once the bar shows another level.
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
    // These are copies, so the base colours must be complete before this point; a later change to
    // them would not reach the increase and decrease sets.
    set.moodIncrease = set.mood;
    set.moodDecrease = set.mood;
    set.background = engine::Color::Hex(0xF6E9D3);
    set.foreground = engine::Color::Hex(0x3A2D52);
    // Assigning the list replaces any sets already there, leaving exactly one.
    definitions.moodDefinition.moodParameterSets = {set};

    // Held by reference so the values land in the definition itself; they fall steadily from full
    // strength to a quarter as the mood drops.
    MoodValue& boost = definitions.moodDefinition.boostAlphaMultiplier;
    boost.veryGoodMoodValue = 1;
    boost.goodMoodValue = 0.8f;
    boost.neutralMoodValue = 0.6f;
    boost.badMoodValue = 0.4f;
    boost.veryBadMoodValue = 0.25f;
}

}  // namespace wenlo
