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

// The music slider of "Sound and music", moved with the arrow keys, is heard at once and is still
// set after a restart; the sound slider keeps its own value.
TEST(VolumeSettingsRunner, TheMusicVolumeIsAppliedAtOnceAndKeptAcrossARestart) {
    TempFolder dir("wenlo-volume");
    const std::string data = dir.path + "/data";
    // The menu: its close button, "Skin colour", "Your room", "Sound and music". On that page: its
    // close button, the two switches, the music slider.
    const std::string tabs = "key tab\nkey tab\nkey tab\nkey tab\n";
    auto first = RunGame(WelcomeByKeys() + "key escape\nwait 0.6\n" + tabs + "key return\nwait 0.8\n" + tabs +
                             "key left\nkey left\nkey left\nkey left\nwait 0.1\ndump platform\n"
                             "key escape\nwait 2\n",
                         {.dataDir = data, .now = "2026-03-01T09:00:00Z"});
    ASSERT_EQ(first.exitCode, 0) << first.out;
    auto a = JsonLines(first.out);
    ASSERT_EQ(a.size(), 1u) << first.out;
    EXPECT_NEAR(a[0]["musicVolume"].get<double>(), 0.6, 1e-4);
    EXPECT_NEAR(a[0]["soundVolume"].get<double>(), 1.0, 1e-6);

    auto second = RunGame("wait 0.5\ndump platform\n", {.dataDir = data, .now = "2026-03-01T10:00:00Z"});
    ASSERT_EQ(second.exitCode, 0) << second.out;
    auto b = JsonLines(second.out);
    ASSERT_EQ(b.size(), 1u) << second.out;
    EXPECT_NEAR(b[0]["musicVolume"].get<double>(), 0.6, 1e-4) << "read back from the save";
}
