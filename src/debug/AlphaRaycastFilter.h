#pragma once
#include "platform/Component.h"
#include "platform/ui/RaycastFilter.h"

namespace wenlo {

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// Only taps on visible pixels of the image reach it; transparent parts let them through.
class AlphaRaycastFilter : public engine::Component, public engine::RaycastFilter {
public:
    engine::RectTransform* rectTransform = nullptr;
    engine::Image* image = nullptr;

    bool IsRaycastLocationValid(engine::Vec2 canvasPoint) override;

protected:
    void Awake() override;

private:
    bool warned_ = false;
};

}  // namespace wenlo
