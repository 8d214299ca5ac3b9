#include "bedroom/BedroomSprites.h"

#include <string>

#include "platform/Log.h"

namespace wenlo {

namespace {

// One row of the table. The name is a view, which is sound here because the rows point at string
// literals that live as long as the program.
struct SpriteSize {
    std::string_view name;
    float width, height;
};

// The pictures' own sizes; the renderer draws each at two pixels a unit.
constexpr SpriteSize SIZES[] = {
    {"room/wall", 1500, 1020},        {"room/floor", 1500, 340},         {"room/trim", 1500, 44},
    {"room/sky_night", 336, 392},     {"room/sky_day", 336, 392},        {"room/window", 440, 520},
    {"room/curtain_rod", 580, 40},    {"room/curtain_left", 150, 510},   {"room/curtain_right", 150, 510},
    {"room/pinboard", 200, 140},      {"room/shelf", 380, 64},           {"room/plant_hanging", 140, 320},
    {"room/desk", 380, 270},          {"room/rug", 780, 180},            {"room/bed", 640, 380},
    {"room/bed_blanket", 660, 200},   {"room/bed_blanket_light", 660, 200}, {"room/nightstand", 230, 220},
    {"room/lamp", 150, 240},          {"room/slippers", 150, 80},
    {"deco/fairylights", 1460, 120},  {"deco/photos", 270, 120},         {"deco/cushion", 180, 100},
    {"mess/cobweb", 170, 170},        {"mess/dustbunnies", 220, 80},     {"mess/mug", 90, 90},
    {"mess/paper", 80, 70},           {"mess/socks", 140, 80},
    {"overlay/night", 1500, 1334},    {"overlay/day", 1500, 1334},       {"overlay/veil", 1500, 1334},
    {"overlay/vignette", 750, 1334},  {"overlay/dim", 750, 1334},
    {"fx/lamp_glow", 560, 560},       {"fx/glow", 256, 256},             {"fx/bloom", 750, 750},
    {"fx/celebration", 750, 560},     {"fx/dust", 24, 24},               {"fx/sparkle", 48, 48},
    {"fx/heart", 40, 36},
    {"tarot/tarot", 140, 110},        {"moon/moon", 130, 130},           {"plantreading/plantreading", 130, 160},
    {"plantbreathe/plantbreathe", 230, 380}, {"candle/candle", 100, 150}, {"crystals/crystals", 140, 130},
    {"journal/journal", 150, 110},    {"books/books", 190, 170},         {"cat/cat", 230, 160},
    {"clothes/clothes", 240, 160},    {"massager/massager", 170, 110},   {"painting/painting", 260, 230},
    {"bubbles/bubbles", 140, 190},    {"altar/altar", 280, 240},
    {"ui/panel", 680, 1000},          {"ui/button", 320, 100},           {"ui/button_close", 80, 80},
    {"ui/button_menu", 100, 100},     {"ui/button_share", 100, 100},     {"ui/moodbar_frame", 80, 320},
    {"ui/mood_verygood", 64, 64},     {"ui/hint_tap", 56, 56},
};

}  // namespace

// Callers may scale the result: the placeholder card multiplies it by 1.3, so "candle/candle" at
// 100 x 150 is shown at 130 x 195.
engine::Vec2 BedroomSpriteSize(std::string_view sprite) {
    // A plain scan in table order. If a name were listed twice, the first row would win.
    for (const SpriteSize& s : SIZES)
        if (s.name == sprite) return {s.width, s.height};
    // Reached only when no row matched. This is logged on each such call, so asking again for the
    // same unknown name warns again.
    engine::LogWarning("The bedroom has no size for the picture \"" + std::string(sprite) + "\"");
    return {100, 100};
}

}  // namespace wenlo
