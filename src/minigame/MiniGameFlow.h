#pragma once
#include "care/CareFlow.h"
#include "platform/Event.h"

namespace wenlo {

// What the mini-game hosts ask of the game flow beyond what the care objects do. The flow sits
// above them and implements this, so the hosts never include the flow.
class MiniGameFlow : public CareFlow {
public:
    // The flow of the current scene, or null.
    static MiniGameFlow* Instance();

    virtual void OnInteractionFadeIn() = 0;
    virtual void OnInteractionFadeOut() = 0;
    virtual void ClearCurrentInteraction() = 0;
    virtual void ForceStartInteractionTuturial(const Tutorial& interactionTutorial) = 0;
    // Raised when the player asks to close the running interaction.
    virtual engine::Event<>& CloseInteractionEvent() = 0;
    // Raised by "How does this work?" in the interaction menu; null when there is no menu.
    virtual engine::Event<>* InteractionTutorialEvent() = 0;
    // Forgets what the last mini-game put into the interaction menu (its listeners and looks).
    virtual void ClearInteractionMenu() = 0;
};

}  // namespace wenlo
