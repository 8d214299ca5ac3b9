#include <gtest/gtest.h>

#include <string>

#include "support/RunGame.h"
#include "support/TempFolder.h"

using namespace wenlo::test;

namespace {

std::string WelcomeByKeys() {
    std::string s = "wait 0.5\n";
    for (int i = 0; i < 8; ++i) s += "key return\nwait 0.5\n";
    return s + "wait 0.1\n";
}

}  // namespace

// "Reduced motion" on "Sound and music", switched on with the keyboard, applies at once and is
// still on after a restart.
TEST(ReducedMotionRunner, TheSwitchAppliesAtOnceAndIsKeptAcrossARestart) {
    TempFolder dir("wenlo-motion");
    const std::string data = dir.path + "/data";
    // The menu: its close button, "Skin colour", "Your room", "Sound and music". On that page: its
    // close button, the two switches, the two sliders, "Reduced motion".
    const std::string toPage = "key tab\nkey tab\nkey tab\nkey tab\n";
    const std::string toSwitch = toPage + "key tab\nkey tab\n";
    auto first = RunGame(WelcomeByKeys() + "key escape\nwait 0.6\n" + toPage + "key return\nwait 0.8\n" + toSwitch +
                             "key return\nwait 0.1\ndump platform\nkey escape\nwait 2\n",
                         {.dataDir = data, .now = "2026-03-01T09:00:00Z"});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    auto a = JsonLines(first.out);
    ASSERT_EQ(a.size(), 1u) << first.out;
    EXPECT_TRUE(a[0]["reducedMotion"].get<bool>()) << first.out;

    auto second = RunGame("wait 0.5\ndump platform\n", {.dataDir = data, .now = "2026-03-01T10:00:00Z"});
    ASSERT_EQ(second.exitCode, 0) << second.out;
    auto b = JsonLines(second.out);
    ASSERT_EQ(b.size(), 1u) << second.out;
    EXPECT_TRUE(b[0]["reducedMotion"].get<bool>()) << "read back from the save";
}
