#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/PointerEventData.h"

namespace wenlo::engine {

class SceneObject;

// Turns this frame's touches into pointer events. It runs right after input is read, before
// any Update, so handlers see a tap in the frame it happens. A tap reaches the topmost active,
// enabled tap-target graphic that contains the point, is not inside a canvas group that lets
// taps through, is inside every rectangle mask above it, and passes the tap filters on its
// object; the events then go to the first object from there upwards that handles them.
class EventSystem : public Component {
public:
    // The pointer id of the taps the keyboard gives.
    static constexpr int KEYBOARD_POINTER = -100;
    // Canvas units the finger must travel from where it went down before a drag begins.
    float dragThreshold = 10;

    // The enabled event system of the current scene, or null.
    static EventSystem* Current();

    // The topmost tap target at a canvas point, and all of them from the top down.
    SceneObject* RaycastTop(Vec2 canvasPoint) const;
    std::vector<SceneObject*> RaycastAll(Vec2 canvasPoint) const;

    SceneObject* CurrentSelected() const { return selected_; }
    // Deselects the old object and selects the new one (select and deselect handlers).
    void SetSelected(SceneObject* object);

    // The pointer of a finger that is down, or null.
    const PointerEventData* Pointer(int pointerId) const;
    // Whether any finger that is down, or this one, went down over a tap target.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // With exactly two fingers down: how much their distance grew in this frame; else 0.
    float PinchDelta() const { return pinchDelta_; }

    // Called by the scene each frame; tests may call it to process input on demand.
    void Process();

    // A press and release at a canvas point, as a finger's tap would give, for the keyboard.
    void KeyboardTap(Vec2 canvasPoint);
    const KeyboardFocus& Keyboard() const { return keyboard_; }
    KeyboardFocus& Keyboard() { return keyboard_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPress(PointerEventData& p);
    void ProcessMove(PointerEventData& p);
    void ProcessDrag(PointerEventData& p);
    void ProcessRelease(PointerEventData& p, bool canceled);
    void HandleEnterExit(PointerEventData& p, SceneObject* newEnter);
    void ProcessWheel();
    void ForgetDeadObjects();

    std::map<int, PointerEventData> pointers_;
    // The scene generation the held objects were last checked against.
    uint64_t checkedGeneration_ = ~uint64_t{0};
    SceneObject* selected_ = nullptr;
    KeyboardFocus keyboard_{*this};
    float pinchDelta_ = 0;
    Subscription frameHook_;
};

}  // namespace wenlo::engine
