/*
 * Adds light, glows, dust and the mood displays to the bedroom, each with a sort number that
 * places it among the room's other layers. The pictures are set up once here, and small components
 * attached to them carry the later changes, such as day to night or the candle's flicker. The dust
 * comes from the mood manager, which must therefore exist before BuildBedroomEffects is called.
 */
#include "app/BedroomEffects.h"

#include "app/BedroomBuilder.h"
#include "app/BedroomFlicker.h"
#include "app/BedroomGlow.h"
#include "audio/DayNightController.h"
#include "audio/DayNightImageController.h"
#include "care/MoodFeedbackControllerScene.h"
#include "care/MoodManager.h"
#include "care/MoodOverlayControllerScene.h"
#include "platform/SceneObject.h"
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
    engine::Image* lamp = room.AddPicture("LampGlow", "fx/lamp_glow", {1130, 576}, 210);
    // Sits on the root rather than on the lamp, since the lamp's own object is the one being
    // switched.
    auto* lampSwitch = room.Root().AddComponent<DayNightController>();
    lampSwitch->night = lamp->Owner();

    engine::Image* candle = room.AddPicture("CandleGlow", "fx/glow", {350, 598}, 212);
    candle->Owner()->Transform().SetSize({205, 205});
    candle->color = engine::Color::Hex(0xF7C08F, 0.6f);
    // The same 0.6 as the colour's alpha above, so the light starts at the value it wavers about;
    // change the two together.
    candle->Owner()->AddComponent<BedroomFlicker>()->baseAlpha = 0.6f;
}

void BuildMoodGlow(BedroomBuilder& room) {
    // A halo on the wall behind the bed: the companion seems to shine without being veiled.
    engine::Image* glow = room.AddPicture("MoodGlow", "fx/bloom", {750, 600}, 96);
    // Starts fully transparent, so no halo shows until something raises the alpha.
    glow->color.a = 0;
    glow->Owner()->Transform().SetSize({1100, 1100});
    glow->Owner()->AddComponent<BedroomGlow>()->maxAlpha = 1;
}

void PlaceDust(BedroomBuilder& room, MoodManager& moodManager) {
    engine::SceneObject* dust = moodManager.dust;
    if (!dust) return;
    // Drifting in the light from the window.
    dust->SetParent(&room.Root());
    // With both anchors on one corner, the position below is an offset from that corner and does
    // not stretch with the room.
    dust->Transform().anchorMin = dust->Transform().anchorMax = {0, 0};
    dust->Transform().anchoredPosition = {780, 700};
    dust->Transform().SetSize({0, 0});
    room.SetSort(dust, 215);
}

}  // namespace

void BuildBedroomEffects(BedroomBuilder& room, MoodManager& moodManager) {
    BuildLight(room);
    BuildMoodGlow(room);
    PlaceDust(room, moodManager);
    // The overlay and the feedback take the highest numbers of this set, 220 and 225, after the
    // dust at 215.
    room.SetSort(room.Root().AddChild(BuildMoodOverlay()), 220);
    room.SetSort(room.Root().AddChild(BuildMoodFeedback()), 225);
}

}  // namespace wenlo
