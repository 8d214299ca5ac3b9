#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/ui/EventHandlers.h"

namespace wenlo::engine {

class SceneObject;

// A view that the player drags to move its content behind a viewport. The content must be a
// child of the viewport (or of the scroll rect when there is no viewport). Released with speed,
// it glides and slows down (inertia); pulled past its edges, it stretches and springs back
// (elastic) or stops (clamped). Normalized positions: 0 shows the left / bottom end.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    SceneObject* content = nullptr;
    // Null uses the scroll rect's own rectangle.
    SceneObject* viewport = nullptr;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // Fraction of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    // Canvas units per wheel step.
    float scrollSensitivity = 30;
    Event<Vec2> onValueChanged;

    // Canvas units per second of the content, while gliding.
    Vec2 velocity{};

    bool Dragging() const { return dragging_; }
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {}; }
    // Moves the content the least that shows this canvas rectangle whole (or, when it is larger
    // than the view, its centre) inside the view, never past the content's edges. For the
    // keyboard's focus, which may land on what lies outside the view.
    void ScrollIntoView(Rect canvasRect);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    SceneObject* View() const;
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentAnchoredPosition(Vec2 p);
    void SetNormalizedAxis(float value, int axis);
    Vec2 ViewLocal(Vec2 canvasPoint) const;
    // Converts a movement in the viewport's space into one of the content's anchored position.
    Vec2 ViewToContentParent(Vec2 delta) const;
    Vec2 ContentParentToView(Vec2 delta) const;

    Bounds viewBounds_{}, contentBounds_{}, prevViewBounds_{}, prevContentBounds_{};
    Vec2 pointerStartLocal_{}, contentStartPosition_{}, prevPosition_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    bool hasPrev_ = false;
};

}  // namespace wenlo::engine
