/*
 * Drives the on-screen debug console through its static calls and through its toggle button, and
 * reads the results from its labels and the captured log. The output switch governs what appears:
 * with it off, prints leave no trace at all, while a failed assert still writes its error line.
 * Further tests cover the frame rate readout, the limited log, the bar, and a console whose
 * objects are absent.
 */
#include <gtest/gtest.h>

#include "debug/DebugUI.h"
#include "debug/DebugUIScene.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace wenlo;
using engine::Color;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Holds a scene with an event system, which the touch test needs, and the console itself. The
// constructor steps one frame, so a test meets the console after its first update.
struct Console {
    engine::Scene scene;
    DebugUI* ui;
    explicit Console(bool doOutput) {
        scene.Root().CreateChild("EventSystem")->AddComponent<engine::EventSystem>();
        ui = scene.Add(CreateDebugUI(doOutput))->GetComponent<DebugUI>();
        scene.Step(1.0f / 60);
    }
    engine::SceneObject* Out() const { return ui->debugOut; }
    // Feeds frames of one length until the readout has had its half second.
    void Frames(float frameTime, int count) {
        // Calls the readout directly instead of stepping the scene, so the frame time it gets is
        // exactly the one given.
        for (int i = 0; i < count; ++i) ui->ShowFPS(frameTime);
    }
};

}  // namespace

TEST(DebugUI, AFailedAssertWithOutputOffOnlyWritesTheErrorLine) {
    Console c(false);
    // Captured only after the console is built, so lines written while it starts are not counted
    // below.
    LogCapture log;
    // Assert hands back its condition, so callers can branch on it. The passing one adds no line,
    // which is why exactly one is expected.
    EXPECT_FALSE(DebugUI::Assert(false, "state was Room"));
    EXPECT_TRUE(DebugUI::Assert(true, "never shown"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "WENLO ASSERT: state was Room");
    EXPECT_FALSE(c.Out()->ActiveSelf());
    EXPECT_EQ(c.ui->label->text, "");
}

TEST(DebugUI, WithOutputOnAssertAndPrintShowOnTheConsole) {
    Console c(true);
    LogCapture log;
    DebugUI::Assert(false, "no card");
    EXPECT_EQ(c.ui->label->text, "ASSERT: no card");
    EXPECT_TRUE(c.Out()->ActiveSelf());
    // Print appends below the earlier text, whereas ClearAndPrint replaces it. The log lines carry
    // their own prefix, which the label does not show.
    DebugUI::Print("mood 40");
    EXPECT_EQ(c.ui->label->text, "ASSERT: no card\nmood 40");
    DebugUI::ClearAndPrint("fresh");
    EXPECT_EQ(c.ui->label->text, "fresh");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "WENLO PRINT: mood 40"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "WENLO CLEAR AND PRINT: fresh"));
}

TEST(DebugUI, PrintWithOutputOffWritesNothingAtAll) {
    Console c(false);
    LogCapture log;
    DebugUI::Print("hidden");
    DebugUI::ClearAndPrint("hidden too");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(c.ui->label->text, "");
    EXPECT_FALSE(c.Out()->ActiveSelf());
}

TEST(DebugUI, TheToggleButtonSwitchesOutputAndItsLabel) {
    Console c(false);
    EXPECT_EQ(c.ui->buttonLabel->text, "SHOW DEBUG");
    engine::Vec2 button = c.ui->debugButton->Transform().WorldCenter();
    // Press and release are queued in separate frames, so each is processed by its own step, and
    // together they make the click.
    c.scene.Input().QueueTouchDown(0, button);
    c.scene.Step(1.0f / 60);
    c.scene.Input().QueueTouchUp(0, button);
    c.scene.Step(1.0f / 60);
    EXPECT_TRUE(c.ui->doOutput);
    EXPECT_EQ(c.ui->buttonLabel->text, "HIDE DEBUG");
    EXPECT_TRUE(c.Out()->ActiveSelf());
    EXPECT_TRUE(c.ui->log->Owner()->ActiveSelf());
    EXPECT_TRUE(c.ui->fpsDisplay->Owner()->Parent()->ActiveSelf());
    // A direct call flips the same switch as the button, here back to off.
    c.ui->DEBUG_SHOW_DEBUG_TEXT();
    EXPECT_EQ(c.ui->buttonLabel->text, "SHOW DEBUG");
    EXPECT_FALSE(c.ui->log->Owner()->ActiveSelf());
}

TEST(DebugUI, TheFrameRateIsRoundedHalfToEvenAndColouredByLevel) {
    struct Case {
        float frameTime;
        const char* text;
        Color color;
    };
    const Color green{0, 1, 0, 1}, yellow{1, 0.92f, 0.016f, 1}, red{1, 0, 0, 1};
    // 1 / 0.0225 is 44.4 and shows as 44; 1 / 2 is exactly 0.5 and goes to the even 0, where
    // rounding half up would give 1. A rate of exactly 40 is already yellow, not green.
    for (const Case& k : {Case{0.0225f, "FPS: 44", green}, Case{0.025f, "FPS: 40", yellow},
                          Case{0.05f, "FPS: 20", red}, Case{2.0f, "FPS: 0", red}}) {
        Console c(true);
        // The extra frame carries the total past half a second. For 2.0 the division truncates to
        // 0, so it also ensures that one frame is fed at all.
        c.Frames(k.frameTime, static_cast<int>(0.5f / k.frameTime) + 1);
        EXPECT_EQ(c.ui->fpsDisplay->text, k.text) << k.frameTime;
        EXPECT_EQ(c.ui->fpsDisplay->color, k.color) << k.frameTime;
    }
}

TEST(DebugUI, AZeroFrameTimeIsSkippedAndNothingShowsWithOutputOff) {
    Console on(true);
    // Read rather than assumed to be 0, because the constructor has already stepped a frame.
    float counted = on.ui->timeSinceLastFPSUpdate;
    on.Frames(0, 100);
    EXPECT_EQ(on.ui->fpsDisplay->text, "");
    EXPECT_EQ(on.ui->timeSinceLastFPSUpdate, counted);
    Console off(false);
    // 100 frames of 0.02 make 2 seconds, well beyond the update interval, so the empty text is due
    // to the output being off.
    off.Frames(0.02f, 100);
    EXPECT_EQ(off.ui->fpsDisplay->text, "");
}

TEST(DebugUI, LogLinesCollectOnTheConsoleAndOnlyTheNewestAreKept) {
    Console c(true);
    EXPECT_EQ(c.ui->log->text, "#Wenlo Debug Console");
    DebugUI::Log("first");
    EXPECT_EQ(c.ui->log->text, "#Wenlo Debug Console\nfirst");
    for (int i = 0; i < 1000; ++i) DebugUI::Log("line " + std::to_string(i));
    const std::string& text = c.ui->log->text;
    // Lines are separated, not ended, by newlines, so their number is one more than the newlines.
    // The heading is the oldest line and therefore among those dropped.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, DebugUI::MAX_LOG_LINES);
    EXPECT_EQ(text.substr(text.size() - 8), "line 999");
    EXPECT_EQ(text.find("#Wenlo"), std::string::npos);
}

TEST(DebugUI, MissingConsoleObjectsOnlyWarn) {
    engine::Scene scene;
    LogCapture log;
    // The component sits alone on its object, without the labels, slider and button it looks for.
    // The step brings out the warnings, and the calls after it must cope with each absent object.
    auto* ui = scene.Root().CreateChild("Bare")->AddComponent<DebugUI>();
    scene.Step(1.0f / 60);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "__DebugLog"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "__FPSDisplay"));
    ui->SetOutputEnabled(true);
    DebugUI::Print("still fine");
    DebugUI::Log("and this");
    DebugUI::ShowBar(0, 1, 0.5f, Color::White());
    ui->ShowFPS(0.02f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "WENLO PRINT: still fine"));
}

TEST(DebugUI, TheBarShowsOnlyWithOutputOn) {
    Console c(false);
    DebugUI::ShowBar(0, 10, 4, Color(1, 0, 0));
    EXPECT_FALSE(c.ui->slider->Owner()->ActiveSelf());
    c.ui->SetOutputEnabled(true);
    // Called again because the first call, made with output off, left the bar hidden. The value
    // stays in the given range: 4 out of 10, not 0.4.
    DebugUI::ShowBar(0, 10, 4, Color(1, 0, 0));
    EXPECT_TRUE(c.ui->slider->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(c.ui->slider->Value(), 4);
    EXPECT_FLOAT_EQ(c.ui->slider->MaxValue(), 10);
    EXPECT_EQ(c.ui->sliderBG->color, Color(1, 0, 0));
    DebugUI::HideBar();
    EXPECT_FALSE(c.ui->slider->Owner()->ActiveSelf());
}
