/*
 * Runs script commands against a test UI scene and checks which events and input arrive. A line
 * goes through the runner to a registered input command, which acts on the scene; recorders then
 * log events as "Name:Event", and Only filters that log. RunLine returns an error text, or nothing
 * when the command worked.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/FrameDriver.h"
#include "platform/headless/InputScriptCommands.h"
#include "platform/headless/ScriptRunner.h"
#include "../ui/TestScene.h"

using namespace uitest;

namespace {

// Notes what the game would see of the keyboard and of two-finger pinches.
class Probe : public Component {
public:
    int backPresses = 0;
    float pinched = 0;
    std::string typed;

protected:
    // Sums up over all frames, so a key press that stayed visible for two frames would count twice
    // and fail the test.
    void Update(float) override {
        Input& in = Owner()->GetScene()->Input();
        backPresses += in.BackKeyPressed() ? 1 : 0;
        typed += in.TypedText();
        if (auto* es = EventSystem::Current()) pinched += es->PinchDelta();
    }
};

struct ScriptFixture : UiScene {
    // Members are built in the order they are declared, so the driver and the stream must stand
    // before the runner that is given both.
    FrameDriver driver{scene, nullptr};
    std::ostringstream out;
    ScriptRunner runner{driver, out};
    ScriptFixture() { RegisterInputCommands(runner); }
};

}  // namespace

TEST(InputScript, TapPressesAndReleasesAtTheCentreOfTheNamedObject) {
    ScriptFixture f;
    Recorder* r = f.Record(f.Box("Candle", {100, 200, 100, 100}));
    EXPECT_EQ(f.runner.RunLine("tap Candle"), "");
    EXPECT_EQ(f.Only({"Down", "Up", "Click"}), (Lines{"Candle:Down", "Candle:Up", "Candle:Click"}));
    // The box starts at (100, 200) and is 100 wide and high, which puts its centre at (150, 250).
    EXPECT_EQ(r->lastPosition, Vec2(150, 250));
}

TEST(InputScript, TapFailsForAMissingOrInactiveObject) {
    ScriptFixture f;
    f.Box("Hidden", {0, 0, 100, 100})->SetActive(false);
    EXPECT_NE(f.runner.RunLine("tap Nowhere").find("Nowhere"), std::string::npos);
    EXPECT_NE(f.runner.RunLine("tap Hidden").find("not active"), std::string::npos);
    // A refused tap must not send any event, not even a press.
    EXPECT_TRUE(f.log.empty());
}

TEST(InputScript, TouchCommandsDragAnObjectAcrossTheCanvas) {
    ScriptFixture f;
    f.Record(f.Box("Sticker", {50, 50, 100, 100}));
    f.Record(f.Box("Page", {400, 900, 300, 300}));
    ASSERT_TRUE(f.runner.RunText("touch down 100 100\ntouch move 300 600\ntouch move 550 1050\ntouch up 550 1050\n",
                                 "drag.script"));
    // The press lands inside Sticker and the release inside Page. Page gets its Drop before
    // Sticker's EndDrag, and a touch that became a drag gives no Click.
    EXPECT_EQ(f.Only({"BeginDrag", "EndDrag", "Drop", "Click"}),
              (Lines{"Sticker:BeginDrag", "Page:Drop", "Sticker:EndDrag"}));
    EXPECT_EQ(f.Only({"Drag"}).size(), 2u);

    f.log.clear();
    EXPECT_EQ(f.runner.RunLine("drag 100 100 550 1050"), "");
    EXPECT_EQ(f.Only({"BeginDrag", "EndDrag", "Drop"}), (Lines{"Sticker:BeginDrag", "Page:Drop", "Sticker:EndDrag"}));
}

TEST(InputScript, KeysTextPinchAndWheelReachTheGame) {
    ScriptFixture f;
    auto* probe = f.scene.Root().CreateChild("Probe")->AddComponent<Probe>();
    // The box is large enough to lie under the wheel position (300, 300).
    f.Record(f.Box("List", {0, 0, 750, 1334}));
    EXPECT_EQ(f.runner.RunLine("key escape"), "");
    EXPECT_EQ(f.runner.RunLine("type \"hi there\""), "");
    EXPECT_EQ(f.runner.RunLine("pinch 100"), "");
    EXPECT_EQ(f.runner.RunLine("wheel 2 300 300"), "");
    EXPECT_EQ(probe->backPresses, 1);
    EXPECT_EQ(probe->typed, "hi there");
    EXPECT_FLOAT_EQ(probe->pinched, 100);
    // The amount 2 arrives as one Scroll event, not as two.
    EXPECT_EQ(f.Only({"Scroll"}), (Lines{"List:Scroll"}));
}

TEST(InputScript, MalformedInputCommandsAreRefused) {
    ScriptFixture f;
    // Covers missing numbers, words in place of numbers, a missing name and an unknown key. "nan"
    // is refused too, though C++ number parsing can accept it.
    for (const char* line : {"touch down 1", "touch move x y", "tap", "key hyperspace", "pinch", "pinch nan", "drag 1 2 3"})
        EXPECT_NE(f.runner.RunLine(line), "") << line;
}

TEST(InputScript, DumpObjectPrintsWhereTheNamedObjectIsOrNamesTheMissingOne) {
    ScriptFixture f;
    f.Box("Candle", {100, 200, 100, 100});
    EXPECT_EQ(f.runner.RunLine("dump object Candle"), "");
    EXPECT_NE(f.out.str().find("\"activeInHierarchy\":true,\"center\":[150.0,250.0]"), std::string::npos) << f.out.str();
    EXPECT_NE(f.runner.RunLine("dump object Nowhere").find("Nowhere"), std::string::npos);
}
