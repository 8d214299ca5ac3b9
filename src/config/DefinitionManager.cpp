/*
 * Parses the game's definitions in one pass and then finds care objects by the hash of their ID.
 * The pass goes from the Wenlo definition through the care objects, the removal of unusable ones,
 * mini-game creation and the melodies to the interaction definitions, and a failed parse ends it.
 * The texts must be in their slots before the first Initialize, since later calls only return the
 * stored result.
 */
#include "config/DefinitionManager.h"

#include <map>
#include <string>

#include "config/StringHash.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace wenlo {

DefinitionManager* DefinitionManager::Instance() { return engine::FindSceneInstance<DefinitionManager>(); }

bool DefinitionManager::Initialize() {
    // Enables and disables may come and go; the texts are parsed once, or every list would
    // hold its lines twice.
    if (initialized_) return initializeOk_;
    // Set before the pass, so a failed one also counts as done and is not repeated over partly
    // filled lists.
    initialized_ = true;
    initializeOk_ = InitializeAll();
    if (!initializeOk_) engine::LogError("DefinitionManager.Initialize stopped at a configuration fault");
    return initializeOk_;
}

bool DefinitionManager::InitializeAll() {
    if (!wenloDefinition.Initialize()) return false;
    for (auto& definition : wenloObjects) {
        if (!definition.ParseConfigs()) {
            engine::LogError("Care object " + definition.ID + " has a configuration fault");
            return false;
        }
    }
    // Checked before any mini-game is created, so a rejected object leaves nothing behind.
    RejectInvalidCareObjects();
    for (auto& definition : wenloObjects) definition.CreateMiniGame();
    if (!melodyDefinition.Initialize()) return false;
    return interactionDefinitions.Initialize();
}

// The first object with a given hash stays: of the IDs A, B, A, the third goes. An object without
// effects is dropped before its hash is recorded, so a later one with the same ID can still be
// kept.
int DefinitionManager::RejectInvalidCareObjects() {
    std::map<int32_t, std::string> seen;
    int rejected = 0;
    for (auto it = wenloObjects.begin(); it != wenloObjects.end();) {
        std::string reason;
        int32_t hash = StringHash(it->ID);
        if (it->configValues.effects.empty()) {
            reason = "Care object \"" + it->ID + "\" has no effect";
        } else if (auto found = seen.find(hash); found != seen.end()) {
            reason = found->second == it->ID
                         ? "Care object ID \"" + it->ID + "\" appears twice"
                         : "Care object IDs \"" + found->second + "\" and \"" + it->ID + "\" have the same hash";
        }
        if (reason.empty()) {
            seen.emplace(hash, it->ID);
            ++it;
        } else {
            engine::LogError(reason + "; \"" + it->ID + "\" is left out");
            // Erasing yields the next element, so the iterator is advanced by hand only for
            // objects that stay.
            it = wenloObjects.erase(it);
            ++rejected;
        }
    }
    return rejected;
}

// Hashes each ID anew on every call. The result points into the vector, so adding or erasing care
// objects can invalidate it.
WenloObjectDefinition* DefinitionManager::FindWenloObjectDefinition(int32_t definitionID) {
    for (auto& definition : wenloObjects)
        if (StringHash(definition.ID) == definitionID) return &definition;
    return nullptr;
}

const WenloObjectDefinition* DefinitionManager::FindWenloObjectDefinition(int32_t definitionID) const {
    return const_cast<DefinitionManager*>(this)->FindWenloObjectDefinition(definitionID);
}

}  // namespace wenlo
