#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo::engine {

class Image;
class Input;
class Scene;
class Text;

// A finger the keyboard moves and presses, for play a tap cannot do (dragging, tracing,
// stroking). A game puts one on its play area and drives it from the keys; its touches reach
// the game through Input exactly as a finger's would, so the game's rules never learn which it
// was. It is one stop of the keyboard's focus (KeyboardFocus): while it holds the focus the
// arrows, Return and Space are the game's, the focus ring goes round `Cursor()` (closer while
// the finger is down) and `hint` says what the keys do. Tab moves on to the page's buttons, and
// a real touch hands play back to the finger.
class KeyboardPointer : public Component {
public:
    // The finger id of its touches.
    static constexpr int FINGER = 2000;
    // Frames a second arrow may come after the first and still turn the step into a diagonal.
    static constexpr int CHORD_FRAMES = 4;

    // Set by the game every frame: whether its play takes keys now (a round runs, nothing
    // covers it). The keyboard lets go of a pointer that stops taking keys.
    bool acceptsKeys = false;
    // The tap targets the pointer stands in for (a board's tiles): Tab passes over them.
    SceneObject* playArea = nullptr;
    // What the keys do, in a few words, shown while the keyboard plays; empty shows nothing.
    std::string hint;
    // The middle of the hint's lower edge, canvas units.
    Vec2 hintPosition{375, 8};
    // Set by the game every frame: the back key is its own now (it holds something it can put
    // back), so the keyboard presses no close button with it and the game flow never sees it.
    bool takesBackKey = false;

    // The keyboard plays through this pointer now.
    bool Engaged() const { return engaged_; }
    // The arrows' step of this frame: a unit or diagonal direction (y up), zero on most
    // frames. A single arrow waits CHORD_FRAMES for a second one; one held already joins it.
    Vec2 ArrowStep() const { return step_; }
    // This frame's step comes from an arrow held down and repeating by itself.
    bool StepRepeats() const { return stepRepeats_; }
    // The arrows held now, each axis -1, 0 or 1.
    Vec2 ArrowsHeld() const { return held_; }
    // Return or Space went down in this frame (or, pressed right after an arrow, in the frame
    // after the arrow's step).
    bool PressedSelect() const { return select_; }
    // Return or Space is held.
    bool HoldsSelect() const { return holdsSelect_; }
    // The back key went down in this frame while the game took it (`takesBackKey`).
    bool PressedBack() const { return back_; }

    // The finger, canvas units.
    Vec2 Position() const { return position_; }
    bool IsDown() const { return down_; }
    void Press();
    void Lift();
    // The system takes the finger away: the press ends without a click or a drop.
    void CancelPress();
    // Moves in one frame.
    void JumpTo(Vec2 point);
    // Moves at a steady speed, canvas units per second, one step a frame.
    void GlideTo(Vec2 point, float speed);
    bool Gliding() const { return gliding_; }

    // The ring goes round this rectangle (canvas units), or round the finger when it is empty.
    void SetCursor(Rect bounds) { cursor_ = bounds; }
    void CursorAtFinger() { cursor_ = {}; }
    Rect Cursor() const;

    // The index of the point the arrow leads to from `from` (nearest ahead, little sideways),
    // or -1 when none lies ahead.
    static int Nearest(Vec2 from, Vec2 direction, const std::vector<Vec2>& points);
    // Where the arrows `held` (each axis -1, 0 or 1) take a point from `from` in `dt` at `speed`
    // canvas units per second, a diagonal no faster than one arrow, kept within `area`.
    static Vec2 Steer(Vec2 from, Vec2 held, float speed, float dt, Rect area);
    // The enabled pointer of the scene that takes keys now (the last enabled wins), or null.
    static KeyboardPointer* Available(const Scene& scene);
    // Enabled, so still safe to call.
    static bool IsListed(const KeyboardPointer* pointer);

    // The keyboard's focus takes it up, reads the keys for it each frame, and lets it go
    // (a finger still down is taken away).
    void Engage();
    void ReadKeys(const Input& input);
    void Disengage();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    Input* SceneInput() const;
    void ReadArrows(const Input& input);
    void ShowHint(bool show);

    static constexpr float FINGER_CURSOR = 44;

    bool engaged_ = false;
    Vec2 position_;
    bool down_ = false;
    bool gliding_ = false;
    Vec2 glideTarget_;
    float glideSpeed_ = 0;
    Rect cursor_;
    Vec2 step_, held_, pendingStep_, pendingPressed_;
    int pendingFrames_ = -1;
    bool stepRepeats_ = false, pendingRepeats_ = false;
    bool select_ = false, holdsSelect_ = false, selectWaits_ = false, back_ = false;
    SceneObject* hintObject_ = nullptr;
    Text* hintText_ = nullptr;
    Image* hintPlate_ = nullptr;
};

}  // namespace wenlo::engine
