/*
 * Tests the massager's wiping in two layers. The first tests work on bare textures, a material and
 * the definition, so they need no scene. The later ones run the game in a scene on fake services,
 * where touches are queued on the scene's input and take effect as frames are stepped. The fixture
 * puts its own stencil and brush into the game before switching it on, and a restart is played by
 * switching the game's owner off and on again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "games/handson/massager/MassagerBrush.h"
#include "games/handson/massager/MassagerGame.h"
#include "games/handson/massager/MassagerGameScene.h"
#include "minigame/WenloMiniGame.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

using namespace wenlo;
using engine::Color32;
using engine::PixelRect;
using engine::Texture2D;

namespace {

constexpr float FRAME = 1.0f / 60;

// Builds a plain white texture with one alpha throughout. Alpha is what the wiping works on, so a
// layer's value says how much there is to remove and a brush's value how much one pass removes.
Texture2D Filled(int w, int h, uint8_t alpha) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel32(x, y, {255, 255, 255, alpha});
    return t;
}

// Counts exact matches; each comparison adds 0 or 1.
int CountAlpha(const Texture2D& t, uint8_t alpha) {
    int n = 0;
    for (const Color32& p : t.GetPixels32()) n += p.a == alpha;
    return n;
}

}  // namespace

TEST(MassagerBrush, APixelCountsOnceWhenItStopsBeingWipeableHoweverOftenTheBrushPasses) {
    Texture2D layer = Filled(8, 8, 255);
    Texture2D brush = Filled(2, 2, 100);
    MassagerBrush b;
    b.Prepare(&brush, 1);
    // Position {0, 0} is the middle of the layer, not its corner: on a layer 8 wide, a stamp 2
    // wide starts at 4 - 1 = 3, which is where the changed rectangle is expected below.
    PixelRect changed;
    // 255 → 155 → 55 (still wipeable) → 0.
    EXPECT_EQ(b.Wipe(layer, {0, 0}, changed), 0);
    EXPECT_EQ(b.Wipe(layer, {0, 0}, changed), 0);
    EXPECT_EQ(b.Wipe(layer, {0, 0}, changed), 4);
    EXPECT_EQ(b.Wipe(layer, {0, 0}, changed), 0) << "already cleared";
    EXPECT_EQ(changed, (PixelRect{3, 3, 2, 2}));
    EXPECT_EQ(CountAlpha(layer, 0), 4);
    // 64 pixels less the 4 under the stamp.
    EXPECT_EQ(MassagerBrush::CountWipeable(layer), 60);
}

TEST(MassagerBrush, ABrushOverTheEdgeLandsOnTheEdgeAndNeverReadsPastItself) {
    Texture2D layer = Filled(6, 6, 255);
    Texture2D brush = Filled(3, 3, 255);
    MassagerBrush b;
    // A factor below 1 makes a larger stamp; its last column reads the brush's last pixel.
    b.Prepare(&brush, 0.5f);
    // The stamp's size is the brush's size divided by the factor: 3 / 0.5 = 6.
    EXPECT_EQ(b.Width(), 6);
    PixelRect changed;
    // Far beyond the lower-left corner: every stamp pixel clamps onto the corner pixel.
    EXPECT_EQ(b.Wipe(layer, {-100, -100}, changed), 1);
    EXPECT_EQ(changed, (PixelRect{0, 0, 1, 1}));
    EXPECT_EQ(layer.GetPixel32(0, 0).a, 0);
    EXPECT_EQ(MassagerBrush::CountWipeable(layer), 35);
}

TEST(MassagerBrush, AFactorOfZeroCountsAsOneAndTheRestClearsAtTheEnd) {
    Texture2D brush = Filled(4, 4, 255);
    MassagerBrush b;
    // The factor is a divisor of the brush's size, so zero needs a substitute; taken as 1 it
    // leaves the width at 4 / 1 = 4.
    b.Prepare(&brush, 0);
    EXPECT_EQ(b.Width(), 4);
    Texture2D layer = Filled(5, 5, 60);
    // One pixel at alpha 50 among 24 at alpha 60 puts the limit between the two: 60 counts as
    // wipeable and 50 does not, hence 25 - 1 = 24.
    layer.SetPixel32(0, 0, {255, 255, 255, 50});
    EXPECT_EQ(MassagerBrush::CountWipeable(layer), 24) << "an alpha of 0.2 is still there to wipe";
    MassagerBrush::ClearRest(layer);
    EXPECT_EQ(MassagerBrush::CountWipeable(layer), 0);
    EXPECT_EQ(layer.GetPixel32(0, 0).a, 50) << "faint pixels are left alone";
}

TEST(MassagerColour, PixelColourFollowsTheBandsAndDegenerateHeightsTakeTheNearestBand) {
    engine::Material m(engine::MaterialKind::GradientBands);
    // Each colour sits alone in its channel, so a result reads directly as weights: red for A,
    // green for B, blue for C, and black for D. From the bottom up the order is D at 0, C at its
    // height, B at its height and A at 1.
    m.SetColor("_ColorA", {1, 0, 0, 1});
    m.SetColor("_ColorB", {0, 1, 0, 1});
    m.SetColor("_ColorC", {0, 0, 1, 1});
    m.SetColor("_ColorD", {0, 0, 0, 1});
    struct Case {
        float heightB, heightC, y;
        Color32 expected;
    };
    // Channels are cut down to whole numbers, not rounded. At y 0.1665 with C at 0.333 the pixel
    // is half way from D to C, and 0.5 × 255 = 127.5 gives 127. With the lines crossed, y 0.5
    // below C at 0.75 gives 0.5 / 0.75 × 255 = 170.
    for (auto c : {Case{0.667f, 0.333f, 0, {0, 0, 0, 255}}, Case{0.667f, 0.333f, 0.1665f, {0, 0, 127, 255}},
                   Case{0.667f, 0.333f, 0.5f, {0, 127, 127, 255}}, Case{0.667f, 0.333f, 1, {255, 0, 0, 255}},
                   Case{0.5f, 0.5f, 0.75f, {127, 127, 0, 255}},
                   // Outside 0..1 clamps.
                   Case{0.667f, 0.333f, -3, {0, 0, 0, 255}}, Case{0.667f, 0.333f, 7, {255, 0, 0, 255}},
                   // No bottom or middle band: at the line the colour of the band above.
                   Case{0, 0, 0, {0, 255, 0, 255}}, Case{0, 0, 0.5f, {127, 127, 0, 255}},
                   Case{0.5f, 0.5f, 0.5f, {0, 255, 0, 255}},
                   // No top band.
                   Case{1, 1, 1, {0, 255, 0, 255}}, Case{1, 0.5f, 1, {0, 255, 0, 255}},
                   // Lines crossed: below C the bottom band, from C on the top one.
                   Case{0.25f, 0.75f, 0.5f, {0, 0, 170, 255}}, Case{0.25f, 0.75f, 0.8125f, {191, 63, 0, 255}}}) {
        m.SetFloat("_HeightB", c.heightB);
        m.SetFloat("_HeightC", c.heightC);
        const Color32 got = MassagerGame::CalculatePixelColor(c.y, m);
        EXPECT_EQ(got, c.expected) << "B " << c.heightB << " C " << c.heightC << " y " << c.y << ": " << int(got.r)
                                   << " " << int(got.g) << " " << int(got.b);
    }
}

TEST(MassagerContent, TheShippedDefinitionHasEveryPaletteShapeAndAPositiveBrushFactor) {
    EXPECT_TRUE(MassagerDefinition().Problems().empty());
    // The damage is done to a local object, so the definition the game uses stays whole.
    MassagerGameDefinition broken = MassagerDefinition();
    broken.brushFactors.badMoodValue = 0;
    broken.customization[0].palette.neutralMoodPalette.gradients.clear();
    const auto problems = broken.Problems();
    // Must stop the test on failure, since the next lines index both entries. The order matters
    // too: the palette problem is expected ahead of the brush factor's.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("NeutralMood has no gradient"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("brush factor at BadMood"), std::string::npos) << problems[1];
}

namespace {

// The massager's game with a small synthetic stencil (10 × 10, all wipeable) and a 4 × 4 brush
// that clears at one pass, driven by touches on the scene's input.
struct MassagerFixture : ::testing::Test {
    engine::FakeServices services;
    engine::LogCapture log;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
    Texture2D stencil = Filled(10, 10, 255);
    Texture2D brush = Filled(4, 4, 255);
    MassagerGame* game = nullptr;
    WenloMiniGame* host = nullptr;

    MassagerFixture() {
        GameState::ResetInstance();
        GameState::Instance().state.SetMood(40);
        engine::SceneObject* root = scene->Add(BuildMassagerGame());
        engine::SceneObject* interaction = root->Find("MassagerInteraction");
        game = interaction->GetComponent<MassagerGame>();
        host = interaction->GetComponent<WenloMiniGame>();
        host->definitionID = "massager";
        // All five shapes are the same stencil, so whichever one the game picks has 100 pixels to
        // wipe. The game is handed pointers to the fixture's textures, which therefore have to
        // outlive it.
        game->receiverShapes.assign(5, &stencil);
        game->brushTexture = &brush;
        // Comes after the id, shapes and brush are set, so the game starts with them. The two
        // frames that follow bring it to Active.
        interaction->SetActive(true);
        Step(2);
    }
    ~MassagerFixture() override {
        // The scene goes first, while the textures the game points to still exist. Left to member
        // order, stencil and brush would be destroyed before it, as they are declared later.
        scene.reset();
        GameState::ResetInstance();
    }
    void Step(int frames = 1, float dt = FRAME) {
        for (int i = 0; i < frames; ++i) scene->Step(dt);
    }
    engine::Vec2 ShapeCentre() const { return game->touchReceiver->Transform().WorldPosition(); }
    // The finger moves to `offset` from the shape's centre, one frame.
    void MoveTo(engine::Vec2 offset) {
        // A queued move needs a frame to be seen, so each call gives the game one separate finger
        // position.
        scene->Input().QueueTouchMove(0, ShapeCentre() + offset);
        Step();
    }
};

}  // namespace

TEST_F(MassagerFixture, AFingerHeldStillWipesNothing) {
    ASSERT_EQ(game->state, MassagerGame::State::Active);
    ASSERT_EQ(game->pixelsInTexture, 100) << "counted from the stencil";
    scene->Input().QueueTouchDown(0, ShapeCentre());
    // Half a second of contact without a move; wiping comes from the finger's movement, not from
    // its being down.
    Step(30);
    EXPECT_EQ(game->clearPixels, 0);
    EXPECT_EQ(MassagerBrush::CountWipeable(game->receiverTexture), 100);
}

TEST_F(MassagerFixture, ClearingMoreThanAlmostAllFlashesClearsTheRestAndFinishesASecondLater) {
    scene->Input().QueueTouchDown(0, ShapeCentre());
    Step();
    // Eight of the nine points of a grid over the shape. The ninth follows below if the game is
    // still Active, as the limit may already have been passed without it.
    for (engine::Vec2 at : {engine::Vec2{-3, -3}, {1, -3}, {4, -3}, {-3, 1}, {1, 1}, {4, 1}, {-3, 4}, {1, 4}})
        MoveTo(at);
    EXPECT_GT(game->clearPixels, 0);
    if (game->state == MassagerGame::State::Active) MoveTo({4, 4});
    ASSERT_EQ(game->state, MassagerGame::State::ActiveWait) << game->clearPixels << " cleared";
    EXPECT_GT(game->clearPixels / game->pixelsInTexture, 0.99f);
    Step(MassagerGame::CLEAR_REST_FRAMES);
    EXPECT_EQ(MassagerBrush::CountWipeable(game->receiverTexture), 0) << "the rest goes under the flash";
    // Brings the total since the finish to 55 frames, about 0.92 s; the next 7 make 62, about 1.03
    // s, so the two checks stand on either side of one second.
    Step(55 - MassagerGame::CLEAR_REST_FRAMES);
    EXPECT_FALSE(host->RoundEnded()) << "still inside the second";
    Step(7);
    EXPECT_TRUE(host->RoundEnded());
    EXPECT_TRUE(host->_shouldRestart);
    EXPECT_EQ(game->state, MassagerGame::State::Success);
}

TEST_F(MassagerFixture, TheNextRoundWipesTheColoursTheLayerBeneathShowed) {
    // Both values are kept before the restart, which gives the layer beneath new colours.
    const engine::Color beneath = game->blockerMaterial.GetColor("_ColorA");
    const int blockerGradient = game->currentGradient;
    // The round restarts as the host would: the game is switched off and on.
    game->Owner()->SetActive(false);
    game->Owner()->SetActive(true);
    Step(2);
    ASSERT_EQ(game->state, MassagerGame::State::Active);
    EXPECT_EQ(game->receiverMaterial.GetColor("_ColorA"), beneath);
    EXPECT_NE(game->currentGradient, blockerGradient) << "the layer beneath takes fresh colours";
}

TEST_F(MassagerFixture, AShapeWithNothingToWipeOrABrushThatWipesNothingGivesWayToADisc) {
    // Alpha 40 lies below what counts as wipeable, so the stencil has no pixels to clear, and a
    // brush of alpha 0 takes nothing away. Each triggers its own replacement and its own log
    // message.
    Texture2D empty = Filled(10, 10, 40);
    Texture2D dry = Filled(4, 4, 0);
    game->receiverShapes.assign(5, &empty);
    game->brushTexture = &dry;
    game->Owner()->SetActive(false);
    game->Owner()->SetActive(true);
    Step(2);
    ASSERT_EQ(game->state, MassagerGame::State::Active);
    // Progress is the cleared count divided by this number, so at zero there would be no share to
    // reach.
    EXPECT_GT(game->pixelsInTexture, 0) << "the round can be finished";
    EXPECT_EQ(game->brushWidth, static_cast<int>(MassagerGame::FALLBACK_BRUSH_SIZE / game->brushFactor));
    EXPECT_TRUE(log.Contains("has nothing to wipe"));
    EXPECT_TRUE(log.Contains("the brush wipes nothing"));
}
