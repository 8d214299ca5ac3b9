#include "games/handson/HandsOnCare.h"

#include "care/WenloUtil.h"
#include "config/CustomizationItemDefinition.h"
#include "config/DefinitionManager.h"
#include "state/GameState.h"
#include "state/WenloState.h"

namespace wenlo {

float HandsOnCare::Mood() { return GameState::Instance().state.GetMood(); }

MoodLevel HandsOnCare::CurrentMoodLevel() { return WenloState::CalculateMoodLevel(Mood()); }

float HandsOnCare::BoostMultiplier(MoodLevel level) {
    const DefinitionManager* definitions = DefinitionManager::Instance();
    return definitions ? definitions->moodDefinition.boostAlphaMultiplier.GetValue(level) : 1.0f;
}

void HandsOnCare::DoMoodFeedback(engine::Image* moodFeedback, engine::Image* boostFeedback, float mood) {
    WenloUtil::DoMoodFeedback(moodFeedback, boostFeedback, mood, BoostMultiplier(CurrentMoodLevel()),
                              WenloUtil::MOOD_PULSE_PER_SECOND, WenloUtil::MOOD_FADE_PER_SECOND, false);
}

void HandsOnCare::AddLooks(CustomizationItemType type, engine::SceneObject* wenloObject,
                           const std::vector<Look>& looks) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return;
    auto& catalogue = definitions->customizationItems;
    int order = 0;
    for (const Look& look : looks) {
        CustomizationItemDefinition* item = nullptr;
        for (auto& existing : catalogue)
            if (existing.type == type && existing.itemID == look.id) item = &existing;
        if (!item) {
            item = &catalogue.emplace_back();
            item->itemID = look.id;
            item->type = type;
        }
        item->isDefault = order == 0;
        item->sortOrder = order++;
        item->defaultName = look.name;
        item->defaultDescription = look.description;
        item->image = look.preview;
        CustomizationAction action;
        action.type = CustomizationActionType::Interaction;
        action.target = wenloObject;
        action.customizationID = look.id;
        item->actions.assign(1, action);
    }
}

}  // namespace wenlo
