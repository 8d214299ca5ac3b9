/*
 * Turns a customization item type into its name by using the enum's number as a table index. The
 * table must keep the enumerators' order: 7 gives "CatEyes", while 18 and numbers outside 0 to 17
 * give "Undefined".
 */
#include "config/CustomizationItemType.h"

namespace wenlo {

const char* ToString(CustomizationItemType type) {
    static const char* const NAMES[] = {"BedroomDuvet",    "BedroomRug",      "AltarBackground", "BreatheAnimation",
                                        "BooksWordPack",   "BubblesShape",    "CandleGlow",      "CatEyes",
                                        "CatCollar",       "CatTrinket",      "ClothesWardrobe", "CrystalsPack",
                                        "MassagerScene",   "PaintingPainting", "TarotDeck",      "CandleWax",
                                        "BedroomWalls",    "BedroomFootware"};
    auto n = static_cast<int32_t>(type);
    return n >= 0 && n < 18 ? NAMES[n] : "Undefined";
}

}  // namespace wenlo
