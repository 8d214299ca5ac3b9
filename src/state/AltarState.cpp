/*
 * Picks things for the altar and records them. InstantiateThing chooses a definition, by ID or at
 * random, places a thing made from it, and then informs the progression, the onThingFound listener
 * and the save request, in that order. When no definition is picked, nothing is recorded and no
 * save is requested. The pick methods return pointers into the definition list itself, so that
 * list must not change while they are in use.
 */
#include "state/AltarState.h"

#include "config/AltarGameDefinition.h"
#include "config/DefinitionManager.h"
#include "debug/DebugUI.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "state/GameState.h"
#include "state/GameStateManager.h"

namespace wenlo {

namespace {

// Bounds the draws, so a catalogue without random things cannot loop forever. If half the things
// qualify, ten misses in a row happen about once in 1024 calls.
constexpr int RANDOM_PICK_ATTEMPTS = 10;

engine::Random* Rng() { return engine::Services::Current().random; }

}  // namespace

AltarState::AltarThing* AltarState::InstantiateThing(engine::SceneObject* wenloObject,
                                                     const std::string& specificThingId) {
    DefinitionManager* definitions = DefinitionManager::Instance();
    const AltarThingDefinition* thingDef = nullptr;
    if (definitions) {
        const AltarGameDefinition& gameDef = definitions->interactionDefinitions.altarGameDefinition;
        thingDef = specificThingId.empty() ? PickRandomThing(gameDef) : PickSpecificThing(gameDef, specificThingId);
    }
    // Also reached for an unknown specific ID and without a DefinitionManager. Past this check
    // `definitions` cannot be null, since a definition only comes from there.
    if (!thingDef) {
        DebugUI::LogWarning(
            "AltarState tried finding a random thing, and only found ones that can't be randomly collected. Is the "
            "config alright? Not awarding a thing for now.");
        return nullptr;
    }
    AltarThing thing;
    thing.isFlipped = thingDef->flip;
    thing.definitionID = thingDef->thingDefinitionID;
    // Stored first, so the calls below receive the lasting record. The reference holds only while
    // altarThings does not grow, so they must not record another thing.
    AltarThing& placed = PlaceThingOnAltar(definitions->interactionDefinitions.altarGameDefinition, std::move(thing));
    GameState::Instance().progressionState.OnFindAltarThing(wenloObject, placed);
    if (onThingFound) onThingFound(placed, *thingDef);
    GameStateManager::RequestSave();
    return &placed;
}

const AltarThingDefinition* AltarState::PickRandomThing(const AltarGameDefinition& gameDef) {
    const int count = static_cast<int>(gameDef.thingDefinitions.size());
    engine::Random* random = Rng();
    if (count == 0 || !random) return nullptr;
    for (int attempt = 0; attempt < RANDOM_PICK_ATTEMPTS; ++attempt) {
        const AltarThingDefinition& candidate = gameDef.thingDefinitions[static_cast<size_t>(random->Range(0, count))];
        if (candidate.canBeFoundRandomly) return &candidate;
    }
    return nullptr;
}

const AltarThingDefinition* AltarState::PickSpecificThing(const AltarGameDefinition& gameDef,
                                                          const std::string& specificThingId) {
    for (const auto& thingDef : gameDef.thingDefinitions)
        if (thingDef.thingDefinitionID == specificThingId) return &thingDef;
    return nullptr;
}

AltarState::AltarThing& AltarState::PlaceThingOnAltar(const AltarGameDefinition& gameDef, AltarThing thing) {
    engine::Random* random = Rng();
    thing.onAltar = true;
    thing.x = random ? random->Range(-gameDef.maxX, gameDef.maxX) : 0.0f;
    // The upper third of the height: a maxY of 300 gives 201 to 300. Without a random service the
    // thing lands at x 0 and full height.
    thing.y = random ? random->Range(0.67f * gameDef.maxY, gameDef.maxY) : gameDef.maxY;
    // Not yet ordered: the shelf game sorts it in when it next shows the thing.
    thing.siblingIndex = -1;
    return altarThings.emplace_back(std::move(thing));
}

}  // namespace wenlo
