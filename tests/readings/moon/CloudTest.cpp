/*
 * Drives one cloud through holding, flinging, pushing and drifting, frame by frame at 60 frames a
 * second. The fixture puts a MoonGame and a CloudController in a scene, and its helpers stand in
 * for the game's touch handling: they set dragCloud, pass touches to the cloud and then step the
 * scene. The tests read the cloud's state, timers and position between these calls. Timings are
 * therefore exact to about one frame.
 */
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "readings/moon/CloudController.h"
#include "readings/moon/MoonGame.h"

using namespace wenlo;
using engine::Vec2;

namespace {

constexpr float FRAME = 1.0f / 60;

// A game with no host and no cloud template (its own visit finds a clear sky) and one cloud
// under its sky, which the test touches directly.
struct CloudFixture {
    // Declared before the scene and so destroyed after it, which keeps the services alive while
    // the scene's objects go.
    engine::FakeServices services;
    engine::Scene scene;
    MoonGame* game = nullptr;
    CloudController* cloud = nullptr;

    CloudFixture() {
        auto root = std::make_unique<engine::SceneObject>("Moon");
        root->Transform().SetSize({750, 1334});
        game = root->AddComponent<MoonGame>();
        engine::SceneObject* sky = root->CreateChild("Clouds");
        sky->Transform().SetSize({580, 270});
        engine::SceneObject* o = sky->CreateChild("Cloud");
        auto* image = o->AddComponent<engine::Image>();
        cloud = o->AddComponent<CloudController>();
        cloud->image = image;
        cloud->moonGame = game;
        scene.Add(std::move(root));
        // Half the sky's 580 by 270 size, measured from its centre. The move bounds are 80 percent
        // of that, and both must be set before Initialize, which derives the cloud's row from
        // them.
        game->cloudRemoveBounds = {290, 135};
        game->cloudMoveBounds = {232, 108};
        cloud->Initialize(0, 1, engine::Sprite::Named("moon/cloud_1"), {300, 150});
    }
    Vec2 CloudCanvasPosition() const { return cloud->Owner()->Transform().WorldPosition(); }
    // Frames with the finger resting on the cloud (or off it).
    void Hold(float seconds, bool onCloud = true) {
        game->dragCloud = onCloud ? cloud : nullptr;
        // Adding a half rounds to the nearest frame: 0.95 seconds gives 57 frames even if the
        // division lands just below. The touch follows the cloud's own position, so a hold never
        // counts as a swipe.
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) {
            if (onCloud) cloud->ReceiveTouch({CloudCanvasPosition(), i == 0, true}, FRAME);
            scene.Step(FRAME);
        }
    }
    // The finger drags the cloud from where it is, `perFrame` canvas units each frame.
    void Drag(Vec2 perFrame, int frames) {
        game->dragCloud = cloud;
        // Read once, then moved by a fixed amount, so the finger leads the cloud. The first touch
        // carries no movement.
        Vec2 finger = CloudCanvasPosition();
        for (int i = 0; i < frames; ++i) {
            cloud->ReceiveTouch({finger, i == 0, true}, FRAME);
            finger += perFrame;
            scene.Step(FRAME);
        }
        game->dragCloud = nullptr;
    }
};

}  // namespace

TEST(Cloud, AFingerRestingOnACloudMeltsItAfterASecondAndClearsItAQuarterSecondLater) {
    CloudFixture f;
    EXPECT_EQ(f.cloud->state, CloudController::State::Visible);
    // 57 frames are short of the one-second hold; the next 6 bring it to 1.05 seconds. Clearing
    // then has to fall between 2.15 and 2.35 seconds after the start.
    f.Hold(0.95f);
    EXPECT_EQ(f.cloud->state, CloudController::State::Visible);
    f.Hold(0.1f);
    EXPECT_EQ(f.cloud->state, CloudController::State::Fading);
    f.Hold(1.1f);
    EXPECT_FALSE(f.cloud->IsCleared());
    f.Hold(0.2f);
    EXPECT_TRUE(f.cloud->IsCleared());
    // A cleared cloud must stop catching touches meant for what lies behind it.
    EXPECT_FALSE(f.cloud->image->raycastTarget);
}

TEST(Cloud, AShortHoldIsForgottenButAHoldPastTheDelayKeepsItsProgress) {
    CloudFixture f;
    f.Hold(0.2f);
    f.Hold(0.1f, false);
    EXPECT_EQ(f.cloud->heldTimer, 0);

    f.Hold(0.5f);
    f.Hold(0.5f, false);
    // The tolerance is a little over one frame of 0.0167 seconds.
    EXPECT_NEAR(f.cloud->heldTimer, 0.5f, 0.02f);
    // Half a second more is enough for the rest of the hold.
    f.Hold(0.55f);
    EXPECT_EQ(f.cloud->state, CloudController::State::Fading);
}

TEST(Cloud, AFlingFasterThanFiveHundredUnitsASecondMeltsTheCloud) {
    CloudFixture f;
    // 3 units a frame is 180 units a second, under the limit of 500; the 30 a frame below makes
    // 1800.
    f.Drag({3, 0}, 20);
    EXPECT_EQ(f.cloud->state, CloudController::State::Visible) << "a slow push only moves it";
    f.Drag({0, 30}, 25);
    EXPECT_EQ(f.cloud->state, CloudController::State::Fading);
    // About 2.2 seconds, enough for the melting to finish without a finger on the cloud.
    for (int i = 0; i < 130; ++i) f.scene.Step(FRAME);
    EXPECT_TRUE(f.cloud->IsCleared());
}

TEST(Cloud, PushedBeyondTheSkysEdgeACloudMeltsAndLeftAloneItDriftsBackToItsTrack) {
    CloudFixture f;
    // 240 units a second is too slow for a fling, and the 236 units travelled leave the cloud
    // inside the sky. The later push of 240 frames goes far past the edge at 290.
    f.Drag({4, 0}, 60);
    f.scene.Step(FRAME);
    EXPECT_EQ(f.cloud->state, CloudController::State::Visible);
    EXPECT_EQ(f.cloud->movementState, CloudController::MovementState::DriftBack);
    const float pushedX = f.cloud->Owner()->Transform().anchoredPosition.x;
    for (int i = 0; i < 11 * 60; ++i) f.scene.Step(FRAME);
    EXPECT_NEAR(f.cloud->Owner()->Transform().anchoredPosition.x, f.cloud->floatPosX, 1.0f);
    // Shows that the push had really moved the cloud off its track, so the drift back was not
    // trivially satisfied.
    EXPECT_NE(pushedX, f.cloud->floatPosX);

    f.Drag({4, 0}, 240);
    EXPECT_GT(f.cloud->swipePos.x, 290);
    EXPECT_TRUE(f.cloud->IsFadingOrCleared());
}

TEST(Cloud, CloudsLieInEvenRowsFromBottomToTopOfTheSky) {
    CloudFixture f;
    for (int i = 0; i < 5; ++i) {
        f.cloud->Initialize(i, 5, engine::Sprite::Named("moon/cloud_1"), {300, 150});
        // Five rows share the span from -108 to 108, so they lie 216 / 4 = 54 apart.
        EXPECT_FLOAT_EQ(f.cloud->swipePos.y, -108 + 54.0f * i);
        EXPECT_GE(f.cloud->alphaMax, 0.4f);
        EXPECT_LE(f.cloud->alphaMax, 0.8f);
        EXPECT_GE(f.cloud->floatTime, 80);
        EXPECT_LE(f.cloud->floatTime, 100);
    }
}
