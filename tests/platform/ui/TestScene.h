/*
 * Gives the tests a scene they can drive by hand. Input is queued and a fixed step of a sixtieth
 * of a second is run, during which the event system hands the pointer events to the components on
 * the boxes. Recorders write what they receive to one shared log, so the order of the lines is the
 * order of delivery across objects.
 */
#pragma once
// A small scene with an event system, for the UI and input tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/Scene.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"

namespace uitest {

using namespace wenlo::engine;

// Writes "Name:Event" for every pointer event it receives.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
public:
    // The log is borrowed, not owned, and must be there for as long as events can arrive.
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("Click", d); }
    void OnPointerEnter(PointerEventData& d) override { Note("Enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("Exit", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("BeginDrag", d); }
    void OnDrag(PointerEventData& d) override { Note("Drag", d); }
    void OnEndDrag(PointerEventData& d) override { Note("EndDrag", d); }
    void OnDrop(PointerEventData& d) override { Note("Drop", d); }
    void OnScroll(PointerEventData& d) override { Note("Scroll", d); }
    Vec2 lastPosition;

private:
    // Each handler ends here, so the last position is that of the newest event of whatever kind.
    void Note(const char* what, PointerEventData& d) {
        lastPosition = d.position;
        log_->push_back(Owner()->Name() + ":" + what);
    }
    std::vector<std::string>* log_;
};

struct UiScene {
    Scene scene;
    EventSystem* events = nullptr;
    std::vector<std::string> log;

    UiScene() {
        events = scene.Root().CreateChild("EventSystem")->AddComponent<EventSystem>();
    }

    // A tap-target box with its lower-left corner at (x, y) on the canvas.
    SceneObject* Box(const std::string& name, Rect r, SceneObject* parent = nullptr) {
        auto o = std::make_unique<SceneObject>(name);
        RectTransform& t = o->Transform();
        t.anchorMin = t.anchorMax = {0, 0};
        t.pivot = {0, 0};
        Vec2 parentOrigin{};
        if (parent) parentOrigin = parent->Transform().WorldBounds().Min();
        t.anchoredPosition = Vec2{r.x, r.y} - parentOrigin;
        t.sizeDelta = {r.width, r.height};
        o->AddComponent<Image>();
        return scene.Add(std::move(o), parent);
    }
    // A stretched object with no graphic, to hold canvases and groups.
    SceneObject* Container(const std::string& name, SceneObject* parent = nullptr) {
        auto o = std::make_unique<SceneObject>(name);
        o->Transform().Stretch();
        return scene.Add(std::move(o), parent);
    }
    // Adds a recorder that shares this scene's log; the object owns the recorder.
    Recorder* Record(SceneObject* o) { return o->AddComponent<Recorder>(&log); }

    void Frame() { scene.Step(1.0f / 60); }
    // Runs one frame per touch, so a row of moves reaches the widgets as separate steps in time,
    // which is what gives a drag its speed.
    void Down(Vec2 p, int finger = 0) {
        scene.Input().QueueTouchDown(finger, p);
        Frame();
    }
    void Move(Vec2 p, int finger = 0) {
        scene.Input().QueueTouchMove(finger, p);
        Frame();
    }
    void Up(Vec2 p, int finger = 0) {
        scene.Input().QueueTouchUp(finger, p);
        Frame();
    }
    // The press and the release fall in two different frames, with no move between them.
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
    // Only the events named, in order.
    std::vector<std::string> Only(std::initializer_list<const char*> kinds) const {
        std::vector<std::string> out;
        for (auto& l : log)
            for (const char* k : kinds)
                if (l.substr(l.find(':') + 1) == k) out.push_back(l);
        return out;
    }
};

using Lines = std::vector<std::string>;

}  // namespace uitest
