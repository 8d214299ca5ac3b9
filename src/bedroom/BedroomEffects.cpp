#include "bedroom/BedroomEffects.h"

#include "bedroom/BedroomBuilder.h"
#include "bedroom/BedroomCandleLight.h"
#include "bedroom/BedroomFlicker.h"
#include "bedroom/BedroomGlow.h"
#include "audio/DayNightController.h"
#include "audio/DayNightImageController.h"
#include "care/MoodFeedbackControllerScene.h"
#include "care/MoodManager.h"
#include "care/MoodOverlayControllerScene.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {

constexpr engine::Vec2 ROOM_CENTRE{BedroomBuilder::ROOM_WIDTH / 2, BedroomBuilder::ROOM_HEIGHT / 2};

void BuildLight(BedroomBuilder& room) {
    engine::Image* light = room.AddPicture("RoomLight", "overlay/night", ROOM_CENTRE, 200);
    auto* look = light->Owner()->AddComponent<DayNightImageController>();
    look->day = engine::Sprite::Named("overlay/day");
    look->night = engine::Sprite::Named("overlay/night");

    // The lamp is lit only at night; the room's root decides each time the room shows.
    engine::Image* lamp = room.AddPicture("LampGlow", "fx/lamp_glow", {1102, 576}, 210);
    auto* lampSwitch = room.Root().AddComponent<DayNightController>();
    lampSwitch->night = lamp->Owner();

    engine::Image* candle = room.AddPicture("CandleGlow", "fx/glow", {350, 598}, 212);
    candle->Owner()->Transform().SetSize({205, 205});
    candle->color = engine::Color::Hex(0xF7C08F, 0.6f);
    candle->Owner()->AddComponent<BedroomFlicker>()->baseAlpha = 0.6f;
    // It shines only while the room's candle burns.
    candle->Owner()->SetActive(false);
    if (engine::SceneObject* object = room.Root().Find("Candle Button"))
        if (auto* light = object->GetComponent<BedroomCandleLight>()) light->glow = candle->Owner();
}

void BuildMoodGlow(BedroomBuilder& room) {
    // A halo on the wall behind the bed: the companion seems to shine without being veiled.
    engine::Image* glow = room.AddPicture("MoodGlow", "fx/bloom", {750, 600}, 96);
    glow->color.a = 0;
    glow->Owner()->Transform().SetSize({1100, 1100});
    glow->Owner()->AddComponent<BedroomGlow>()->maxAlpha = 1;
}

void PlaceDust(BedroomBuilder& room, MoodManager& moodManager) {
    engine::SceneObject* dust = moodManager.dust;
    if (!dust) return;
    // Drifting in the light from the window.
    dust->SetParent(&room.Root());
    dust->Transform().anchorMin = dust->Transform().anchorMax = {0, 0};
    dust->Transform().anchoredPosition = {780, 700};
    dust->Transform().SetSize({0, 0});
    room.SetSort(dust, 215);
    // Motes catch the light: they brighten what lies behind them.
    static engine::Material shine(engine::MaterialKind::Additive, "DustShine");
    if (auto* particles = dust->GetComponent<engine::ParticleSystem>()) particles->material = &shine;
}

// The celebration ring breathes while it shows.
void AnimateCelebration(engine::SceneObject& feedback) {
    engine::SceneObject* ring = feedback.Find("VeryGoodMoodFeedback");
    if (!ring) return;
    auto* breath = ring->AddComponent<BedroomFlicker>();
    breath->baseAlpha = 1;
    breath->alphaWaver = 0.08f;
    breath->sizeWaver = 0.03f;
    breath->speed = 0.5f;
}

}  // namespace

void BuildBedroomEffects(BedroomBuilder& room, MoodManager& moodManager) {
    BuildLight(room);
    BuildMoodGlow(room);
    PlaceDust(room, moodManager);
    room.SetSort(room.Root().AddChild(BuildMoodOverlay()), 220);
    engine::SceneObject* celebration = room.Root().AddChild(BuildMoodFeedback());
    AnimateCelebration(*celebration);
    room.SetSort(celebration, 225);
}

}  // namespace wenlo
