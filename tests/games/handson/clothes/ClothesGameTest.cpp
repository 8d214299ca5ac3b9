/*
 * Tests the clothes game with one finger in a scene of its own. Open sets level and mood, starts
 * the round and waits for the fade-in; Paint then overwrites the dealt tiles with a known pattern,
 * touches trace over them, and Board turns the result back into text for comparison. Lifting the
 * finger starts a fall that takes several frames, so results are read only after stepping through
 * it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/handson/clothes/ClothesGame.h"
#include "games/handson/clothes/ClothesGameScene.h"
#include "games/handson/clothes/ClothesTileController.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/EventSystem.h"
#include "state/GameState.h"
#include "state/WenloObjectState.h"

using namespace wenlo;
using engine::Vec2;
using TileState = ClothesTileState;

namespace {

constexpr float FRAME = 1.0f / 60;

// The clothes game alone in a scene, its level set by the test, played with one finger.
struct ClothesRound : ::testing::Test {
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* interaction = nullptr;
    WenloMiniGame* host = nullptr;
    ClothesGame* game = nullptr;
    int level = 0;

    ClothesRound() {
        GameState::ResetInstance();
        // Touches reach the tiles through the event system, which the clothes game is not expected
        // to bring along, so the scene gets its own.
        scene.Root().CreateChild("EventSystem")->AddComponent<engine::EventSystem>();
        root = scene.Add(BuildClothesGame());
        interaction = root->Find("ClothesInteraction");
        host = interaction->GetComponent<WenloMiniGame>();
        game = interaction->GetComponent<ClothesGame>();
        // Reads the member each time it is called, so Open can change the level between rounds on
        // the same game.
        game->levelSource = [this] { return level; };
    }
    ~ClothesRound() override { GameState::ResetInstance(); }

    void Open(float mood, int atLevel) {
        level = atLevel;
        GameState::Instance().state.SetMood(mood);
        host->OnStartMiniGame(nullptr, "clothes", {});
        interaction->SetActive(true);
        Step(35);  // faded in
        ASSERT_EQ(game->state, ClothesGame::State::Active);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) scene.Step(FRAME);
    }
    ClothesTileController* Tile(int row, int column) const {
        // Tiles are stored row by row from the top, five to a row: row 1, column 2 is index 7.
        return game->clothesTiles[static_cast<size_t>(row * 5 + column)];
    }
    // Rows of five from the top used row: a letter is a group, '.' a tissue.
    void Paint(const std::vector<std::string>& rows) {
        // Only the given rows are written, so a pattern should have as many rows as the level lays
        // out: two at level 0, four at level 9.
        for (size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < 5; ++c) {
                ClothesTileController* tile = Tile(static_cast<int>(r), c);
                const char mark = rows[r][static_cast<size_t>(c)];
                tile->state = mark == '.' ? TileState::Disabled : TileState::Idle;
                tile->SetGroup(mark == '.' ? "" : std::string(1, mark));
            }
        }
    }
    std::string Board() const {
        std::string out;
        for (size_t i = 0; i < game->clothesTiles.size(); ++i) {
            const ClothesTileController* tile = game->clothesTiles[i];
            // A tissue is '.', a folded place a blank and a piece without a group '?'. Other
            // states show the group's first letter, and rows are parted by '|', with none after
            // the last.
            out += tile->state == TileState::Disabled ? '.'
                   : tile->state == TileState::Collected ? ' '
                                                         : tile->colorGroupID.empty() ? '?' : tile->colorGroupID[0];
            if (i % 5 == 4 && i + 1 < game->clothesTiles.size()) out += '|';
        }
        return out;
    }
    // Taken from the tile's present position, so aim only when nothing is falling.
    Vec2 At(int row, int column) const { return Tile(row, column)->Transform().WorldCenter(); }
    void Down(int row, int column) {
        scene.Input().QueueTouchDown(0, At(row, column));
        Step(1);
    }
    void MoveTo(int row, int column) {
        scene.Input().QueueTouchMove(0, At(row, column));
        Step(1);
    }
    void Up(Vec2 at) {
        scene.Input().QueueTouchUp(0, at);
        Step(1);
    }
    void Up(int row, int column) { Up(At(row, column)); }
    // Down on the first tile, through the others, up on the last; then the fall plays out.
    void Trace(const std::vector<std::pair<int, int>>& path) {
        // A path of one tile is a plain tap: down and up on the same place.
        Down(path.front().first, path.front().second);
        for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i].first, path[i].second);
        Up(path.back().first, path.back().second);
        Step(30);
    }
};

}  // namespace

TEST_F(ClothesRound, ANewGameLaysTwoRowsOfOneGroupWithoutTissues) {
    Open(10, 0);
    ASSERT_EQ(game->clothesTiles.size(), 10u);
    std::set<std::string> groups;
    for (const ClothesTileController* tile : game->clothesTiles) {
        EXPECT_EQ(tile->state, TileState::Idle);
        // A very bad mood would bring more groups and tissues, but level 0 keeps both out.
        groups.insert(tile->colorGroupID);
    }
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(Tile(0, 0)->note, 1) << "the top used row of a two-row board is board row 4";
    EXPECT_EQ(Tile(1, 0)->note, 0);
}

TEST_F(ClothesRound, ASadCompanionsPileHasMoreGroupsAndTissues) {
    struct Case {
        int level;
        int tissues;
    };
    // Both levels lay two rows, ten places, so the change from 3 to 7 tissues comes from the level
    // alone.
    for (const Case c : {Case{3, 3}, Case{4, 7}}) {
        SCOPED_TRACE(c.level);
        Open(10, c.level);
        int tissues = 0;
        std::set<std::string> groups;
        for (const ClothesTileController* tile : game->clothesTiles) {
            if (tile->state == TileState::Disabled) ++tissues;
            else groups.insert(tile->colorGroupID);
        }
        EXPECT_EQ(tissues, c.tissues);
        // An upper limit only: the deal need not use each of the three groups, above all with just
        // three pieces left beside seven tissues.
        EXPECT_LE(groups.size(), 3u);
        interaction->SetActive(false);
    }
}

TEST_F(ClothesRound, TilesKnowTheirNeighboursDiagonalsIncluded) {
    Open(60, 9);  // four rows
    ASSERT_EQ(game->clothesTiles.size(), 20u);
    // A corner has three neighbours and an inner tile eight, counting diagonals.
    EXPECT_EQ(Tile(0, 0)->sisters.size(), 3u);
    EXPECT_EQ(Tile(1, 2)->sisters.size(), 8u);
    EXPECT_EQ(Tile(3, 4)->sisters.size(), 3u);
    EXPECT_TRUE(Tile(1, 2)->IsSister(Tile(0, 1)));
    EXPECT_FALSE(Tile(1, 2)->IsSister(Tile(3, 2)));
    EXPECT_EQ(Tile(2, 3)->tileAbove, Tile(1, 3));
    EXPECT_EQ(Tile(0, 3)->tileAbove, nullptr);
}

TEST_F(ClothesRound, ATraceGrowsThroughSameGroupNeighboursAndStepsBack) {
    Open(60, 9);
    Paint({"AABBB", "BABBB", "BBABB", "BBBBB"});
    Down(0, 0);
    EXPECT_EQ(game->activeState, ClothesGame::ActiveState::Collecting);
    MoveTo(1, 1);  // diagonal, same group
    MoveTo(0, 1);
    // The tile under the finger is held in activeTile and is not in this list: after three tiles
    // the list has two.
    EXPECT_EQ(game->collectingTiles.size(), 2u);
    EXPECT_EQ(game->activeTile, Tile(0, 1));
    MoveTo(0, 2);  // another group
    EXPECT_EQ(game->activeTile, Tile(0, 1));
    MoveTo(1, 1);  // the last traced tile: a step back
    EXPECT_EQ(game->collectingTiles.size(), 1u);
    EXPECT_EQ(game->activeTile, Tile(1, 1));
    // Stepping back hands the tile over again as idle, so the trace can pick it up once more, as
    // the next move does.
    EXPECT_EQ(Tile(0, 1)->state, TileState::Idle);
    MoveTo(0, 1);
    MoveTo(1, 1);
    MoveTo(2, 2);
    MoveTo(0, 0);  // a traced tile further back, and no neighbour: nothing
    EXPECT_EQ(game->activeTile, Tile(2, 2));
    EXPECT_EQ(game->collectingTiles.size(), 2u);
    // The finger lifts over the start tile while the active one is at (2, 2); with a trace under
    // way the whole of it still folds.
    Up(0, 0);
    Step(30);
    // One piece goes from each of the first three columns, so each gets a blank on top. In column
    // 1 the A that was stepped back from falls from row 0 to row 1.
    EXPECT_EQ(Board(), "   BB|BABBB|BBBBB|BBBBB") << "three folded, the rest fell";
    EXPECT_TRUE(GameState::Instance().state.clothesTraced);
}

TEST_F(ClothesRound, ANonNeighbourIsIgnoredEvenInTheSameGroup) {
    Open(60, 9);
    Paint({"ABBBA", "BBBBB", "BBBBB", "BBBBB"});
    Down(0, 0);
    MoveTo(0, 4);
    EXPECT_EQ(game->activeTile, Tile(0, 0));
    // The start tile is the active one and not yet in the list, so an ignored move leaves the list
    // empty.
    EXPECT_TRUE(game->collectingTiles.empty());
}

TEST_F(ClothesRound, ReleasingOnTheStartTileFoldsItAloneAndElsewhereNothing) {
    Open(60, 0);
    Paint({"ABABA", "BABAB"});
    Down(1, 0);
    Up(1, 0);
    Step(30);
    // Folding the B at the lower left lets the A above it drop, which gives a blank over an A in
    // the first column.
    EXPECT_EQ(Board(), " BABA|AABAB") << "the piece above fell into the gap";
    EXPECT_FALSE(GameState::Instance().state.clothesTraced) << "a single piece is no trace";

    const std::string before = Board();
    Down(1, 2);
    Up(Vec2{375, 1200});  // off the board
    Step(30);
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(game->activeState, ClothesGame::ActiveState::Idle);
}

TEST_F(ClothesRound, AGapFillsFromAboveWithinTheFallTimeTissuesFallingToo) {
    Open(60, 9);
    Paint({"C.CCC", "CACCC", "CACCC", "CBCCC"});
    // The two folded pieces lie under a tissue, so it must fall two rows, from the top to row 2,
    // while the B below stays.
    Down(1, 1);
    MoveTo(2, 1);
    Up(2, 1);
    EXPECT_EQ(game->activeState, ClothesGame::ActiveState::Condensing);
    // The place already waits for what falls into it while the pieces are still moving.
    EXPECT_EQ(Tile(2, 1)->state, TileState::Condensing);
    // One frame more than the fall time, so that rounding down cannot end the wait early.
    Step(static_cast<int>(ClothesGame::CONDENSE_TIME * 60) + 1);
    EXPECT_EQ(game->activeState, ClothesGame::ActiveState::Idle);
    EXPECT_EQ(Board(), "C CCC|C CCC|C.CCC|CBCCC");
    // Tiles are places whose content changes; after the fall each must stand exactly at its own
    // position again, or later touches would miss it.
    EXPECT_EQ(Tile(2, 1)->Transform().anchoredPosition.y, Tile(2, 1)->condensePosition.y) << "landed at home";
}

TEST_F(ClothesRound, FoldedPlacesBelongToNoGroup) {
    Open(60, 0);
    Paint({"AAAAA", "BBBBB"});
    Trace({{0, 0}, {0, 1}});
    // Both folded pieces were in the top row with nothing above to fall in, so their places stay
    // empty.
    EXPECT_EQ(Tile(0, 0)->state, TileState::Collected);
    EXPECT_EQ(Tile(0, 0)->colorGroupID, "");
    EXPECT_EQ(Tile(0, 0)->colorGroupHash, 0);
}

TEST_F(ClothesRound, OnlyTissuesLeftEndsTheRoundAndAsksForANewPile) {
    Open(60, 0);
    Paint({"A..A.", "A..A."});
    Trace({{0, 0}, {1, 0}});
    // Two pieces remain in column 3, so the round must go on; only tissues are left after the
    // second trace.
    EXPECT_EQ(game->state, ClothesGame::State::Active);
    Trace({{0, 3}, {1, 3}});
    EXPECT_EQ(game->state, ClothesGame::State::Success);
    EXPECT_TRUE(host->RoundEnded());
    EXPECT_TRUE(host->_shouldRestart);
}

TEST_F(ClothesRound, ClosingCancelsTheRound) {
    Open(60, 0);
    game->OnCloseButton();
    EXPECT_EQ(game->state, ClothesGame::State::Cancel);
    EXPECT_TRUE(host->RoundEnded());
    // Unlike a finished pile, a cancelled one asks for no new round.
    EXPECT_FALSE(host->_shouldRestart);
}

TEST_F(ClothesRound, WhileAMenuCoversItTheFingerDoesNothing) {
    Open(60, 0);
    host->_pauseMiniGame = true;
    const std::string before = Board();
    // Down and up on the same tile would fold it if the pause did not hold.
    Down(0, 0);
    Step(5);
    Up(0, 0);
    Step(30);
    EXPECT_EQ(Board(), before);
}

TEST_F(ClothesRound, TheChosenWardrobeGivesTheColourGroups) {
    WenloObjectState& clothes = GameState::Instance().objectStates.emplace_back("clothes");
    // Stored before Open, since the pile is dealt from the chosen wardrobe while the round starts.
    clothes.customizations = {{CustomizationItemType::ClothesWardrobe, "clotheswardrobe_night"}};
    Open(10, 9);
    ASSERT_EQ(game->customizationIndex, 2);
    std::set<std::string> allowed;
    // The deal picks among the wardrobe's groups, so the test checks that each piece belongs to
    // one of them and not which one it got.
    for (const ColorGroup& group : game->definition.customization[2].clothesColorGroups) allowed.insert(group.ID);
    for (const ClothesTileController* tile : game->clothesTiles)
        if (tile->state == TileState::Idle) {
            EXPECT_TRUE(allowed.count(tile->colorGroupID)) << tile->colorGroupID;
        }
    const auto report = host->GetCustomizationSettings();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(std::get<std::string>(report->at("clothesWardrobe")), "clotheswardrobe_night");
}

TEST_F(ClothesRound, ASmallWardrobeAndFewTissuePicturesAreDrawnWithoutAskingForMore) {
    // A sad companion at level 9 asks for three groups and four tissue pictures.
    game->definition.customization = {{"tiny", {{"only", {engine::Color::White(), engine::Color::Hex(0x66A19E)}}}}};
    // With a single picture left, the index must stay within what exists instead of following the
    // four that the level asks for. Both changes come before Open, which deals the pile.
    game->tissueImages.resize(1);
    Open(10, 9);
    std::set<std::string> groups;
    int tissues = 0;
    for (const ClothesTileController* tile : game->clothesTiles) {
        if (tile->state == TileState::Disabled) ++tissues;
        else groups.insert(tile->colorGroupID);
    }
    EXPECT_EQ(groups, std::set<std::string>{"only"});
    EXPECT_GT(tissues, 0);
}

TEST_F(ClothesRound, AWardrobeWithoutColoursStillLaysAPileThatCanBeTidied) {
    // With no wardrobe at all the deal has no group to choose from, yet each place must still hold
    // a piece and the round must become active.
    game->definition.customization.clear();
    Open(60, 0);
    for (const ClothesTileController* tile : game->clothesTiles) EXPECT_EQ(tile->state, TileState::Idle);
    EXPECT_EQ(game->state, ClothesGame::State::Active);
}

TEST_F(ClothesRound, ASinglePieceOnTheSixthUseAsksForTheMidRoundHint) {
    for (const int uses : {5, 6, 7}) {
        SCOPED_TRACE(uses);
        // Gives each pass a fresh use count and a cleared trace flag, so that the earlier passes
        // cannot influence the hint.
        GameState::ResetInstance();
        GameState::Instance().objectStates.emplace_back("clothes").totalUses = uses;
        Open(60, 0);
        Paint({"ABABA", "BABAB"});
        Trace({{1, 0}});
        // Five and seven uses stand on either side to show that the hint comes at exactly six and
        // not from six onwards.
        EXPECT_EQ(host->_midInteraction, uses == 6);
        interaction->SetActive(false);
    }
}
