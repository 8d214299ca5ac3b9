/*
 * Turns touches, the mouse wheel and keyboard taps into handler calls on scene objects. Process
 * runs on the scene's input hook: it drops pointers to dead objects, raycasts each touch and
 * steers it by phase through press, move, drag and release. What a finger holds between frames
 * lives in its PointerEventData in pointers_, created on Began and removed after the release.
 * Lifted, vanished and interrupted fingers all leave through ProcessRelease, whose canceled flag
 * suppresses click and drop but not the up, end-drag and exit events.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <unordered_set>

#include "platform/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIDrawList.h"

namespace wenlo::engine {

namespace {

// The system enabled last wins; a disabled one clears this only if it still points to itself.
EventSystem* g_current = nullptr;

// Walks the list backwards, so the graphic listed last is tried first, and returns the owners, not
// the graphics. An object with several hit graphics is listed once.
std::vector<SceneObject*> Raycast(const std::vector<UIGraphicEntry>& graphics, Vec2 point, bool firstOnly) {
    std::vector<SceneObject*> hits;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic* g = it->graphic;
        if (!g->raycastTarget || !g->IsActiveAndEnabled()) continue;
        if (it->clip && !it->clip->Contains(point)) continue;
        if (!CanvasGroup::AllowsRaycasts(g->Owner())) continue;
        if (!g->HitTest(point)) continue;
        if (std::find(hits.begin(), hits.end(), g->Owner()) == hits.end()) hits.push_back(g->Owner());
        if (firstOnly) break;
    }
    return hits;
}

void CollectObjects(SceneObject* o, std::unordered_set<const SceneObject*>& out) {
    out.insert(o);
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectObjects(o->Child(i), out);
}

// The nearest object on both parent chains, each chain starting with the object itself. For
// siblings it is their parent, for a child and its parent it is the parent; null when either
// argument is null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->Parent())
        for (SceneObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() { return g_current; }

void EventSystem::OnEnable() {
    g_current = this;
    if (Scene* s = Owner()->GetScene()) frameHook_ = s->onInputFrame.Subscribe([this] { Process(); });
}

void EventSystem::OnDisable() {
    frameHook_.Cancel();
    // Whatever was pressed or dragged still hears that the press is over.
    for (auto& [id, p] : pointers_) ProcessRelease(p, true);
    pointers_.clear();
    if (g_current == this) g_current = nullptr;
}

SceneObject* EventSystem::RaycastTop(Vec2 canvasPoint) const {
    Scene* s = Owner() ? Owner()->GetScene() : nullptr;
    if (!s) return nullptr;
    auto hits = Raycast(UIDrawList::Graphics(s->Root()), canvasPoint, true);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<SceneObject*> EventSystem::RaycastAll(Vec2 canvasPoint) const {
    Scene* s = Owner() ? Owner()->GetScene() : nullptr;
    if (!s) return {};
    return Raycast(UIDrawList::Graphics(s->Root()), canvasPoint, false);
}

void EventSystem::SetSelected(SceneObject* object) {
    if (object == selected_) return;
    SceneObject* old = selected_;
    // Stored before the handlers run, so a nested SetSelected from OnDeselect compares with the
    // new object and its choice survives.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // A deselect handler may have chosen another object already.
    if (selected_ == object)
        ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Looks at what the last raycast found under the finger, not at where it went down. A negative id
// matches every finger.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (auto& [id, p] : pointers_)
        if ((pointerId < 0 || id == pointerId) && p.currentRaycast) return true;
    return false;
}

void EventSystem::Process() {
    Scene* s = Owner()->GetScene();
    if (!s || !IsActiveAndEnabled()) return;
    // The held pointers are raw, so dead ones must go before an event is sent through them.
    ForgetDeadObjects();
    Input& input = s->Input();
    // Only touches raycast; a frame without one walks no scene.
    std::vector<UIGraphicEntry> graphics;
    if (input.TouchCount() > 0) graphics = UIDrawList::Graphics(s->Root());

    for (const Touch& t : input.Touches()) {
        auto it = pointers_.find(t.fingerId);
        if (t.phase == TouchPhase::Began && it != pointers_.end()) {
            // A new press on a finger we never saw lifted: end the old one first.
            ProcessRelease(it->second, true);
            pointers_.erase(it);
            it = pointers_.end();
        }
        if (it == pointers_.end()) {
            // A finger whose Began was not seen stays ignored until it begins anew.
            if (t.phase != TouchPhase::Began) continue;
            it = pointers_.emplace(t.fingerId, PointerEventData{}).first;
            it->second.pointerId = t.fingerId;
        }
        PointerEventData& p = it->second;
        p.position = t.position;
        p.delta = t.deltaPosition;
        auto hits = Raycast(graphics, t.position, true);
        p.currentRaycast = hits.empty() ? nullptr : hits.front();
        switch (t.phase) {
            case TouchPhase::Began: ProcessPress(p); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                ProcessMove(p);
                ProcessDrag(p);
                break;
            case TouchPhase::Ended:
                // The last movement reaches the drag before the drag ends.
                ProcessMove(p);
                ProcessDrag(p);
                ProcessRelease(p, false);
                pointers_.erase(t.fingerId);
                break;
            case TouchPhase::Canceled:
                ProcessRelease(p, true);
                pointers_.erase(t.fingerId);
                break;
        }
    }
    // Fingers that vanished without an end (input was reset) are cancelled.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!input.FindTouch(it->first)) {
            ProcessRelease(it->second, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }

    pinchDelta_ = 0;
    if (input.TouchCount() == 2) {
        const Touch& a = input.Touches()[0];
        const Touch& b = input.Touches()[1];
        float now = Vec2::Distance(a.position, b.position);
        // The earlier positions are the current ones minus their deltas. Fingers at x 0 and 100,
        // the second having moved by 10, give 100 - 90 = 10; fingers closing in give a negative
        // value.
        float before = Vec2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        pinchDelta_ = now - before;
    }
    ProcessWheel();
    keyboard_.Process(input, s->Root());
}

void EventSystem::KeyboardTap(Vec2 canvasPoint) {
    // This pointer is local and never enters pointers_, so Pointer does not report it. Press and
    // release share one raycast, so the click can land where the press did.
    PointerEventData p;
    p.pointerId = KEYBOARD_POINTER;
    p.position = canvasPoint;
    p.currentRaycast = RaycastTop(canvasPoint);
    ProcessPress(p);
    ProcessRelease(p, false);
}

void EventSystem::ProcessPress(PointerEventData& p) {
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    p.useDragThreshold = true;
    p.canceled = false;
    p.pressPosition = p.position;
    p.pressRaycast = p.currentRaycast;
    p.clickCount = 1;
    SceneObject* hit = p.currentRaycast;

    // Pressing anything that cannot take the selection ends the current one (an input field
    // loses focus when the player taps elsewhere).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_) SetSelected(nullptr);
    if (p.pointerEnter != hit) HandleEnterExit(p, hit);

    // The nearest down handler takes the press. Without one the nearest click handler does, so an
    // object with only OnPointerClick still gets its click.
    SceneObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    // Comes after useDragThreshold was set to true, so a handler can turn it off here and have the
    // drag begin with the first movement.
    if (p.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            p.pointerDrag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::ProcessMove(PointerEventData& p) { HandleEnterExit(p, p.currentRaycast); }

void EventSystem::ProcessDrag(PointerEventData& p) {
    if (!p.IsPointerMoving() || !p.pointerDrag) return;
    if (!p.dragging) {
        // Squared lengths are compared: with the default of 10, a move of (6, 8) gives 100 >= 100
        // and begins the drag.
        bool farEnough = (p.position - p.pressPosition).SqrLength() >= dragThreshold * dragThreshold;
        if (!p.useDragThreshold || farEnough) {
            // Kept aside because OnBeginDrag may clear p.pointerDrag, and the end-drag event still
            // needs its object.
            SceneObject* target = p.pointerDrag;
            ExecuteEvents::Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            p.dragging = true;
            if (!p.pointerDrag) {
                // A handler refused the drag: whoever began it hears it end, and the finger,
                // having moved that far, no longer clicks.
                ExecuteEvents::Execute<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
                p.dragging = false;
                p.eligibleForClick = false;
                return;
            }
        }
    }
    if (!p.dragging || !p.pointerDrag) return;
    // A drag of something else takes the press: the pressed object hears the finger is up
    // and will not be clicked.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(p.pointerDrag, [&](IDragHandler& h) { h.OnDrag(p); });
}

// The order is up, click or drop, end drag, exit. pointerDrag and dragging are reset only after
// OnEndDrag, so drop and end handlers can still read them.
void EventSystem::ProcessRelease(PointerEventData& p, bool canceled) {
    p.canceled = canceled;
    SceneObject* pressed = p.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    SceneObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(p.currentRaycast);
    // The click handler found under the finger must be the object that took the press. If a child
    // took it through its down handler and only a parent handles clicks, the two differ and no
    // click is sent. An object both pressed and dragged can still be clicked, and the drop is then
    // skipped.
    if (!canceled && pressed && pressed == clickTarget && p.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    } else if (!canceled && p.pointerDrag && p.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(p.currentRaycast, [&](IDropHandler& h) { h.OnDrop(p); });
    }
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    if (p.pointerDrag && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.pointerDrag = nullptr;
    HandleEnterExit(p, nullptr);
}

// Only the branch that differs hears events: from Panel/A to Panel/B, A exits, B enters and Panel
// hears nothing. A null newEnter exits everything in hovered, and an unchanged object sends
// nothing, so this can be called each frame.
void EventSystem::HandleEnterExit(PointerEventData& p, SceneObject* newEnter) {
    auto exit = [&](SceneObject* o) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
    };
    if (!newEnter || !p.pointerEnter) {
        // Moved out first, so the loop runs over a list that handlers cannot reach through p.
        auto hovered = std::move(p.hovered);
        p.hovered.clear();
        for (SceneObject* o : hovered) exit(o);
        p.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    if (p.pointerEnter == newEnter) return;
    SceneObject* common = CommonRoot(p.pointerEnter, newEnter);
    // When newEnter is an ancestor of the old object, it is itself the common root: the objects
    // below it exit and it gets no second enter.
    for (SceneObject* o = p.pointerEnter; o && o != common; o = o->Parent()) {
        exit(o);
        std::erase(p.hovered, o);
    }
    p.pointerEnter = newEnter;
    for (SceneObject* o = newEnter; o && o != common; o = o->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
        p.hovered.push_back(o);
    }
}

void EventSystem::ProcessWheel() {
    const Input& input = Owner()->GetScene()->Input();
    if (input.Wheel() == 0) return;
    PointerEventData w;
    w.pointerId = Input::MOUSE_FINGER;
    w.position = input.MousePosition();
    w.scrollDelta = input.Wheel();
    w.currentRaycast = RaycastTop(w.position);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(w.currentRaycast, [&](IScrollHandler& h) { h.OnScroll(w); });
}

void EventSystem::ForgetDeadObjects() {
    // Building the live set walks the whole scene, so it is avoided when nothing is held or the
    // generation has not changed.
    if (pointers_.empty() && !selected_) return;
    // Nothing held can have died unless a component or an object was destroyed since the last look.
    const uint64_t generation = Owner()->GetScene()->Generation();
    if (generation == checkedGeneration_) return;
    checkedGeneration_ = generation;
    std::unordered_set<const SceneObject*> live;
    CollectObjects(&Owner()->GetScene()->Root(), live);
    // Compares addresses only; a pointer that may be dead is not dereferenced.
    auto check = [&](SceneObject*& o) {
        if (o && !live.count(o)) o = nullptr;
    };
    for (auto& [id, p] : pointers_) {
        check(p.currentRaycast);
        check(p.pressRaycast);
        check(p.pointerPress);
        check(p.rawPointerPress);
        check(p.pointerDrag);
        check(p.pointerEnter);
        std::erase_if(p.hovered, [&](SceneObject* o) { return !live.count(o); });
        // The dragged object is gone, so the drag ends without an end-drag event.
        if (!p.pointerDrag) p.dragging = false;
    }
    check(selected_);
    keyboard_.Forget(live);
}

}  // namespace wenlo::engine
