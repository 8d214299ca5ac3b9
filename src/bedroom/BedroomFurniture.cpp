#include "bedroom/BedroomFurniture.h"

#include "bedroom/BedroomBuilder.h"
#include "platform/ui/Image.h"

namespace wenlo {

namespace {
// The light duvet picture takes any colour; this teal is the one the room starts with.
constexpr engine::Color DUVET_COLOR = engine::Color::Hex(0x86BDB7);
}  // namespace

void BuildBedroomFurniture(BedroomBuilder& room) {
    room.AddPicture("Pinboard", "room/pinboard", {190, 705}, 70);
    room.AddPicture("Shelf", "room/shelf", {215, 800}, 72);
    room.AddPicture("HangingPlant", "room/plant_hanging", {1095, 1174}, 78);
    room.AddPicture("Desk", "room/desk", {215, 365}, 82);
    room.AddPicture("Rug", "room/rug", {750, 110}, 90);
    room.AddPicture("Bed", "room/bed", {750, 335}, 100);
    room.AddPicture("Duvet", "room/bed_blanket_light", {750, 277}, 106)->color = DUVET_COLOR;
    room.AddPicture("Nightstand", "room/nightstand", {1180, 300}, 110);
    room.AddPicture("Lamp", "room/lamp", {1102, 516}, 112);
    room.AddPicture("Footware", "room/slippers", {575, 135}, 126);
}

}  // namespace wenlo
