/*
 * Checks that LoadAll gives, place by place, what Load gives for each name, at one and at two
 * pixels a unit, and that names without a picture are logged as warnings.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "platform/sdl/SdlPictureLoader.h"

namespace wenlo::engine::sdl {
namespace {

TEST(SdlPictureLoader, PicturesReadTogetherAreThoseReadOneByOneInTheOrderNamed) {
    // One file stands for the whole set of art: without it the test is skipped, not failed.
    if (!std::filesystem::exists(std::string(WENLO_ASSET_DIR) + "/massager/brush.png"))
        GTEST_SKIP() << "the art is not rendered in this build";
    LogCapture log;
    SdlPictureLoader loader(WENLO_ASSET_DIR);
    // The wall is stored without alpha, the shapes with it; one is missing, one is refused.
    const std::vector<std::string> names = {"massager/shape_good", "room/wall", "massager/none", "../secret",
                                            "massager/brush"};
    for (int pixelsPerUnit : {1, 2}) {
        const auto together = loader.LoadAll(names, pixelsPerUnit);
        // A name that cannot be loaded keeps its place as a null, so index i still belongs to
        // names[i].
        ASSERT_EQ(together.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            const auto alone = loader.Load(names[i], pixelsPerUnit);
            // Compared before the pictures are used: once alone is known to be there, together[i]
            // is too.
            ASSERT_EQ(together[i] == nullptr, alone == nullptr) << names[i];
            if (!alone) continue;
            EXPECT_EQ(together[i]->Name(), names[i]);
            EXPECT_EQ(together[i]->Width(), alone->Width()) << names[i];
            EXPECT_TRUE(together[i]->GetPixels32() == alone->GetPixels32()) << names[i];
        }
        // The loop would accept a picture from both ways of loading, so the two nulls are pinned
        // here.
        EXPECT_EQ(together[2], nullptr);
        EXPECT_EQ(together[3], nullptr);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot read the picture \"massager/none\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused the picture name \"../secret\""));
    // One pixel a unit halves the art, which is drawn at two.
    EXPECT_EQ(loader.Load("massager/brush", 1)->Width() * 2, loader.Load("massager/brush", 2)->Width());
}

}  // namespace
}  // namespace wenlo::engine::sdl
