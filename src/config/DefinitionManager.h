#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "config/CompanionDefinition.h"
#include "config/InteractionDefinitions.h"
#include "config/MelodyDefinition.h"
#include "config/MoodDefinition.h"
#include "config/WenloDefinition.h"
#include "config/WenloObjectDefinition.h"
#include "config/CustomizationItemDefinition.h"
#include "platform/Component.h"
#include "config/ProgressionDefinition.h"

namespace wenlo {

// Holds every definition, parsed once when the game starts and read-only afterwards.
class DefinitionManager : public engine::Component {
public:
    // The top of the mood scale everywhere.
    static constexpr float MAX_MOOD = 100;

    CompanionDefinition companionDefinition;
    MoodDefinition moodDefinition;
    WenloDefinition wenloDefinition;
    std::vector<WenloObjectDefinition> wenloObjects;
    MelodyDefinition melodyDefinition;
    InteractionDefinitions interactionDefinitions;
    // Scene data: filled by the bedroom's builder.
    ProgressionDefinition progressionDefinition;
    // The customization catalogue, scene data.
    std::vector<CustomizationItemDefinition> customizationItems;

    // The instance in the current scene, or null.
    static DefinitionManager* Instance();

    // Parses every text, once per instance: later calls do nothing and return the first
    // answer. False when a shipped text held a fault; parsing stopped there.
    bool Initialize();
    bool IsInitialized() const { return initialized_; }

    // By the 32-bit hash of the ID (StringHash); null when there is none.
    WenloObjectDefinition* FindWenloObjectDefinition(int32_t definitionID);
    const WenloObjectDefinition* FindWenloObjectDefinition(int32_t definitionID) const;

    // Care objects that the game cannot use: no effect, or an ID whose hash another ID already
    // has. Each is named in an error line and removed. Returns how many went.
    int RejectInvalidCareObjects();

private:
    bool InitializeAll();

    bool initialized_ = false;
    bool initializeOk_ = false;
};

}  // namespace wenlo
