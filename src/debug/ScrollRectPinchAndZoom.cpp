/*
 * Zooms a scroll view's content by pinch or wheel, glides it to a requested spot and keeps it
 * within bounds. Update zooms first, then advances any glide, then clamps, so the later steps use
 * the new scale. AutoScrollTo only records the ends and the timer of a glide, and a drag can end
 * it. Zoom and glide share the scroll view's horizontal and vertical flags, so their order also
 * decides who holds them.
 */
#include "debug/ScrollRectPinchAndZoom.h"

#include <cmath>

#include "debug/DebugUI.h"
#include "platform/Motion.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"

namespace wenlo {

using engine::Vec2;

namespace {

float SmoothStep01(float t) {
    t = engine::Clamp01(t);
    return t * t * (3 - 2 * t);
}

}  // namespace

float ScrollRectPinchAndZoom::ContentScale() const {
    float s = scrollRect && scrollRect->content ? scrollRect->content->Transform().localScale.x : 1;
    // Callers divide and multiply by this, so a missing, near-zero or non-finite scale counts as
    // 1.
    return std::isfinite(s) && std::fabs(s) > 1e-6f ? s : 1;
}

void ScrollRectPinchAndZoom::Start() {
    if (!DebugUI::Assert(scrollRect && scrollRect->content, "ScrollRectPinchAndZoom needs a scroll view with content"))
        return;
    engine::SceneObject* view = scrollRect->viewport ? scrollRect->viewport : scrollRect->Owner();
    Vec2 viewSize = view->Transform().Size(), contentSize = scrollRect->content->Transform().Size();
    if (contentSize.x <= 0 || contentSize.y <= 0) {
        engine::LogWarning("The room's scroll content has no size; zoom stays at 1");
        minimumScale = 1;
    } else {
        // The larger ratio covers the view on both axes: a 1000 x 500 view over 2000 x 800 content
        // gives 0.5 and 0.625, so 0.625.
        minimumScale = std::max(viewSize.x / contentSize.x, viewSize.y / contentSize.y);
    }
    maximumScale = 1.2f;
}

void ScrollRectPinchAndZoom::Update(float dt) {
    if (!scrollRect || !scrollRect->content) return;
    Zoom();
    if (autoScroll) StepAutoScroll(dt);
    ClampNormalizedPosition();
}

void ScrollRectPinchAndZoom::Zoom() {
    const engine::Input& input = Owner()->GetScene()->Input();
    float wheel = input.Wheel();
    int touches = input.TouchCount();
    float step = 0;
    if (touches != 2 && wheel == 0) {
        // Restored on each frame without zoom input; during a glide StepAutoScroll runs afterwards
        // and turns them off again.
        scrollRect->horizontal = scrollRect->vertical = true;
    } else {
        scrollRect->horizontal = scrollRect->vertical = false;
        if (touches == 2) {
            const engine::Touch& a = input.Touches()[0];
            const engine::Touch& b = input.Touches()[1];
            float now = Vec2::Distance(a.position, b.position);
            // Taking away each finger's movement gives the previous spacing. Going from 200 to 230
            // apart makes the step 30 * zoomSpeedTouch.
            float before = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
            step = (now - before) * zoomSpeedTouch;
        } else {
            step = wheel * zoomSpeedMouse;
        }
    }
    // A room smaller than the view needs a lower bound above the upper one; the lower bound
    // wins, so the room always covers the view.
    float s = std::max(minimumScale, std::min(maximumScale, ContentScale() + step));
    scrollRect->content->Transform().localScale = {s, s};
}

void ScrollRectPinchAndZoom::StepAutoScroll(float dt) {
    scrollRect->horizontal = scrollRect->vertical = false;
    scrollRect->StopMovement();
    float k = ContentScale();
    Vec2 contentSize = scrollRect->content->Transform().Size();
    Vec2 canvas = mainCanvasTransform ? mainCanvasTransform->Transform().Size()
                                      : Vec2{engine::Scene::CANVAS_WIDTH, engine::Scene::CANVAS_HEIGHT};
    // How far the content may shift from the centre: 1500 scaled units on a 1000 canvas allow 250
    // each way. Content smaller than the canvas gets 0.
    float halfX = std::max(0.0f, k * contentSize.x - canvas.x) / 2;
    float halfY = std::max(0.0f, k * contentSize.y - canvas.y) / 2;
    auto bound = [&](Vec2 p) { return Vec2{engine::Clamp(p.x, -halfX, halfX), engine::Clamp(p.y, -halfY, halfY)}; };
    // The ends are stored unscaled and multiplied by the current scale on every step, so zooming
    // in mid-glide still leads to the same spot.
    Vec2 start = bound(autoScrollStartPos * k), end = bound(autoScrollEndPos * k);
    Vec2& position = scrollRect->content->Transform().anchoredPosition;
    if (autoScrollTimer < AUTO_SCROLL_TIME) {
        float u = engine::Clamp01(autoScrollTimer / AUTO_SCROLL_TIME);
        // Two easings are chained: at half the time e is 0.75, and the smoothstep turns that into
        // about 0.84 of the way.
        float e = 1 - (1 - u) * (1 - u);
        position = Vec2::Lerp(start, end, SmoothStep01(e));
        autoScrollTimer += dt;
    } else {
        autoScroll = false;
        // Written exactly, since the last timed step may fall short of the end.
        position = end;
    }
}

void ScrollRectPinchAndZoom::ClampNormalizedPosition() {
    Vec2 n = scrollRect->NormalizedPosition();
    Vec2 clamped{engine::Clamp01(n.x), engine::Clamp01(n.y)};
    // Written back only when out of range, so an ordinary position is left untouched.
    if (clamped != n) scrollRect->SetNormalizedPosition(clamped);
}

void ScrollRectPinchAndZoom::AutoScrollTo(Vec2 pixelPos) {
    if (!scrollRect || !scrollRect->content) return;
    Vec2 start = scrollRect->content->Transform().anchoredPosition / ContentScale();
    // Already close enough, in unscaled units. A glide in progress is left as it is.
    if (Vec2::Distance(start, pixelPos) <= 5) return;
    autoScrollStartPos = start;
    autoScrollEndPos = pixelPos;
    // Under reduced motion the view lands at once instead of gliding.
    autoScrollTimer = engine::Motion::Reduced() ? AUTO_SCROLL_TIME : 0;
    autoScroll = true;
}

void ScrollRectPinchAndZoom::OnBeginDrag(engine::PointerEventData& data) {
    if (!autoScroll) return;
    if (autoScrollTimer < AUTO_SCROLL_EARLY_OUT_TIME) {
        // Too early: the glide has just begun, the drag is refused.
        data.pointerDrag = nullptr;
        return;
    }
    autoScroll = false;
    // Given back here so that this drag can move the view without waiting for the next Zoom.
    if (scrollRect) scrollRect->horizontal = scrollRect->vertical = true;
}

}  // namespace wenlo
