#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"

using namespace wenlo;

namespace {

const std::string OPEN = "drag 100 1100 500 1100\nwait 1\ntap \"Candle Button\"\nwait 1\n";
const std::string CLOSE = "tap MenuButton\nwait 0.6\ntap InteractionMenuCloseButton\nwait 1\n";
const std::string GLOW = "dump object CandleGlow\n";

bool Glows(const nlohmann::json& dump) { return dump["activeInHierarchy"].get<bool>(); }

}  // namespace

// The room's candle is cold until the player lights it in its game, stays lit through a restart
// that day, and is cold again the next morning.
TEST(CandleLightRunner, TheRoomsCandleBurnsFromItsLightingToTheEndOfTheDay) {
    test::GameRun game("2026-03-01T20:00:00Z");
    game.Save(40);
    auto dumps = game.Run(test::GameRun::WelcomeBack() + GLOW + OPEN + CLOSE + GLOW + OPEN +
                          "tap CandleTapArea\nwait 2\n" + CLOSE + GLOW);
    ASSERT_EQ(dumps.size(), 3u) << game.output.substr(0, 3000);
    EXPECT_FALSE(Glows(dumps[0])) << "never lit";
    EXPECT_FALSE(Glows(dumps[1])) << "opened and closed unlit";
    EXPECT_TRUE(Glows(dumps[2])) << "lit in the game";

    game.now = "2026-03-01T23:30:00Z";
    dumps = game.Run("wait 2\n" + GLOW);
    ASSERT_EQ(dumps.size(), 1u) << game.output.substr(0, 3000);
    EXPECT_TRUE(Glows(dumps[0])) << "a restart the same evening";

    game.now = "2026-03-02T09:00:00Z";
    dumps = game.Run("wait 2\n" + GLOW);
    ASSERT_EQ(dumps.size(), 1u) << game.output.substr(0, 3000);
    EXPECT_FALSE(Glows(dumps[0])) << "the next morning";
}
