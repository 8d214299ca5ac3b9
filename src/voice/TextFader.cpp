/*
 * Replaces a text by fading its colour out, swapping the string and fading the new colour in.
 * StartText only records the text, colours and start time; Update then takes the state from
 * FadeOut through FadeIn to Done and tells the handlers above. Both halves last fadeTime.
 */
#include "voice/TextFader.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "voice/TextEffectEndHandler.h"
#include "voice/TextTrim.h"

namespace wenlo {

void TextFader::OnEnable() {
    if (!text) return;
    fadedIn = text->color;
    fadedOut = fadedIn;
    fadedOut.a = 0;
}

void TextFader::StartText(const std::string& txt, engine::Color color) {
    textToFadeIn = TrimTrailingBlanks(txt);
    state = FadeState::FadeOut;
    fadedIn = color;
    // With a colour alpha of 0.8 and lowestAlpha 0.5 the fade turns at alpha 0.4; with lowestAlpha
    // 0 the earlier fadedOut stays in use.
    if (lowestAlpha > 0) fadedOut = color.WithAlpha(color.a * lowestAlpha);
    fadeOutStartTime = engine::Time::GameTime();
}

bool TextFader::NextStep() {
    if (state == FadeState::Done) return false;
    if (fadeTime <= SHORT_FADE_TIME) return true;
    if (text) {
        text->text = textToFadeIn;
        text->color = fadedIn;
    }
    SetArrowColor(arrowOut, fadedOut);
    if (arrowIn) arrowIn->Transform().anchoredPosition = arrowInPosition;
    SetArrowColor(arrowIn, fadedIn);
    return true;
}

void TextFader::ClearText() {
    textToFadeIn.clear();
    if (text) text->text.clear();
}

void TextFader::Update(float) {
    double now = engine::Time::GameTime();
    if (state == FadeState::FadeOut) {
        float f = FractionSince(fadeOutStartTime);
        engine::Color c = engine::Color::Lerp(fadedIn, fadedOut, f);
        if (text) text->color = c;
        SetArrowColor(arrowOut, c);
        if (f >= 1) {
            if (text) text->text = textToFadeIn;
            fadeInStartTime = now;
            state = FadeState::FadeIn;
        }
    } else if (state == FadeState::FadeIn) {
        float f = FractionSince(fadeInStartTime);
        engine::Color c = engine::Color::Lerp(fadedOut, fadedIn, f);
        if (text) text->color = c;
        // Placed only in this half, because arrowIn may be the same object as arrowOut and would
        // jump while still fading out.
        if (arrowIn) arrowIn->Transform().anchoredPosition = arrowInPosition;
        SetArrowColor(arrowIn, c);
        if (f >= 1) {
            // Done is set before the notice: a handler may call StartText at once, and its FadeOut
            // must not be overwritten.
            state = FadeState::Done;
            TextEffectEndHandler::SendFaderEnd(Owner());
        }
    }
}

float TextFader::FractionSince(double startTime) const {
    // Without a duration each half completes in a single Update, and the division is avoided.
    if (fadeTime <= 0) return 1;
    return engine::Clamp01(static_cast<float>((engine::Time::GameTime() - startTime) / fadeTime));
}

void TextFader::SetArrowColor(engine::SceneObject* arrow, engine::Color color) {
    if (!arrow) return;
    if (auto* image = arrow->GetComponent<engine::Image>()) image->color = color;
}

}  // namespace wenlo
