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
        SDL_Surface* s = EarlyPictures::Take(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32)) << name;
        EXPECT_GT(s->w, 0);
        SDL_FreeSurface(s);
        EXPECT_FALSE(EarlyPictures::Has(name)) << "taken once";
        EXPECT_EQ(EarlyPictures::Take(name), nullptr);
    }
    EXPECT_EQ(EarlyPictures::Take("room/none"), nullptr) << "missing art";
    EXPECT_EQ(EarlyPictures::Take("room/window"), nullptr);
    // The floor was never taken: released with the workers.
    EarlyPictures::Release();
    EXPECT_FALSE(EarlyPictures::Has("room/floor"));
    EXPECT_EQ(EarlyPictures::Take("room/floor"), nullptr);
}

}  // namespace
}  // namespace wenlo::engine::sdl
