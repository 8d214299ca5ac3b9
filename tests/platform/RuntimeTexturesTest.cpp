/*
 * Checks the cache that ties a renderer's uploads to living textures, using a fake entry so that
 * no graphics device is needed. Of hands out a texture's entry, ReleaseDead destroys the entries
 * whose texture has gone, and DestroyAll destroys the rest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/RuntimeTextures.h"

namespace wenlo::engine {
namespace {

struct FakeEntry {
    int texture = 0;
    int width = 0, height = 0;
};

TEST(RuntimeTextures, UploadsOfGoneTexturesAreDestroyedAndTheDotIsMadeOnce) {
    RuntimeTextures<FakeEntry> cache;
    auto kept = std::make_unique<Texture2D>(2, 2);
    auto gone = std::make_unique<Texture2D>(2, 2);
    cache.Of(*kept).texture = 1;
    cache.Of(*gone).texture = 2;
    gone.reset();
    std::vector<int> destroyed;
    auto destroy = [&](FakeEntry& e) { destroyed.push_back(e.texture); };
    cache.ReleaseDead(destroy);
    EXPECT_EQ(destroyed, std::vector<int>{2});
    EXPECT_EQ(cache.Of(*kept).texture, 1) << "a living texture keeps its upload";

    int made = 0;
    auto upload = [&](FakeEntry& e, const uint8_t* pixels, int size) {
        ++made;
        // Row size / 2, column size / 2, four bytes a pixel; the 3 picks the alpha byte.
        EXPECT_EQ(pixels[(size / 2 * size + size / 2) * 4 + 3], 255) << "solid in the middle";
        e.texture = 9;
        return true;
    };
    ASSERT_NE(cache.SoftDot(upload), nullptr);
    // The upload callback never sets the width, so the cache fills it in.
    EXPECT_EQ(cache.SoftDot(upload)->width, RuntimeTextures<FakeEntry>::DOT_SIZE);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(RuntimeTextures<FakeEntry>().SoftDot([](FakeEntry&, const uint8_t*, int) { return false; }), nullptr);

    destroyed.clear();
    cache.DestroyAll(destroy);
    // Entry 2 is missing because ReleaseDead had already dropped it; the dot goes with the others.
    EXPECT_EQ(destroyed, (std::vector<int>{1, 9}));
}

}  // namespace
}  // namespace wenlo::engine
