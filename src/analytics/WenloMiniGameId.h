#pragma once
#include <cstdint>

namespace wenlo {

// Which mini-game a host runs. The names appear in analytics event names.
enum class WenloMiniGameId : int32_t {
    Null = 0,
    Altar = 1,
    Books = 2,
    Bubbles = 3,
    Candle = 4,
    Cat = 5,
    Clothes = 6,
    Crystal = 7,
    Journal = 8,
    Massager = 9,
    Moon = 10,
    // Kept so that the numbers of the later games stay as saved and reported.
    REMOVED_Oil = 11,
    PlantBreathe = 12,
    Tarot = 13,
    Painting = 14,
    PlantReading = 15,
};

constexpr int WENLO_MINI_GAME_ID_COUNT = 16;

// The value's name; "Unknown" for a number outside the list.
const char* ToString(WenloMiniGameId id);

}  // namespace wenlo
