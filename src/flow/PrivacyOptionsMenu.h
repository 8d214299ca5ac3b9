#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

// The privacy page of the main menu: the dialog's links and status line, and a short
// explanation of what the game does with heart-rate data, shown or hidden by its button.
class PrivacyOptionsMenu : public engine::Component {
public:
    enum class State { Active = 0, Closing = 1 };

    static constexpr const char* HEART_INFO_SHOWN = "Heart Rate Info";
    static constexpr const char* HEART_INFO_HIDDEN = "Heart Rate Info...";

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* policyButton = nullptr;
    engine::Button* termsButton = nullptr;
    engine::Button* optOutButton = nullptr;
    engine::Button* heartButton = nullptr;
    engine::Button* heartUnderline = nullptr;
    engine::Button* heartInfo = nullptr;
    engine::Text* optOutButtonLabel = nullptr;
    engine::Text* optOutText = nullptr;
    engine::Text* heartButtonLabel = nullptr;
    State state = State::Active;
    float fadeTimer = 0;

    // The close button; ignored unless open.
    void Close();
    void SetHeartInfoEnabled(bool enabled);
    void OnHeartInfoToggle();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    bool heartInfoShown_ = false;
};

}  // namespace wenlo
