/*
 * Connects the altar to analytics and the game flow by filling one callback on AltarState and
 * three hooks in GameFlowHooks. The functions capture nothing and fetch the game state or
 * definition when called, so they hold no pointer that could go stale. Each assignment replaces
 * what the slot held, so a repeated install adds no second report.
 */
#include "altar/AltarRules.h"

#include "altar/AltarGameDefinitionUtil.h"
#include "altar/AltarStateUtil.h"
#include "analytics/WenloAnalytics.h"
#include "config/AltarThingDefinition.h"
#include "config/StringHash.h"
#include "flow/GameFlowHooks.h"
#include "state/GameState.h"

namespace wenlo {

void AltarRules::Install() {
    AltarState::onThingFound = [](const AltarState::AltarThing& thing, const AltarThingDefinition& definition) {
        WenloAnalytics::AltarThingFound(thing.definitionID, ToString(definition.type));
    };
    GameFlowHooks::installed.instantiateThing = [](engine::SceneObject* wenloObject,
                                                   const std::string& specificThingId) {
        return GameState::Instance().state.altarState.InstantiateThing(wenloObject, specificThingId);
    };
    GameFlowHooks::installed.findUniqueThing = [](const std::string& definitionID) {
        return AltarStateUtil::FindUniqueThing(definitionID) != nullptr;
    };
    GameFlowHooks::installed.describeThing = [](const AltarState::AltarThing& thing, MoodText& foundMoodText,
                                              engine::Sprite& image) {
        // An unknown definition ID returns false and leaves both output arguments untouched, so
        // the caller must test the result before using them.
        const AltarThingDefinition* definition =
            AltarGameDefinitionUtil::FindThingDefinition(StringHash(thing.definitionID));
        if (!definition) return false;
        foundMoodText = definition->foundMoodText;
        image = definition->sprite;
        return true;
    };
}

}  // namespace wenlo
