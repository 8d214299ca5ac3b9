#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/SdlTextureCache.h"

namespace wenlo::engine::sdl {
namespace {

// An asset folder with two pictures at the default density and one listed thinner.
class SdlTextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("wenlo-texcache-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "room");
        WritePng("room/chair", 8, 4);
        WritePng("room/lamp", 4, 4);
        WritePng("overlay/day", 4, 2);
        std::ofstream(folder_ / "densities.txt") << "overlay/day 0.5\n";
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
        std::filesystem::remove_all(folder_);
    }
    void WritePng(const std::string& name, int w, int h) {
        std::filesystem::create_directories((folder_ / name).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 90, 120, 150, 255));
        IMG_SavePNG(s, (folder_ / (name + ".png")).c_str());
        SDL_FreeSurface(s);
    }

    std::filesystem::path folder_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(SdlTextureCacheTest, ArtGoesUpAtTheDensityTheOutputShowsAndSharperWhenItGrows) {
    // Sampled smoothly, as a window's renderer does (the cache is told it is not the software one).
    SdlTextureCache cache(renderer_, folder_.string(), false);
    cache.SetOutputScale(0.7f);
    SdlTextureCache::Entry* chair = cache.Named("room/chair");
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->width, 4);
    EXPECT_EQ(chair->height, 2);
    EXPECT_EQ(chair->density, 1);
    SdlTextureCache::Entry* day = cache.Named("overlay/day");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->width, 4) << "a thin gradient is never halved below the output";
    EXPECT_TRUE(cache.Known("room/chair"));
    ASSERT_NE(cache.Named("room/lamp"), nullptr);

    // A smaller window keeps what it has.
    cache.SetOutputScale(0.3f);
    EXPECT_TRUE(cache.Known("room/chair"));
    EXPECT_EQ(cache.Named("room/chair")->width, 4);

    // A larger one takes the art again, sharper, through the same loading as the first frame.
    cache.SetOutputScale(1.5f);
    EXPECT_FALSE(cache.Known("room/chair"));
    EXPECT_FALSE(cache.Known("room/lamp"));
    EXPECT_TRUE(cache.Known("overlay/day"));
    cache.Preload({"room/chair", "overlay/day", "room/lamp"});
    EXPECT_TRUE(cache.Known("room/chair"));
    EXPECT_TRUE(cache.Known("room/lamp"));
    chair = cache.Named("room/chair");
    EXPECT_EQ(chair->width, 8);
    EXPECT_EQ(chair->density, 2);
    EXPECT_NE(cache.Silhouette(*chair, "room/chair", nullptr), nullptr);
}

TEST_F(SdlTextureCacheTest, TheSoftwareRendererKeepsEveryPixelOfTheArt) {
    // It samples the nearest pixel: thinner art would change its pictures.
    SdlTextureCache cache(renderer_, folder_.string(), true);
    cache.SetOutputScale(0.5f);
    SdlTextureCache::Entry* chair = cache.Named("room/chair");
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->width, 8);
    EXPECT_EQ(chair->density, 2);
    EXPECT_TRUE(cache.Known("room/chair"));
}

}  // namespace
}  // namespace wenlo::engine::sdl
