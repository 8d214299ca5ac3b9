/*
 * Checks the list that tells how many pixels a picture has for each unit of its drawing. One test
 * parses a small list with good and faulty lines; the other walks the SVG sources and compares
 * each rendered PNG's width with the drawing's width times the listed density. The second needs
 * rendered art and is skipped without it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/ArtDensities.h"
#include "platform/Log.h"

namespace wenlo::engine {
namespace {

TEST(ArtDensities, ListedPicturesTakeTheirDensityAndEveryOtherTheDefault) {
    LogCapture log;
    const ArtDensities list = ArtDensities::Parse(
        "overlay/day 0.5\n"
        "\n"
        "fx/bloom 1\r\n"
        "broken\n"
        "overlay/veil zero\n"
        "overlay/dim -1\n"
        "overlay/night 0.5 extra\n"
        "overlay/vignette nan\n");
    const struct {
        const char* name;
        float density;
    } cases[] = {{"overlay/day", 0.5f},
                 {"fx/bloom", 1},
                 {"overlay/veil", ArtDensities::DEFAULT},
                 {"overlay/dim", ArtDensities::DEFAULT},
                 {"overlay/night", ArtDensities::DEFAULT},
                 {"overlay/vignette", ArtDensities::DEFAULT},
                 {"room/wall", ArtDensities::DEFAULT}};
    for (const auto& c : cases) EXPECT_EQ(list.Of(c.name), c.density) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "densities.txt:4"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "densities.txt:8"));
    // A folder without a list acts like an empty list.
    EXPECT_EQ(ArtDensities("/no/such/folder").Of("overlay/day"), ArtDensities::DEFAULT);
}

// The PNG's width in pixels, from its header; 0 when it cannot be read.
int PngWidth(const std::filesystem::path& png) {
    std::ifstream in(png, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return 0;
    // The width is stored with its highest byte first, so bytes 0, 0, 2, 238 give 2 * 256 + 238 =
    // 750. A file shorter than 24 bytes has already returned 0.
    return (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
}

TEST(ArtDensities, EveryRenderedPictureHasTheDensityTheGameReadsForIt) {
    const std::filesystem::path art = WENLO_ASSET_DIR, source = std::filesystem::path(WENLO_SOURCE_DIR) / "assets";
    if (!std::filesystem::exists(art / "room/wall.png")) GTEST_SKIP() << "the art is not rendered in this build";
    const ArtDensities densities(art.string());
    // The blank before "width" keeps "stroke-width" from matching, and [^>]* keeps the search
    // inside the svg tag. A width with a unit, such as "100px", does not match, and that drawing
    // is passed over.
    const std::regex width("<svg[^>]*\\swidth=\"([0-9.]+)\"");
    int checked = 0, thin = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".svg") continue;
        std::filesystem::path name = std::filesystem::relative(entry.path(), source).replace_extension();
        const std::filesystem::path png = art / (name.string() + ".png");
        if (!std::filesystem::exists(png)) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string svg = text.str();
        std::smatch m;
        if (!std::regex_search(svg, m, width)) continue;
        // The list uses forward slashes, hence generic_string.
        const float density = densities.Of(name.generic_string());
        // A drawing 100 wide at density 0.5 must give 50 pixels, with one pixel left for rounding.
        // An unreadable PNG counts as width 0 and fails here.
        EXPECT_NEAR(PngWidth(png), std::stof(m[1]) * density, 1.0f) << name << " at " << density;
        ++checked;
        if (density < ArtDensities::DEFAULT) ++thin;
    }
    // Several conditions above skip a file, so this catches a run that compared nothing.
    EXPECT_GT(checked, 0);
    EXPECT_GT(thin, 0) << "the soft gradients are rendered thin";
}

}  // namespace
}  // namespace wenlo::engine
