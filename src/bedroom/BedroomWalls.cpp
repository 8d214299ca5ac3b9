/*
 * Places the room's fixed backdrop through the builder, from the wall up to the curtains, with a
 * rising last number from 10 to 64. The wall picture is returned so that the caller can recolour
 * it later.
 */
#include "bedroom/BedroomWalls.h"

#include "bedroom/BedroomBuilder.h"
#include "audio/DayNightImageController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {
// A warm blush until the player paints the walls.
constexpr engine::Color WALL_COLOR = engine::Color::Hex(0xEED8C8);
}  // namespace

engine::Image* BuildBedroomWalls(BedroomBuilder& room) {
    engine::Image* walls = room.AddPicture("Walls", "room/wall", {750, 824}, 10);
    walls->color = WALL_COLOR;
    room.AddPicture("Floor", "room/floor", {750, 170}, 20);
    // Centred on these points, the wall spans 314 to 1334 in height and the floor 0 to 340. The
    // trim, 308 to 352, covers the overlap.
    room.AddPicture("Trim", "room/trim", {750, 330}, 30);

    engine::Image* sky = room.AddPicture("Sky", "room/sky_night", {750, 915}, 50);
    auto* skyLook = sky->Owner()->AddComponent<DayNightImageController>();
    skyLook->day = engine::Sprite::Named("room/sky_day");
    skyLook->night = engine::Sprite::Named("room/sky_night");

    room.AddPicture("Window", "room/window", {750, 905}, 60);
    room.AddPicture("CurtainRod", "room/curtain_rod", {750, 1180}, 62);
    // The curtains hang 205 units either side of the window's middle at 750.
    room.AddPicture("CurtainLeft", "room/curtain_left", {545, 925}, 64);
    room.AddPicture("CurtainRight", "room/curtain_right", {955, 925}, 64);
    return walls;
}

}  // namespace wenlo
