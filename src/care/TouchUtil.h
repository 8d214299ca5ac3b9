#pragma once
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

struct WenloTouchInfo {
    // Canvas units.
    engine::Vec2 pos;
    // The touch or button went down in this frame.
    bool pressed = false;
    // It is down.
    bool held = false;
};

// The first touch, or the mouse standing in for it.
class TouchUtil {
public:
    // the first touch; the engine reports a held mouse button as a touch. Positions
    // are canvas units.
    // A touch in its first frame counts as not touching yet.
    static bool IsTouching(bool includeStationary);
    static WenloTouchInfo GetTouchInfo();
    // Canvas units per second while the first touch moves, else zero.
    static engine::Vec2 CalcTouchVelocity();
    // The point of the canvas plane under a screen point, as a world position for `obj`
    // (RectTransform::SetWorldPosition). The canvas is the only plane, so a screen point in
    // canvas units is already that point.
    static engine::Vec2 CalcScreenPositionForObject(engine::Vec2 screenPos, const engine::SceneObject* obj);
    static engine::Vec2 CalcTouchPositionForObject(const engine::SceneObject* obj);
    static engine::Vec2 CalcMousePositionForObject(const engine::SceneObject* obj);
    // The point (canvas units) taken into the rectangle's own space lies within ± its full width
    // and ± its full height around the pivot: an area twice the rectangle's size each way.
    static bool OverlapRectTransform(const engine::RectTransform& rect, engine::Vec2 point);
};

}  // namespace wenlo
