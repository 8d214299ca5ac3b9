/*
 * Checks that pictures decoded ahead of time are handed out once, in one pixel format, and smaller
 * when the window needs fewer pixels. Start, Has, Take and Release are static and work on shared
 * state, so each test ends with Release and sets the output scale back. Both tests are skipped
 * without rendered art.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sdl/EarlyPictures.h"

namespace wenlo::engine::sdl {
namespace {

TEST(EarlyPictures, EachStartedPictureIsTakenOnceAsRgba32AndTheRestAreFreed) {
    if (!std::filesystem::exists(std::string(WENLO_ASSET_DIR) + "/room/wall.png"))
        GTEST_SKIP() << "the art is not rendered in this build";
    // The wall is stored without alpha, the bed with it.
    EarlyPictures::Start(WENLO_ASSET_DIR, {"room/wall", "room/bed", "room/none", "room/floor"});
    EXPECT_TRUE(EarlyPictures::Has("room/wall"));
    EXPECT_FALSE(EarlyPictures::Has("room/window")) << "not started";
    for (const char* name : {"room/wall", "room/bed"}) {
        // Take passes the surface to the caller, who must free it. It also removes the entry, so a
        // second Take gives null.
        SDL_Surface* s = EarlyPictures::Take(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32)) << name;
        EXPECT_GT(s->w, 0);
        SDL_FreeSurface(s);
        EXPECT_FALSE(EarlyPictures::Has(name)) << "taken once";
        EXPECT_EQ(EarlyPictures::Take(name), nullptr);
    }
    // This one was started, but it has no file, so the failure shows only as null.
    EXPECT_EQ(EarlyPictures::Take("room/none"), nullptr) << "missing art";
    EXPECT_EQ(EarlyPictures::Take("room/window"), nullptr);
    // The floor was never taken: released with the workers.
    EarlyPictures::Release();
    EXPECT_FALSE(EarlyPictures::Has("room/floor"));
    EXPECT_EQ(EarlyPictures::Take("room/floor"), nullptr);
}

TEST(EarlyPictures, APictureDecodedForASmallWindowIsHalvedToWhatItShows) {
    if (!std::filesystem::exists(std::string(WENLO_ASSET_DIR) + "/room/wall.png"))
        GTEST_SKIP() << "the art is not rendered in this build";
    float density = 0;
    EarlyPictures::Start(WENLO_ASSET_DIR, {"room/wall"});
    SDL_Surface* whole = EarlyPictures::Take("room/wall", &density);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(density, 2) << "no window yet: every pixel";
    // A window showing 0.7 pixels a canvas unit needs one a unit.
    EarlyPictures::SetOutputScale(0.7f);
    EarlyPictures::Start(WENLO_ASSET_DIR, {"room/wall"});
    // At density 2 the picture is halved once, to 1, which still covers 0.7. Another halving would
    // give 0.5, which is too little.
    SDL_Surface* half = EarlyPictures::Take("room/wall", &density);
    // Reset before the ASSERT, which may leave the test early and would otherwise pass the 0.7 on
    // to later tests.
    EarlyPictures::SetOutputScale(0);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(density, 1);
    EXPECT_EQ(half->w * 2, whole->w);
    EXPECT_EQ(half->h * 2, whole->h);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(half);
    EarlyPictures::Release();
}

}  // namespace
}  // namespace wenlo::engine::sdl
