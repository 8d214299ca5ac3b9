/*
 * Reveals a text one character at a time through a sequence and reports the end to the handlers
 * above. StartText, NextStep and ClearText each stop the running sequence before they touch the
 * text, so an old one cannot append letters to it.
 */
#include "voice/TextTyper.h"

#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "voice/TextEffectEndHandler.h"
#include "voice/TextTrim.h"

namespace wenlo {

void TextTyper::StartText(const std::string& txt) {
    StopSequence(typing_);
    typing_ = {};
    textToType = engine::SanitizeUtf8(TrimTrailingBlanks(txt));
    if (text) {
        text->text.clear();
        text->sizedFor = textToType;
    }
    // On an inactive object the text only waits in textToType; OnEnable begins the typing later.
    if (Owner() && Owner()->ActiveInHierarchy() && IsActiveAndEnabled()) BeginTyping();
}

bool TextTyper::NextStep() {
    // False tells the caller that nothing was left to complete, so a tap may move on.
    if (!text || text->text == textToType) return false;
    StopSequence(typing_);
    typing_ = {};
    text->text = textToType;
    return true;
}

void TextTyper::ClearText() {
    StopSequence(typing_);
    typing_ = {};
    textToType.clear();
    if (text) {
        text->text.clear();
        text->sizedFor.clear();
    }
}

void TextTyper::OnEnable() {
    // Typing interrupted by switching the object off starts over, so the text shows once.
    if (textToType.empty()) return;
    if (text) text->text.clear();
    BeginTyping();
}

void TextTyper::BeginTyping() { typing_ = StartSequence(TypeText()); }

engine::Sequence TextTyper::TypeText() {
    if (textToType.empty()) {
        TextEffectEndHandler::SendTyperEnd(Owner());
        co_await engine::NextFrame();
    }
    if (waitFirst) co_await engine::WaitSeconds{letterTime};
    // Whole characters, so a letter of several bytes never shows half-written.
    const std::u32string letters = engine::DecodeUtf8(textToType);
    for (char32_t letter : letters) {
        if (text) engine::AppendUtf8(text->text, letter);
        // The last letter is waited for too: three letters at 0.2 seconds report their end about
        // 0.6 seconds after the first appears.
        co_await engine::WaitSeconds{letterTime};
    }
    TextEffectEndHandler::SendTyperEnd(Owner());
    co_await engine::NextFrame();
}

}  // namespace wenlo
