#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "voice/TextEffectEndHandler.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

class TextFader;

// The voice bubble: one line over the dimmed room until the player taps it away, with a
// pulsing hint below it.
class VoiceController : public engine::Component, public TextEffectEndHandler {
public:
    enum class State { Active = 0, Success = 1, Wait = 2 };

    // Seconds.
    static constexpr float FADE_IN_TIME = 0.67f;
    static constexpr float FADE_TIME = 0.33f;
    static constexpr float TIME_MIN = 0.3f;

    engine::CanvasGroup* menuBackground = nullptr;
    engine::CanvasGroup* voiceGroup = nullptr;
    engine::Text* voiceText = nullptr;
    engine::Color textColor = engine::Color::White();
    // The colour of "Tap to continue".
    engine::Color hintColor = engine::Color::White();
    engine::SceneObject* endText = nullptr;
    TextFader* endFader = nullptr;
    std::string endTextText;
    // The bubble's tail and what it points at (the companion, given by the room). In the room
    // the tail follows it along the bubble's lower edge, so it still points at the companion
    // when the room has slid, and never leaves the body; over a mini-game it points down.
    engine::SceneObject* tail = nullptr;
    engine::SceneObject* speaker = nullptr;
    // Units from the tail's centre to its tip, and the least room kept to the body's ends.
    float tailTipOffset = 0;
    float tailMargin = 100;

    State state = State::Wait;
    // Seconds shown.
    float timer = 0;
    float endTextTimer = 0;
    float fadeTimer = 0;

    void SetVoice(const std::string& text);
    // The bubble's tap.
    void TryCloseVoice();
    void OnTextFaderEnd(engine::SceneObject* fader) override;

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    void StartActive();
    void StartSuccess();
    void StartHint();
    void PointTail();
};

}  // namespace wenlo
