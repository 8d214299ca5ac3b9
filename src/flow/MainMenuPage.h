#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
}

class GameFlowManager;

// A page of the main menu (skin, room, sound and music): fades in, tells the flow once it is
// open, and fades out through the flow's pre-close and close steps, always in that order.
class MainMenuPage : public engine::Component {
public:
    enum class State { Active = 0, Success = 1 };

    // Seconds.
    static constexpr float FADE_TIME = 0.33f;

    engine::CanvasGroup* panelGroup = nullptr;
    State state = State::Active;
    float fadeTimer = 0;

    // Ignored unless open; finishes the opening first when it is still fading in.
    void OnCloseButton();

protected:
    void OnEnable() override;
    void Update(float dt) override;

    virtual void PostStartPage(GameFlowManager& flow) = 0;
    virtual void PreClosePage(GameFlowManager& flow) = 0;
    virtual void ClosePage(GameFlowManager& flow) = 0;
};

}  // namespace wenlo
