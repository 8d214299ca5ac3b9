#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Button;
class CanvasGroup;
class Image;
class InputField;
class Text;
}  // namespace engine

// Asks the player for a short text (an intention, something to let go of).
class TextInputMenu : public engine::Component {
public:
    enum class State { Active = 0, Success = 1 };
    using TextSubmissionEvent = std::function<void(const std::string& submittedText)>;
    using CloseTextInputEvent = std::function<void()>;

    // Seconds.
    static constexpr float FADE_TIME = 0.33f;
    // Canvas units the underline moves for a title of two lines.
    static constexpr float UNDERLINE_SHIFT = 30;

    engine::CanvasGroup* textInputMenuGroup = nullptr;
    engine::Text* title = nullptr;
    engine::Image* titleUnderline = nullptr;
    engine::InputField* inputField = nullptr;
    engine::Button* submitButton = nullptr;
    engine::Text* submitButtonText = nullptr;
    State state = State::Active;
    float fadeTimer = 0;
    bool initialized = false;
    TextSubmissionEvent onSubmitCallback;
    CloseTextInputEvent onCancelCallback;

    void Initialize(const std::string& titleText, const std::string& submitText, TextSubmissionEvent onSubmit,
                    CloseTextInputEvent onCancel, int characterLimit);
    void OnCloseButton();
    void OnSubmitButton();
    void CloseMenu();

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    // The field comes to life after the menu, so it is focused on the menu's first frame.
    bool focusInput_ = false;
};

}  // namespace wenlo
