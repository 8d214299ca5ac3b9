/*
 * Numbers the kinds of customization item and declares the lookup that names them.
 */
#pragma once
#include <cstdint>

namespace wenlo {

// The number is what the save file stores.
enum class CustomizationItemType : int32_t {
    BedroomDuvet = 0,
    BedroomRug = 1,
    AltarBackground = 2,
    BreatheAnimation = 3,
    BooksWordPack = 4,
    BubblesShape = 5,
    CandleGlow = 6,
    CatEyes = 7,
    CatCollar = 8,
    CatTrinket = 9,
    ClothesWardrobe = 10,
    CrystalsPack = 11,
    MassagerScene = 12,
    PaintingPainting = 13,
    TarotDeck = 14,
    CandleWax = 15,
    BedroomWalls = 16,
    BedroomFootware = 17,
    // Also the count of real kinds; ToString has the same 18 as its bound, so the two must stay in
    // step.
    Undefined = 18,
};

const char* ToString(CustomizationItemType type);

}  // namespace wenlo
