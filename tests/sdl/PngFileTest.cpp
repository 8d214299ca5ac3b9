/*
 * Checks PngFile by writing tiny PNGs, loading them and comparing the pixels byte for byte in RGBA
 * order. One test writes its files with libpng's own simplified writer, so that Load is judged
 * without Save; the other sends a surface through Save and Load. Both flatten surfaces with
 * PixelsOf and free what Load returns.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/PngFile.h"
#include "support/TempFolder.h"

using wenlo::engine::sdl::PngFile;
using wenlo::test::TempFolder;

namespace {

// Steps by the pitch but copies only w * 4 bytes of each row, so padding stays out of the
// comparison. The surface must have four bytes a pixel: one of 3 x 2 gives 24 bytes.
std::vector<uint8_t> PixelsOf(SDL_Surface* s) {
    std::vector<uint8_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

}  // namespace

TEST(PngFile, EveryKindOfPngIsReadAsRgbaWithOpaquePixelsWhereTheFileHasNoAlpha) {
    TempFolder folder;
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<uint8_t> stored;  // two pixels in the file's own layout
        std::vector<uint8_t> rgba;
    };
    const Case cases[] = {
        {"gray", PNG_FORMAT_GRAY, {10, 200}, {10, 10, 10, 255, 200, 200, 200, 255}},
        {"gray-alpha", PNG_FORMAT_GA, {10, 0, 200, 128}, {10, 10, 10, 0, 200, 200, 200, 128}},
        {"rgb", PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 255, 4, 5, 6, 255}},
        {"rgba", PNG_FORMAT_RGBA, {1, 2, 3, 0, 4, 5, 6, 77}, {1, 2, 3, 0, 4, 5, 6, 77}},
    };
    for (const Case& c : cases) {
        const std::string path = folder.path + "/" + c.name + ".png";
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = c.format;
        // A row stride of 0 means tightly packed rows, and the colour map is null because none of
        // these formats is indexed.
        ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, c.stored.data(), 0, nullptr)) << c.name;
        SDL_Surface* s = PngFile::Load(path);
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32)) << c.name;
        EXPECT_EQ(PixelsOf(s), c.rgba) << c.name;
        SDL_FreeSurface(s);
    }
}

TEST(PngFile, ASavedPictureReadsBackTheSameAndABadFileReadsAsNothing) {
    TempFolder folder;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    auto* px = static_cast<uint8_t*>(s->pixels);
    // The largest value is 100 + 11 * 7 = 177, so no byte wraps. The first row's alpha bytes are
    // 21, 49 and 77, so partly clear pixels must survive the trip as well.
    for (int y = 0; y < 2; ++y)
        for (int i = 0; i < 12; ++i) px[y * s->pitch + i] = static_cast<uint8_t>(y * 100 + i * 7);
    const std::string path = folder.path + "/shot.png";
    ASSERT_TRUE(PngFile::Save(s, path));
    SDL_Surface* back = PngFile::Load(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(PixelsOf(back), PixelsOf(s));
    SDL_FreeSurface(back);
    SDL_FreeSurface(s);

    EXPECT_EQ(PngFile::Load(folder.path + "/missing.png"), nullptr);
    const std::string notPng = folder.path + "/text.png";
    std::FILE* f = std::fopen(notPng.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_EQ(PngFile::Load(notPng), nullptr);
    EXPECT_FALSE(PngFile::Save(nullptr, path));
}
