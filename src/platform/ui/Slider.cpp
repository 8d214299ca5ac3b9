/*
 * Turns presses and drags along a track into a value, and places the fill and handle to match.
 * Pointer positions become a fraction of the track in UpdateDrag, then a value in
 * SetNormalizedValue, and end in Set, which clamps, stores, updates the visuals and raises the
 * event. OnPointerDown sets offset_, which later drags subtract.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/PointerEventData.h"

namespace wenlo::engine {

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Fits the value to the new range, with an event if that changes it: at value 0.2, a minimum
    // of 0.5 gives 0.5.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::ClampValue(float v) const {
    if (!std::isfinite(v)) v = minValue_;
    // The ends are sorted, so a range with minValue_ above maxValue_ works too.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float next = ClampValue(v);
    if (next == value_) {
        // The range or direction may have changed although the value did not.
        UpdateVisuals();
        return;
    }
    value_ = next;
    UpdateVisuals();
    // Raised last, so handlers find the new value and visuals in place.
    if (notify) onValueChanged.Raise(value_);
}

float Slider::NormalizedValue() const {
    // Avoids dividing by an empty range. A falling range works: from 10 to 0, a value of 4 gives
    // 0.6.
    if (std::fabs(maxValue_ - minValue_) < 1e-9f) return 0;
    return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue_, maxValue_, Clamp01(n))); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = horizontal ? 0 : 1;
    auto set = [](Vec2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; };
    if (fillRect) {
        RectTransform& t = fillRect->Transform();
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        // At 0.3 the fill spans 0 to 0.3 of its parent, or 0.7 to 1 when reversed.
        if (reversed)
            set(t.anchorMin, axis, 1 - n);
        else
            set(t.anchorMax, axis, n);
    }
    if (handleRect) {
        RectTransform& t = handleRect->Transform();
        t.anchorMin = {0, 0};
        t.anchorMax = {1, 1};
        float at = reversed ? 1 - n : n;
        set(t.anchorMin, axis, at);
        set(t.anchorMax, axis, at);
    }
}

// The handle's parent comes first, as the space in which the handle's anchors are placed.
SceneObject* Slider::Track() const {
    if (handleRect && handleRect->Parent()) return handleRect->Parent();
    if (fillRect && fillRect->Parent()) return fillRect->Parent();
    return Owner();
}

void Slider::UpdateDrag(const PointerEventData& data) {
    SceneObject* track = Track();
    RectTransform& t = track->Transform();
    Rect r = t.LocalRect();
    Vec2 local = t.WorldToLocal().Apply(data.position) - offset_;
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    float length = horizontal ? r.width : r.height;
    if (length <= 0) return;
    float n = horizontal ? (local.x - r.x) / length : (local.y - r.y) / length;
    n = Clamp01(n);
    // Reversed sliders count from the far end: a pointer at 0.7 of the track gives 0.3.
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    offset_ = {};
    if (handleRect && handleRect->Transform().ContainsWorldPoint(data.position)) {
        // Grabbed by the handle: keep the finger where it took hold.
        RectTransform& track = Track()->Transform();
        Vec2 handleCentre = track.WorldToLocal().Apply(handleRect->Transform().WorldCenter());
        // Taking hold of the handle leaves the value as it is; it changes with the first drag.
        offset_ = track.WorldToLocal().Apply(data.position) - handleCentre;
    } else {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

// Lets a drag begin without the pointer first having to pass a threshold distance.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace wenlo::engine
