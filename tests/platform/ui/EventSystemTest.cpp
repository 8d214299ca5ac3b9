/*
 * Checks how touches, the mouse and the wheel become pointer events, and which object receives
 * them. Tests lay out boxes, feed input through the scene and run frames; the event system finds
 * the topmost graphic, and handlers on it or its parents write to one shared log. Other tests ask
 * the raycast directly, to see how sibling order, canvases, groups, masks and filters decide the
 * hit. Because the log is shared, it shows order between objects as well as within one.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectMask2D.h"
#include "TestScene.h"

using namespace uitest;

namespace {

class RefuseLeftHalf : public Component, public RaycastFilter {
public:
    // A point exactly on the centre line is accepted.
    bool IsRaycastLocationValid(Vec2 p) override { return p.x >= Transform().WorldCenter().x; }
};

// Only a drag handler, as a scroll view is.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The log is borrowed, not owned: it must stay alive for as long as events can reach this
    // component.
    explicit DragOnly(Lines* log) : log_(log) {}
    void OnBeginDrag(PointerEventData&) override { log_->push_back(Owner()->Name() + ":BeginDrag"); }
    void OnDrag(PointerEventData&) override { log_->push_back(Owner()->Name() + ":Drag"); }
    void OnEndDrag(PointerEventData&) override { log_->push_back(Owner()->Name() + ":EndDrag"); }

private:
    Lines* log_;
};

// Only press handlers, as a button has.
class PressOnly : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Borrows the log in the same way. With no drag handler here, a drag that starts on this
    // object has to be taken by a parent.
    explicit PressOnly(Lines* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { log_->push_back(Owner()->Name() + ":Down"); }
    void OnPointerUp(PointerEventData&) override { log_->push_back(Owner()->Name() + ":Up"); }
    void OnPointerClick(PointerEventData&) override { log_->push_back(Owner()->Name() + ":Click"); }

private:
    Lines* log_;
};

}  // namespace

TEST(PointerEvents, ATapEntersPressesReleasesClicksAndExitsTheObject) {
    UiScene ui;
    ui.Record(ui.Box("A", {100, 100, 200, 200}));
    ui.Tap({150, 150});
    // A lifted finger no longer hovers, so the exit follows the click.
    EXPECT_EQ(ui.log, (Lines{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));
}

TEST(PointerEvents, ReleasingElsewhereSendsUpToThePressedObjectAndNoClick) {
    UiScene ui;
    ui.Record(ui.Box("A", {100, 100, 200, 200}));
    ui.Record(ui.Box("B", {400, 100, 200, 200}));
    ui.Down({150, 150});
    ui.Move({500, 150});
    ui.Up({500, 150});
    // The press belongs to A until release, so A gets the up even though the finger is over B. A
    // click needs both ends on the same object.
    EXPECT_EQ(ui.Only({"Down", "Up", "Click"}), (Lines{"A:Down", "A:Up"}));
    EXPECT_EQ(ui.Only({"Enter", "Exit"}), (Lines{"A:Enter", "A:Exit", "B:Enter", "B:Exit"}));
}

TEST(PointerEvents, ACancelledTouchSendsUpAndEndDragButNoClickOrDrop) {
    UiScene ui;
    ui.Record(ui.Box("A", {100, 100, 200, 200}));
    ui.Down({150, 150});
    // Touch 0 is the one that the scene's own press helper uses.
    ui.scene.Input().QueueTouchCancel(0);
    ui.Frame();
    EXPECT_EQ(ui.Only({"Down", "Up", "Click"}), (Lines{"A:Down", "A:Up"}));

    ui.log.clear();
    ui.Down({150, 150});
    // This moves 100 along each axis, enough to begin a drag, and stays inside A.
    ui.Move({250, 250});
    ui.scene.Input().QueueTouchCancel(0);
    ui.Frame();
    // The drag is still closed with an end, so a handler can put things back. There is no drop,
    // although the finger lies over a box that could take one.
    EXPECT_EQ(ui.Only({"Up", "Click", "EndDrag", "Drop"}), (Lines{"A:Up", "A:EndDrag"}));
}

TEST(PointerEvents, ADragAcrossTheCanvasIsFollowedAndDroppedOnTheTarget) {
    UiScene ui;
    Recorder* a = ui.Record(ui.Box("A", {50, 50, 100, 100}));
    ui.Record(ui.Box("Target", {500, 1000, 200, 200}));
    ui.Down({100, 100});
    ui.Move({300, 500});
    ui.Move({600, 1100});
    ui.Up({610, 1110});
    // The first move sends both the begin and a drag. The third drag comes from the release, whose
    // point (610, 1110) differs from the last move. The target hears the drop before the source
    // hears its drag end, so the source can still react to the outcome there.
    EXPECT_EQ(ui.Only({"Down", "Up", "Click", "BeginDrag", "Drag", "EndDrag", "Drop"}),
              (Lines{"A:Down", "A:BeginDrag", "A:Drag", "A:Drag", "A:Drag", "A:Up", "Target:Drop", "A:EndDrag"}));
    // The dragged object goes on receiving positions after the finger has left it.
    EXPECT_EQ(a->lastPosition, Vec2(610, 1110));
}

TEST(PointerEvents, AMoveShorterThanTheDragThresholdStillClicks) {
    UiScene ui;
    ui.Record(ui.Box("A", {100, 100, 200, 200}));
    ui.Down({150, 150});
    // Moves by (5, 3), which is about 5.8 units in all.
    ui.Move({155, 153});
    ui.Up({155, 153});
    EXPECT_EQ(ui.Only({"Click", "BeginDrag"}), (Lines{"A:Click"}));
}

TEST(PointerEvents, ADragOfAParentTakesThePressFromTheChild) {
    UiScene ui;
    SceneObject* view = ui.Box("View", {0, 0, 750, 1334});
    view->AddComponent<DragOnly>(&ui.log);
    ui.Box("Item", {100, 100, 200, 200}, view)->AddComponent<PressOnly>(&ui.log);
    ui.Down({150, 150});
    ui.Move({150, 250});
    ui.Up({150, 250});
    // The release at (150, 250) is still inside Item, so it is the parent's drag that cancels the
    // click. Item gets its up all the same and can leave its pressed state.
    EXPECT_EQ(ui.Only({"Down", "Up", "Click", "BeginDrag", "EndDrag"}),
              (Lines{"Item:Down", "View:BeginDrag", "Item:Up", "View:EndDrag"}));
}

TEST(PointerEvents, HandlersBubbleUpFromTheHitGraphicToItsParents) {
    UiScene ui;
    SceneObject* parent = ui.Box("Parent", {0, 0, 400, 400});
    ui.Record(parent);
    SceneObject* child = ui.Box("Child", {100, 100, 100, 100}, parent);
    ui.Tap({150, 150});
    EXPECT_EQ(ui.Only({"Down", "Click"}), (Lines{"Parent:Down", "Parent:Click"}));
    // The raycast reports the graphic that was hit, not the object that handles the event. Child
    // has no handler, so the two differ here.
    EXPECT_EQ(ui.events->RaycastTop({150, 150}), child);
}

TEST(PointerEvents, LaterSiblingsAreHitFirst) {
    UiScene ui;
    SceneObject* a = ui.Box("A", {100, 100, 200, 200});
    SceneObject* b = ui.Box("B", {150, 150, 200, 200});
    EXPECT_EQ(ui.events->RaycastTop({200, 200}), b);
    // B starts at 150, so this point lies only in A.
    EXPECT_EQ(ui.events->RaycastTop({120, 120}), a);
    b->SetAsFirstSibling();
    EXPECT_EQ(ui.events->RaycastTop({200, 200}), a);
    // The list runs from front to back.
    EXPECT_EQ(ui.events->RaycastAll({200, 200}), (std::vector<SceneObject*>{a, b}));
}

TEST(PointerEvents, AHigherSortingOrderWinsOverTreeOrder) {
    UiScene ui;
    SceneObject* high = ui.Container("High");
    // High comes before Low in the tree and would lose by sibling order alone, so only its sorting
    // order can put it in front.
    high->AddComponent<Canvas>()->sortingOrder = 5;
    SceneObject* low = ui.Container("Low");
    low->AddComponent<Canvas>()->sortingOrder = 0;
    SceneObject* inHigh = ui.Box("InHigh", {100, 100, 200, 200}, high);
    SceneObject* inLow = ui.Box("InLow", {100, 100, 200, 200}, low);
    EXPECT_EQ(ui.events->RaycastTop({150, 150}), inHigh);

    // A nested canvas shares its parent's order unless it overrides it.
    SceneObject* nested = ui.Container("Nested", low);
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->sortingOrder = 10;
    SceneObject* inNested = ui.Box("InNested", {100, 100, 200, 200}, nested);
    // The nested canvas's 10 has no effect yet: it sorts with Low's 0, behind High's 5. With the
    // override on, 10 beats 5.
    EXPECT_EQ(ui.events->RaycastTop({150, 150}), inHigh);
    nestedCanvas->overrideSorting = true;
    EXPECT_EQ(ui.events->RaycastTop({150, 150}), inNested);
    (void)inLow;
}

TEST(PointerEvents, TapsPassThroughWhatIsNotATapTarget) {
    UiScene ui;
    SceneObject* back = ui.Box("Back", {0, 0, 400, 400});
    SceneObject* front = ui.Box("Front", {0, 0, 400, 400});
    struct Case {
        const char* what;
        void (*change)(SceneObject*);
        void (*undo)(SceneObject*);
    };
    // Each entry makes Front miss the tap in one way and then takes that back, since the same
    // object serves all the cases. The last two leave their component attached but disabled, which
    // must count as not being there.
    Case cases[] = {
        {"not a tap target", [](SceneObject* o) { o->GetComponent<Image>()->raycastTarget = false; },
         [](SceneObject* o) { o->GetComponent<Image>()->raycastTarget = true; }},
        {"inactive", [](SceneObject* o) { o->SetActive(false); }, [](SceneObject* o) { o->SetActive(true); }},
        {"graphic disabled", [](SceneObject* o) { o->GetComponent<Image>()->SetEnabled(false); },
         [](SceneObject* o) { o->GetComponent<Image>()->SetEnabled(true); }},
        {"group lets taps through", [](SceneObject* o) { o->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [](SceneObject* o) { o->GetComponent<CanvasGroup>()->SetEnabled(false); }},
        {"tap filter refuses", [](SceneObject* o) { o->AddComponent<RefuseLeftHalf>(); },
         [](SceneObject* o) { o->GetComponent<RefuseLeftHalf>()->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        // Stops the test if the previous undo failed, because the cases after it would then prove
        // nothing. The point is left of the centre at x 200, where the filter refuses.
        ASSERT_EQ(ui.events->RaycastTop({100, 100}), front) << c.what;
        c.change(front);
        EXPECT_EQ(ui.events->RaycastTop({100, 100}), back) << c.what;
        c.undo(front);
    }
    // The filter only refuses its left half.
    front->AddComponent<RefuseLeftHalf>();
    EXPECT_EQ(ui.events->RaycastTop({300, 100}), front);
}

TEST(PointerEvents, AGroupThatLetsTapsThroughCoversEverythingBelowIt) {
    UiScene ui;
    SceneObject* back = ui.Box("Back", {0, 0, 400, 400});
    SceneObject* panel = ui.Container("Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    // Sits two levels below the group, so the setting has to pass through Inner, which has no
    // group of its own.
    SceneObject* deep = ui.Box("Deep", {0, 0, 400, 400}, ui.Container("Inner", panel));
    EXPECT_EQ(ui.events->RaycastTop({100, 100}), back);
    // A group that ignores its parents decides for itself.
    deep->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    // Its own group blocks raycasts by default, and the panel's setting no longer reaches it.
    EXPECT_EQ(ui.events->RaycastTop({100, 100}), deep);
}

TEST(PointerEvents, AMaskClipsTapsOfWhatLiesOutsideIt) {
    UiScene ui;
    SceneObject* viewport = ui.Box("Viewport", {100, 100, 200, 200});
    viewport->AddComponent<RectMask2D>();
    SceneObject* content = ui.Box("Content", {100, 100, 200, 600}, viewport);
    EXPECT_EQ(ui.events->RaycastTop({150, 150}), content);
    // Content extends up to y 700 but the mask ends at 300. The viewport's own box isn't there
    // either, so nothing is hit.
    EXPECT_EQ(ui.events->RaycastTop({150, 500}), nullptr);
}

TEST(PointerEvents, TheMouseTapsOnlyWhileItsButtonIsHeld) {
    UiScene ui;
    ui.Record(ui.Box("A", {100, 100, 200, 200}));
    ui.scene.Input().QueueMouseMove({150, 150});
    ui.Frame();
    // Moving the mouse over the box without a button sends nothing, not even an enter.
    EXPECT_TRUE(ui.log.empty());
    ui.scene.Input().QueueMouseButton(true, {150, 150});
    ui.Frame();
    ui.scene.Input().QueueMouseButton(false, {150, 150});
    ui.Frame();
    EXPECT_EQ(ui.Only({"Down", "Up", "Click"}), (Lines{"A:Down", "A:Up", "A:Click"}));
}

TEST(PointerEvents, TheWheelScrollsWhatIsUnderTheMouse) {
    UiScene ui;
    ui.Record(ui.Box("A", {100, 100, 200, 200}));
    ui.scene.Input().QueueMouseMove({150, 150});
    // Queued after the move in the same frame, so the scroll goes to what lies under the new
    // position. The second wheel turn happens over empty canvas and adds no entry.
    ui.scene.Input().QueueWheel(1);
    ui.Frame();
    ui.scene.Input().QueueMouseMove({600, 600});
    ui.scene.Input().QueueWheel(1);
    ui.Frame();
    EXPECT_EQ(ui.log, (Lines{"A:Scroll"}));
}

TEST(PointerEvents, TwoFingersReportHowMuchTheirDistanceGrew) {
    UiScene ui;
    ui.scene.Input().QueueTouchDown(1, {300, 600});
    ui.scene.Input().QueueTouchDown(2, {400, 600});
    ui.Frame();
    // Two fingers have just landed, so there is no earlier distance to compare with.
    EXPECT_EQ(ui.events->PinchDelta(), 0);
    ui.scene.Input().QueueTouchMove(1, {250, 600});
    ui.scene.Input().QueueTouchMove(2, {450, 600});
    ui.Frame();
    // The distance went from 100 to 200. Both moves were queued for one frame and count together.
    EXPECT_FLOAT_EQ(ui.events->PinchDelta(), 100);
    ui.Frame();
    // The value covers a single frame, so it falls back to zero when the fingers rest.
    EXPECT_EQ(ui.events->PinchDelta(), 0);
}

TEST(PointerEvents, APressedObjectDestroyedDuringThePressIsForgotten) {
    UiScene ui;
    SceneObject* a = ui.Box("A", {100, 100, 200, 200});
    ui.Record(a);
    ui.Down({150, 150});
    a->Destroy();
    // The object goes away while the finger is still down. The later release must find no press to
    // finish, so neither an up nor a click is logged.
    ui.Frame();
    ui.Up({150, 150});
    EXPECT_EQ(ui.Only({"Down", "Up", "Click"}), (Lines{"A:Down"}));
}

TEST(PointerEvents, EachFingerHasItsOwnPress) {
    UiScene ui;
    ui.Record(ui.Box("A", {0, 0, 300, 300}));
    ui.Record(ui.Box("B", {400, 0, 300, 300}));
    ui.scene.Input().QueueTouchDown(1, {100, 100});
    ui.scene.Input().QueueTouchDown(2, {500, 100});
    ui.Frame();
    // The fingers lift in the opposite order to their landing. If they shared one press, the
    // second touch would replace A's and A would get no click.
    ui.scene.Input().QueueTouchUp(2, {500, 100});
    ui.Frame();
    ui.scene.Input().QueueTouchUp(1, {100, 100});
    ui.Frame();
    EXPECT_EQ(ui.Only({"Down", "Click"}), (Lines{"A:Down", "B:Down", "B:Click", "A:Click"}));
}
