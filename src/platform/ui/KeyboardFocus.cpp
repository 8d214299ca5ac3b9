#include "platform/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardPointer.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace wenlo::engine {

namespace {

// Above every page and bubble.
constexpr int RING_SORTING_ORDER = 30000;
constexpr float RING_OUTER = 6, RING_INNER = 3, RING_GAP = 4;
// A target scrolled into sight keeps its whole ring and a little room round it on the screen.
constexpr float SIGHT_MARGIN = RING_GAP + RING_OUTER + 14;

Rect WithRoomForTheRing(Rect r) {
    return {r.x - SIGHT_MARGIN, r.y - SIGHT_MARGIN, r.width + 2 * SIGHT_MARGIN, r.height + 2 * SIGHT_MARGIN};
}
// A tenth of a slider's range per arrow key.
constexpr float SLIDER_STEP = 0.1f;
// Centres closer than this in height read as one row.
constexpr float ROW_HEIGHT = 24;

bool TakesTaps(const UIGraphicEntry& e) {
    const Graphic* g = e.graphic;
    return g->raycastTarget && g->IsActiveAndEnabled() && CanvasGroup::AllowsRaycasts(g->Owner());
}

SceneObject* HandlerOf(SceneObject* o) {
    if (SceneObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(o)) return click;
    return ExecuteEvents::GetEventHandler<IPointerDownHandler>(o);
}

// Whether the graphic at `index` is what a tap at its centre would reach, so nothing covers it.
// `ignoreMasks` looks past the masks, for a point a scroll view would bring into sight.
bool Uncovered(const std::vector<UIGraphicEntry>& graphics, size_t index, Vec2 centre, bool ignoreMasks = false) {
    SceneObject* own = HandlerOf(graphics[index].graphic->Owner());
    for (size_t i = graphics.size(); i-- > index;) {
        const UIGraphicEntry& e = graphics[i];
        const bool masked = !ignoreMasks && e.clip && !e.clip->Contains(centre);
        if (!TakesTaps(e) || masked || !e.graphic->HitTest(centre)) continue;
        return HandlerOf(e.graphic->Owner()) == own;
    }
    return false;
}

// Inside the screen and the masks above the graphic.
bool OnScreen(const UIGraphicEntry& e, Vec2 p) {
    const Rect screen{0, 0, Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT};
    return screen.Contains(p) && (!e.clip || e.clip->Contains(p));
}

// A point where a tap would reach the graphic at `index`: its centre, or failing that (a
// drawn shape that leaves the centre empty, a corner under another object) a point of a grid
// over its rectangle.
// With `beyondScreen`, a point outside the screen (and the view's mask) counts too: one a
// scroll view can bring into sight.
std::optional<Vec2> ReachablePoint(const std::vector<UIGraphicEntry>& graphics, size_t index, Rect bounds,
                                   bool beyondScreen = false) {
    auto reachable = [&](Vec2 p) {
        const UIGraphicEntry& e = graphics[index];
        const bool inSight = OnScreen(e, p);
        return (inSight || beyondScreen) && e.graphic->HitTest(p) && Uncovered(graphics, index, p, !inSight);
    };
    if (reachable(bounds.Center())) return bounds.Center();
    constexpr int GRID = 5;
    for (int y = 0; y < GRID; ++y)
        for (int x = 0; x < GRID; ++x) {
            const Vec2 p{bounds.x + bounds.width * (static_cast<float>(x) + 0.5f) / GRID,
                         bounds.y + bounds.height * (static_cast<float>(y) + 0.5f) / GRID};
            if (reachable(p)) return p;
        }
    return std::nullopt;
}

bool IsWithin(const SceneObject* o, const SceneObject* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

// Whether the scroll view is what a tap at the screen's edge nearest `p` would reach, so a
// target beyond the screen there is not hidden behind a dialog once scrolled into sight.
bool ViewInSightToward(const std::vector<UIGraphicEntry>& graphics, const ScrollRect& view, Vec2 p) {
    constexpr float INSET = 2;
    const Vec2 probe{Clamp(p.x, INSET, Scene::CANVAS_WIDTH - INSET), Clamp(p.y, INSET, Scene::CANVAS_HEIGHT - INSET)};
    for (size_t i = graphics.size(); i-- > 0;) {
        const UIGraphicEntry& e = graphics[i];
        if (!TakesTaps(e) || (e.clip && !e.clip->Contains(probe)) || !e.graphic->HitTest(probe)) continue;
        return IsWithin(e.graphic->Owner(), view.Owner());
    }
    return false;
}

// `r` pulled in to lie `inset` inside the screen wherever it reaches past it, while the two
// still overlap; a rectangle wholly off the screen stays where it is.
Rect KeptOnScreen(Rect r, float inset) {
    const float left = inset, bottom = inset;
    const float right = Scene::CANVAS_WIDTH - inset, top = Scene::CANVAS_HEIGHT - inset;
    if (r.x >= right || r.y >= top || r.x + r.width <= left || r.y + r.height <= bottom) return r;
    const float x0 = std::max(r.x, left), y0 = std::max(r.y, bottom);
    const float x1 = std::min(r.x + r.width, right), y1 = std::min(r.y + r.height, top);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool IsRealTouch(const Touch& t) { return t.fingerId != KeyboardPointer::FINGER; }

bool TypingInto(const EventSystem& events) {
    SceneObject* selected = events.CurrentSelected();
    return selected && selected->ActiveInHierarchy() && selected->GetComponent<InputField>();
}

// The topmost uncovered button that `wanted` accepts.
Button* TopButton(const std::vector<UIGraphicEntry>& graphics, bool (*wanted)(const Button&)) {
    for (size_t i = graphics.size(); i-- > 0;) {
        if (!TakesTaps(graphics[i])) continue;
        SceneObject* handler = HandlerOf(graphics[i].graphic->Owner());
        auto* button = handler ? handler->GetComponent<Button>() : nullptr;
        if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable() || !wanted(*button)) continue;
        if (ReachablePoint(graphics, i, graphics[i].graphic->Transform().WorldBounds())) return button;
    }
    return nullptr;
}

}  // namespace

std::vector<KeyboardFocus::Target> KeyboardFocus::CollectTargets(const std::vector<UIGraphicEntry>& graphics,
                                                                 const SceneObject* standIn) const {
    std::vector<Target> out;
    for (size_t i = graphics.size(); i-- > 0;) {
        const UIGraphicEntry& e = graphics[i];
        if (!TakesTaps(e)) continue;
        SceneObject* target = HandlerOf(e.graphic->Owner());
        if (!target || std::any_of(out.begin(), out.end(), [&](const Target& t) { return t.object == target; }))
            continue;
        if (auto* s = target->GetComponent<Selectable>(); s && (!s->navigable || !s->IsInteractable())) continue;
        if (standIn && IsWithin(target, standIn)) continue;
        // The room reaches past the screen: what lies outside it is in reach when a scroll view
        // can bring it into sight.
        const Rect bounds = e.graphic->Transform().WorldBounds();
        std::optional<Vec2> point = ReachablePoint(graphics, i, bounds);
        ScrollRect* scroller = target->GetComponentInParent<ScrollRect>();
        if (scroller && !scroller->IsActiveAndEnabled()) scroller = nullptr;
        if (!point && scroller) {
            point = ReachablePoint(graphics, i, bounds, true);
            if (point && !ViewInSightToward(graphics, *scroller, *point)) point.reset();
        }
        if (!point) continue;
        out.push_back({target, e.graphic->Owner(), bounds, *point, scroller, i});
    }
    std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) {
        const float rowA = std::round(-a.bounds.Center().y / ROW_HEIGHT);
        const float rowB = std::round(-b.bounds.Center().y / ROW_HEIGHT);
        if (rowA != rowB) return rowA < rowB;
        return a.bounds.Center().x < b.bounds.Center().x;
    });
    return out;
}

std::vector<SceneObject*> KeyboardFocus::Targets(SceneObject& root) const {
    std::vector<SceneObject*> out;
    const Scene* scene = root.GetScene();
    const KeyboardPointer* pointer = scene ? KeyboardPointer::Available(*scene) : nullptr;
    for (const Target& t : CollectTargets(UIDrawList::Graphics(root), pointer ? pointer->playArea : nullptr))
        out.push_back(t.object);
    return out;
}

void KeyboardFocus::Process(Input& input, SceneObject& root) {
    if (std::any_of(input.Touches().begin(), input.Touches().end(), IsRealTouch)) {
        keyboardLast_ = false;
        ReleasePointer();
        if (focused_) {
            focused_ = nullptr;
            ShowRing(false);
        }
    }
    // On a slider the left and right arrows move its value; Tab, up and down still move on.
    Slider* slider = focused_ ? focused_->GetComponent<Slider>() : nullptr;
    if (slider && slider->IsActiveAndEnabled() && slider->IsInteractable()) {
        const int step = (input.GetKeyDown(Key::Right) ? 1 : 0) - (input.GetKeyDown(Key::Left) ? 1 : 0);
        if (step != 0) slider->SetNormalizedValue(slider->NormalizedValue() + SLIDER_STEP * static_cast<float>(step));
    } else {
        slider = nullptr;
    }
    bool next = input.GetKeyDown(Key::Tab) || input.GetKeyDown(Key::Down) || (!slider && input.GetKeyDown(Key::Right));
    bool previous = input.GetKeyDown(Key::Up) || (!slider && input.GetKeyDown(Key::Left));
    bool activate = input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::Space);
    const bool back = input.BackKeyPressed();
    // A field being typed into keeps its keys, all but Tab, which ends the edit and moves on.
    bool typing = TypingInto(events_);
    if (typing && input.GetKeyDown(Key::Tab)) {
        // The stop after the field, even when a tap began the edit.
        focused_ = focusedShape_ = events_.CurrentSelected();
        events_.SetSelected(nullptr);
        typing = false;
    }
    if (next || previous || activate || back) keyboardLast_ = true;
    if (!PlayThroughPointer(input, root, typing, next, previous, activate)) return;

    if ((!typing && (next || previous || activate)) || back) {
        const auto graphics = UIDrawList::Graphics(root);
        const auto targets = CollectTargets(graphics, available_ ? available_->playArea : nullptr);
        if (back && Cancel(graphics)) input.ConsumeKeyDown(Key::Escape);
        if (!typing && (next || previous)) Move(targets, next ? 1 : -1);
        if (!typing && activate && Activate(targets, graphics)) {
            input.ConsumeKeyDown(Key::Return);
            input.ConsumeKeyDown(Key::Space);
        }
    }
    // The ring follows its target as it moves, and goes when the target does, or when a page,
    // a bubble or a game has come over it since (looked at a few times a second, and only while
    // there is a ring).
    if (focused_ && !(focused_->ActiveInHierarchy() && focusedShape_ && focusedShape_->ActiveInHierarchy())) {
        focused_ = nullptr;
        ShowRing(false);
    }
    if (focused_ && ++framesSinceCheck_ >= FRAMES_BETWEEN_CHECKS) {
        framesSinceCheck_ = 0;
        const auto targets = CollectTargets(UIDrawList::Graphics(root), available_ ? available_->playArea : nullptr);
        if (std::none_of(targets.begin(), targets.end(), [&](const Target& t) { return t.object == focused_; })) {
            focused_ = nullptr;
            ShowRing(false);
        }
    }
    if (focused_) PlaceRing(focusedShape_->Transform().WorldBounds());
}

bool KeyboardFocus::PlayThroughPointer(Input& input, SceneObject& root, bool typing, bool& next, bool& previous,
                                       bool& activate) {
    const Scene* scene = root.GetScene();
    available_ = scene ? KeyboardPointer::Available(*scene) : nullptr;
    if (pointer_ && pointer_ != available_) ReleasePointer();
    if (!pointer_ && available_ && !focused_ && keyboardLast_ && !typing) {
        EngagePointer(available_);
        // The key that woke it only shows where it stands.
        for (Key k : {Key::Return, Key::Space, Key::Tab, Key::Left, Key::Right, Key::Up, Key::Down})
            input.ConsumeKeyDown(k);
        next = previous = activate = false;
    }
    if (!pointer_) return true;
    if (input.GetKeyDown(Key::Tab)) {
        // Tab moves on to the page's buttons.
        ReleasePointer();
        previous = activate = false;
        return true;
    }
    pointer_->ReadKeys(input);
    next = previous = activate = false;
    if (pointer_->PressedBack()) {
        // The game puts back what it holds; the page stays and the menu does not open.
        input.ConsumeKeyDown(Key::Escape);
    } else if (input.BackKeyPressed() && Cancel(UIDrawList::Graphics(root))) {
        input.ConsumeKeyDown(Key::Escape);
    }
    // Where the game put its cursor last frame.
    PlaceRing(pointer_->Cursor(), pointer_->IsDown());
    return false;
}

void KeyboardFocus::EngagePointer(KeyboardPointer* pointer) {
    if (focused_) focused_ = focusedShape_ = nullptr;
    pointer_ = pointer;
    pointer_->Engage();
    ShowRing(true);
}

void KeyboardFocus::ReleasePointer() {
    if (!pointer_) return;
    // A pointer switched off has let go by itself and left the list.
    if (KeyboardPointer::IsListed(pointer_)) pointer_->Disengage();
    pointer_ = nullptr;
    if (!focused_) ShowRing(false);
}

bool KeyboardFocus::FocusFirstWithin(SceneObject& root, const SceneObject& page) {
    if (!keyboardLast_ || (focused_ && IsWithin(focused_, &page))) return true;
    if (!page.ActiveInHierarchy()) return false;
    for (const Target& t : CollectTargets(UIDrawList::Graphics(root), available_ ? available_->playArea : nullptr)) {
        if (!IsWithin(t.object, &page)) continue;
        ReleasePointer();
        focused_ = t.object;
        focusedShape_ = t.shape;
        framesSinceCheck_ = 0;
        ShowRing(true);
        PlaceRing(t.bounds);
        return true;
    }
    return false;
}

void KeyboardFocus::Move(const std::vector<Target>& targets, int step) {
    if (targets.empty()) {
        focused_ = nullptr;
        ShowRing(false);
        return;
    }
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.object == focused_; });
    const int count = static_cast<int>(targets.size());
    int index = 0;
    if (it == targets.end()) {
        index = step > 0 ? 0 : count - 1;
    } else {
        index = static_cast<int>(it - targets.begin()) + step;
        // Past either end the game's pointer is the next stop, when there is one.
        if ((index < 0 || index >= count) && available_) {
            EngagePointer(available_);
            return;
        }
        index = (index + count) % count;
    }
    const Target& chosen = targets[static_cast<size_t>(index)];
    focused_ = chosen.object;
    focusedShape_ = chosen.shape;
    if (chosen.scroller) chosen.scroller->ScrollIntoView(WithRoomForTheRing(chosen.bounds));
    ShowRing(true);
}

bool KeyboardFocus::Activate(const std::vector<Target>& targets, const std::vector<UIGraphicEntry>& graphics) {
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.object == focused_; });
    if (it != targets.end()) {
        Vec2 point = it->point;
        // Scrolled out of sight since it took the focus: brought back first, then tapped.
        if (it->scroller && !OnScreen(graphics[it->index], point)) {
            it->scroller->ScrollIntoView(WithRoomForTheRing(it->bounds));
            const auto moved = ReachablePoint(graphics, it->index, it->shape->Transform().WorldBounds());
            if (!moved) return true;
            point = *moved;
        }
        events_.KeyboardTap(point);
        return true;
    }
    // The focus went under a bubble or a page: the key moves the bubble on instead.
    if (focused_) {
        focused_ = nullptr;
        ShowRing(false);
    }
    if (Button* button = TopButton(graphics, [](const Button& b) { return b.isDefault; })) {
        button->Press();
        return true;
    }
    return false;
}

bool KeyboardFocus::Cancel(const std::vector<UIGraphicEntry>& graphics) {
    Button* button = TopButton(graphics, [](const Button& b) { return b.isCancel; });
    if (!button) return false;
    button->Press();
    return true;
}

void KeyboardFocus::Forget(const std::unordered_set<const SceneObject*>& live) {
    if ((focused_ && !live.count(focused_)) || (focusedShape_ && !live.count(focusedShape_)))
        focused_ = focusedShape_ = nullptr;
    if (ring_ && !live.count(ring_)) {
        ring_ = nullptr;
        ringParts_.clear();
    }
}

void KeyboardFocus::ShowRing(bool show) {
    if (!show && !ring_) return;
    if (!ring_) {
        ring_ = events_.Owner()->CreateChild("KeyboardFocusRing");
        auto* canvas = ring_->AddComponent<Canvas>();
        canvas->sortingOrder = RING_SORTING_ORDER;
        canvas->overrideSorting = true;
        // A dark band outside a light one reads on pale walls and on the night room alike.
        for (int i = 0; i < 8; ++i) {
            auto* part = ring_->CreateChild(i < 4 ? "Outer" : "Inner")->AddComponent<Image>();
            part->raycastTarget = false;
            part->color = i < 4 ? Color(0.22f, 0.12f, 0.1f, 1) : Color(1, 0.97f, 0.9f, 1);
            RectTransform& t = part->Transform();
            t.anchorMin = t.anchorMax = {0, 0};
            t.pivot = {0, 0};
            ringParts_.push_back(part);
        }
    }
    ring_->SetActive(show);
}

void KeyboardFocus::PlaceRing(Rect b, bool pressed) {
    if (!ring_ || ringParts_.size() != 8) return;
    const Vec2 origin = ring_->Transform().WorldBounds().Min();
    // A target at an edge that no view scrolls past keeps its whole ring: the ring comes in to
    // the screen there, over the target's rim, rather than being cut.
    auto frame = [&](size_t first, float inset, float width, float screenInset) {
        Rect r{b.x - inset, b.y - inset, b.width + 2 * inset, b.height + 2 * inset};
        r = KeptOnScreen(r, screenInset);
        const Rect sides[4] = {{r.x, r.y, r.width, width},
                               {r.x, r.y + r.height - width, r.width, width},
                               {r.x, r.y, width, r.height},
                               {r.x + r.width - width, r.y, width, r.height}};
        for (size_t i = 0; i < 4; ++i) {
            RectTransform& t = ringParts_[first + i]->Transform();
            t.anchoredPosition = sides[i].Min() - origin;
            t.sizeDelta = sides[i].Size();
        }
    };
    // A pointer's finger down: the ring closes in on what it holds.
    const float gap = pressed ? 0.0f : RING_GAP;
    frame(0, gap + RING_OUTER, RING_OUTER, 0);
    frame(4, gap, RING_INNER, RING_OUTER);
}

}  // namespace wenlo::engine
