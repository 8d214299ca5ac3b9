#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

// The first-start privacy dialog over everything: the policy, terms and data links, the status
// line and the accept button. While it is open the game flow waits. Accepting is remembered in
// the settings store, outside the save file, so deleting a save never brings it back.
class PrivacyDialog : public engine::Component {
public:
    enum class State { Active = 0, Closing = 1 };

    static constexpr const char* ACCEPTED_PREF_KEY = "PrivacyDialogAcceptedFlag";

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Button* policyButton = nullptr;
    engine::Button* termsButton = nullptr;
    engine::Button* optOutButton = nullptr;
    engine::Button* acceptButton = nullptr;
    engine::Text* optOutButtonLabel = nullptr;
    engine::Text* optOutText = nullptr;
    State state = State::Active;
    float fadeTimer = 0;

    // Whether the player accepted on an earlier start (or this one).
    static bool Accepted();
    // Switches the dialog on unless the player accepted before; with consent given, the
    // analytics service may record from now on.
    void Open();
    bool IsOpen() const;
    void Accept();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;
};

}  // namespace wenlo
