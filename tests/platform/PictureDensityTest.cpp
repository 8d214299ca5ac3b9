#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/PictureDensity.h"

namespace wenlo::engine {
namespace {

TEST(PictureDensity, ArtIsHalvedOnlyWhileTheHalfStillCoversTheOutput) {
    const struct {
        float rendered, output, kept;
    } cases[] = {
        {2, 0, 2},          // output not known yet: every pixel
        {2, 2.5f, 2},       // a sharper output than the art: never more than the art
        {2, 2, 2},          // one pixel a pixel
        {2, 1.99f, 2},      // the half would be a hair too thin
        {2, 1, 1},          // the reference canvas at one pixel a unit
        {2, 0.7376f, 1},    // the default window on a 1024-pixel-high screen
        {2, 0.5f, 0.5f},    // twice halved, exactly
        {2, 0.3f, 0.5f},
        {0.5f, 0.7376f, 0.5f},  // a thin gradient stays as it is
        {0.5f, 0.2f, 0.25f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PictureDensityFor(c.rendered, c.output), c.kept) << c.rendered << " for " << c.output;
}

TEST(PictureDensity, APictureIsHalvedOnlyWhileBothItsSidesAreEven) {
    const struct {
        int width, height;
        float density, wanted;
        int halvings;
    } cases[] = {
        {3000, 2040, 2, 1, 1}, {3000, 2040, 2, 0.5f, 2}, {3000, 2040, 2, 2, 0}, {460, 760, 2, 0.25f, 2},  // 115 × 190
        {375, 667, 0.5f, 0.25f, 0}, {0, 0, 2, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HalvingsTo(c.width, c.height, c.density, c.wanted), c.halvings) << c.width << " × " << c.height;
}

// One RGBA pixel a 4-byte group, rows `pitch` bytes apart.
std::vector<uint8_t> Halved(const std::vector<uint8_t>& in, int w, int h, int pitch) {
    std::vector<uint8_t> out(static_cast<size_t>(w / 2) * (h / 2) * 4, 0xEE);
    HalvePicture(in.data(), w, h, pitch, out.data(), w / 2 * 4);
    return out;
}

TEST(PictureDensity, EachHalvedPixelAveragesItsBlockWeightedByAlpha) {
    // A 4 × 2 picture: an opaque block on the left, a block half transparent on the right.
    const std::vector<uint8_t> in = {
        10, 20, 30, 255,  12, 22, 32, 255,   200, 0, 0, 255,  0, 0, 0, 0,
        14, 24, 34, 255,  16, 26, 37, 255,   0, 0, 0, 0,      0, 0, 0, 0,
    };
    const std::vector<uint8_t> out = Halved(in, 4, 2, 16);
    // Opaque: the plain average, rounded.
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 4), (std::vector<uint8_t>{13, 23, 33, 255}));
    // The transparent pixels' black does not darken the red; alpha is the block's average.
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 4, out.end()), (std::vector<uint8_t>{200, 0, 0, 64}));
}

TEST(PictureDensity, HalvingReadsRowsByPitchAndDropsAnOddLastRowAndColumn) {
    // 3 × 3 pixels in rows of 16 bytes (4 unused); only the top-left block counts.
    std::vector<uint8_t> in(16 * 3, 99);
    const uint8_t block[2][8] = {{0, 0, 0, 0, 100, 100, 100, 100}, {200, 200, 200, 200, 40, 40, 40, 40}};
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 8; ++i) in[y * 16 + i] = block[y][i];
    const std::vector<uint8_t> out = Halved(in, 3, 3, 16);
    ASSERT_EQ(out.size(), 4u);
    // Alpha 0 + 100 + 200 + 40: colours weighted (100·100 + 200·200 + 40·40) / 340.
    EXPECT_EQ(out[0], 152);
    EXPECT_EQ(out[3], 85);
    const std::vector<uint8_t> clear = Halved(std::vector<uint8_t>(16 * 2, 0), 4, 2, 16);
    EXPECT_EQ(clear, std::vector<uint8_t>(8, 0));
}

}  // namespace
}  // namespace wenlo::engine
