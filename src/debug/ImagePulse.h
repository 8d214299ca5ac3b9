#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

enum class ImagePulseState { Idle = 0, Pulse = 1, Fade = 2 };

// Pulses the colour of the object's button tint, image or line towards a goal and back.
class ImagePulse : public engine::Component {
public:
    ImagePulseState _state = ImagePulseState::Idle;
    bool doFade = true;
    // Keeps the image's own alpha whatever colour is set.
    bool ignoreAlpha = false;
    engine::Color _baseColor;
    engine::Color _goalColor;
    engine::Color _pulseStartColor;
    float _timer = 0;
    float _timePulse = 0;
    float _timeFade = 0;

    void SetBaseColor(engine::Color color);
    // A negative timeFade stays at the goal.
    void PulseColor(engine::Color goalColor, float timePulse, float timeFade);
    engine::Color GetCurrentColor() const;
    void SetColor(engine::Color color);

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnApplicationPause(bool paused) override;

private:
    // One step from a to b over `time`; true when it is done.
    bool Step(engine::Color a, engine::Color b, float time, float dt);
};

}  // namespace wenlo
