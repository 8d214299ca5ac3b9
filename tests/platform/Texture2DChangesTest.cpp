/*
 * Checks how a texture tells a renderer which pixels to upload again. The renderer keeps the
 * version it last uploaded and passes it to ChangedSince. True comes with the rectangle to upload,
 * possibly empty; false means the changes cannot be told from that version, so the whole picture
 * is needed.
 */
#include <gtest/gtest.h>

#include "platform/Texture2D.h"

using namespace wenlo::engine;

TEST(TextureChanges, ARendererLearnsTheUnionOfWhatMovedSinceItsVersion) {
    Texture2D t(100, 50);
    const uint64_t uploaded = t.Version();
    t.Apply({10, 10, 5, 5});
    t.Apply({40, 20, 10, 10});
    PixelRect changed;
    ASSERT_TRUE(t.ChangedSince(uploaded, changed));
    // The rectangles span x from 10 to 50 and y from 10 to 30, which makes 40 by 20.
    EXPECT_EQ(changed, (PixelRect{10, 10, 40, 20}));
    ASSERT_TRUE(t.ChangedSince(t.Version(), changed));
    EXPECT_TRUE(changed.Empty()) << "nothing moved since the last upload";
    // Parts outside the picture are cut off.
    const uint64_t before = t.Version();
    t.Apply({90, 40, 50, 50});
    ASSERT_TRUE(t.ChangedSince(before, changed));
    EXPECT_EQ(changed, (PixelRect{90, 40, 10, 10}));
}

TEST(TextureChanges, AWholeApplyANewSizeACopyOrALongGapMeanTheWholePicture) {
    Texture2D t(20, 20);
    PixelRect changed;
    uint64_t v = t.Version();
    t.Apply();
    ASSERT_TRUE(t.ChangedSince(v, changed));
    EXPECT_EQ(changed, (PixelRect{0, 0, 20, 20}));

    v = t.Version();
    t.Reinitialize(30, 30);
    EXPECT_FALSE(t.ChangedSince(v, changed)) << "a new size";

    v = t.Version();
    t = Texture2D(30, 30);
    EXPECT_FALSE(t.ChangedSince(v, changed)) << "a copy";

    v = t.Version();
    // The <= gives one Apply more than the history holds.
    for (int i = 0; i <= Texture2D::CHANGE_HISTORY; ++i) t.Apply({0, 0, 1, 1});
    EXPECT_FALSE(t.ChangedSince(v, changed)) << "more applies than are remembered";
    EXPECT_FALSE(t.ChangedSince(t.Version() + 1, changed)) << "a version from the future";
}
