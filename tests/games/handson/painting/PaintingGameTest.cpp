/*
 * Tests the sliding picture puzzle: first the rules for grid size, shuffle length and slicing,
 * then the game running alone in a scene. Tiles and slots point at each other, and one slot stays
 * empty as the hole. A slide runs through BeginDrag, DragTo, some frames for the tile to catch up,
 * and EndDrag, which settles it in a slot. When the picture is whole the tiles give way to one
 * finished piece, which flashes before the round ends. A test has to call Open before it uses the
 * fixture's game, host or helpers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "games/handson/painting/PaintingGame.h"
#include "games/handson/painting/PaintingGameScene.h"
#include "games/handson/painting/PaintingSlotController.h"
#include "games/handson/painting/PaintingTileController.h"
#include "games/handson/painting/TextureSlicer.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

using namespace wenlo;
using Tile = PaintingTileController;

namespace {

constexpr float FRAME = 1.0f / 60;

// The painting's game alone, for a care object with a number of recent uses, on a seeded
// generator. Nothing of the room is there: no flow, no menus, no care object to finish.
struct PaintingFixture : ::testing::Test {
    engine::FakeServices services;
    engine::LogCapture log;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    engine::SceneObject* interaction = nullptr;
    PaintingGame* game = nullptr;
    WenloMiniGame* host = nullptr;

    PaintingFixture() { GameState::ResetInstance(); }
    ~PaintingFixture() override {
        // The scene and its game are taken down before the shared state they were opened on is
        // reset.
        scene.reset();
        GameState::ResetInstance();
    }

    // The seed, mood and use count are all set before the interaction is switched on, so the
    // shuffle repeats for a given seed. Only the number of uses matters here, so resize fills the
    // list with default entries. A test that opens more than once makes a new scene first.
    void Open(int uses, float mood = 40, uint32_t seed = 1) {
        services.random = engine::Random(seed);
        GameState::Instance().state.SetMood(mood);
        GameState::Instance().RegisterWenloObject("painting").uses.resize(static_cast<size_t>(uses));
        engine::SceneObject* root = scene->Add(BuildPaintingGame());
        interaction = root->Find("PaintingInteraction");
        game = interaction->GetComponent<PaintingGame>();
        host = interaction->GetComponent<WenloMiniGame>();
        host->definitionID = "painting";
        host->_firstRound = true;
        interaction->SetActive(true);
        Step();
    }
    void Step(int frames = 1, float dt = FRAME) {
        for (int i = 0; i < frames; ++i) scene->Step(dt);
    }

    // Returns null when all slots are filled. With more than one empty slot it would give the
    // last, but a shuffled board has exactly one.
    PaintingSlotController* Hole() const {
        PaintingSlotController* hole = nullptr;
        for (auto* slot : game->slots)
            if (!slot->HasCurrentTile()) hole = slot;
        return hole;
    }
    // A tile next to the hole, and one that has none.
    Tile* Movable() const {
        // The tile left out of the puzzle is switched off and must be skipped, as no finger could
        // reach it.
        for (Tile* t : game->tiles)
            if (t->Owner()->ActiveSelf() && t->CanDrag()) return t;
        return nullptr;
    }
    Tile* Stuck() const {
        // The last tile is the one left out, so the loop stops before it. Writing k + 1 on the
        // left avoids size() - 1, which would wrap round on an empty list.
        for (size_t k = 0; k + 1 < game->tiles.size(); ++k)
            if (!game->tiles[k]->CanDrag()) return game->tiles[k];
        return nullptr;
    }
    // Slides a tile all the way into the hole, as a finger would.
    void SlideIntoHole(Tile* tile) {
        engine::Vec2 to = Hole()->Transform().WorldPosition();
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(tile->BeginDrag());
        tile->DragTo(to);
        // The tile follows the finger at a limited speed, so it gets 90 frames, 1.5 s, to arrive.
        // Letting go too early could leave it nearer its old place, and EndDrag would send it
        // back.
        Step(90);
        tile->EndDrag();
        Step();
    }
};

}  // namespace

TEST(PaintingRules, GridSizeAndShuffleMovesFollowRecentUsesAndMoodLevel) {
    struct Case {
        int uses;
        MoodLevel level;
        int n, moves;
    };
    // The rows sit on both sides of the steps in size: 2 and 3 uses, then 19 and 20. With a mood
    // level set, the moves in these rows are the uses plus 2, as in 19 + 2 = 21; without one they
    // equal the side of the grid.
    for (auto c : {Case{0, MoodLevel::VeryBadMood, 2, 2}, Case{0, MoodLevel::VeryGoodMood, 2, 2},
                   Case{2, MoodLevel::VeryGoodMood, 2, 4}, Case{3, MoodLevel::NeutralMood, 3, 5},
                   Case{5, MoodLevel::NeutralMood, 3, 7}, Case{19, MoodLevel::GoodMood, 3, 21},
                   Case{20, MoodLevel::NeutralMood, 4, 22}, Case{40, MoodLevel::BadMood, 4, 42},
                   // No level yet: the grid's side alone.
                   Case{1, MoodLevel::Unset, 2, 2}, Case{6, MoodLevel::Unset, 3, 3}}) {
        const int n = PaintingGame::GridSizeForUses(c.uses);
        EXPECT_EQ(n, c.n) << c.uses << " uses";
        EXPECT_EQ(PaintingGame::ShuffleMovesFor(c.uses, n, c.level), c.moves)
            << c.uses << " uses at " << ToString(c.level);
    }
}

TEST(PaintingRules, TheSlicerCutsEqualCellsCountingRowsFromTheBottom) {
    engine::Sprite picture = engine::Sprite::Named("painting/art_meadow", {0, 0, 541, 540});
    // Column 2 of 3 starts at 2 × 180 = 360. The division is whole, so the picture's odd last
    // column of pixels belongs to no cell.
    engine::Sprite cell = TextureSlicer::Slice(picture, 3, 2, 0);
    EXPECT_EQ(cell.rect, (engine::Rect{360, 0, 180, 180})) << "541 div 3 is 180";
    EXPECT_EQ(cell.textureName, "painting/art_meadow");
    EXPECT_EQ(cell.pivot, (engine::Vec2{0.5f, 0.5f}));
    // Column 5 becomes 1 and row -1 becomes 0 on a 2 × 2 grid, so x is 541 div 2 = 270 and y is 0.
    EXPECT_EQ(TextureSlicer::Slice(picture, 2, 5, -1).rect, (engine::Rect{270, 0, 270, 270}))
        << "clamped into the grid";
}

TEST_F(PaintingFixture, AfterTheShuffleThePictureIsNeverWholeAndEveryTileHasItsOwnPlaceButOne) {
    // Four use counts cover all three grid sizes, and 25 seeds for each make 100 shuffled boards.
    for (int uses : {0, 1, 5, 20}) {
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            scene = std::make_unique<engine::Scene>();
            Open(uses, 40, seed);
            const int n = PaintingGame::GridSizeForUses(uses);
            ASSERT_EQ(game->state, PaintingGame::State::Active);
            ASSERT_EQ(game->slots.size(), static_cast<size_t>(n * n));
            EXPECT_FALSE(game->IsPictureWhole()) << uses << " uses, seed " << seed;
            std::set<PaintingSlotController*> taken;
            for (size_t k = 0; k + 1 < game->tiles.size(); ++k) {
                Tile* t = game->tiles[k];
                ASSERT_NE(t->currentSlot, nullptr);
                // The link must agree from both ends: the tile names its slot and that slot names
                // the tile.
                EXPECT_EQ(t->currentSlot->currentTile, t);
                // insert reports false in second when the slot is already in the set, which
                // exposes two tiles claiming one place.
                EXPECT_TRUE(taken.insert(t->currentSlot).second) << "two tiles on one place";
                EXPECT_EQ(t->Position(), t->currentSlot->Transform().WorldPosition());
                EXPECT_TRUE(t->Owner()->ActiveSelf());
            }
            EXPECT_FALSE(game->tiles.back()->Owner()->ActiveSelf()) << "the bottom-right tile stays out";
            int holes = 0;
            for (auto* slot : game->slots) holes += !slot->HasCurrentTile();
            EXPECT_EQ(holes, 1);
        }
    }
}

TEST_F(PaintingFixture, ATileWithNoEmptyNeighbourCannotBeDragged) {
    // Five uses give a 3 × 3 grid. The hole has at most four neighbours, so at least four of the
    // eight tiles in play are stuck and the search must find one.
    Open(5);
    Tile* stuck = Stuck();
    ASSERT_NE(stuck, nullptr);
    const auto before = stuck->state;
    const engine::Vec2 at = stuck->Position();
    EXPECT_FALSE(stuck->BeginDrag());
    Step(10);
    EXPECT_EQ(stuck->state, before);
    EXPECT_EQ(stuck->Position(), at);
}

TEST_F(PaintingFixture, ADragMovesAlongTheLineAtAClimbingSpeedAndLandsOnTheNearerPlace) {
    struct Case {
        float share;
        bool lands;
    };
    // Exactly half way is not nearer, so the tile goes back.
    for (auto c : {Case{0.7f, true}, Case{0.3f, false}, Case{0.5f, false}, Case{1.0f, true}}) {
        scene = std::make_unique<engine::Scene>();
        Open(5);
        Tile* tile = Movable();
        ASSERT_NE(tile, nullptr);
        PaintingSlotController* home = tile->currentSlot;
        PaintingSlotController* hole = Hole();
        const engine::Vec2 from = home->Transform().WorldPosition(), to = hole->Transform().WorldPosition();
        ASSERT_TRUE(tile->BeginDrag());
        // The finger wanders off the line; the tile keeps to it.
        const engine::Vec2 sideways = engine::Vec2{to.y - from.y, from.x - to.x} * 0.5f;
        tile->DragTo(from + (to - from) * c.share + sideways);
        Step();
        const float firstStep = (tile->Position() - from).Length();
        // After one frame the tile has gained one frame's worth of speed: MAX_ACCELERATION × 1/60,
        // converted to canvas units.
        EXPECT_NEAR(firstStep, Tile::MAX_ACCELERATION * FRAME * Tile::CANVAS_UNITS_PER_WORLD_UNIT, 0.01f)
            << "the speed starts from nothing";
        // Two more seconds let the tile reach the finger's share of the way.
        Step(120);
        const engine::Vec2 along = from + (to - from) * c.share;
        EXPECT_NEAR((tile->Position() - along).Length(), 0, 0.5f) << "share " << c.share;
        tile->EndDrag();
        EXPECT_EQ(tile->currentSlot, c.lands ? hole : home) << "share " << c.share;
        // No frame runs after EndDrag, so the landing is immediate: let go at 0.7, the tile covers
        // the remaining 0.3 at once.
        EXPECT_EQ(tile->Position(), tile->currentSlot->Transform().WorldPosition());
        EXPECT_EQ((c.lands ? hole : home)->currentTile, tile);
        EXPECT_EQ((c.lands ? home : hole)->HasCurrentTile(), false);
        EXPECT_NE(tile->state, Tile::State::Drag);
        EXPECT_TRUE(tile->image->raycastTarget) << "taps reach it again";
    }
}

TEST_F(PaintingFixture, AWholePictureFlashesWhiteForOneAndAHalfSecondsAndFinishesAfterTwo) {
    Open(0);
    // On a 2 × 2 grid, never sliding back the tile just moved walks the hole round all twelve
    // arrangements, the whole one among them.
    Tile* last = nullptr;
    // Three tiles and a hole have 4! = 24 arrangements, and slides reach half of them, 12. The
    // hole has two neighbours on this grid, so ruling out the last tile leaves one choice and the
    // walk cannot turn back before it has gone round.
    for (int i = 0; i < 12 && !game->IsPictureWhole(); ++i) {
        Tile* next = nullptr;
        for (Tile* t : game->tiles)
            if (t->Owner()->ActiveSelf() && t->CanDrag() && t != last) next = t;
        ASSERT_NE(next, nullptr);
        SlideIntoHole(next);
        last = next;
    }
    ASSERT_TRUE(game->IsPictureWhole());
    ASSERT_EQ(game->state, PaintingGame::State::Success);
    for (Tile* t : game->tiles) EXPECT_FALSE(t->Owner()->ActiveSelf());
    // The finished piece shares the tiles' material, so the blend values sampled below are the
    // ones it is drawn with.
    EXPECT_EQ(game->finishedPiece->material, &game->tileMaterial);
    EXPECT_FLOAT_EQ(game->finishedPiece->color.a, 1);

    struct Sample {
        float t, blend;
    };
    // The frames of the last slide have already moved the timer on, so the first step is measured
    // from where it stands.
    float elapsed = game->successAnimationTimer;
    // The blend is 0.6 early on and, past the first tenth of 1.5 s, falls in a straight line to 0.
    // At 0.75 s, half way, it is (1 - 0.4 / 0.9) × 0.6, about 0.33.
    for (auto s : {Sample{0.1f, 0.6f}, Sample{0.75f, (1 - 0.4f / 0.9f) * 0.6f},
                   Sample{1.45f, 0.6f * (1 - (1.45f / 1.5f - 0.1f) / 0.9f)}, Sample{1.6f, 0}}) {
        const float dt = s.t - elapsed;
        Step(1, dt);
        // A frame reads the timer before adding its own time.
        Step(1, 0);
        elapsed = s.t;
        EXPECT_NEAR(game->tileMaterial.GetFloat("_BlendT", -1), s.blend, 0.01f) << "at " << s.t << " s";
        EXPECT_EQ(game->tileMaterial.GetColor("_BlendColor"), engine::Color::White());
    }
    EXPECT_FALSE(host->RoundEnded());
    // From 1.6 s this goes to 1.95 s and the next step to 2.05 s, on either side of the two-second
    // end.
    Step(1, 0.35f);
    EXPECT_FALSE(host->RoundEnded()) << "1.95 s";
    Step(1, 0.1f);
    EXPECT_TRUE(host->RoundEnded()) << "2 s: the round finishes and restarts";
    EXPECT_TRUE(host->_shouldRestart);
    EXPECT_EQ(game->state, PaintingGame::State::Wait);
}

TEST_F(PaintingFixture, NothingMovesWhileTheGameIsPaused) {
    Open(5);
    // Set before Movable is asked, which still finds a tile: CanDrag looks past the pause, and it
    // is BeginDrag that refuses.
    host->_pauseMiniGame = true;
    Tile* tile = Movable();
    ASSERT_NE(tile, nullptr);
    EXPECT_FALSE(tile->BeginDrag()) << "a covered puzzle takes no drags";
}
