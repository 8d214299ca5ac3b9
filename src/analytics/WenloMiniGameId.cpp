/*
 * Maps a mini-game's number to its name by table lookup, checking the range first.
 */
#include "analytics/WenloMiniGameId.h"

namespace wenlo {

const char* ToString(WenloMiniGameId id) {
    // Entries sit in enum order: without entry 11, number 12 would read "Tarot".
    static const char* const NAMES[WENLO_MINI_GAME_ID_COUNT] = {
        "Null",    "Altar",    "Books", "Bubbles",     "Candle",       "Cat",   "Clothes",  "Crystal",
        "Journal", "Massager", "Moon",  "REMOVED_Oil", "PlantBreathe", "Tarot", "Painting", "PlantReading",
    };
    auto n = static_cast<int32_t>(id);
    return n >= 0 && n < WENLO_MINI_GAME_ID_COUNT ? NAMES[n] : "Unknown";
}

}  // namespace wenlo
