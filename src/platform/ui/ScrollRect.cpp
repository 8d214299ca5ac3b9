/*
 * Moves the content object in answer to drags, wheel steps and calls from code, and in LateUpdate
 * lets it glide or spring back. UpdateBounds measures view and content in the view's own space,
 * CalculateOffset turns those bounds into the correction that brings the content back to its
 * edges, and movements are converted to the content parent's space before they are written. The
 * bounds are stored members, so they must be refreshed before CalculateOffset is called. OnDrag
 * works from the start points that OnBeginDrag stores. LateUpdate measures the speed of a drag,
 * which feeds the glide after release, and raises onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/SceneObject.h"
#include "platform/ui/PointerEventData.h"

namespace wenlo::engine {

namespace {

float Axis(const Vec2& v, int a) { return a == 0 ? v.x : v.y; }
float& Axis(Vec2& v, int a) { return a == 0 ? v.x : v.y; }

// Critically damped spring towards target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) by a polynomial; it stays between 0 and 1 for x >= 0, so a long frame
    // damps more and does not blow up.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the target: it lands there and stops, so the spring does not
    // swing to the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

// How far an over-pull shows: it gives less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // Guards the division below for a view without size.
    if (viewSize <= 0) return 0;
    // With a view of 100, a pull of 100 shows 100 * (1 - 1 / 1.55), about 35, and a pull of 200
    // about 52. The result approaches viewSize but stays under it, and keeps the sign of the pull.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

SceneObject* ScrollRect::View() const { return viewport ? viewport : Owner(); }

Vec2 ScrollRect::ViewLocal(Vec2 canvasPoint) const { return View()->Transform().WorldToLocal().Apply(canvasPoint); }

// Goes through world space, so view and content parent may differ in scale or rotation. Content
// without a parent takes the world movement as it is.
Vec2 ScrollRect::ViewToContentParent(Vec2 delta) const {
    Vec2 world = View()->Transform().LocalToWorld().ApplyVector(delta);
    SceneObject* parent = content->Parent();
    return parent ? parent->Transform().WorldToLocal().ApplyVector(world) : world;
}

// The way back from ViewToContentParent. Edges are checked in view space, while positions and
// velocity are kept in the parent's.
Vec2 ScrollRect::ContentParentToView(Vec2 delta) const {
    SceneObject* parent = content->Parent();
    Vec2 world = parent ? parent->Transform().LocalToWorld().ApplyVector(delta) : delta;
    return View()->Transform().WorldToLocal().ApplyVector(world);
}

// Both bounds end up in the view's local space, so they can be compared directly. Without content
// the content bounds are empty, and callers check content themselves.
void ScrollRect::UpdateBounds() {
    Rect v = View()->Transform().LocalRect();
    viewBounds_ = {v.Min(), v.Max()};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    Affine2 toView = View()->Transform().WorldToLocal();
    // All the corners are taken, since rotated content can have its extremes at any of them; the
    // result is the upright box around them.
    auto corners = content->Transform().WorldCorners();
    Vec2 lo = toView.Apply(corners[0]), hi = lo;
    for (Vec2 c : corners) {
        Vec2 p = toView.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f, pivot = content->Transform().pivot;
    Vec2 excess = viewBounds_.Size() - size;
    for (int a = 0; a < 2; ++a)
        if (Axis(excess, a) > 0) {
            // With a view of 0..100, content at 60..100 and pivot 1, the excess is 60 and the
            // centre moves from 80 to 50. The bounds become 0..100, so the content rests there
            // with no offset to correct.
            Axis(centre, a) -= Axis(excess, a) * (Axis(pivot, a) - 0.5f);
            Axis(size, a) = Axis(viewBounds_.Size(), a);
        }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Gives the movement that would bring the content back to the view's edges after it had moved by
// delta. With a view of 0..100, content at -50..150 and a delta of 70, the left edge would stand
// at 20, so x is -20. Zero means no gap beyond the 0.001 tolerance; axes that do not scroll stay
// zero.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 lo = contentBounds_.min, hi = contentBounds_.max;
    if (horizontal) {
        lo.x += delta.x;
        hi.x += delta.x;
        float maxOffset = viewBounds_.max.x - hi.x, minOffset = viewBounds_.min.x - lo.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        lo.y += delta.y;
        hi.y += delta.y;
        float maxOffset = viewBounds_.max.y - hi.y, minOffset = viewBounds_.min.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// Axes that do not scroll keep their current value, whatever the caller worked out. The bounds are
// measured again after a real move, so later checks see the new place.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    Vec2& current = content->Transform().anchoredPosition;
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    if (p == current) return;
    current = p;
    UpdateBounds();
}

void ScrollRect::ScrollIntoView(Rect canvasRect) {
    if (!content) return;
    UpdateBounds();
    // A glide still running would carry the rectangle out of view again.
    velocity = {};
    const Vec2 a = ViewLocal(canvasRect.Min()), b = ViewLocal(canvasRect.Max());
    // Sorted again, because a flipped or rotated view can swap the corners.
    const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)}, hi{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vec2 delta{};
    for (int axis = 0; axis < 2; ++axis) {
        const float viewLo = Axis(viewBounds_.min, axis), viewHi = Axis(viewBounds_.max, axis);
        const float l = Axis(lo, axis), h = Axis(hi, axis);
        // With a view of 0..100, a rectangle at 120..150 gives -50 and ends at 70..100; one at
        // 20..60 gives no movement.
        if (h - l > viewHi - viewLo) Axis(delta, axis) = (viewLo + viewHi) * 0.5f - (l + h) * 0.5f;
        else if (l < viewLo) Axis(delta, axis) = viewLo - l;
        else if (h > viewHi) Axis(delta, axis) = viewHi - h;
    }
    if (delta == Vec2{}) return;
    // Held within the content, as a drag that lets go would settle.
    delta += CalculateOffset(delta);
    SetContentAnchoredPosition(content->Transform().anchoredPosition + ViewToContentParent(delta));
}

void ScrollRect::OnEnable() {
    // Makes LateUpdate start afresh, so that a move made while disabled is neither reported as a
    // change nor measured as speed.
    hasPrev_ = false;
    velocity = {};
}

void ScrollRect::OnDisable() {
    // A drag cut off here stays ended after enabling again, since OnDrag needs a new OnBeginDrag.
    dragging_ = false;
    scrolling_ = false;
    velocity = {};
}

// Stops a glide before the drag begins; OnBeginDrag itself leaves the velocity alone.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // From where the finger went down, so the content stays under it.
    pointerStartLocal_ = ViewLocal(data.pressPosition);
    // OnDrag adds the whole pointer movement to this position, so rounding does not build up over
    // the drag.
    contentStartPosition_ = content->Transform().anchoredPosition;
    dragging_ = true;
}

// The velocity is kept, so LateUpdate goes on with the speed it measured during the drag.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vec2 pointerDelta = ViewLocal(data.position) - pointerStartLocal_;
    Vec2 position = contentStartPosition_ + ViewToContentParent(pointerDelta);
    // The offset is worked out for the wanted position, but the bounds belong to the current one,
    // so the difference between the two is passed.
    Vec2 offset = CalculateOffset(ContentParentToView(position - content->Transform().anchoredPosition));
    Vec2 offsetInParent = ViewToContentParent(offset);
    position += offsetInParent;
    // The position has just been brought back to the edge; elastic content is let out again by the
    // shortened pull. In a view of 100, an over-pull of 100 shows about 35.
    if (movementType == MovementType::Elastic) {
        Vec2 rubber{};
        Vec2 viewSize = viewBounds_.Size();
        if (offset.x != 0) rubber.x = RubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) rubber.y = RubberDelta(offset.y, viewSize.y);
        position -= ViewToContentParent(rubber);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Turning the wheel away from the player shows what lies above (or, when only
    // horizontal, what lies to the left).
    Vec2 delta = vertical ? Vec2{0, -data.scrollDelta} : Vec2{data.scrollDelta, 0};
    Vec2 position = content->Transform().anchoredPosition + ViewToContentParent(delta * scrollSensitivity);
    // Elastic content may pass its edge here, and LateUpdate springs it back.
    if (movementType == MovementType::Clamped)
        position += ViewToContentParent(CalculateOffset(ContentParentToView(position - content->Transform().anchoredPosition)));
    // Makes the spring-back in the next LateUpdate three times slower; that call then clears the
    // flag.
    scrolling_ = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate(float dt) {
    if (!content) return;
    UpdateBounds();
    Vec2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vec2{} || velocity != Vec2{})) {
        Vec2 position = content->Transform().anchoredPosition;
        // The axes below are those of the view, so the velocity is converted here and back again
        // after the loop.
        Vec2 viewVelocity = ContentParentToView(velocity);
        Vec2 viewMove{};
        for (int a = 0; a < 2; ++a) {
            float& speed = Axis(viewVelocity, a);
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float smoothTime = elasticity * (scrolling_ ? 3.0f : 1.0f);
                // The spring runs from 0 to the offset, so its result is this frame's movement,
                // not a position. It works without inertia too.
                Axis(viewMove, a) = SmoothDamp(0, Axis(offset, a), speed, smoothTime, dt);
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at a rate of 0.135,
                // half a second keeps about 0.37 of the speed and a second 0.135.
                speed *= std::pow(decelerationRate, dt);
                // Ends the glide, which the power alone would bring near zero but not to it.
                if (std::fabs(speed) < 1) speed = 0;
                Axis(viewMove, a) = speed * dt;
            } else {
                speed = 0;
            }
        }
        velocity = ViewToContentParent(viewVelocity);
        position += ViewToContentParent(viewMove);
        if (movementType == MovementType::Clamped) {
            Vec2 clampOffset = CalculateOffset(ContentParentToView(position - content->Transform().anchoredPosition));
            position += ViewToContentParent(clampOffset);
        }
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia && hasPrev_) {
        Vec2 newVelocity = (content->Transform().anchoredPosition - prevPosition_) / dt;
        // Blends in the speed since the last frame, so one uneven frame does not decide the glide.
        // At dt 0.02 the new speed counts for a fifth, and from 0.1 on it replaces the old one.
        velocity = Vec2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    UpdateBounds();
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        content->Transform().anchoredPosition != prevPosition_) {
        // The first pass after enabling stores the state without raising. The values are stored
        // after the event, so a move its handler makes through SetNormalizedPosition is not
        // reported again next frame.
        if (hasPrev_) onValueChanged.Raise(NormalizedPosition());
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = content->Transform().anchoredPosition;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

// With content of 300 in a view of 100, 200 is hidden; content starting 50 before the view's start
// gives 0.25. The const_cast lets this const getter refresh the stored bounds.
Vec2 ScrollRect::NormalizedPosition() const {
    auto* self = const_cast<ScrollRect*>(this);
    if (!content) return {};
    self->UpdateBounds();
    Vec2 out;
    for (int a = 0; a < 2; ++a) {
        float contentSize = Axis(contentBounds_.Size(), a), viewSize = Axis(viewBounds_.Size(), a);
        float hidden = contentSize - viewSize;
        if (hidden <= 0.001f)
            Axis(out, a) = Axis(viewBounds_.min, a) > Axis(contentBounds_.min, a) ? 1.0f : 0.0f;
        else
            Axis(out, a) = (Axis(viewBounds_.min, a) - Axis(contentBounds_.min, a)) / hidden;
    }
    return out;
}

// The reverse of NormalizedPosition: with 200 hidden, 0.25 puts the content's start 50 before the
// view's. The value is not clamped, and the position is written directly, so the horizontal and
// vertical flags do not hold it back.
void ScrollRect::SetNormalizedAxis(float value, int axis) {
    if (!content || !std::isfinite(value)) return;
    UpdateBounds();
    float hidden = Axis(contentBounds_.Size(), axis) - Axis(viewBounds_.Size(), axis);
    float wantedMin = Axis(viewBounds_.min, axis) - value * hidden;
    Vec2 move{};
    Axis(move, axis) = wantedMin - Axis(contentBounds_.min, axis);
    if (std::fabs(Axis(move, axis)) <= 0.01f) return;
    content->Transform().anchoredPosition += ViewToContentParent(move);
    UpdateBounds();
    Axis(velocity, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }

}  // namespace wenlo::engine
