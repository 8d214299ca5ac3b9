/*
 * Runs a colour state machine that moves from the current colour to a goal and, if asked, on to
 * the base colour. PulseColor only records the colours and times; Update then advances the active
 * phase through Step. Reading and writing pick their target in the same order: a tinted button,
 * then an image, then a line.
 */
#include "debug/ImagePulse.h"

#include "debug/UILineRenderer.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wenlo {

using engine::Color;

namespace {

// A button with another transition does not count, so the colour then goes to the image.
engine::Button* TintedButton(const engine::SceneObject* o) {
    auto* b = o->GetComponent<engine::Button>();
    return b && b->transition == engine::Selectable::Transition::ColorTint ? b : nullptr;
}

}  // namespace

void ImagePulse::Awake() {
    if (auto* image = Owner()->GetComponent<engine::Image>())
        _baseColor = image->color;
    else if (auto* line = Owner()->GetComponent<UILineRenderer>())
        _baseColor = line->color;
}

void ImagePulse::SetColor(Color color) {
    auto* image = Owner()->GetComponent<engine::Image>();
    if (ignoreAlpha && image) color.a = image->color.a;
    if (auto* button = TintedButton(Owner()))
        button->colors.normalColor = color;
    else if (image)
        image->color = color;
    else if (auto* line = Owner()->GetComponent<UILineRenderer>())
        line->color = color;
}

Color ImagePulse::GetCurrentColor() const {
    if (auto* button = TintedButton(Owner())) return button->colors.normalColor;
    if (auto* image = Owner()->GetComponent<engine::Image>()) return image->color;
    if (auto* line = Owner()->GetComponent<UILineRenderer>()) return line->color;
    return Color::White();
}

void ImagePulse::SetBaseColor(Color color) {
    // The pulse is stopped first, or the next Update would paint over the new colour.
    _state = ImagePulseState::Idle;
    _baseColor = color;
    SetColor(color);
}

void ImagePulse::PulseColor(Color goalColor, float timePulse, float timeFade) {
    // Starting from the colour now shown avoids a jump when a pulse interrupts another.
    _pulseStartColor = GetCurrentColor();
    _goalColor = goalColor;
    _timePulse = timePulse;
    _timeFade = timeFade;
    // Zero still counts as a fade, one that lands on the base colour in a single step.
    doFade = timeFade >= 0;
    _state = ImagePulseState::Pulse;
    _timer = 0;
}

bool ImagePulse::Step(Color a, Color b, float time, float dt) {
    // No time at all (or a paused frame of an instant step) lands on b at once.
    if (time <= 0) {
        SetColor(b);
        _timer = 0;
        return true;
    }
    if (_timer > time) {
        _timer = 0;
        return true;
    }
    _timer += dt;
    // Landing exactly on time is not yet the end: with time 0.5 and dt 0.25, the second step shows
    // b and the third reports done.
    if (_timer > time) {
        SetColor(b);
        // Update enters the fade without resetting the timer, so it must be zero here.
        _timer = 0;
        return true;
    }
    SetColor(Color::Lerp(a, b, _timer / time));
    return false;
}

void ImagePulse::Update(float dt) {
    switch (_state) {
        case ImagePulseState::Idle: break;
        case ImagePulseState::Pulse:
            if (Step(_pulseStartColor, _goalColor, _timePulse, dt))
                _state = doFade ? ImagePulseState::Fade : ImagePulseState::Idle;
            break;
        case ImagePulseState::Fade:
            if (Step(_goalColor, _baseColor, _timeFade, dt)) _state = ImagePulseState::Idle;
            break;
    }
}

// The flag is ignored: any call ends the pulse and restores the base colour.
void ImagePulse::OnApplicationPause(bool) {
    _state = ImagePulseState::Idle;
    SetColor(_baseColor);
}

}  // namespace wenlo
