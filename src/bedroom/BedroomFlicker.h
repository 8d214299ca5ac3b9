#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Image;
}

// A light that wavers: the image's alpha and size move gently about their resting values, quickly
// for a flame, slowly for a glow that breathes.
class BedroomFlicker : public engine::Component {
public:
    float baseAlpha = 0.6f;
    // Fractions of the resting values.
    float alphaWaver = 0.12f;
    float sizeWaver = 0.04f;
    // 1 is a flame's pace; lower is slower.
    float speed = 1;
    // Seconds into the waves at the start, so lights side by side do not move in step.
    float phase = 0;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    engine::Image* image_ = nullptr;
    engine::Vec2 baseSize_;
    float time_ = 0;
};

}  // namespace wenlo
