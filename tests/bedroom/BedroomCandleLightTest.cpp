/*
 * Checks that the bedroom candle burns only during the local day on which it was last lit. The
 * rule is first tested alone with pairs of times, then through a room in a stepped scene, where
 * the component reads the candle entries in GameState and shows the result in the sprite and the
 * wall glow. The fake clock is set by hand, so midnight can be crossed at will.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bedroom/BedroomCandleLight.h"
#include "care/TimeUtil.h"
#include "platform/DateTime.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"

using namespace wenlo;
using engine::DateTime;

namespace {

int64_t Stamp(DateTime utc) { return TimeUtil::ToUtcTime(utc); }

// A room candle with its drawing, highlight and wall glow, on the fake clock.
struct CandleRoom {
    engine::FakeServices services;
    engine::Scene scene;
    engine::SceneObject* candle = nullptr;
    engine::Image* shape = nullptr;
    engine::SceneObject* glow = nullptr;
    BedroomCandleLight* light = nullptr;

    CandleRoom() {
        GameState::ResetInstance();
        services.clock.SetUtcNow(DateTime(2026, 3, 2, 20, 0, 0));
        auto room = std::make_unique<engine::SceneObject>("Room");
        candle = room->CreateChild("Candle Button");
        shape = candle->CreateChild("Shape")->AddComponent<engine::Image>();
        // The room begins with the lit drawing and an active glow, so a cold candle later on
        // proves that the component changed both.
        shape->sprite = engine::Sprite::Named("candle/candle");
        glow = room->CreateChild("CandleGlow");
        light = candle->AddComponent<BedroomCandleLight>();
        // Assigned before the room joins the scene, so the component has its drawing and glow when
        // it is switched on.
        light->shape = shape;
        light->glow = glow;
        scene.Add(std::move(room));
    }
    ~CandleRoom() { GameState::ResetInstance(); }

    // Only adds an entry stamped with the fake clock's present time. The component is not told and
    // has to notice the entry by itself.
    void Light() {
        CandleState::CandleEntry entry;
        entry.type = CandleEntryType::None;
        entry.timeUtc = TimeUtil::UtcTimeNow();
        GameState::Instance().state.candleState.candleEntries.push_back(entry);
    }
    void Seconds(float seconds) {
        // Steps frames of half a second, so Seconds(6) is twelve frames.
        for (float t = 0; t < seconds; t += 0.5f) scene.Step(0.5f);
    }
    // Sprite and glow must agree. A half-changed candle is neither lit nor cold, so this is not
    // simply the opposite of LooksCold.
    bool LooksLit() const { return shape->sprite.name == "candle/candle" && glow->ActiveSelf(); }
    bool LooksCold() const { return shape->sprite.name == "candle/candle_unlit" && !glow->ActiveSelf(); }
};

}  // namespace

TEST(BedroomCandleLight, BurnsOnlyOnTheLocalDayItWasLit) {
    // Both times are UTC and the offset turns them into local days. A lit time of 0 stands for a
    // candle that was never lit.
    struct Case {
        const char* what;
        int64_t lit;
        DateTime now;
        double offsetHours;
        bool burns;
    };
    const DateTime evening(2026, 3, 2, 23, 30, 0);
    const Case cases[] = {
        {"never lit", 0, evening, 0, false},
        {"lit this evening", Stamp(DateTime(2026, 3, 2, 18, 0, 0)), evening, 0, true},
        {"lit yesterday", Stamp(DateTime(2026, 3, 1, 22, 0, 0)), evening, 0, false},
        {"past midnight in UTC", Stamp(evening), DateTime(2026, 3, 3, 0, 10, 0), 0, false},
        // 00:30 and 01:10 on the local clock: the same local day.
        {"past midnight locally", Stamp(evening), DateTime(2026, 3, 3, 0, 10, 0), 1, true},
        {"clock set back a day", Stamp(evening), DateTime(2026, 3, 1, 23, 30, 0), 0, false},
    };
    for (const Case& c : cases) {
        engine::FakeServices services;
        // Set before the rule is asked, because the offset decides where the local day ends.
        services.clock.SetLocalOffsetHours(c.offsetHours);
        EXPECT_EQ(BedroomCandleLight::BurnsAt(c.lit, TimeUtil::ToUtcTime(c.now)), c.burns) << c.what;
    }
}

TEST(BedroomCandleLight, StandsColdUntilLitThenBurnsUntilTheDayEnds) {
    CandleRoom room;
    room.Seconds(1);
    EXPECT_TRUE(room.LooksCold());

    // Lit in the candle's game: the room shows it on the next frame.
    room.Light();
    room.scene.Step(1.0f / 60);
    EXPECT_TRUE(room.LooksLit());

    // The room left and shown again the same day, as after a restart.
    room.candle->SetActive(false);
    // The glow is a child of the room and not of the candle, so it would stay visible if the
    // component did not switch it off.
    EXPECT_FALSE(room.glow->ActiveSelf());
    room.candle->SetActive(true);
    // No frame is stepped here: the state is restored as soon as the candle is switched on.
    EXPECT_TRUE(room.LooksLit());

    // Past midnight it goes out within a few seconds, with the room still showing.
    room.services.clock.SetUtcNow(DateTime(2026, 3, 3, 0, 0, 1));
    // Several seconds of frames leave room for a check that need not run on each one.
    room.Seconds(6);
    EXPECT_TRUE(room.LooksCold());
}

TEST(BedroomCandleLight, AnEntryFromAnEarlierDayLeavesItCold) {
    CandleRoom room;
    CandleState::CandleEntry yesterday;
    // Only 23 hours before the room's clock, so a rule that let the candle burn for a full day
    // after lighting would fail here.
    yesterday.timeUtc = Stamp(DateTime(2026, 3, 1, 21, 0, 0));
    yesterday.text = "rest";
    GameState::Instance().state.candleState.candleEntries.push_back(yesterday);
    room.Seconds(1);
    EXPECT_TRUE(room.LooksCold());
}
