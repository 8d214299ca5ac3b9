/*
 * Plays the painting game through text scripts of taps, drags and dumps, then checks what the
 * companion and the screen do after the win. A first run only reads where the shuffle put the
 * tiles. From those positions the sliding moves are worked out in memory and appended to the same
 * opening script, which each test extends with its own dumps and runs from the start. Dumps are
 * read by position, so adding one to a script shifts the indices after it.
 */
#include <map>
#include <utility>

#include "games/handson/HandsOnRunner.h"

using wenlo::test::RightHalfRunner;

namespace {

using Cell = std::pair<int, int>;

// Compares centres within 1 on both axes because the dumped coordinates are floats. An object on
// no slot gets {-1, -1}, which the caller looks for.
Cell CellOf(const nlohmann::json& object, const std::map<Cell, std::pair<float, float>>& slots) {
    for (const auto& [cell, at] : slots)
        if (std::fabs(at.first - float(object["center"][0])) < 1 &&
            std::fabs(at.second - float(object["center"][1])) < 1)
            return cell;
    return {-1, -1};
}

}  // namespace

// The painting opened and its first 2x2 puzzle solved by sliding tiles, as a player would.
class PaintingRunner : public RightHalfRunner {
protected:
    std::string SolveFirstPainting() {
        const std::string open = WelcomeBack() + "tap \"Painting Button\"\nwait 1.5\n";
        std::string look = open;
        // The order of the names matters: results 0 to 3 are read as slots and 4 to 6 as tiles.
        for (const char* name : {"Slot 0 0", "Slot 0 1", "Slot 1 0", "Slot 1 1", "Tile 0 0", "Tile 0 1", "Tile 1 0"})
            look += std::string("dump object \"") + name + "\"\n";
        auto seen = Run(look);
        // ASSERT macros need a function returning void, so the count is expected and then tested
        // by hand; the empty string tells the caller to stop.
        EXPECT_EQ(seen.size(), 7u);
        if (seen.size() != 7u) return {};

        // Where the shuffle left each tile; the same seed shuffles the same way in the next run.
        std::map<Cell, std::pair<float, float>> slots;
        // k = 2 gives cell {1, 0}, in line with the third name, "Slot 1 0".
        for (int k = 0; k < 4; ++k) slots[{k / 2, k % 2}] = {seen[k]["center"][0], seen[k]["center"][1]};
        std::map<Cell, int> tileAt;
        for (int k = 0; k < 3; ++k) tileAt[CellOf(seen[4 + k], slots)] = k;
        // Two tiles matched to one cell would overwrite each other and leave fewer than three
        // entries.
        EXPECT_EQ(tileAt.size(), 3u);
        EXPECT_FALSE(tileAt.count({-1, -1})) << "every tile lies on a slot";

        // Never sliding back the tile just moved walks the hole round every arrangement.
        std::string play = open + "dump state\n";
        int last = -1;
        // The count checks must come first: operator[] on the empty cell would insert a 0 there,
        // which reads as tile 0 and fills the hole.
        auto whole = [&] {
            return tileAt.count({0, 0}) && tileAt[{0, 0}] == 0 && tileAt.count({0, 1}) && tileAt[{0, 1}] == 1 &&
                   tileAt.count({1, 0}) && tileAt[{1, 0}] == 2;
        };
        // Three tiles and a hole have 4!/2 = 12 arrangements reachable by sliding, so going round
        // one way needs at most 11 moves.
        for (int moves = 0; moves < 12 && !whole(); ++moves) {
            Cell hole;
            for (const auto& [cell, at] : slots)
                if (!tileAt.count(cell)) hole = cell;
            // Flipping one coordinate gives the two neighbours and never the diagonal: hole {1, 0}
            // yields {0, 0} and {1, 1}.
            for (Cell from : {Cell{hole.first ^ 1, hole.second}, Cell{hole.first, hole.second ^ 1}}) {
                if (tileAt[from] == last) continue;
                const auto a = slots[from], b = slots[hole];
                play += "touch down " + std::to_string(a.first) + " " + std::to_string(a.second) + "\n";
                play += "touch move " + std::to_string((a.first + b.first) / 2) + " " +
                        std::to_string((a.second + b.second) / 2) + "\n";
                play += "touch move " + std::to_string(b.first) + " " + std::to_string(b.second) + "\n";
                play += "wait 0.6\ntouch up " + std::to_string(b.first) + " " + std::to_string(b.second) + "\n";
                last = tileAt[from];
                // The map follows the script move by move. Filling the hole and erasing the source
                // keeps three entries, so the next pass again finds exactly one hole.
                tileAt[hole] = last;
                tileAt.erase(from);
                break;
            }
        }
        EXPECT_TRUE(whole());
        if (!whole()) return {};
        return play;
    }
};

TEST_F(PaintingRunner, APlayerSolvesTheFirstTwoByTwoPaintingAndTheCompanionFeelsIt) {
    std::string play = SolveFirstPainting();
    ASSERT_FALSE(play.empty());
    // Together with the state dumped before the first slide this makes four results: state, flow
    // right after the last release, flow 2.6 seconds later, state.
    play += "dump flow\nwait 2.6\ndump flow\ndump state\n";
    auto dumps = Run(play);
    ASSERT_EQ(dumps.size(), 4u);
    const auto& before = dumps[0];
    EXPECT_EQ(dumps[1]["interactionState"], "Base") << "the flash plays while the game is still up";
    EXPECT_EQ(dumps[2]["interactionState"], "Voice") << dumps[2].dump();
    const std::string line = dumps[2]["voiceText"];
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.find('['), std::string::npos) << line;

    const auto* painting = ObjectState(dumps[3], "painting");
    ASSERT_NE(painting, nullptr);
    EXPECT_EQ((*painting)["totalUses"], 1);
    const float effect = (*painting)["nextEffect"];
    EXPECT_GT(effect, 0);
    // The expected mood is worked out from the mood before the first slide and the effect the
    // painting reports after the win.
    EXPECT_NEAR(float(dumps[3]["state"]["mood"]), wenlo::test::CareFormula(before["state"]["mood"], effect), 1e-4f);
}

// Between rounds the companion speaks over the wall while only the round itself is faded out.
TEST_F(PaintingRunner, TheWallStaysOnScreenWhileTheCompanionSpeaksBetweenRounds) {
    std::string play = SolveFirstPainting();
    ASSERT_FALSE(play.empty());
    // Result 0 is still the state dumped by the solving script, so the flow is 1 and the four
    // objects are 2 to 5 in the order asked.
    play +=
        "wait 2.6\ndump flow\ndump object PaintingWall\ndump object PaintingVignette\ndump object PaintingFrame\n"
        "dump object PaintingMoodFeedback\n";
    auto dumps = Run(play);
    ASSERT_EQ(dumps.size(), 6u);
    ASSERT_EQ(dumps[1]["interactionState"], "Voice") << dumps[1].dump();
    EXPECT_EQ(dumps[2]["alpha"], 1.0f) << "the wall";
    EXPECT_EQ(dumps[3]["alpha"], 1.0f) << "the vignette";
    EXPECT_LT(float(dumps[4]["alpha"]), 0.05f) << "the frame of the round's puzzle";
    EXPECT_LT(float(dumps[5]["alpha"]), 0.05f) << "the round's glow";
}
