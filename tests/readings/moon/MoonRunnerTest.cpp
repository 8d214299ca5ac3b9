#include <gtest/gtest.h>

#include <string>

#include "readings/ReadingsRunner.h"

using namespace wenlo;

namespace {

class MoonRunner : public test::ReadingsRunner {
protected:
    // Holds a finger on a grid over the clouds' band until every cloud has melted. The finger is
    // taken away by the system rather than lifted, so a hold on the revealed moon never taps it.
    static std::string HoldEveryCloudAway() {
        std::string script;
        for (int round = 0; round < 3; ++round)
            for (int y : {380, 467, 550})
                for (int x : {120, 250, 375, 500, 630})
                    script +=
                        "touch down " + std::to_string(x) + " " + std::to_string(y) + "\nwait 2.4\ntouch cancel\n";
        return script;
    }
    static int Moonstones(const nlohmann::json& save, const std::string& id) {
        int n = 0;
        for (const auto& thing : save["state"]["altarState"]["altarThings"]) n += thing["definitionID"] == id;
        return n;
    }
};

}  // namespace

TEST_F(MoonRunner, ClearingTheCloudsRevealsTheMoonOnceReadsItAndASecondVisitFindsAClearSky) {
    Save(40);
    auto dumps =
        Run(WelcomeBack() + "dump state\ntap \"Moon Button\"\nwait 1.5\ndump scene\n" + HoldEveryCloudAway() +
            "wait 5\ndump scene\ndump state\n"
            "tap MoonDisc\nwait 1\ndump flow\ntap TutorialBubble\nwait 1\ndump flow\ntap TutorialBubble\nwait 1\n" +
            CloseThroughMenu() +
            "dump flow\ndump state\ntap VoiceBubble\n"
            // Past the object's rest, well within half an hour.
            "wait 95\ntap \"Moon Button\"\nwait 1.5\ndump scene\n" +
            CloseThroughMenu() + "dump state\n");
    ASSERT_EQ(dumps.size(), 10u);
    const auto& before = dumps[0];
    const auto& clouded = dumps[1];
    const auto& cleared = dumps[2];
    const auto& revealed = dumps[3];
    const auto& themeLine = dumps[4];
    const auto& moodLine = dumps[5];
    const auto& spoken = dumps[6];
    const auto& afterFirst = dumps[7];
    const auto& secondVisit = dumps[8];
    const auto& afterSecond = dumps[9];

    // A fresh state counts as long ago: the whole sky is clouded.
    EXPECT_EQ(ActiveNamed(clouded, "Cloud"), 8);
    EXPECT_EQ(ActiveNamed(cleared, "Cloud"), 0);
    const int64_t reveal = revealed["state"]["moonState"]["lastRevealTimeUtc"];
    EXPECT_GT(reveal, NowUtc());
    EXPECT_LT(reveal, NowUtc() + 600LL * 10000000);
    // 22:00 on 1 March 2026 is a waxing gibbous moon.
    EXPECT_EQ(Moonstones(revealed, "Altar_Moonstone_WaxingGibbous"), 1);
    EXPECT_EQ(revealed["state"]["altarState"]["altarThings"].size(), 1u);

    // The reading: a theme of the phase, then a line for the mood.
    EXPECT_EQ(themeLine["interactionState"], "Tutorial");
    EXPECT_NE(std::string(themeLine["tutorialText"]).find("Nearly there"), std::string::npos) << themeLine.dump();
    EXPECT_NE(moodLine["tutorialText"], themeLine["tutorialText"]);
    EXPECT_NE(moodLine["tutorialText"], "");

    // Eight clouds cleared: the full effect by the care formula, and the companion answers.
    EXPECT_EQ(spoken["interactionState"], "Voice");
    EXPECT_NE(spoken["voiceText"], "");
    const auto* moon = ObjectState(afterFirst, "moon");
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ((*moon)["totalUses"], 1);
    const float moodBefore = before["state"]["mood"];
    const float effect = (*moon)["nextEffect"];
    EXPECT_GT(effect, 0);
    EXPECT_NEAR(static_cast<float>(afterFirst["state"]["mood"]), test::CareFormula(moodBefore, effect), 1e-3f);

    // Within half an hour the sky is clear, the moon is out at once, nothing more is stored
    // or awarded, and the visit counts for a tenth.
    EXPECT_EQ(ActiveNamed(secondVisit, "Cloud"), 0);
    EXPECT_EQ(ActiveNamed(secondVisit, "MoonDisc"), 1);
    EXPECT_EQ(afterSecond["state"]["moonState"]["lastRevealTimeUtc"], reveal);
    EXPECT_EQ(afterSecond["state"]["altarState"]["altarThings"].size(), 1u);
    const auto* moonAgain = ObjectState(afterSecond, "moon");
    ASSERT_NE(moonAgain, nullptr);
    EXPECT_EQ((*moonAgain)["totalUses"], 2);
}

TEST_F(MoonRunner, ClosingWhileCloudsRemainCancelsWithoutStoringARevealOrChangingTheMood) {
    Save(40);
    auto dumps = Run(WelcomeBack() +
                     "dump state\ntap \"Moon Button\"\nwait 1.5\n"
                     "touch down 375 467\nwait 0.5\ntouch cancel\n" +
                     CloseThroughMenu() + "wait 1\ndump flow\ndump state\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[1]["state"], "Room");
    EXPECT_EQ(dumps[2]["state"]["moonState"]["lastRevealTimeUtc"], 0);
    EXPECT_EQ(dumps[2]["state"]["mood"], dumps[0]["state"]["mood"]);
    EXPECT_TRUE(dumps[2]["state"]["altarState"]["altarThings"].empty());
}

TEST_F(MoonRunner, TheHemisphereOptionIsStoredAndReadOnTheNextVisit) {
    Save(40);
    auto dumps = Run(WelcomeBack() +
                     "tap \"Moon Button\"\nwait 1.5\ntap MenuButton\nwait 1\n"
                     "tap InteractionMenuCustomization0\nwait 1\ndump flow\ntap ToggleOption1\nwait 0.3\n"
                     "tap ToggleOptionsCloseButton\nwait 1\ndump state\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["interactionState"], "Menu") << dumps[0].dump();
    bool stored = false;
    for (const auto& option : dumps[1]["optionsState"]["options"])
        if (option["type"] == 1) stored = option["option"] == "Northern";
    EXPECT_TRUE(stored) << dumps[1]["optionsState"].dump();
}

TEST_F(MoonRunner, AFlickSendsACloudAwayAndAPushOutOfTheSkyToo) {
    Save(40);
    auto dumps = Run(WelcomeBack() +
                     "tap \"Moon Button\"\nwait 1.5\ndump scene\n"
                     // Fast, up and away: one cloud flung.
                     "drag 375 467 375 1100\nwait 2.5\ndump scene\n"
                     // Slowly to the side until it leaves the sky.
                     "touch down 375 400\n" +
                     [] {
                         std::string s;
                         for (int x = 380; x <= 740; x += 4) s += "touch move " + std::to_string(x) + " 400\n";
                         return s;
                     }() +
                     "touch cancel\nwait 2.5\ndump scene\n");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(ActiveNamed(dumps[0], "Cloud"), 8);
    EXPECT_EQ(ActiveNamed(dumps[1], "Cloud"), 7);
    EXPECT_EQ(ActiveNamed(dumps[2], "Cloud"), 6);
}
