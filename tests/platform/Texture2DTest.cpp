/*
 * Checks the pixel storage of textures and the named parameters of materials. Textures are written
 * and read through colours, and the raw bytes are compared where the layout matters to the
 * renderer. Writing pixels changes the data at once, but the version moves only with Apply. Copies
 * of both types must be independent of their originals.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Texture2D.h"

using namespace wenlo::engine;

TEST(Texture2D, PixelsReadBackAsWrittenAndRowZeroIsTheBottom) {
    Texture2D t(3, 2, "paint");
    t.SetPixel(0, 0, Color(1, 0, 0, 1));
    t.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(t.GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    // Half alpha is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(t.GetPixel32(2, 1), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(t.GetPixel32(1, 0), (Color32{0, 0, 0, 0}));
    // The renderer's bytes: bottom row first, four bytes a pixel.
    EXPECT_EQ(t.Data()[0], 255);
    // Pixel (2, 1) in a picture 3 wide starts at byte (1 * 3 + 2) * 4 = 20, so blue is byte 22 and
    // alpha byte 23.
    EXPECT_EQ(t.Data()[(1 * 3 + 2) * 4 + 2], 255);
    EXPECT_EQ(t.Data()[(1 * 3 + 2) * 4 + 3], 128);
}

TEST(Texture2D, ReadsOutsideClampWritesOutsideAreIgnored) {
    Texture2D t(2, 2);
    t.SetPixel(1, 1, Color::White());
    t.SetPixel(5, 5, Color(1, 0, 0, 1));
    t.SetPixel(-1, 0, Color(1, 0, 0, 1));
    // (9, 9) clamps to the written corner (1, 1), and (-3, -3) to (0, 0), which nothing has
    // touched.
    EXPECT_EQ(t.GetPixel(9, 9), Color::White());
    EXPECT_EQ(t.GetPixel(-3, -3), Color::Clear());
    for (Color32 p : t.GetPixels32()) EXPECT_NE(p, (Color32{255, 0, 0, 255}));
    Texture2D empty;
    // A texture without pixels has no edge to clamp to, so it answers with clear.
    EXPECT_EQ(empty.GetPixel(0, 0), Color::Clear());
}

TEST(Texture2D, SetPixelsNeedsOneColourPerPixel) {
    LogCapture log;
    Texture2D t(2, 2, "stencil");
    std::vector<Color> four(4, Color(0, 1, 0, 1));
    EXPECT_TRUE(t.SetPixels(four));
    EXPECT_EQ(t.GetPixels(), four);
    EXPECT_FALSE(t.SetPixels(std::vector<Color>(3, Color::Black())));
    // The short list is refused as a whole; not even its three colours are written.
    EXPECT_EQ(t.GetPixels(), four);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "stencil"));
}

TEST(Texture2D, ApplyBumpsTheVersionTheRendererWatches) {
    Texture2D t(4, 4);
    uint64_t v = t.Version();
    t.SetPixel(0, 0, Color::White());
    EXPECT_EQ(t.Version(), v);
    t.Apply();
    EXPECT_GT(t.Version(), v);
}

TEST(Texture2D, ACopyIsANewTextureWithItsOwnPixels) {
    auto original = std::make_unique<Texture2D>(2, 1);
    original->SetPixel(0, 0, Color::White());
    Texture2D copy(*original);
    EXPECT_NE(copy.Id(), original->Id());
    copy.SetPixel(0, 0, Color::Black());
    EXPECT_EQ(original->GetPixel(0, 0), Color::White());
    uint64_t id = original->Id();
    // Asked by id rather than by pointer, so the question can still be put once the texture is
    // deleted.
    EXPECT_TRUE(Texture2D::IsAlive(id));
    original.reset();
    EXPECT_FALSE(Texture2D::IsAlive(id));
    EXPECT_TRUE(Texture2D::IsAlive(copy.Id()));
}

TEST(Texture2D, BilinearSampleBlendsNeighbours) {
    Texture2D t(2, 1);
    t.SetPixel(0, 0, Color(0, 0, 0, 0));
    t.SetPixel(1, 0, Color(1, 1, 1, 1));
    EXPECT_NEAR(t.GetPixelBilinear(0.5f, 0.5f).a, 0.5f, 1e-3f);
    EXPECT_NEAR(t.GetPixelBilinear(0, 0.5f).a, 0, 1e-3f);
    // A coordinate beyond 1 clamps to the right edge and does not wrap round to the left pixel.
    EXPECT_NEAR(t.GetPixelBilinear(2, 0.5f).a, 1, 1e-3f);
}

TEST(Material, NamedParametersWithFallbacksAndIndependentCopies) {
    Texture2D tex(1, 1);
    Material m(MaterialKind::ColorBlend, "tile");
    EXPECT_EQ(m.GetFloat("_BlendT", 0.25f), 0.25f);
    EXPECT_FALSE(m.HasColor("_BlendColor"));
    m.SetFloat("_BlendT", 0.6f);
    m.SetColor("_BlendColor", Color::White());
    m.SetMainTexture(&tex);

    // Parameters are copied by value, but the texture stays a pointer to the same object, so tex
    // has to outlive both materials.
    Material copy = m;
    copy.SetFloat("_BlendT", 0);
    EXPECT_EQ(m.GetFloat("_BlendT"), 0.6f);
    EXPECT_EQ(copy.GetColor("_BlendColor", Color::Black()), Color::White());
    EXPECT_EQ(copy.MainTexture(), &tex);
    EXPECT_EQ(copy.Kind(), MaterialKind::ColorBlend);
    copy.SetTexture("_MainTex", nullptr);
    EXPECT_FALSE(copy.HasTexture("_MainTex"));
    EXPECT_EQ(m.MainTexture(), &tex);
}
