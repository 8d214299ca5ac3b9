#pragma once
#include <string>

#include "platform/Component.h"

namespace wenlo {

namespace engine {
class Text;
}

// Reveals a text letter by letter, then tells the handlers above it.
class TextTyper : public engine::Component {
public:
    engine::Text* text = nullptr;
    // Seconds per letter.
    float letterTime = 0.2f;
    // Wait one letter time before the first letter.
    bool waitFirst = false;
    std::string textToType;

    // Stops any typing in progress and types this text (without trailing blanks) from the start.
    void StartText(const std::string& txt);
    // Shows the whole text at once; false when it was already shown whole.
    bool NextStep();
    void ClearText();
    bool IsTyping() const { return IsSequenceRunning(typing_); }

protected:
    void OnEnable() override;

private:
    engine::Sequence TypeText();
    void BeginTyping();

    engine::SequenceHandle typing_;
};

}  // namespace wenlo
