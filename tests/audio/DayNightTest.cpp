/*
 * Checks the rule that separates day from night and two components that apply it to the local
 * clock. One activates a day or a night child, the other swaps the sprite of an image. Both choose
 * when their object is switched on and keep that choice until it is switched on again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audio/DayNightController.h"
#include "audio/DayNightImageController.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"

using namespace wenlo;

TEST(DayNight, DayRunsFromSevenToJustBeforeSixInTheEveningLocalTime) {
    struct Case {
        int hour, minute;
        bool day;
    };
    // Both edges are tested from each side: 7:00 already counts as day, 18:00 no longer does.
    for (Case c : {Case{6, 59, false}, Case{7, 0, true}, Case{12, 0, true}, Case{17, 59, true}, Case{18, 0, false},
                   Case{0, 0, false}, Case{23, 59, false}})
        EXPECT_EQ(DayNightController::IsDayTime(engine::DateTime(2026, 3, 1, c.hour, c.minute)), c.day)
            << c.hour << ":" << c.minute;
}

TEST(DayNight, TheComponentsChooseByTheLocalClockEachTimeTheyAreSwitchedOn) {
    engine::FakeServices services;
    // 16:30 UTC is 18:30 two hours east: night there.
    services.clock.SetUtcNow(engine::DateTime(2026, 3, 1, 16, 30));
    services.clock.SetLocalOffsetHours(2);
    engine::Scene scene;
    auto owner = std::make_unique<engine::SceneObject>("Window");
    auto* controller = owner->AddComponent<DayNightController>();
    controller->day = owner->CreateChild("Day");
    controller->night = owner->CreateChild("Night");
    auto* image = owner->AddComponent<engine::Image>();
    auto* pictures = owner->AddComponent<DayNightImageController>();
    pictures->day = engine::Sprite::Named("window/day");
    pictures->night = engine::Sprite::Named("window/night");
    // The children and sprites are assigned before this call, because adding the object switches
    // its components on and they choose at once, without a frame being stepped.
    engine::SceneObject* window = scene.Add(std::move(owner));
    EXPECT_FALSE(controller->day->ActiveSelf());
    EXPECT_TRUE(controller->night->ActiveSelf());
    EXPECT_EQ(image->sprite.name, "window/night");

    services.clock.SetUtcNow(engine::DateTime(2026, 3, 2, 5, 0));  // 07:00 local
    EXPECT_TRUE(controller->night->ActiveSelf()) << "decided when switched on, not every frame";
    // Switching the object off and on makes both components read the clock again.
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_TRUE(controller->day->ActiveSelf());
    EXPECT_FALSE(controller->night->ActiveSelf());
    EXPECT_EQ(image->sprite.name, "window/day");
}
