#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "TestScene.h"

using namespace uitest;

namespace {

struct KeyScene : UiScene {
    Button* Add(const std::string& name, Rect r, SceneObject* parent = nullptr) {
        auto* b = Box(name, r, parent)->AddComponent<Button>();
        b->targetGraphic = b->Owner()->GetComponent<Image>();
        b->onClick.Subscribe([this, name] { log.push_back(name); }).Detach();
        return b;
    }
    void Key(wenlo::engine::Key k) {
        scene.Input().QueueKeyDown(k);
        Frame();
        scene.Input().QueueKeyUp(k);
        Frame();
    }
    std::string Focused() const {
        SceneObject* f = events->Keyboard().Focused();
        return f ? f->Name() : "";
    }
};

}  // namespace

TEST(KeyboardFocus, TabAndArrowsWalkTheButtonsInReadingOrderAndWrap) {
    KeyScene ui;
    // Two in the top row (added right first), one below.
    ui.Add("TopRight", {300, 500, 100, 50});
    ui.Add("TopLeft", {100, 505, 100, 50});
    ui.Add("Bottom", {100, 200, 100, 50});
    ui.Add("Off", {100, 100, 100, 50})->interactable = false;
    // Past the screen's edge, as the room's far corners are.
    ui.Add("BeyondTheScreen", {-300, 300, 100, 50});

    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        ui.Key(Key::Tab);
        seen.push_back(ui.Focused());
    }
    EXPECT_EQ(seen, (Lines{"TopLeft", "TopRight", "Bottom", "TopLeft"}));
    ui.Key(Key::Up);
    EXPECT_EQ(ui.Focused(), "Bottom");
    ui.Key(Key::Down);
    EXPECT_EQ(ui.Focused(), "TopLeft");
    ui.Key(Key::Right);
    EXPECT_EQ(ui.Focused(), "TopRight");

    // The ring is drawn around the focus.
    SceneObject* ring = ui.scene.FindObject("KeyboardFocusRing", false);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->ActiveInHierarchy());
    // A touch hands control back to the pointer.
    ui.Tap({10, 10});
    EXPECT_EQ(ui.Focused(), "");
    EXPECT_FALSE(ring->ActiveInHierarchy());
}

TEST(KeyboardFocus, ReturnAndSpaceTapTheFocusedButtonAndTheGameNeverSeesTheKey) {
    KeyScene ui;
    ui.Add("Play", {100, 100, 100, 50});
    ui.Record(ui.Add("Quit", {300, 100, 100, 50})->Owner());
    ui.Key(Key::Tab);
    ui.Key(Key::Return);
    ui.Key(Key::Tab);
    ui.Key(Key::Space);
    EXPECT_EQ(ui.Only({"Down", "Up", "Click"}), (Lines{"Quit:Down", "Quit:Up", "Quit:Click"}));
    std::erase_if(ui.log, [](const std::string& l) { return l.find(':') != std::string::npos; });
    EXPECT_EQ(ui.log, (Lines{"Play", "Quit"}));

    // The event system runs before any Update, so the game's own check finds the key gone.
    ui.scene.Input().QueueKeyDown(Key::Return);
    ui.Frame();
    EXPECT_FALSE(ui.scene.Input().GetKeyDown(Key::Return));
}

TEST(KeyboardFocus, CoveredButtonsAreSkippedAndTheKeysGoToTheTopmostDefaultAndCancelButtons) {
    KeyScene ui;
    ui.Add("UnderThePage", {100, 100, 100, 50});
    SceneObject* page = ui.Container("Page");
    page->AddComponent<Canvas>()->sortingOrder = 5;
    page->GetComponent<Canvas>()->overrideSorting = true;
    Button* cover = ui.Add("Cover", {0, 0, 1000, 1000}, page);
    cover->isDefault = true;
    cover->navigable = false;
    ui.Add("Close", {600, 600, 80, 80}, page)->isCancel = true;

    ui.Key(Key::Tab);
    EXPECT_EQ(ui.Focused(), "Close");
    // Focus lost under nothing: Return with no focus presses the default button.
    ui.Tap({10, 10});
    ui.log.clear();
    ui.Key(Key::Return);
    ui.Key(Key::Escape);
    EXPECT_EQ(ui.log, (Lines{"Cover", "Close"}));

    // Without a cancel button the back key is left for the game.
    page->SetActive(false);
    ui.scene.Input().QueueKeyDown(Key::Escape);
    ui.Frame();
    EXPECT_TRUE(ui.scene.Input().BackKeyPressed());
}

TEST(KeyboardFocus, APageThatComesOverTheFocusTakesTheRingAway) {
    KeyScene ui;
    ui.Add("InTheRoom", {100, 100, 100, 50});
    SceneObject* page = ui.Container("Page");
    page->AddComponent<Canvas>()->sortingOrder = 5;
    page->GetComponent<Canvas>()->overrideSorting = true;
    ui.Add("Cover", {0, 0, 1000, 1000}, page)->navigable = false;
    page->SetActive(false);

    ui.Key(Key::Tab);
    ASSERT_EQ(ui.Focused(), "InTheRoom");
    SceneObject* ring = ui.scene.FindObject("KeyboardFocusRing", false);
    ASSERT_NE(ring, nullptr);
    // A menu opens over it without a key, as one opening after a fade does.
    page->SetActive(true);
    for (int i = 0; i < 10; ++i) ui.Frame();
    EXPECT_EQ(ui.Focused(), "");
    EXPECT_FALSE(ring->ActiveSelf()) << "no ring is left over the page";
}

// A room twice the screen's width: what lies past the edge takes the focus and scrolls into
// sight, and is tapped there; a dialog over the room keeps the far side out of reach.
TEST(KeyboardFocus, ATargetBeyondTheScreenInAScrollViewIsScrolledIntoSight) {
    KeyScene ui;
    SceneObject* view = ui.Box("Room", {0, 0, 750, 1334});
    view->AddComponent<RectMask2D>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    SceneObject* content = ui.Box("Content", {0, 0, 1500, 1334}, view);
    scroll->content = content;
    ui.Add("Near", {100, 600, 100, 100}, content);
    Button* far = ui.Add("Far", {1300, 600, 100, 100}, content);
    ui.Frame();

    ui.Key(Key::Tab);
    EXPECT_EQ(ui.Focused(), "Near");
    ui.Key(Key::Tab);
    EXPECT_EQ(ui.Focused(), "Far");
    Rect seen = far->Owner()->Transform().WorldBounds();
    EXPECT_GE(seen.x, 0);
    // With room for its ring, not flush against the edge.
    EXPECT_LE(seen.x + seen.width, 750 - 10);
    // Never past the room's end.
    EXPECT_GE(content->Transform().anchoredPosition.x, -750);
    // The room glides away on its own: Return brings the focus back into sight and taps it.
    content->Transform().anchoredPosition = {};
    ui.Frame();
    ui.Key(Key::Return);
    EXPECT_EQ(ui.log, (Lines{"Far"}));
    EXPECT_LT(content->Transform().anchoredPosition.x, -500);
    ui.Key(Key::Tab);
    EXPECT_EQ(ui.Focused(), "Near");
    seen = ui.scene.FindObject("Near", false)->Transform().WorldBounds();
    EXPECT_GE(seen.x, 10);

    SceneObject* dialog = ui.Box("Dialog", {0, 0, 750, 1334});
    ui.Add("Ok", {300, 600, 150, 80}, dialog);
    ui.Frame();
    EXPECT_EQ(ui.events->Keyboard().Targets(ui.scene.Root()).size(), 1u);
}

TEST(KeyboardFocus, APageOpenedByAKeyStartsAtItsFirstStopAndOneOpenedByATouchDoesNot) {
    KeyScene ui;
    ui.Add("InTheRoom", {100, 100, 100, 50});
    SceneObject* page = ui.Container("Page");
    page->AddComponent<Canvas>()->sortingOrder = 5;
    page->GetComponent<Canvas>()->overrideSorting = true;
    ui.Add("Cover", {0, 0, 750, 1334}, page)->navigable = false;
    ui.Add("Second", {300, 600, 100, 50}, page);
    ui.Add("First", {300, 900, 100, 50}, page);
    page->SetActive(false);
    KeyboardFocus& keys = ui.events->Keyboard();

    ui.Key(Key::Tab);
    ASSERT_EQ(ui.Focused(), "InTheRoom");
    EXPECT_FALSE(keys.FocusFirstWithin(ui.scene.Root(), *page)) << "not open yet";
    page->SetActive(true);
    EXPECT_TRUE(keys.FocusFirstWithin(ui.scene.Root(), *page));
    EXPECT_EQ(ui.Focused(), "First");
    ui.Frame();
    ui.Key(Key::Return);
    EXPECT_EQ(ui.log, Lines{"First"});

    ui.Tap({10, 10});
    EXPECT_TRUE(keys.FocusFirstWithin(ui.scene.Root(), *page)) << "after a touch there is nothing to wait for";
    EXPECT_EQ(ui.Focused(), "");
}

// The room's far end cannot scroll past the screen's edge: a target there keeps its whole ring,
// drawn in at the edge, while its other sides and a target in the open keep their gap.
TEST(KeyboardFocus, TheRingOfATargetAtTheScreensEdgeStaysWhollyOnTheScreen) {
    struct Case {
        const char* name;
        Rect target;
        // Where the ring's outer edge should lie.
        Rect ring;
    };
    const Case cases[] = {{"RightEdge", {690, 600, 60, 100}, {680, 590, 70, 120}},
                          {"TopLeftCorner", {0, 1274, 80, 60}, {0, 1264, 90, 70}},
                          {"InTheOpen", {300, 600, 100, 100}, {290, 590, 120, 120}}};
    for (const Case& c : cases) {
        KeyScene ui;
        ui.Add(c.name, c.target);
        ui.Key(Key::Tab);
        ASSERT_EQ(ui.Focused(), c.name);
        SceneObject* ring = ui.scene.FindObject("KeyboardFocusRing", false);
        ASSERT_NE(ring, nullptr);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Image* part : ring->GetComponentsInChildren<Image>()) {
            const Rect r = part->Transform().WorldBounds();
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.width), y1 = std::max(y1, r.y + r.height);
        }
        EXPECT_FLOAT_EQ(x0, c.ring.x) << c.name;
        EXPECT_FLOAT_EQ(y0, c.ring.y) << c.name;
        EXPECT_FLOAT_EQ(x1, c.ring.x + c.ring.width) << c.name;
        EXPECT_FLOAT_EQ(y1, c.ring.y + c.ring.height) << c.name;
    }
}
