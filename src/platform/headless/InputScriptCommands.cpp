/*
 * Turns script lines into input events for a headless game. RegisterInputCommands gives the runner
 * a handler per command; a handler checks its words, resolves object names to canvas points where
 * the command takes them, queues events on the scene's Input and steps the frame driver so the
 * game gets to see them. An empty reply means success, "usage" means malformed words, and other
 * text is the reason for a failure. Events queued before the same StepFrame share that frame, so
 * gestures that need separate frames step between their events. The last finger position outlives
 * a command, which lets a later move start from it.
 */
#include "platform/headless/InputScriptCommands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/headless/FrameDriver.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/EventSystem.h"

namespace wenlo::engine {

namespace {

// The script's single finger, and the two of a pinch.
constexpr int SCRIPT_FINGER = 0;
// These ids differ from SCRIPT_FINGER, so a pinch between "touch down" and "touch up" does not
// reuse the finger that is being held.
constexpr int PINCH_FINGER_A = 10, PINCH_FINGER_B = 11;
constexpr int DRAG_STEPS = 10;

using Args = std::vector<std::string>;

// Reads the words at `at` and `at + 1`. The size test comes first to keep the indexing in range,
// and `out` is written only when both words are finite numbers.
bool ParsePoint(const Args& a, size_t at, Vec2& out) {
    double x, y;
    if (a.size() < at + 2 || !ScriptRunner::ParseFloat(a[at], x) || !ScriptRunner::ParseFloat(a[at + 1], y)) return false;
    // ParseFloat also accepts "inf" and "nan", which std::from_chars reads as numbers but which
    // name no place on the canvas.
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    out = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

Input& In(ScriptRunner& r) { return r.Driver().GetScene().Input(); }

// Where the script's finger went last, so a move to an object can glide from there.
Vec2& LastFinger() {
    // One position for the whole process, shared by all runners. QueueFinger and MoveFingerTo
    // write it.
    static Vec2 last;
    return last;
}

// Common body of the touch commands that take coordinates; `queue` selects the Input method that
// receives the point. Malformed words return before anything is queued or remembered. Each call
// takes one frame, so a down and an up on successive lines fall in different frames.
std::string QueueFinger(ScriptRunner& r, const Args& a, void (Input::*queue)(int, Vec2)) {
    Vec2 p;
    if (a.size() != 2 || !ParsePoint(a, 0, p)) return "usage";
    (In(r).*queue)(SCRIPT_FINGER, p);
    LastFinger() = p;
    r.Driver().StepFrame();
    return {};
}

// "touch move NAME [FRAMES]": the finger glides to the centre of an active object in equal
// steps, one frame each, so every frame sees it moving.
std::string MoveFingerTo(ScriptRunner& r, const Args& a) {
    double frames = 1;
    // The range test is negated so that "nan", for which both comparisons are false, is refused
    // too. A fraction is cut off further down: 2.5 gives 2 steps.
    if (a.size() == 2 && (!ScriptRunner::ParseFloat(a[1], frames) || !(frames >= 1 && frames <= 10000)))
        return "usage";
    SceneObject* o = r.Driver().GetScene().FindObject(a[0], false);
    if (!o || !o->ActiveInHierarchy()) return "no active object named \"" + a[0] + "\"";
    // Both ends are copied before the first step: `from` because the loop overwrites LastFinger(),
    // `to` so the glide keeps its aim if the object moves meanwhile. From x = 100 to x = 300 in 4
    // frames the finger visits 150, 200, 250 and 300.
    const Vec2 from = LastFinger(), to = o->Transform().WorldCenter();
    const int steps = static_cast<int>(frames);
    for (int i = 1; i <= steps; ++i) {
        LastFinger() = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        In(r).QueueTouchMove(SCRIPT_FINGER, LastFinger());
        r.Driver().StepFrame();
    }
    return {};
}

// Case does not matter, and some keys have two names, such as "return" and "enter". `key` is left
// untouched when the name is unknown.
bool ParseKey(std::string name, Key& key) {
    static const std::map<std::string, Key> KEYS = {
        {"escape", Key::Escape}, {"back", Key::Escape},  {"return", Key::Return}, {"enter", Key::Return},
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left}, {"right", Key::Right},
        {"up", Key::Up}, {"down", Key::Down}, {"home", Key::Home}, {"end", Key::End},
        {"tab", Key::Tab}, {"space", Key::Space}, {"f11", Key::F11}};
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = KEYS.find(name);
    if (it == KEYS.end()) return false;
    key = it->second;
    return true;
}

// "up+right": keys pressed together, in one frame.
bool ParseKeys(const std::string& names, std::vector<Key>& keys) {
    keys.clear();
    size_t from = 0;
    while (true) {
        const size_t plus = names.find('+', from);
        Key key;
        // For the last name `plus` is npos, and substr clips the oversized length to the end of
        // the text. An empty name, as in "up+", matches no key and fails the whole list; `keys`
        // may then still hold the names before it.
        if (!ParseKey(names.substr(from, plus - from), key)) return false;
        keys.push_back(key);
        if (plus == std::string::npos) return true;
        from = plus + 1;
    }
}

// "key hold NAME" and "key release NAME": a key stays down over the frames between them.
std::string HoldKey(ScriptRunner& r, const Args& a, bool down) {
    std::vector<Key> keys;
    // The whole list is parsed before any event is queued, so a mistyped second name cannot leave
    // the first key down.
    if (a.size() != 1 || !ParseKeys(a[0], keys)) return "usage";
    for (Key key : keys) {
        if (down) In(r).QueueKeyDown(key);
        else In(r).QueueKeyUp(key);
    }
    r.Driver().StepFrame();
    return {};
}

// Finds the object, checks that a finger could reach its centre, then presses and releases there.
// A refused tap returns its reason without queueing anything or stepping a frame.
std::string Tap(ScriptRunner& r, const Args& a) {
    if (a.size() != 1) return "usage";
    Scene& scene = r.Driver().GetScene();
    // An active object of that name first; an inactive one only explains the failure.
    SceneObject* o = scene.FindObject(a[0], false);
    if (!o) o = scene.FindObject(a[0], true);
    if (!o) return "no object named \"" + a[0] + "\"";
    if (!o->ActiveInHierarchy()) return "\"" + a[0] + "\" is not active";
    Vec2 centre = o->Transform().WorldCenter();
    // A script can do only what a finger can: the point must be on the screen and not under
    // another tap target.
    if (centre.x < 0 || centre.y < 0 || centre.x > Scene::CANVAS_WIDTH || centre.y > Scene::CANVAS_HEIGHT) {
        char where[64];
        std::snprintf(where, sizeof where, "(%.0f, %.0f)", centre.x, centre.y);
        return "tap " + a[0] + ": off-screen at " + where;
    }
    // With no current event system there is nothing to ask what lies on top, and the touch goes
    // out without this check.
    if (auto* events = EventSystem::Current()) {
        SceneObject* hit = events->RaycastTop(centre);
        bool onIt = false;
        // A hit on a descendant counts as a hit on the object, so the walk climbs from the topmost
        // hit through its parents. A label lying on the named button therefore does not count as
        // covering it.
        for (SceneObject* h = hit; h; h = h->Parent()) onIt = onIt || h == o;
        // Nothing there takes taps: the game may read the raw touch itself.
        if (hit && !onIt) return "tap " + a[0] + ": covered by " + hit->Name();
    }
    // Press and release get a frame each, so the game sees the finger down for one frame before it
    // lifts.
    scene.Input().QueueTouchDown(SCRIPT_FINGER, centre);
    r.Driver().StepFrame();
    scene.Input().QueueTouchUp(SCRIPT_FINGER, centre);
    r.Driver().StepFrame();
    return {};
}

// The centre of an active object of that name, or the reason there is none.
std::string CentreOf(Scene& scene, const std::string& name, Vec2& out) {
    SceneObject* o = scene.FindObject(name, false);
    if (!o) return scene.FindObject(name, true) ? "\"" + name + "\" is not active" : "no object named \"" + name + "\"";
    out = o->Transform().WorldCenter();
    return {};
}

// Takes twelve frames: one for the press, DRAG_STEPS for the moves and one for the release. Two
// words are taken as object names even if they look like numbers. Both points are fixed before the
// press, so an object that moves during the drag does not change its path.
std::string Drag(ScriptRunner& r, const Args& a) {
    Vec2 from, to;
    if (a.size() == 2) {
        // From one named object's centre to another's.
        if (std::string e = CentreOf(r.Driver().GetScene(), a[0], from); !e.empty()) return e;
        if (std::string e = CentreOf(r.Driver().GetScene(), a[1], to); !e.empty()) return e;
    } else if (a.size() != 4 || !ParsePoint(a, 0, from) || !ParsePoint(a, 2, to)) {
        return "usage";
    }
    In(r).QueueTouchDown(SCRIPT_FINGER, from);
    r.Driver().StepFrame();
    for (int i = 1; i <= DRAG_STEPS; ++i) {
        // From x = 100 to x = 300 the moves land on 120, 140 and so on up to 300, so the finger
        // has already arrived when it lifts.
        In(r).QueueTouchMove(SCRIPT_FINGER, Vec2::Lerp(from, to, static_cast<float>(i) / DRAG_STEPS));
        r.Driver().StepFrame();
    }
    In(r).QueueTouchUp(SCRIPT_FINGER, to);
    r.Driver().StepFrame();
    return {};
}

// Two fingers about the canvas centre move apart by DISTANCE in one frame (together when
// negative), then lift.
std::string Pinch(ScriptRunner& r, const Args& a) {
    double d;
    if (a.size() != 1 || !ScriptRunner::ParseFloat(a[0], d) || !std::isfinite(d)) return "usage";
    float distance = static_cast<float>(d);
    Vec2 centre{Scene::CANVAS_WIDTH / 2, Scene::CANVAS_HEIGHT / 2};
    // The starting gap is widened for a strong pinch inwards so that the closing gap stays
    // positive. DISTANCE -300 starts at 400 and ends at 100; DISTANCE 100 starts at 200 and ends
    // at 300. Each finger sits half the gap from the centre.
    float start = std::max(200.0f, -distance + 100.0f);
    float end = start + distance;
    Input& in = In(r);
    in.QueueTouchDown(PINCH_FINGER_A, centre - Vec2{start / 2, 0});
    in.QueueTouchDown(PINCH_FINGER_B, centre + Vec2{start / 2, 0});
    r.Driver().StepFrame();
    in.QueueTouchMove(PINCH_FINGER_A, centre - Vec2{end / 2, 0});
    in.QueueTouchMove(PINCH_FINGER_B, centre + Vec2{end / 2, 0});
    r.Driver().StepFrame();
    in.QueueTouchUp(PINCH_FINGER_A, centre - Vec2{end / 2, 0});
    in.QueueTouchUp(PINCH_FINGER_B, centre + Vec2{end / 2, 0});
    r.Driver().StepFrame();
    return {};
}

std::string Wheel(ScriptRunner& r, const Args& a) {
    double delta;
    Vec2 at;
    if ((a.size() != 1 && a.size() != 3) || !ScriptRunner::ParseFloat(a[0], delta) || !std::isfinite(delta))
        return "usage";
    if (a.size() == 3) {
        if (!ParsePoint(a, 1, at)) return "usage";
        // Queued ahead of the wheel so that the mouse is at the point before the wheel turns.
        // Without X Y the mouse is not moved.
        In(r).QueueMouseMove(at);
    }
    In(r).QueueWheel(static_cast<float>(delta));
    r.Driver().StepFrame();
    return {};
}

}  // namespace

// The runner looks up two-word names before one-word ones, so "key hold up" reaches HoldKey while
// "key up" still presses the key called up.
void RegisterInputCommands(ScriptRunner& runner) {
    runner.Register("touch down", "touch down X Y",
                    [](ScriptRunner& r, const Args& a) { return QueueFinger(r, a, &Input::QueueTouchDown); });
    runner.Register("touch move", "touch move X Y, or touch move NAME [FRAMES]", [](ScriptRunner& r, const Args& a) {
        double x;
        // A first word that is not a number selects the object form. "touch move 10 20" is a
        // point, and "touch move 10" goes on to QueueFinger, which answers "usage".
        if ((a.size() == 1 || a.size() == 2) && !ScriptRunner::ParseFloat(a[0], x)) return MoveFingerTo(r, a);
        return QueueFinger(r, a, &Input::QueueTouchMove);
    });
    runner.Register("touch up", "touch up X Y",
                    [](ScriptRunner& r, const Args& a) { return QueueFinger(r, a, &Input::QueueTouchUp); });
    runner.Register("touch cancel", "touch cancel", [](ScriptRunner& r, const Args& a) -> std::string {
        if (!a.empty()) return "usage";
        // A cancel carries no point and leaves LastFinger() as it was.
        In(r).QueueTouchCancel(SCRIPT_FINGER);
        r.Driver().StepFrame();
        return {};
    });
    runner.Register("tap", "tap NAME", Tap);
    runner.Register("drag", "drag X1 Y1 X2 Y2, or drag FROM TO (object names)", Drag);
    runner.Register("pinch", "pinch DISTANCE", Pinch);
    runner.Register("wheel", "wheel DELTA [X Y]", Wheel);
    runner.Register("key",
                    "key NAME[+NAME] (escape, return, backspace, delete, tab, space, left, right, up, down, home, "
                    "end, f11)",
                    [](ScriptRunner& r, const Args& a) -> std::string {
                        std::vector<Key> keys;
                        if (a.size() != 1 || !ParseKeys(a[0], keys)) return "usage";
                        // All keys go down before the first comes up, so the keys of "up+right"
                        // overlap. Presses and releases are both queued ahead of the single step.
                        for (Key key : keys) In(r).QueueKeyDown(key);
                        for (Key key : keys) In(r).QueueKeyUp(key);
                        r.Driver().StepFrame();
                        return {};
                    });
    runner.Register("key hold", "key hold NAME[+NAME]",
                    [](ScriptRunner& r, const Args& a) { return HoldKey(r, a, true); });
    runner.Register("key release", "key release NAME[+NAME]",
                    [](ScriptRunner& r, const Args& a) { return HoldKey(r, a, false); });
    runner.Register("type", "type TEXT", [](ScriptRunner& r, const Args& a) -> std::string {
        if (a.empty()) return "usage";
        std::string text;
        // The line was already split into words, so they are rejoined with single spaces. Runs of
        // spaces, or a '#', survive only inside double quotes.
        for (size_t i = 0; i < a.size(); ++i) text += (i ? " " : "") + a[i];
        In(r).QueueText(text);
        r.Driver().StepFrame();
        return {};
    });
}

}  // namespace wenlo::engine
