#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// Fades a text out, swaps it and fades the new one in, then tells the handlers above it.
// Optional arrows fade out with the old text and in with the new one.
class TextFader : public engine::Component {
public:
    enum class FadeState { FadeOut = 0, FadeIn = 1, Done = 2 };

    engine::Text* text = nullptr;
    engine::SceneObject* arrowOut = nullptr;
    engine::SceneObject* arrowIn = nullptr;
    engine::Vec2 arrowInPosition;
    // Seconds of each half.
    float fadeTime = 0.2f;
    std::string textToFadeIn;
    FadeState state = FadeState::Done;
    // Game time in seconds.
    double fadeOutStartTime = 0;
    double fadeInStartTime = 0;
    engine::Color fadedOut = engine::Color::Clear();
    // Above 0, the text never fades below this share of its colour's alpha: it appears and
    // pulses without ever passing through invisible.
    float lowestAlpha = 0;
    engine::Color fadedIn = engine::Color::White();

    void StartText(const std::string& txt, engine::Color color);
    // Shows the end look at once for a long fade; false when nothing is fading.
    bool NextStep();
    void ClearText();

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    // Short fades are never cut: they end soon enough by themselves.
    static constexpr float SHORT_FADE_TIME = 0.5f;

    float FractionSince(double startTime) const;
    void SetArrowColor(engine::SceneObject* arrow, engine::Color color);
};

}  // namespace wenlo
