#pragma once
#include <cstdint>

#include "care/WenloUtil.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace wenlo {

namespace engine {
class Image;
}

class MoonGame;

// One cloud in front of the moon. It floats from side to side; a finger can drag it, fling it
// away or rest on it until it melts. Flung fast, pushed out of the sky or held, it fades and
// is then cleared, and the game destroys it.
class CloudController : public engine::Component {
public:
    enum class State : int32_t { Initialize = 0, Visible = 1, Fading = 2, Cleared = 3 };
    enum class MovementState : int32_t { Float = 0, Drag = 1, DriftBack = 2, Cleared = 3 };
    static const char* ToString(State state);
    static const char* ToString(MovementState state);

    // Seconds, or per second.
    static constexpr float HELD_TIME = 0.75f;
    static constexpr float HELD_DELAY = 0.25f;
    static constexpr float CLOUD_FADE_TIME = 2;
    static constexpr float CLOUD_FADE_TIME_RECIPROCAL = 0.5f;
    static constexpr float DRIFT_BACK_TIME = 10;
    static constexpr float DRIFT_BACK_TIME_RECIPROCAL = 0.1f;
    // Canvas units per second: a cloud flung faster than this fades.
    static constexpr float FLING_SPEED = 500;

    MoonGame* moonGame = nullptr;
    engine::Image* image = nullptr;
    State state = State::Initialize;
    MovementState movementState = MovementState::Float;
    float heldTimer = 0;
    float fadeTimer = 0;
    float alphaMax = 1;
    // Local position the cloud is pushed to.
    engine::Vec2 swipePos;
    engine::Vec2 swipeVel;
    float driftBackTimer = 0;
    float floatTime = 80;
    float floatTimer = 0;
    float floatPosX = 0;

    // Cloud `i` of `cloudCount`; `size` is the picture's own size in canvas units.
    void Initialize(int i, int cloudCount, const engine::Sprite& sprite, engine::Vec2 size);
    // Only the drag cloud receives the touch.
    void ReceiveTouch(const WenloTouchInfo& touch, float dt);
    bool IsFadingOrCleared() const { return state == State::Fading || state == State::Cleared; }
    bool IsCleared() const { return state == State::Cleared; }

protected:
    void OnEnable() override;
    void Update(float dt) override;

private:
    bool IsDragCloud() const;
    void UpdateHold(float dt);
    void StartFade();
    void UpdateFade(float dt);
    void SwipeStep(float dt);
    void UpdateFloat(float dt);
    void UpdateDrag(float dt);
    void UpdateDriftBack(float dt);
    void SetLocalPosition(engine::Vec2 position);
};

}  // namespace wenlo
