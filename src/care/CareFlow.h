#pragma once
#include <string>

#include "care/GameFlowState.h"

namespace wenlo {

namespace engine {
class SceneObject;
}

struct Tutorial;

// What the care objects ask of the game flow. The flow sits above them and implements this, so
// care never includes the flow; it is found in the scene like the flow itself.
class CareFlow {
public:
    virtual ~CareFlow() = default;

    // The flow of the current scene, or null.
    static CareFlow* Instance();

    virtual GameFlowState FlowState() const = 0;
    virtual RoomState FlowRoomState() const = 0;
    virtual InteractionState FlowInteractionState() const = 0;

    virtual void StartInteraction(engine::SceneObject* interactionObject, const Tutorial& interactionTutorial,
                                  const Tutorial& midInteractionTutorial, const Tutorial& postInteractionTutorial) = 0;
    virtual void StartVoice(const std::string& text) = 0;
    virtual void TryCloseVoice() = 0;
    virtual void TryQueueTutorial(const Tutorial& tutorial) = 0;
    virtual void TryQueueStory(engine::SceneObject* wenloObject, const Tutorial& tutorial) = 0;
    virtual void StartFoundRandomThing(engine::SceneObject* wenloObject) = 0;
};

}  // namespace wenlo
