/*
 * Attaches the feedback controller to a bare plant and moves the fake clock to check that the
 * flower follows the age of the latest stored reading.
 */
#include <gtest/gtest.h>

#include "bedroom/PlantReadingFeedbackController.h"
#include "care/WenloUtil.h"
#include "platform/ui/Image.h"
#include "readings/plantreading/PlantFixture.h"
#include "readings/plantreading/PlantReadingStateUtil.h"

using namespace wenlo;

TEST(PlantReadingFlower, BloomsWhileAReadingIsFreshAndFadesAtThirtyMinutes) {
    test::PlantFixture f;
    auto plant = std::make_unique<engine::SceneObject>("Plant");
    auto* flower = plant->CreateChild("Flower")->AddComponent<engine::Image>();
    auto* feedback = plant->AddComponent<PlantReadingFeedbackController>();
    feedback->flower = flower;
    f.scene.Add(std::move(plant));
    f.Frames(2);
    EXPECT_FALSE(feedback->flowerShown);
    EXPECT_EQ(flower->CrossFadeAlphaValue(), 0);

    // The reading is stamped with the present time, so its age starts at zero.
    PlantReadingStateUtil::StoreReading(GameState::Instance().state.plantReadingState, [] {
        PlantReadingState::PlantReading r;
        r.timeUtc = WenloUtil::UtcTimeNow();
        return r;
    }());
    // Enough frames for the cross-fade to reach full alpha.
    f.Frames(70);
    EXPECT_TRUE(feedback->flowerShown);
    EXPECT_FLOAT_EQ(flower->CrossFadeAlphaValue(), 1);

    // 1798 seconds plus the frames already run stay under 1800; two more seconds pass the limit.
    f.services.clock.AdvanceSeconds(30 * 60 - 2);
    f.Frames(2);
    EXPECT_TRUE(feedback->flowerShown);
    f.services.clock.AdvanceSeconds(2);
    f.Frames(1);
    EXPECT_FALSE(feedback->flowerShown);
}
