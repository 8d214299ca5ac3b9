/*
 * Checks that choices made in the menus outlive the process. Each test runs the game binary twice
 * on one data folder, and between the runs reads the files it left there. Sound, music and skin
 * are looked up in the saved game state, the privacy answer in the separate settings file. Scripts
 * press the buttons, and their dump commands give the JSON that the tests read back in the same
 * order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/GameRun.h"

namespace wenlo::test {
namespace {

// A file that cannot be opened gives an empty string, so the caller's check fails on the content.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Exceptions are switched off, so a missing or broken save gives a discarded value instead of
// throwing.
nlohmann::json Saved(const GameRun& run) {
    return nlohmann::json::parse(ReadFile(run.DataDir() + "/gameState.dat"), nullptr, false);
}

// The wait lets the menu fade in before the next line of the script taps one of its buttons.
const char* const OPEN_MENU = "key escape\nwait 0.5\n";

TEST(SettingsRunner, SoundMusicAndSkinChosenInTheMenuHoldAfterARestart) {
    GameRun run;
    run.Save(40);
    std::string script = GameRun::WelcomeBack();
    script += OPEN_MENU;
    script += "tap MainMenuOtherButton\nwait 0.5\ntap SoundButton\ntap MusicButton\ntap OtherOptionsCloseButton\n"
              "wait 0.5\n";
    script += OPEN_MENU;
    script += "tap MainMenuSkinButton\nwait 0.5\ntap SkinSwatch6\ntap SkinOptionsCloseButton\nwait 0.5\n";
    script += "dump flow\nquit\n";
    std::vector<nlohmann::json> dumps = run.Run(script);
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(dumps.back()["state"], "Room") << "every page closed back to the room";
    nlohmann::json first = Saved(run);
    EXPECT_EQ(first["optionsState"]["soundOn"], false);
    EXPECT_EQ(first["optionsState"]["musicOn"], false);
    // Swatch 6 is 0x3B1E14.
    EXPECT_NEAR(first["state"]["skinColorR"].get<double>(), 0x3B / 255.0, 1e-4);

    // The second start (greeted again, as a returning player) reads them back and, saving
    // again, keeps them.
    run.Run(GameRun::WelcomeBack() + OPEN_MENU + std::string("tap MainMenuOtherButton\nwait 0.5\ntap OtherOptionsCloseButton\nwait 0.5\nquit\n"));
    nlohmann::json second = Saved(run);
    EXPECT_EQ(second["optionsState"]["soundOn"], false);
    EXPECT_EQ(second["optionsState"]["musicOn"], false);
    EXPECT_NEAR(second["state"]["skinColorB"].get<double>(), 0x14 / 255.0, 1e-4);
}

// The run as a fresh install: the settings store decides whether the dialog shows.
std::vector<nlohmann::json> RunFirstStart(GameRun& run, const std::string& script) {
    // The data folder belongs to the run, so a second call with the same run finds the settings of
    // the first.
    const CommandResult r =
        RunGame(script, {.dataDir = run.DataDir(), .now = GameRun::NOW, .seed = 2, .args = "--privacy-dialog"});
    run.output = r.out;
    // The output is cut to 3000 characters to keep a failure message readable.
    EXPECT_EQ(r.exitCode, 0) << r.out.substr(0, 3000);
    EXPECT_EQ(r.out.find("WENLO ASSERT"), std::string::npos) << r.out.substr(0, 3000);
    return JsonLines(r.out);
}

int Count(const nlohmann::json& platform, const std::string& event) {
    int n = 0;
    // Adds 1 for each event with this name and 0 for the others.
    for (const auto& e : platform["analytics"]) n += e["name"] == event;
    return n;
}

TEST(SettingsRunner, TheFirstStartWaitsForThePrivacyDialogWhichNeverShowsAgain) {
    GameRun run;
    std::vector<nlohmann::json> dumps = RunFirstStart(run,
                                                      "wait 3\n"
                                                      "dump object PrivacyDialog\n"
                                                      "dump flow\n"
                                                      "dump platform\n"
                                                      "tap \"Accept Button\"\n"
                                                      "wait 0.5\n"
                                                      "dump object PrivacyDialog\n"
                                                      "wait 1\n"
                                                      "dump flow\n"
                                                      "dump platform\n");
    // Three dumps before the tap and three after, each time in the order object, flow, platform,
    // so index 3 is the dialog again. The count is fatal because the checks below index up to 5.
    ASSERT_EQ(dumps.size(), 6u) << run.output.substr(0, 3000);
    EXPECT_EQ(dumps[0]["activeInHierarchy"], true);
    EXPECT_EQ(dumps[1]["roomState"], "Base") << "the welcome waits behind the dialog";
    EXPECT_EQ(dumps[2]["analyticsConsent"], false);
    EXPECT_TRUE(dumps[2]["analytics"].empty()) << "nothing is recorded before the player agrees";
    EXPECT_EQ(dumps[3]["activeInHierarchy"], false) << "the dialog faded out";
    EXPECT_EQ(dumps[4]["roomState"], "Tutorial") << "the welcome starts once accepted";
    EXPECT_EQ(dumps[5]["analyticsConsent"], true);
    EXPECT_EQ(Count(dumps[5], "PrivacyAccept"), 1);
    // Searches the text of the file itself, which shows that the answer was written to disk and
    // not just held in memory.
    EXPECT_NE(ReadFile(run.DataDir() + "/settings.txt").find("PrivacyDialogAcceptedFlag=1"), std::string::npos);

    // Deleting the save does not bring the dialog back: the answer lives in the settings.
    std::filesystem::remove(run.DataDir() + "/gameState.dat");
    // This script never taps the accept button, so the consent found below can only come from the
    // stored answer.
    dumps = RunFirstStart(run, "wait 1\ndump object PrivacyDialog\ndump platform\n");
    ASSERT_EQ(dumps.size(), 2u) << run.output.substr(0, 3000);
    EXPECT_EQ(dumps[0]["activeInHierarchy"], false);
    EXPECT_EQ(dumps[1]["analyticsConsent"], true);
    EXPECT_EQ(Count(dumps[1], "PrivacyAccept"), 0) << "accepting is reported once, on the first start";
}

}  // namespace
}  // namespace wenlo::test
