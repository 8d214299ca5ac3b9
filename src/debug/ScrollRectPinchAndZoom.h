#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo {

namespace engine {
class ScrollRect;
}

// The bedroom's scroll view: two fingers or the wheel zoom the room, and AutoScrollTo glides
// it to a point over a few seconds.
class ScrollRectPinchAndZoom : public engine::Component, public engine::IBeginDragHandler {
public:
    static constexpr float zoomSpeedTouch = 0.001f;
    static constexpr float zoomSpeedMouse = 0.1f;
    static constexpr float AUTO_SCROLL_TIME = 3.0f;
    static constexpr float AUTO_SCROLL_EARLY_OUT_TIME = 1.0f;

    // The screen canvas's rectangle; null means the reference canvas.
    engine::SceneObject* mainCanvasTransform = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    float minimumScale = 1;
    float maximumScale = 1.2f;
    bool autoScroll = false;
    engine::Vec2 autoScrollStartPos;
    engine::Vec2 autoScrollEndPos;
    float autoScrollTimer = 0;

    // Content position (unscaled) to glide to.
    void AutoScrollTo(engine::Vec2 pixelPos);
    void OnBeginDrag(engine::PointerEventData& data) override;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    void Zoom();
    void StepAutoScroll(float dt);
    void ClampNormalizedPosition();
    float ContentScale() const;
};

}  // namespace wenlo
