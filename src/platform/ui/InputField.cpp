/*
 * Holds the typed text and ties editing to selection: being selected starts an edit, and losing
 * the selection or being disabled ends it. New text, typed or set by code, passes through Limit
 * and then Apply, which stores it, updates the visuals and raises the event. Update reads the keys
 * only while the field is focused.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextInputHost.h"
#include "platform/ui/Utf8.h"

namespace wenlo::engine {

namespace {

// Control characters other than the line break never enter a text.
std::string Printable(const std::u32string& chars, bool allowNewline) {
    std::string out;
    for (char32_t c : chars) {
        if (c == U'\n' && allowNewline) {
            out += '\n';
            continue;
        }
        // A line break in a single-line field is dropped here too.
        if (c < 0x20 || c == 0x7F) continue;
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace

std::string InputField::Limit(const std::string& text) const {
    bool invalid = false;
    std::u32string chars = DecodeUtf8(text, &invalid);
    if (invalid) LogWarning("Typed text was not valid UTF-8; the bad bytes were replaced");
    std::string clean = Printable(chars, lineType != LineType::SingleLine);
    // Cut after the filtering, so removed characters do not count towards the limit.
    if (characterLimit > 0) clean = TruncateCodePoints(clean, static_cast<size_t>(characterLimit));
    return clean;
}

void InputField::SetText(const std::string& text) { Apply(Limit(text), true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Apply(Limit(text), false); }

void InputField::Apply(std::string text, bool notify) {
    bool changed = text != text_;
    text_ = std::move(text);
    Refresh();
    // Raised last, so a handler already finds the new text in the field and on screen.
    if (changed && notify) onValueChanged.Raise(text_);
}

void InputField::Refresh() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

// Shown for the first 0.53 of every 1.06 seconds; setting caretTime_ to 0 therefore shows it at
// once.
bool InputField::CaretVisible() const { return focused_ && std::fmod(caretTime_, 1.06f) < 0.53f; }

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!hasSelection_) Select();
    // Checked after Select, so if that already focused the field through OnSelect, the keyboard is
    // not requested twice and onFocus is not raised twice.
    if (focused_) return;
    focused_ = true;
    caretTime_ = 0;
    if (auto* host = TextInputHost::Current()) host->StartTextInput(Transform().WorldBounds(), MultiLine());
    onFocus.Raise();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that ends the edit again returns early and onEndEdit
    // is raised once per edit.
    focused_ = false;
    if (auto* host = TextInputHost::Current()) host->StopTextInput();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update(float dt) {
    if (!focused_) return;
    caretTime_ += dt;
    Scene* scene = Owner()->GetScene();
    if (!scene) return;
    const Input& input = scene->Input();
    // All of the frame's keys edit one copy, so onValueChanged is raised at most once here.
    // Backspace goes first: "ab" with Backspace and "c" in one frame becomes "ac".
    std::string next = text_;
    if (input.GetKeyDown(Key::Backspace)) PopBackCodePoint(next);
    if (!input.TypedText().empty()) next += input.TypedText();
    if (input.GetKeyDown(Key::Return) && lineType == LineType::MultiLineNewline) next += '\n';
    if (next != text_) {
        // The limit cuts what was typed, never what was there.
        Apply(Limit(next), true);
        caretTime_ = 0;
    }
    // Runs after the typed text is applied, so characters from the same frame are submitted too;
    // onSubmit comes before onEndEdit.
    if (input.GetKeyDown(Key::Return) && lineType != LineType::MultiLineNewline) {
        onSubmit.Raise(text_);
        DeactivateInputField();
    }
}

}  // namespace wenlo::engine
