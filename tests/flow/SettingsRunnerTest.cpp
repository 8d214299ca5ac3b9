#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/GameRun.h"

namespace wenlo::test {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json Saved(const GameRun& run) {
    return nlohmann::json::parse(ReadFile(run.DataDir() + "/gameState.dat"), nullptr, false);
}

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

}  // namespace
}  // namespace wenlo::test
