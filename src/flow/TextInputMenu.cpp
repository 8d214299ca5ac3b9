/*
 * Runs a text prompt through opening, typing and closing, with one countdown, fadeTimer, for both
 * fades. Initialize stores the texts and callbacks, and OnEnable starts the fade-in. When the
 * countdown ends, Update tells the game flow that the opening or the closing is done, and state
 * says which. Either button goes through CloseMenu and then sets state to Success, so the end of
 * the restarted countdown means closed. The callback runs at once, before the fade-out has ended.
 */
#include "flow/TextInputMenu.h"

#include "care/WenloUtil.h"
#include "debug/DebugUI.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "voice/TextTrim.h"

namespace wenlo {

void TextInputMenu::Initialize(const std::string& titleText, const std::string& submitText,
                               TextSubmissionEvent onSubmit, CloseTextInputEvent onCancel, int characterLimit) {
    DebugUI::Assert(!titleText.empty(), "Title passed to Text Input Menu is empty");
    DebugUI::Assert(!submitText.empty(), "Submit Button Text passed to Text Input Menu is empty");
    DebugUI::Assert(static_cast<bool>(onSubmit), "Callback method passed to Text Input menu is null");
    DebugUI::Assert(static_cast<bool>(onCancel), "Callback method passed to Text Input menu is null");
    // A two-line title pushes the underline down; undo the last shift before applying the new one.
    if (title && titleUnderline && title->text.find('\n') != std::string::npos)
        titleUnderline->Transform().anchoredPosition.y += UNDERLINE_SHIFT;
    // Replaced only after the check above, because the old text is what tells whether the
    // underline is shifted now. From one two-line title to another the shifts are +30 and -30, so
    // the underline stays put.
    if (title) title->text = titleText;
    if (inputField) inputField->characterLimit = characterLimit;
    if (submitButtonText) submitButtonText->text = submitText;
    onSubmitCallback = std::move(onSubmit);
    onCancelCallback = std::move(onCancel);
    if (titleUnderline && titleText.find('\n') != std::string::npos)
        titleUnderline->Transform().anchoredPosition.y -= UNDERLINE_SHIFT;
    initialized = true;
}

void TextInputMenu::OnEnable() {
    fadeTimer = FADE_TIME;
    if (textInputMenuGroup) {
        WenloUtil::FadeCanvas(*this, textInputMenuGroup, 0.1f, 1, FADE_TIME, false);
        textInputMenuGroup->interactable = true;
    }
    if (inputField) inputField->SetTextWithoutNotify("");
    focusInput_ = true;
    state = State::Active;
}

void TextInputMenu::Update(float dt) {
    if (focusInput_) {
        focusInput_ = false;
        if (inputField && state == State::Active) {
            inputField->Select();
            inputField->ActivateInputField();
        }
    }
    // Zero or less means no fade is running. With a dt of 0.1 the timer goes 0.33, 0.23, 0.13,
    // 0.03, -0.07, so the flow is called once, in the fourth frame.
    if (fadeTimer <= 0) return;
    fadeTimer -= dt;
    if (fadeTimer > 0) return;
    auto* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (state == State::Active) flow->PostStartTextInputMenu();
    else flow->CloseTextInputMenu();
}

void TextInputMenu::OnSubmitButton() {
    DebugUI::Assert(initialized, "TextInputMenu.OnSubmitButton: Submit button pressed but menu not initialized");
    if (state != State::Active) return;
    std::string submitted = inputField ? TrimBlanks(inputField->GetText()) : std::string();
    // Has to come before the state change: CloseMenu completes a cut-short opening only while
    // state is still Active.
    CloseMenu();
    state = State::Success;
    initialized = false;
    if (onSubmitCallback) onSubmitCallback(submitted);
}

void TextInputMenu::OnCloseButton() {
    DebugUI::Assert(initialized, "TextInputMenu.OnCloseButton: Close button pressed but menu not initialized");
    if (state != State::Active) return;
    CloseMenu();
    state = State::Success;
    initialized = false;
    if (onCancelCallback) onCancelCallback();
}

void TextInputMenu::CloseMenu() {
    auto* flow = GameFlowManager::Instance();
    // Closed during the fade-in: the opening step that Update had yet to make is made here, so the
    // flow gets PostStart before PreClose.
    if (fadeTimer > 0 && state == State::Active) {
        fadeTimer = 0;
        if (flow) flow->PostStartTextInputMenu();
    }
    fadeTimer = FADE_TIME;
    if (textInputMenuGroup) {
        WenloUtil::FadeCanvas(*this, textInputMenuGroup, 1, 0.1f, FADE_TIME, false);
        textInputMenuGroup->interactable = false;
    }
    if (inputField) inputField->DeactivateInputField();
    if (flow) flow->PreCloseTextInputMenu();
}

}  // namespace wenlo
