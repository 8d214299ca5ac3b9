#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace wenlo::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

const char* ToString(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    // Canvas units of the reference canvas, origin lower-left.
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Escape, F11, Return, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Space };

// The pointer and keyboard state of the current frame. Backends queue what happened since the
// last frame; BeginFrame turns the queue into this frame's touches and keys. A finger that
// goes down and up between two frames is seen as Began in one frame and Ended in the next.
class Input {
public:
    // The finger id under which a held left mouse button is reported.
    static constexpr int MOUSE_FINGER = 1000;

    // Backend side.
    void QueueTouchDown(int fingerId, Vec2 position);
    void QueueTouchMove(int fingerId, Vec2 position);
    void QueueTouchUp(int fingerId, Vec2 position);
    void QueueTouchCancel(int fingerId);
    void QueueMouseButton(bool down, Vec2 position);
    void QueueMouseMove(Vec2 position);
    void QueueWheel(float delta);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);
    void QueueText(const std::string& utf8);
    void BeginFrame();

    // Game side.
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int fingerId) const;
    bool TouchSupported() const { return touchSupported; }
    Vec2 MousePosition() const { return mousePosition_; }
    Vec2 MouseDelta() const { return mouseDelta_; }
    bool MouseHeld() const { return mouseHeld_; }
    bool MouseDown() const { return mouseDown_; }
    bool MouseUp() const { return mouseUp_; }
    float Wheel() const { return wheel_; }
    bool GetKeyDown(Key key) const { return keysDown_.count(key) > 0; }
    bool GetKey(Key key) const { return keysHeld_.count(key) > 0; }
    // Text typed in this frame, UTF-8.
    const std::string& TypedText() const { return typed_; }
    bool BackKeyPressed() const { return GetKeyDown(Key::Escape); }
    // A key the UI used this frame is not seen again by the game (Escape that closed a page
    // must not open the menu too).
    void ConsumeKeyDown(Key key) { keysDown_.erase(key); }

    // The mouse reaches the game as a touch, so the game can always assume touches.
    bool touchSupported = true;

private:
    enum class Kind { Down, Move, Up, Cancel, Wheel, KeyDown, KeyUp, Text, MouseMove };
    struct Pending {
        Kind kind;
        int finger = 0;
        Vec2 position;
        float value = 0;
        Key key = Key::Escape;
        std::string text = {};
    };
    std::vector<Pending> queue_;
    std::vector<Touch> touches_;
    std::set<Key> keysDown_, keysHeld_;
    std::string typed_;
    Vec2 mousePosition_, mouseDelta_, lastMousePosition_;
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    float wheel_ = 0;
};

}  // namespace wenlo::engine
