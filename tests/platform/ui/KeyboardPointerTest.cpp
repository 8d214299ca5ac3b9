/*
 * Tests a pointer moved by keys that stands in for a finger inside a play area. One half follows
 * who is in control: a key wakes the pointer, Tab passes the focus between it and the page's
 * buttons, and a touch or the loss of acceptsKeys lets it go. The other half covers what a game
 * gets from it: drags made of jump, press, glide and lift, arrow steps, select and back presses,
 * and the search for the nearest point. Presses and steps have to be read frame by frame, as they
 * do not stay set.
 */
#include <gtest/gtest.h>

#include "TestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardPointer.h"

using namespace uitest;

namespace {

// A game whose play area holds two drag targets, with one button of its page beside them.
struct PointerScene : UiScene {
    KeyboardPointer* pointer = nullptr;
    SceneObject* area = nullptr;
    SceneObject* from = nullptr;
    SceneObject* to = nullptr;

    PointerScene() {
        area = Container("PlayArea");
        pointer = area->AddComponent<KeyboardPointer>();
        pointer->playArea = area;
        pointer->hint = "Arrows move";
        // The two targets are level, with centres at (150, 150) and (450, 150), so a drag between
        // them is a straight glide of 300 units.
        from = Box("From", {100, 100, 100, 100}, area);
        to = Box("To", {400, 100, 100, 100}, area);
        Record(from);
        Record(to);
        auto* close = Box("Close", {600, 1200, 80, 80})->AddComponent<Button>();
        close->onClick.Subscribe([this] { log.push_back("Close"); }).Detach();
    }
    // The release is queued after the frame and arrives with the next one. The caller therefore
    // sees the state of the very frame in which the key went down.
    void Press(wenlo::engine::Key k) {
        scene.Input().QueueKeyDown(k);
        Frame();
        scene.Input().QueueKeyUp(k);
    }
    std::string Focused() const {
        SceneObject* f = events->Keyboard().Focused();
        return f ? f->Name() : "";
    }
    bool Engaged() const { return events->Keyboard().EngagedPointer() == pointer; }
    // The ring may not exist yet, which counts as not shown.
    bool RingShown() {
        SceneObject* ring = scene.FindObject("KeyboardFocusRing", false);
        return ring && ring->ActiveInHierarchy();
    }
};

}  // namespace

TEST(KeyboardPointer, AKeyGivesThePointerTheFocusTabMovesOnToThePageAndATouchTakesItBack) {
    PointerScene ui;
    ui.Frame();
    EXPECT_FALSE(ui.Engaged()) << "it waits while it takes no keys";

    ui.pointer->acceptsKeys = true;
    ui.Press(Key::Right);
    EXPECT_TRUE(ui.Engaged());
    EXPECT_FALSE(ui.scene.Input().GetKeyDown(Key::Right)) << "the waking key only shows where it stands";
    EXPECT_TRUE(ui.RingShown());
    SceneObject* hint = ui.scene.FindObject("KeyboardHint", false);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->ActiveInHierarchy());

    // The tiles it stands for are no stops of their own: Tab goes to the page's button.
    ui.pointer->JumpTo({150, 150});
    // Puts the finger down on "From", so that Tab has to deal with a press still under way.
    ui.pointer->Press();
    ui.Frame();
    ui.Press(Key::Tab);
    EXPECT_FALSE(ui.Engaged());
    EXPECT_EQ(ui.Focused(), "Close");
    EXPECT_FALSE(hint->ActiveInHierarchy());
    ui.Frame();
    // The press ends in an Up without a Click, so leaving by Tab does not tap the tile under the
    // finger.
    EXPECT_EQ(ui.Only({"Down", "Up", "Click"}), (Lines{"From:Down", "From:Up"})) << "the finger is taken away";
    // Past the last button the pointer is the next stop again.
    ui.Press(Key::Tab);
    EXPECT_TRUE(ui.Engaged());
    // The pointer and a focused button exclude each other: while it is engaged, no object has the
    // keyboard's focus.
    EXPECT_EQ(ui.Focused(), "");

    // Arrows and Return are the game's now: no button is pressed.
    ui.Press(Key::Return);
    EXPECT_TRUE(ui.pointer->PressedSelect());
    EXPECT_EQ(ui.Only({"Click"}), Lines{});

    ui.Tap({150, 150});
    EXPECT_FALSE(ui.Engaged()) << "a real finger plays again";
    EXPECT_FALSE(ui.RingShown());
    // The pointer still accepts keys here, so one more frame shows that it does not take the
    // control back by itself.
    ui.Frame();
    EXPECT_FALSE(ui.Engaged()) << "and the pointer waits for the next key";

    ui.Press(Key::Space);
    EXPECT_TRUE(ui.Engaged());
    ui.pointer->acceptsKeys = false;
    ui.Frame();
    EXPECT_FALSE(ui.Engaged()) << "a pointer that stops taking keys is let go";
}

TEST(KeyboardPointer, ItsFingerDragsAtASteadySpeedAndDropsAsAFingerWould) {
    PointerScene ui;
    ui.pointer->JumpTo({150, 150});
    ui.pointer->Press();
    ui.Frame();
    ui.pointer->GlideTo({450, 150}, 600);
    std::vector<float> xs;
    while (ui.pointer->Gliding()) {
        ui.Frame();
        xs.push_back(ui.pointer->Position().x);
    }
    ASSERT_GE(xs.size(), 3u);
    // The difference of two samples in mid-glide does not depend on where the first frame began.
    EXPECT_NEAR(xs[1] - xs[0], 10, 1e-3) << "600 units a second is 10 a frame";
    // The glide ends on its target and does not run past it, whatever the last step would have
    // been.
    EXPECT_FLOAT_EQ(xs.back(), 450);
    // Lifting takes effect through the frames that follow, like the other input.
    ui.pointer->Lift();
    ui.Frame();
    ui.Frame();
    // The drop reaches "To" before the drag ends on "From". After a drag the release is no click,
    // so none is expected.
    EXPECT_EQ(ui.Only({"Down", "BeginDrag", "Drop", "EndDrag", "Click"}),
              (Lines{"From:Down", "From:BeginDrag", "To:Drop", "From:EndDrag"}));
    ASSERT_NE(ui.scene.FindObject("To", false)->GetComponent<Recorder>(), nullptr);
    EXPECT_FLOAT_EQ(ui.scene.FindObject("To", false)->GetComponent<Recorder>()->lastPosition.x, 450);
}

TEST(KeyboardPointer, ArrowsStepOnceAndTwoTogetherMakeADiagonal) {
    PointerScene ui;
    ui.pointer->acceptsKeys = true;
    // The key that wakes the pointer is swallowed, so Space is spent on it and the first arrow
    // below already counts.
    ui.Press(Key::Space);
    ASSERT_TRUE(ui.Engaged());

    // One arrow waits a few frames for a second one, then steps once.
    auto stepsAfter = [&](std::initializer_list<Key> down, std::initializer_list<Key> release) {
        for (Key k : down) ui.scene.Input().QueueKeyDown(k);
        std::vector<Vec2> steps;
        for (int i = 0; i < KeyboardPointer::CHORD_FRAMES + 3; ++i) {
            ui.Frame();
            // The step is zero in a frame without one, so each entry is a separate step and one
            // arrow held throughout must give a single entry.
            if (ui.pointer->ArrowStep() != Vec2{}) steps.push_back(ui.pointer->ArrowStep());
        }
        for (Key k : release) ui.scene.Input().QueueKeyUp(k);
        ui.Frame();
        return steps;
    };
    EXPECT_EQ(stepsAfter({Key::Right}, {Key::Right}), (std::vector<Vec2>{{1, 0}}));
    // Up is +y and Left is -x. Both arrive within the wait and join into one step, not two.
    EXPECT_EQ(stepsAfter({Key::Up, Key::Left}, {Key::Up, Key::Left}), (std::vector<Vec2>{{-1, 1}}));
    // Down held, then Right: down-right at once.
    EXPECT_EQ(stepsAfter({Key::Down}, {}), (std::vector<Vec2>{{0, -1}}));
    EXPECT_EQ(ui.pointer->ArrowsHeld(), (Vec2{0, -1}));
    EXPECT_EQ(stepsAfter({Key::Right}, {Key::Right, Key::Down}), (std::vector<Vec2>{{1, -1}}));

    // The same arrow twice in quick succession steps twice.
    ui.scene.Input().QueueKeyDown(Key::Left);
    // Pressed and released in one frame, with its step still waiting when the helper presses Left
    // again. The second press must not swallow the first, so the helper sees both steps.
    ui.scene.Input().QueueKeyUp(Key::Left);
    ui.Frame();
    EXPECT_EQ(stepsAfter({Key::Left}, {Key::Left}), (std::vector<Vec2>{{-1, 0}, {-1, 0}}));

    // A held arrow that repeats by itself says so, so a game can keep to its own pace.
    std::vector<bool> repeats;
    for (int press = 0; press < 2; ++press) {
        // The second time round no release has come in between, so this is a repeat of the held
        // key and not a new press.
        ui.scene.Input().QueueKeyDown(Key::Up);
        for (int i = 0; i < KeyboardPointer::CHORD_FRAMES + 2; ++i) {
            ui.Frame();
            if (ui.pointer->ArrowStep() != Vec2{}) repeats.push_back(ui.pointer->StepRepeats());
        }
    }
    EXPECT_EQ(repeats, (std::vector<bool>{false, true}));
    ui.scene.Input().QueueKeyUp(Key::Up);
    ui.Frame();

    // Return pressed right after an arrow comes after the arrow's step, in the order pressed.
    ui.scene.Input().QueueKeyDown(Key::Right);
    ui.scene.Input().QueueKeyUp(Key::Right);
    ui.Frame();
    ui.scene.Input().QueueKeyDown(Key::Return);
    ui.scene.Input().QueueKeyUp(Key::Return);
    // The arrow is still waiting for a possible second one when Return arrives. Return has to wait
    // behind it, or a game would select the place the player was just leaving.
    std::vector<std::string> order;
    for (int i = 0; i < KeyboardPointer::CHORD_FRAMES + 3; ++i) {
        ui.Frame();
        if (ui.pointer->ArrowStep() != Vec2{}) order.push_back("step");
        if (ui.pointer->PressedSelect()) order.push_back("select");
    }
    EXPECT_EQ(order, (Lines{"step", "select"}));
}

TEST(KeyboardPointer, TheBackKeyClosesThePageUnlessTheGameHoldsSomethingAndTakesIt) {
    PointerScene ui;
    auto* close = ui.scene.FindObject("Close", false)->GetComponent<Button>();
    // Makes "Close" the button that Escape presses when the game leaves the key alone.
    close->isCancel = true;
    ui.pointer->acceptsKeys = true;
    ui.Press(Key::Space);
    ASSERT_TRUE(ui.Engaged());

    // Exactly one side gets the key: with takesBackKey the game sees PressedBack and the button
    // stays quiet, without it the button is pressed and PressedBack stays false.
    struct Case {
        bool takes;
        bool pressedBack;
        Lines log;
    } cases[] = {{true, true, {}}, {false, false, {"Close"}}};
    for (const Case& c : cases) {
        ui.log.clear();
        ui.pointer->takesBackKey = c.takes;
        ui.scene.Input().QueueKeyDown(Key::Escape);
        ui.Frame();
        EXPECT_EQ(ui.pointer->PressedBack(), c.pressedBack) << c.takes;
        EXPECT_FALSE(ui.scene.Input().BackKeyPressed()) << "used either way, so the game flow never sees it";
        EXPECT_EQ(ui.log, c.log) << c.takes;
        // Without the release, the next case's Escape would be a held key and not a fresh press.
        ui.scene.Input().QueueKeyUp(Key::Escape);
        ui.Frame();
        EXPECT_FALSE(ui.pointer->PressedBack()) << "one frame only";
    }
}

TEST(KeyboardPointer, TheArrowLeadsToTheNearestPointAheadAndLittleSideways) {
    // A grid of 116 with the start in its middle.
    const std::vector<Vec2> grid = {{0, 0}, {116, 0}, {232, 0}, {0, 116}, {116, 116}, {232, 116}};
    // `expected` is an index into the grid, or -1 when no point lies ahead. From (116, 0) towards
    // (1, 1), points 2 and 4 are nearer at 116 units but 45 degrees off, so point 5, straight on
    // the diagonal, wins. The start is itself a grid point and must not be its own answer.
    struct Case {
        Vec2 from, direction;
        int expected;
    } cases[] = {
        {{116, 0}, {1, 0}, 2},
        {{116, 0}, {-1, 0}, 0},
        {{116, 0}, {0, 1}, 4},
        {{116, 0}, {1, 1}, 5},
        {{116, 0}, {-1, 1}, 3},
        {{116, 0}, {0, -1}, -1},
        // Nothing within 45 degrees: the nearest ahead still counts.
        {{0, 0}, {1, 0.1f}, 1},
        {{300, 300}, {0, -1}, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyboardPointer::Nearest(c.from, c.direction, grid), c.expected)
            << c.from.x << "," << c.from.y << " towards " << c.direction.x << "," << c.direction.y;
}
