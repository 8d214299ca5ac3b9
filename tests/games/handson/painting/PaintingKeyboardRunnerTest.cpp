#include <map>
#include <string>
#include <utility>

#include "games/handson/HandsOnRunner.h"

using wenlo::test::RightHalfRunner;

namespace {

using Cell = std::pair<int, int>;

// The welcome-back bubble moved on with Return, then Tab to the painting (after the menu
// button) and Return: no finger anywhere.
const std::string OPEN_BY_KEYS = "wait 3\nkey return\nwait 1\nkey tab\nkey tab\ndump focus\nkey return\nwait 1.5\n";

// From wherever the ring stands, up and left into the corner, then over to the cell; each arrow
// is given its own moment, so two never join into a diagonal.
std::string RingTo(Cell cell) {
    std::string s = "key up\nwait 0.1\nkey left\nwait 0.1\n";
    for (int r = 0; r < cell.first; ++r) s += "key down\nwait 0.1\n";
    for (int c = 0; c < cell.second; ++c) s += "key right\nwait 0.1\n";
    return s;
}

}  // namespace

TEST_F(RightHalfRunner, ThePaintingIsSolvedWithKeysAloneThroughTheSameSlidesAFingerMakes) {
    std::string look = OPEN_BY_KEYS + "dump focus\n";
    for (const char* name : {"Slot 0 0", "Slot 0 1", "Slot 1 0", "Slot 1 1", "Tile 0 0", "Tile 0 1", "Tile 1 0"})
        look += std::string("dump object \"") + name + "\"\n";
    auto seen = Run(look);
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen[0]["focused"], "Painting Button");
    ASSERT_TRUE(seen[1]["pointer"].is_object()) << "the game opened by a key plays through its keyboard finger";
    EXPECT_EQ(seen[1]["pointer"]["object"], "PaintingPanel");
    EXPECT_EQ(seen[1]["pointer"]["down"], false);

    std::map<Cell, std::pair<float, float>> slots;
    for (int k = 0; k < 4; ++k) slots[{k / 2, k % 2}] = {seen[2 + k]["center"][0], seen[2 + k]["center"][1]};
    std::map<Cell, int> tileAt;
    for (int k = 0; k < 3; ++k)
        for (const auto& [cell, at] : slots)
            if (std::fabs(at.first - float(seen[6 + k]["center"][0])) < 1 &&
                std::fabs(at.second - float(seen[6 + k]["center"][1])) < 1)
                tileAt[cell] = k;
    ASSERT_EQ(tileAt.size(), 3u);
    auto hole = [&] {
        for (const auto& [cell, at] : slots)
            if (!tileAt.count(cell)) return cell;
        return Cell{-1, -1};
    };
    auto whole = [&] {
        for (int k = 0; k < 3; ++k)
            if (!tileAt.count({k / 2, k % 2}) || tileAt[{k / 2, k % 2}] != k) return false;
        return true;
    };

    // Return on the empty place, and on the piece across from it (no empty place beside it),
    // moves nothing.
    const Cell across{hole().first ^ 1, hole().second ^ 1};
    std::string play = OPEN_BY_KEYS + "dump state\n" + RingTo(hole()) + "key return\nwait 0.8\n" + RingTo(across) +
                       "key return\nwait 0.8\n";
    play += "dump object \"Tile 0 0\"\ndump object \"Tile 0 1\"\ndump object \"Tile 1 0\"\n";
    // Never sliding back the piece just moved walks the hole round every arrangement.
    int last = -1;
    for (int moves = 0; moves < 12 && !whole(); ++moves) {
        const Cell h = hole();
        for (Cell from : {Cell{h.first ^ 1, h.second}, Cell{h.first, h.second ^ 1}}) {
            if (tileAt[from] == last) continue;
            play += RingTo(from) + "key return\nwait 0.8\n";
            last = tileAt[from];
            tileAt[h] = last;
            tileAt.erase(from);
            break;
        }
    }
    ASSERT_TRUE(whole());
    play += "dump flow\nwait 2.6\ndump flow\ndump state\n";
    for (const char* pointer : {"\ntap ", "\ntouch ", "\ndrag ", "\npinch ", "\nwheel ", "\ndebug "})
        ASSERT_EQ(play.find(pointer), std::string::npos) << "not a key: " << pointer;

    auto dumps = Run(play);
    ASSERT_EQ(dumps.size(), 8u);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(dumps[2 + k]["center"], seen[6 + k]["center"]) << "Return where no piece can go left tile " << k;
    EXPECT_EQ(dumps[5]["interactionState"], "Base") << "the flash plays while the game is still up";
    EXPECT_EQ(dumps[6]["interactionState"], "Voice") << dumps[6].dump();
    const auto* painting = ObjectState(dumps[7], "painting");
    ASSERT_NE(painting, nullptr);
    EXPECT_EQ((*painting)["totalUses"], 1);
    const float effect = (*painting)["nextEffect"];
    EXPECT_GT(effect, 0);
    EXPECT_NEAR(float(dumps[7]["state"]["mood"]), wenlo::test::CareFormula(dumps[1]["state"]["mood"], effect), 1e-4f);
}
