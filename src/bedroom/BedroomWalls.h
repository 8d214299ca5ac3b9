#pragma once

namespace wenlo {

namespace engine {
class Image;
}

class BedroomBuilder;

// The room's shell: the walls ("Walls", tinted with the chosen wall colour), the floorboards,
// the skirting, the window with its day or night sky, and the curtains. Returns the walls.
engine::Image* BuildBedroomWalls(BedroomBuilder& room);

}  // namespace wenlo
