#pragma once
#include <unordered_set>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/UIDrawList.h"

namespace wenlo::engine {

class EventSystem;
class Image;
class Input;
class KeyboardPointer;
class SceneObject;
class ScrollRect;

// Play without a pointer. Tab and the arrow keys move a visible focus ring between the tap
// targets that are uncovered on top (in a scroll view also those outside the view, which it
// scrolls into sight when they take the focus) (left and right move a focused slider's value); Return and Space tap what has the focus, or press the
// topmost default button (a bubble) when nothing has it; the back key presses the topmost
// cancel button (a page's close button). Keys it uses are consumed, so the game does not act
// on them twice. A touch hides the ring again. A game's KeyboardPointer is one more stop: it
// takes the focus by itself when the keyboard was used last and nothing else has it, and while
// it holds it the arrows, Return and Space are the game's.
class KeyboardFocus {
public:
    explicit KeyboardFocus(EventSystem& events) : events_(events) {}

    // Called by the event system after the touches of the frame.
    void Process(Input& input, SceneObject& root);
    SceneObject* Focused() const { return focused_; }
    // The game's pointer the keyboard plays through now, or null.
    KeyboardPointer* EngagedPointer() const { return pointer_; }
    // A page opened by a key starts at its first stop, as Tab would reach it: the focus goes
    // there when a key came after the last touch. False while the page has no stop yet (it is
    // still opening), true once the focus is within it or a touch was last.
    bool FocusFirstWithin(SceneObject& root, const SceneObject& page);
    // Drops whatever died since the last look.
    void Forget(const std::unordered_set<const SceneObject*>& live);

    // The focusable targets in reading order: top to bottom, then left to right.
    std::vector<SceneObject*> Targets(SceneObject& root) const;

private:
    struct Target {
        SceneObject* object;
        // What the ring goes round: the tap target's topmost graphic.
        SceneObject* shape;
        Rect bounds;
        // Where a tap reaches it.
        Vec2 point;
        // The view that scrolls it into sight, if it lies in one.
        ScrollRect* scroller;
        // Its graphic in the draw list.
        size_t index;
    };
    // `standIn` is the play area of a pointer that stands in for its tap targets.
    std::vector<Target> CollectTargets(const std::vector<UIGraphicEntry>& graphics,
                                       const SceneObject* standIn) const;
    void Move(const std::vector<Target>& targets, int step);
    // The game's pointer's turn; false when the keys of this frame were its.
    bool PlayThroughPointer(Input& input, SceneObject& root, bool typing, bool& next, bool& previous, bool& activate);
    void EngagePointer(KeyboardPointer* pointer);
    void ReleasePointer();
    bool Activate(const std::vector<Target>& targets, const std::vector<UIGraphicEntry>& graphics);
    bool Cancel(const std::vector<UIGraphicEntry>& graphics);
    void ShowRing(bool show);
    void PlaceRing(Rect bounds, bool pressed = false);

    static constexpr int FRAMES_BETWEEN_CHECKS = 8;

    EventSystem& events_;
    int framesSinceCheck_ = 0;
    SceneObject* focused_ = nullptr;
    KeyboardPointer* pointer_ = nullptr;
    // The pointer that could take the keys in this frame.
    KeyboardPointer* available_ = nullptr;
    // A key came after the last touch: a pointer that becomes free takes the focus by itself.
    bool keyboardLast_ = false;
    SceneObject* focusedShape_ = nullptr;
    SceneObject* ring_ = nullptr;
    std::vector<Image*> ringParts_;
};

}  // namespace wenlo::engine
