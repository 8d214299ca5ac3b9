#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Image;
}

// A flame's light: the image's alpha and size waver gently about their resting values.
class BedroomFlicker : public engine::Component {
public:
    float baseAlpha = 0.6f;
    // Fractions of the resting values.
    float alphaWaver = 0.12f;
    float sizeWaver = 0.04f;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    engine::Image* image_ = nullptr;
    engine::Vec2 baseSize_;
    float time_ = 0;
};

}  // namespace wenlo
