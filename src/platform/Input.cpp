/*
 * Turns platform events into input state that is updated once a frame. The Queue methods only
 * append to queue_; BeginFrame clears the one-shot values of the last frame, then applies events
 * in order until it meets one that must wait. The mouse is also fed through as a touch with the id
 * MOUSE_FINGER, so one path serves both.
 */
#include "platform/Input.h"

#include <algorithm>

namespace wenlo::engine {

const char* ToString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return "Began";
        case TouchPhase::Moved: return "Moved";
        case TouchPhase::Stationary: return "Stationary";
        case TouchPhase::Ended: return "Ended";
        case TouchPhase::Canceled: return "Canceled";
    }
    // Reached only by a value outside the enum.
    return "Began";
}

void Input::QueueTouchDown(int fingerId, Vec2 position) { queue_.push_back({Kind::Down, fingerId, position}); }
void Input::QueueTouchMove(int fingerId, Vec2 position) { queue_.push_back({Kind::Move, fingerId, position}); }
void Input::QueueTouchUp(int fingerId, Vec2 position) { queue_.push_back({Kind::Up, fingerId, position}); }
void Input::QueueTouchCancel(int fingerId) { queue_.push_back({Kind::Cancel, fingerId, {}}); }

void Input::QueueMouseButton(bool down, Vec2 position) {
    // The move goes first because an Up event does not set mousePosition_ itself.
    QueueMouseMove(position);
    if (down)
        QueueTouchDown(MOUSE_FINGER, position);
    else
        QueueTouchUp(MOUSE_FINGER, position);
}

void Input::QueueMouseMove(Vec2 position) {
    queue_.push_back({Kind::MouseMove, 0, position});
    // mouseHeld_ changes only in BeginFrame, so a press still waiting in the queue is looked for
    // too. Without that, moves queued right after the press would not drag the touch.
    if (mouseHeld_ || std::any_of(queue_.begin(), queue_.end(), [](const Pending& p) {
            return p.kind == Kind::Down && p.finger == MOUSE_FINGER;
        }))
        queue_.push_back({Kind::Move, MOUSE_FINGER, position});
}

void Input::QueueWheel(float delta) { queue_.push_back({Kind::Wheel, 0, {}, delta}); }
void Input::QueueKeyDown(Key key) { queue_.push_back({Kind::KeyDown, 0, {}, 0, key}); }
void Input::QueueKeyUp(Key key) { queue_.push_back({Kind::KeyUp, 0, {}, 0, key}); }
// Key::Escape only fills the field; BeginFrame does not read the key of a text event.
void Input::QueueText(const std::string& utf8) { queue_.push_back({Kind::Text, 0, {}, 0, Key::Escape, utf8}); }

// The pointer leads into touches_, which BeginFrame changes, so it must not be kept across frames.
const Touch* Input::FindTouch(int fingerId) const {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::BeginFrame() {
    // Touches that ended last frame are gone; the others are still unless they move below.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    keysDown_.clear();
    typed_.clear();
    wheel_ = 0;
    mouseDown_ = mouseUp_ = false;
    // Taken before any event is applied, so mouseDelta_ covers the whole frame's motion.
    lastMousePosition_ = mousePosition_;

    // A finger that already began or ended in this frame keeps its next event for the next frame,
    // so every phase is seen once.
    std::vector<int> changed;
    auto isChanged = [&](int f) { return std::find(changed.begin(), changed.end(), f) != changed.end(); };
    // Read from the front by index and dropped at the end, so a queue that keeps its room
    // allocates nothing from frame to frame.
    size_t read = 0;
    // The destructor drops the events on leaving the function, not sooner, because p refers to an
    // element of the queue.
    struct DropRead {
        std::vector<Pending>& queue;
        size_t& read;
        ~DropRead() { queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(read)); }
    } dropRead{queue_, read};
    while (read < queue_.size()) {
        const Pending& p = queue_[read];
        bool touchEvent = p.kind == Kind::Down || p.kind == Kind::Up || p.kind == Kind::Cancel;
        // Stops the whole queue, not just this finger, so events keep their order. Down, Up, Down
        // of one finger queued together show as Began, Ended and Began in three successive frames.
        if ((touchEvent || p.kind == Kind::Move) && isChanged(p.finger)) break;
        // A second press of the same key waits, as the set could not show it twice in one frame.
        if (p.kind == Kind::KeyDown && keysDown_.count(p.key)) break;
        ++read;
        switch (p.kind) {
            case Kind::Down: {
                // A Down for a finger already listed replaces its touch, so an id never has two
                // entries.
                std::erase_if(touches_, [&](const Touch& t) { return t.fingerId == p.finger; });
                touches_.push_back({p.finger, p.position, {}, TouchPhase::Began});
                changed.push_back(p.finger);
                if (p.finger == MOUSE_FINGER) {
                    mouseHeld_ = true;
                    mouseDown_ = true;
                    mousePosition_ = p.position;
                }
                break;
            }
            case Kind::Move:
                for (auto& t : touches_)
                    if (t.fingerId == p.finger) {
                        // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give
                        // 4 + 6 = 10.
                        t.deltaPosition += p.position - t.position;
                        t.position = p.position;
                        if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
                    }
                break;
            case Kind::Up:
            case Kind::Cancel:
                for (auto& t : touches_)
                    if (t.fingerId == p.finger) {
                        // A cancel is queued without a position, so the touch keeps its last one.
                        if (p.kind == Kind::Up) {
                            t.deltaPosition += p.position - t.position;
                            t.position = p.position;
                        }
                        t.phase = p.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                    }
                changed.push_back(p.finger);
                if (p.finger == MOUSE_FINGER) {
                    mouseHeld_ = false;
                    mouseUp_ = true;
                }
                break;
            case Kind::MouseMove: mousePosition_ = p.position; break;
            case Kind::Wheel: wheel_ += p.value; break;
            case Kind::KeyDown:
                keysDown_.insert(p.key);
                keysHeld_.insert(p.key);
                break;
            // keysDown_ is left alone, so a key pressed and let go within one frame still counts
            // as pressed.
            case Kind::KeyUp: keysHeld_.erase(p.key); break;
            case Kind::Text: typed_ += p.text; break;
        }
    }
    mouseDelta_ = mousePosition_ - lastMousePosition_;
}

}  // namespace wenlo::engine
