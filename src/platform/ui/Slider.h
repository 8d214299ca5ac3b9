#pragma once
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace wenlo::engine {

class SceneObject;

// A value between minValue and maxValue, set by pressing or dragging along the slider. The
// fill stretches from the start to the value and the handle sits at the value; both are
// placed by anchors inside their parents, which span the slider's track.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    SceneObject* fillRect = nullptr;
    SceneObject* handleRect = nullptr;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float MinValue() const { return minValue_; }
    float MaxValue() const { return maxValue_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float Value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    SceneObject* Track() const;

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    // Where inside the handle the finger took it, so the handle does not jump.
    Vec2 offset_{};
};

}  // namespace wenlo::engine
