#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

class WenloMiniGame;

// The smallest real mini-game: a tap anywhere on it finishes the round. It drives the host
// like every mini-game does, which makes it the care flow's test bench and a stand-in for
// care objects whose own game is not in the room yet.
class TestMiniGame : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class State { Initialize, Active, Success, Cancel, Wait };

    // Scene data.
    WenloMiniGame* host = nullptr;
    // The round asks to be played again after its line.
    bool restartAfterFinish = false;
    // Share of the care effect a finished round gives.
    float factor = 1;

    State state = State::Initialize;

    // The player's tap: finishes the round once it is playing and not paused.
    void Tap();
    // The interaction's close button: the player leaves without finishing.
    void OnCloseButton();

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    engine::Subscription closeSubscription_;
};

}  // namespace wenlo
