#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine

// The main menu over the room: fades in when opened, out when closed.
class MainMenu : public engine::Component {
public:
    enum class State { Active = 0, Success = 1 };

    engine::CanvasGroup* menuBackground = nullptr;
    engine::CanvasGroup* mainMenuGroup = nullptr;
    engine::SceneObject* exitButton = nullptr;
    State state = State::Active;
    float fadeTimer = 0;
    // Seconds; the flow manager fades the menu button with it too.
    float FADE_TIME = 0.33f;

    // The close button.
    void CloseMainMenu();
    void FadeMainMenu();

protected:
    void OnEnable() override;
    void Update(float dt) override;
};

}  // namespace wenlo
