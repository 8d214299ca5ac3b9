/*
 * Moves and fades one cloud by two separate states: one says whether it is visible, fading or
 * cleared, the other whether it floats, is dragged or drifts back. Update first advances the hold
 * or the fade, then the movement, so a fading cloud keeps moving until it is cleared. The moon
 * game supplies the bounds, the pause and the choice of drag cloud; touches arrive through
 * ReceiveTouch, which sets the position and velocity that SwipeStep carries on.
 */
#include "readings/moon/CloudController.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Image.h"
#include "readings/moon/MoonEasing.h"
#include "readings/moon/MoonGame.h"

namespace wenlo {

using mooneasing::Lerp;
using mooneasing::SmoothStep;

namespace {

// Without a random source each draw gives the middle value: opacity 0.6, scale 1.2, not mirrored.
float Uniform() {
    engine::Random* random = engine::Services::Current().random;
    return random ? random->Value() : 0.5f;
}

}  // namespace

const char* CloudController::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::Visible: return "Visible";
        case State::Fading: return "Fading";
        case State::Cleared: return "Cleared";
    }
    // Reached by a value that is none of the enumerators, such as a number cast to the type.
    return "Initialize";
}

const char* CloudController::ToString(MovementState state) {
    switch (state) {
        case MovementState::Float: return "Float";
        case MovementState::Drag: return "Drag";
        case MovementState::DriftBack: return "DriftBack";
        case MovementState::Cleared: return "Cleared";
    }
    return "Float";
}

// Holds and fades stay idle until Initialize makes the cloud visible.
void CloudController::OnEnable() { state = State::Initialize; }

void CloudController::Initialize(int i, int cloudCount, const engine::Sprite& sprite, engine::Vec2 size) {
    const engine::Vec2 moveBounds = moonGame ? moonGame->GetCloudMoveBounds() : engine::Vec2{};
    float u = Uniform();
    // The same draw as the opacity below, so a lone cloud that sits higher is also denser.
    const float v = u;
    fadeTimer = 0;
    // Kept because the fade starts from this opacity, not from 1.
    alphaMax = Lerp(0.4f, 0.8f, u);
    if (image) {
        image->color = engine::Color(1, 1, 1, alphaMax);
        image->sprite = sprite;
        image->raycastTarget = true;
        Owner()->Transform().SetSize(size);
    }
    // Evenly spaced rows from bottom to top; a lone cloud sits at a random height.
    const float row = cloudCount < 2 ? v : static_cast<float>(i) / static_cast<float>(cloudCount - 1);
    // With five clouds, cloud 0 sits at the lower bound, cloud 2 at height 0 and cloud 4 at the
    // upper bound.
    const float y = Lerp(-moveBounds.y, moveBounds.y, row);
    swipePos = {0, y};
    swipeVel = {0, 0};
    heldTimer = 0;
    driftBackTimer = 0;
    u = Uniform();
    floatTime = Lerp(80, 100, u);
    floatPosX = 0;
    // Starts somewhere within its own period, so the clouds don't cross the sky in step.
    floatTimer = u * floatTime;
    u = Uniform();
    const float s = Lerp(0.9f, 1.5f, u);
    const bool mirrored = Uniform() > 0.5f;
    Owner()->Transform().localScale = {mirrored ? -s : s, s};
    Owner()->SetAsLastSibling();
    state = State::Visible;
    movementState = MovementState::Float;
}

bool CloudController::IsDragCloud() const { return moonGame && moonGame->GetDragCloud() == this; }

void CloudController::Update(float dt) {
    // Also protects SwipeStep, which uses moonGame without a test of its own. A pause stops every
    // timer here.
    if (!moonGame || moonGame->IsPaused()) return;
    if (state == State::Visible)
        UpdateHold(dt);
    else if (state == State::Fading)
        UpdateFade(dt);
    switch (movementState) {
        case MovementState::Float: UpdateFloat(dt); break;
        case MovementState::Drag: UpdateDrag(dt); break;
        case MovementState::DriftBack: UpdateDriftBack(dt); break;
        case MovementState::Cleared: break;
    }
}

void CloudController::UpdateHold(float dt) {
    if (!IsDragCloud()) {
        // A hold that passed the delay keeps its progress for the next touch.
        if (heldTimer - HELD_DELAY <= 0) heldTimer = 0;
        return;
    }
    // The fade begins once the timer reaches 1 second, the 0.25 of delay plus 0.75 of holding.
    if (heldTimer - HELD_DELAY < HELD_TIME)
        heldTimer += dt;
    else
        StartFade();
}

void CloudController::StartFade() {
    // SwipeStep calls this on every frame the cloud is too fast or too far out. The test keeps the
    // fade from restarting and the game from being told twice.
    if (state == State::Fading || state == State::Cleared) return;
    fadeTimer = 0;
    state = State::Fading;
    if (moonGame) moonGame->OnCloudFading();
}

void CloudController::UpdateFade(float dt) {
    // Time held beyond the delay counts as fading already done.
    const float t = heldTimer > HELD_DELAY ? fadeTimer + (heldTimer - HELD_DELAY) : fadeTimer;
    // A cloud held to the full starts at 0.75 and fades in 1.25 seconds; a flung one that was not
    // held takes the whole 2. Leaving here also keeps the base of the power below from going
    // negative, which would give NaN.
    if (t >= CLOUD_FADE_TIME) {
        state = State::Cleared;
        movementState = MovementState::Cleared;
        Owner()->SetAsLastSibling();
        if (image) image->raycastTarget = false;
        return;
    }
    // Fast at first, slow at the end: halfway, at 1 second, the value passed on is already about
    // 0.65.
    if (image) image->color.a = SmoothStep(alphaMax, 0, 1 - std::pow(1 - t * CLOUD_FADE_TIME_RECIPROCAL, 1.5f));
    fadeTimer += dt;
}

// Shared by all three movements, so the side-to-side wave runs on during a drag and the cloud
// later returns to where it would have been by then.
void CloudController::SwipeStep(float dt) {
    const engine::Vec2 removeBounds = moonGame->GetCloudRemoveBounds();
    const engine::Vec2 moveBounds = moonGame->GetCloudMoveBounds();
    const float m = swipeVel.Length();
    if (m > FLING_SPEED || std::abs(swipePos.x) > removeBounds.x || std::abs(swipePos.y) > removeBounds.y) StartFade();
    if (m > 0.1f) {
        // Decays by elapsed time, not by frame: about 37% of the speed is left after a second.
        // With the factor 0.2, a push of 500 carries the cloud roughly 100 units in all.
        swipeVel = swipeVel * std::exp(-dt);
        swipePos += swipeVel * (dt * 0.2f);
    }
    // A triangle wave across the sky, read before this frame's step.
    float t = 2 * floatTimer / floatTime;
    // Folds the second half back: with a period of 80, the times 20 and 60 both give 0.5, once on
    // the way out and once on the way back.
    if (t > 1) t = 2 - t;
    floatTimer += dt;
    while (floatTimer > floatTime) floatTimer -= floatTime;
    floatPosX = SmoothStep(-moveBounds.x, moveBounds.x, t);
}

void CloudController::UpdateFloat(float dt) {
    if (IsDragCloud()) {
        movementState = MovementState::Drag;
        UpdateDrag(dt);
        return;
    }
    SwipeStep(dt);
    // Sideways the wave decides, but the height is the one the cloud was last pushed to.
    SetLocalPosition({floatPosX, swipePos.y});
}

void CloudController::UpdateDrag(float dt) {
    if (!IsDragCloud()) {
        // ReceiveTouch sets the timer to zero, so a cloud let go after a touch drifts back.
        // Handing over in the same frame avoids a frame without movement, and the calls can't loop
        // because both targets return here for the drag cloud alone.
        movementState = driftBackTimer < DRIFT_BACK_TIME ? MovementState::DriftBack : MovementState::Float;
        if (movementState == MovementState::DriftBack)
            UpdateDriftBack(dt);
        else
            UpdateFloat(dt);
        return;
    }
    SwipeStep(dt);
    SetLocalPosition(swipePos);
}

void CloudController::UpdateDriftBack(float dt) {
    if (IsDragCloud()) {
        movementState = MovementState::Drag;
        UpdateDrag(dt);
        return;
    }
    SwipeStep(dt);
    // Both ends may move during the drift: a push still fading out shifts the start, the wave
    // shifts the target. After 5 seconds the blend value is 0.5.
    const float x = SmoothStep(swipePos.x, floatPosX, driftBackTimer * DRIFT_BACK_TIME_RECIPROCAL);
    driftBackTimer += dt;
    SetLocalPosition({x, swipePos.y});
}

void CloudController::ReceiveTouch(const WenloTouchInfo& touch, float dt) {
    engine::SceneObject* parent = Owner()->Parent();
    if (!parent) return;
    // Converts the touch into the parent's space, the one the cloud's own position is given in.
    const engine::Vec2 point = parent->Transform().WorldToLocal().Apply(touch.pos);
    const engine::Vec2 previous = Owner()->Transform().anchoredPosition;
    // Trails the finger instead of jumping to it: at 60 frames a second the cloud covers about 7%
    // of the gap per frame, and the exponential keeps the pace alike at other frame rates.
    swipePos = engine::Vec2::Lerp(previous, point, 1 - std::exp(-4.5f * dt));
    SetLocalPosition(swipePos);
    // A press discards the speed of an earlier fling. After that the velocity is built from the
    // cloud's own steps, with about 31% of the old value surviving a frame at 60 frames a second,
    // so the last few frames decide the fling. A zero dt is skipped because the step is divided by
    // it.
    if (touch.pressed)
        swipeVel = {0, 0};
    else if (dt > 0)
        swipeVel = swipeVel * std::exp(-70 * dt) + (swipePos - previous) / dt;
    // Restarts the full 10 seconds of drifting back, counted from the last touch.
    driftBackTimer = 0;
}

void CloudController::SetLocalPosition(engine::Vec2 position) { Owner()->Transform().anchoredPosition = position; }

}  // namespace wenlo
