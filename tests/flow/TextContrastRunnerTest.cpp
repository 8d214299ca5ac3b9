#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Contrast.h"
#include "support/GameRun.h"

namespace wenlo::test {
namespace {

using engine::Color;
using engine::Contrast;

// The colours of each picture a text can stand on where it stands: the face of a button, the
// paper of a bubble, the film of the dim. Checked against the art itself, so the table cannot
// drift from it; "picture:text" names the part of a picture that one text stands on. `plate`: a bubble, button or panel, held to 4.5:1 at the normal contrast too.
struct Art {
    std::vector<unsigned> face;
    float opacity = 1;
    bool plate = true;
};
const std::map<std::string, Art>& Arts() {
    static const std::map<std::string, Art> arts = {
        {"ui/panel_slice", {{0xFFF9EF}}},
        {"ui/panel_slice_contrast", {{0xFFF9EF}}},
        {"ui/panel", {{0xFFF9EF}}},
        {"ui/bubble", {{0xFFF9EF}}},
        {"ui/bubble_contrast", {{0xFFF9EF}}},
        {"ui/tutorial_bubble_slice", {{0xFFF9EF}}},
        {"ui/tutorial_bubble_slice_contrast", {{0xFFF9EF}}},
        {"ui/button", {{0xFDE4C6, 0xF7C08F}}},
        {"ui/button_contrast", {{0xFDE4C6}}},
        {"ui/button_secondary", {{0xDCE6CC, 0xB3C79D}}},
        {"ui/button_secondary_contrast", {{0xDCE6CC}}},
        {"ui/input_field", {{0xFFFFFF}}},
        // The find's frame: its paper, and the ribbon that carries the title.
        {"ui/found_frame", {{0xFFF9EF}}},
        {"ui/found_frame:FoundThingTitle", {{0x94566A}}},
        // The pill under the find's "Tap to put it on the shelf".
        {"ui/hint_plate", {{0x3A2D52}}},
        {"ui/input_field_contrast", {{0xFFFFFF}}},
        // A letter tile and the journal's desk are the game's own art, not bubbles or buttons.
        {"books/letter_block", {{0x4E3D66}, 1, false}},
        {"journal/desk", {{0xCFA27F}, 1, false}},
        {"overlay/dim", {{0x2A2140, 0x3A2D52}, 0.55f, false}},
        {"overlay/dim_contrast", {{0x2A2140}, 0.8f, false}},
    };
    return arts;
}

std::string Svg(const std::string& sprite) {
    std::ifstream in(std::string(WENLO_SOURCE_DIR) + "/assets/" + sprite + ".svg");
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    std::transform(s.begin(), s.end(), s.begin(), ::toupper);
    return s;
}

Color Rgba(const nlohmann::json& c) {
    return {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c[3].get<float>()};
}

Color Over(Color top, Color under) {
    return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
            top.b * top.a + under.b * (1 - top.a), 1};
}

struct Pair {
    std::string where, text;
    float ratio;
    bool onPlate;
    // The text's lines lie within the bubble or button they stand on.
    bool inside = true;
};

bool Within(const nlohmann::json& inner, const nlohmann::json& outer) {
    constexpr float SLACK = 1;
    const float x = inner[0], y = inner[1], w = inner[2], h = inner[3];
    const float ox = outer[0], oy = outer[1], ow = outer[2], oh = outer[3];
    return x >= ox - SLACK && y >= oy - SLACK && x + w <= ox + ow + SLACK && y + h <= oy + oh + SLACK;
}

// The lowest ratio of one drawn text against what lies behind it. What shows through a
// see-through backing is unknown, so the backing is taken over black and over white. The game's
// own art (a card, a page) need not be in the table at the normal contrast, where only bubbles
// and buttons are held to the ratio; under higher contrast a text on art the table does not know
// has neither a contrast form nor a plate under it, which is a fault.
Pair Measure(const std::string& where, const nlohmann::json& text, bool highContrast) {
    Pair p{where, text["name"].get<std::string>() + " \"" + text["text"].get<std::string>().substr(0, 40) + "\"", 21,
           false};
    const nlohmann::json& behind = text["behind"];
    std::vector<Color> backings;
    if (behind.is_null()) {
        backings = {Color::Black()};
    } else {
        const Color tint = Rgba(behind["color"]);
        const std::string sprite = behind["sprite"];
        Art art{{0xFFFFFF}};
        if (!sprite.empty()) {
            auto it = Arts().find(sprite + ":" + text["name"].get<std::string>());
            if (it == Arts().end()) it = Arts().find(sprite);
            if (it == Arts().end()) {
                EXPECT_FALSE(highContrast)
                    << where << ": " << p.text << " stands on " << sprite << ", which the table does not know";
                return p;
            }
            art = it->second;
        } else {
            art.plate = false;
        }
        p.onPlate = art.plate;
        p.inside = !art.plate || Within(text["bounds"], behind["bounds"]);
        for (unsigned hex : art.face) {
            Color c = Color::Hex(hex) * tint;
            c.a = tint.a * art.opacity;
            backings.push_back(Over(c, Color::Black()));
            backings.push_back(Over(c, Color::White()));
        }
    }
    const Color ink = Rgba(text["color"]);
    for (Color back : backings) p.ratio = std::min(p.ratio, Contrast::Ratio(Over(ink, back), back));
    return p;
}

// The screens: the first-start dialog, the greeting, a find for the altar, the menu and its pages, a mini-game with
// its menus, the companion's answer and a few more mini-games. Each `dump texts` is one screen.
std::string Tour() {
    std::string s = "wait 1\ndump texts\ntap \"Accept Button\"\nwait 3\ndump texts\ntap TutorialBubble\nwait 1\n";
    s += "debug find\nwait 3\ndump texts\ntap FoundThingBackground\nwait 2\n";
    s += "key escape\nwait 1\ndump texts\n";
    // Each page, and the back key to the room and to the menu again.
    for (const char* page :
         {"MainMenuSkinButton", "MainMenuRoomButton", "MainMenuOtherButton", "MainMenuPrivacyButton"})
        s += std::string("tap ") + page + "\nwait 1\ndump texts\nkey escape\nwait 1\nkey escape\nwait 1\n";
    s += "tap MainMenuPrivacyButton\nwait 1\ntap \"Heart Info Button\"\nwait 0.5\ndump texts\nkey escape\nwait 1\n";
    s += "key escape\nwait 1\ntap MainMenuCreditsButton\nwait 5\ndump texts\nkey escape\nwait 1\n";
    s += GameRun::ToTheLeft();
    s += "tap \"Candle Button\"\nwait 2\ndump texts\ntap CandleIntentionButton\nwait 1\ndump texts\nkey escape\nwait "
         "1\n";
    s += "key escape\nwait 1\ndump texts\ntap InteractionMenuCustomization0\nwait 1\ndump texts\nkey escape\nwait 1\n";
    s += "debug finish\nwait 3\ndump texts\n";
    return s;
}

// One mini-game each, on its first screen, and the readings and pages with most text.
std::vector<std::string> MiniGames() {
    std::vector<std::string> out;
    const std::string welcome = GameRun::WelcomeBack(), left = GameRun::ToTheLeft();
    for (const char* game : {"Tarot", "Books", "Journal"})
        out.push_back(welcome + left + "tap \"" + game + " Button\"\nwait 3\ndump texts\n");
    out.push_back(welcome + "tap \"Plantreading Button\"\nwait 3\ndump texts\n");
    // The day's card turned over and read.
    const std::string card = "touch down 375 467\ntouch up 375 467\nwait 1.5\n";
    out.push_back(welcome + left + "tap \"Tarot Button\"\nwait 1.5\n" + card + card +
                  "dump texts\ntap TutorialBubble\n" + "wait 1.5\ndump texts\n");
    // The journal opened and a prompt laid on its page.
    out.push_back(welcome + left + "tap \"Journal Button\"\nwait 2\ntouch down 375 330\ntouch up 375 330\nwait 1.5\n" +
                  "drag 415 1017 540 700\nwait 3\ndump texts\n");
    // A thing on the altar, and what it means.
    out.push_back(
        "debug find Altar_Feather\ndebug find Altar_Button\nwait 1\n" + welcome + left +
        "tap \"Altar Button\"\nwait 4\ndump texts\ntouch down 384 697\ntouch up 384 697\nwait 1\ndump texts\n");
    // The moon with its clouds brushed away, and its reading.
    std::string sky;
    for (int round = 0; round < 3; ++round)
        for (int y : {380, 467, 550})
            for (int x : {120, 250, 375, 500, 630})
                sky += "touch down " + std::to_string(x) + " " + std::to_string(y) + "\nwait 2.4\ntouch cancel\n";
    out.push_back(welcome + "tap \"Moon Button\"\nwait 2\n" + sky + "wait 5\ntap MoonDisc\nwait 1.5\ndump texts\n" +
                  "tap TutorialBubble\nwait 1.5\ndump texts\n");
    return out;
}

std::vector<Pair> Play(bool highContrast) {
    std::vector<std::string> scripts = MiniGames();
    scripts.insert(scripts.begin(), Tour());
    std::vector<Pair> pairs;
    int screen = 0;
    for (size_t i = 0; i < scripts.size(); ++i) {
        GameRun run;
        // Larger text too: the boxes are at their fullest.
        nlohmann::json extra = {{"accessibilityOptions", {{"highContrast", highContrast}, {"textSize", 2}}}};
        // The readings and the journal in the room already.
        nlohmann::json seen = nlohmann::json::array();
        for (const char* o : {"Tarot Button", "Journal Button", "Moon Button", "Cat Button", "Plantreading Button"})
            seen.push_back({{"wenloObject", o}, {"needsFeedback", false}});
        extra["progressionState"] = {{"ver", 1},
                                     {"calendarState",
                                      {{"ID", "CalendarProgression"},
                                       {"day1", true},
                                       {"day2", true},
                                       {"skipDay", false},
                                       {"wenloObjects", seen}}}};
        run.Save(40, extra);
        const CommandResult r = RunGame(
            scripts[i],
            {.dataDir = run.DataDir(), .now = GameRun::NOW, .seed = 2, .args = i == 0 ? "--privacy-dialog" : ""});
        const std::string tail = r.out.substr(r.out.size() > 1500 ? r.out.size() - 1500 : 0);
        EXPECT_EQ(r.exitCode, 0) << tail;
        for (const nlohmann::json& dump : JsonLines(r.out)) {
            if (!dump.is_array()) continue;
            ++screen;
            for (const nlohmann::json& text : dump) {
                // Half strength, of the text or of its button, is a disabled control (which
                // contrast rules leave out) or a fade.
                if (text["color"][3].get<float>() < 0.6f) continue;
                if (!text["behind"].is_null() && text["behind"]["color"][3].get<float>() < 0.6f) continue;
                pairs.push_back(Measure("screen " + std::to_string(screen), text, highContrast));
            }
        }
    }
    EXPECT_GE(screen, 25);
    if (std::getenv("WENLO_SHOW_CONTRAST"))
        for (const Pair& p : pairs)
            std::printf("%s %5.2f %s %s\n", highContrast ? "high" : "normal", p.ratio, p.where.c_str(), p.text.c_str());
    return pairs;
}

}  // namespace

TEST(TextContrastRunner, TheArtTableMatchesThePictures) {
    for (const auto& [sprite, art] : Arts()) {
        const std::string svg = Svg(sprite.substr(0, sprite.find(':')));
        ASSERT_FALSE(svg.empty()) << sprite;
        for (unsigned hex : art.face) {
            char name[8];
            std::snprintf(name, sizeof name, "#%06X", hex);
            EXPECT_NE(svg.find(name), std::string::npos) << sprite << " has no " << name;
        }
    }
}

TEST(TextContrastRunner, EveryTextOnABubbleOrButtonReadsAtFourAndAHalfToOne) {
    for (const Pair& p : Play(false)) {
        if (p.onPlate) {
            EXPECT_GE(p.ratio, 4.5f) << p.where << ": " << p.text;
        }
        EXPECT_TRUE(p.inside) << p.where << ": " << p.text << " runs past what it stands on";
    }
}

TEST(TextContrastRunner, UnderHigherContrastEveryTextReadsAtFourAndAHalfToOne) {
    for (const Pair& p : Play(true)) {
        EXPECT_GE(p.ratio, 4.5f) << p.where << ": " << p.text;
        // The tour runs at the larger text size: no text spills out of its bubble or button.
        EXPECT_TRUE(p.inside) << p.where << ": " << p.text << " runs past what it stands on";
    }
}

}  // namespace wenlo::test
