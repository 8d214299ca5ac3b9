#pragma once
#include <string>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace wenlo::engine {

class Graphic;
class Text;

// A text the player types into. A tap focuses it and asks the platform for the keyboard;
// typed text is appended, Backspace removes the last character, and Return ends the edit
// (or starts a new line in a multi-line field). Tapping elsewhere also ends the edit.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    // Shows the text; the field keeps its own copy.
    Text* textComponent = nullptr;
    // Shown while the text is empty.
    Graphic* placeholder = nullptr;
    LineType lineType = LineType::SingleLine;
    // Characters (code points), not bytes; 0 is no limit.
    int characterLimit = 0;

    Event<const std::string&> onValueChanged;
    // The edit ended: Return, a tap elsewhere, or DeactivateInputField.
    Event<const std::string&> onEndEdit;
    // Return in a field that submits.
    Event<const std::string&> onSubmit;
    Event<> onFocus;

    const std::string& GetText() const { return text_; }
    // Invalid UTF-8 is replaced and the text is cut to the limit.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool IsFocused() const { return focused_; }
    bool MultiLine() const { return lineType != LineType::SingleLine; }
    // Whether the caret shows in this frame (it blinks while focused).
    bool CaretVisible() const;

    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    std::string Limit(const std::string& text) const;
    void Apply(std::string text, bool notify);
    void Refresh();

    std::string text_;
    bool focused_ = false;
    float caretTime_ = 0;
};

}  // namespace wenlo::engine
