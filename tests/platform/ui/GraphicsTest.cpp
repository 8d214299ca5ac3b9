/*
 * Builds small scenes and checks what the drawing code makes of them: the order of the draw list,
 * vertex colours and positions, glyph layout, UTF-8 decoding, fades, image fills, text scaling and
 * contrast. A test sets fields on components and then asks for the result directly, through the
 * draw list, a mesh or the glyphs, so no pixels are compared. Fades are the exception, as they
 * move when the scene steps a frame. Text scale and contrast are set through static calls and
 * outlast a scene, so the tests that change them hold a guard that puts them back.
 */
#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/Fades.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextScale.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/Utf8.h"
#include "TestScene.h"

using namespace uitest;

namespace {

// Rebuilds the draw list from the root at each call, so a change made to the scene just before is
// seen. A graphic that is not drawn is missing from the result.
std::vector<std::string> DrawnNames(Scene& scene) {
    std::vector<std::string> out;
    for (auto& item : UIDrawList::Build(scene.Root())) out.push_back(item.graphic->Owner()->Name());
    return out;
}

// Fades a group's alpha to `to`, one step per frame.
Sequence FadeGroup(CanvasGroup* g, float to, int frames) {
    // Steps are taken from this starting value rather than from the current alpha, so they are
    // equal: from 1 to 0 in 10 frames gives 0.9, 0.8 and so on.
    float from = g->alpha;
    for (int i = 1; i <= frames; ++i) {
        co_await NextFrame();
        // The cast keeps the division from being done in integers, which would give 0 until the
        // last step. At i == frames the fraction is 1, so the fade ends on `to`.
        g->alpha = Lerp(from, to, static_cast<float>(i) / frames);
    }
}

}  // namespace

TEST(UIDrawList, CanvasesDrawBySortingOrderThenTreeOrder) {
    UiScene ui;
    SceneObject* top = ui.Container("Top");
    top->AddComponent<Canvas>()->sortingOrder = 2;
    // Created before the other boxes but expected last, because its canvas has sorting order 2.
    // The rest follow the tree, a parent before its child.
    ui.Box("OnTop", {0, 0, 10, 10}, top);
    ui.Box("Plain1", {0, 0, 10, 10});
    SceneObject* parent = ui.Box("Parent", {0, 0, 10, 10});
    ui.Box("Child", {0, 0, 10, 10}, parent);
    ui.Box("Plain2", {0, 0, 10, 10});
    EXPECT_EQ(DrawnNames(ui.scene), (Lines{"Plain1", "Parent", "Child", "Plain2", "OnTop"}));
    // A disabled canvas takes its graphics out of the list, which leaves four of the five boxes.
    top->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(DrawnNames(ui.scene).size(), 4u);
}

TEST(UIDrawList, GroupAlphaTintAndCrossFadeMultiplyTheColourAndTheMeshIsOnTheCanvas) {
    UiScene ui;
    SceneObject* panel = ui.Container("Panel");
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject* inner = ui.Container("Inner", panel);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    SceneObject* box = ui.Box("Box", {100, 200, 50, 40}, inner);
    auto* image = box->GetComponent<Image>();
    image->color = Color(1, 0.5f, 1, 0.8f);
    image->SetTintColor(Color(0.5f, 1, 1, 1));
    image->SetCrossFadeAlpha(0.5f);
    auto items = UIDrawList::Build(ui.scene.Root());
    ASSERT_EQ(items.size(), 1u);
    const Vertex2D& v = items[0].mesh.vertices[0];
    EXPECT_FLOAT_EQ(v.color.r, 0.5f);
    EXPECT_FLOAT_EQ(v.color.g, 0.5f);
    // Own alpha 0.8, times the cross fade's 0.5, times 0.5 for each of the two nested groups,
    // gives 0.1. The tint has an alpha of 1 and changes nothing here.
    EXPECT_FLOAT_EQ(v.color.a, 0.8f * 0.5f * 0.25f);
    EXPECT_EQ(v.position, Vec2(100, 200));
    // Vertices 0 and 2 are opposite corners: 100 + 50 and 200 + 40. The positions are the
    // canvas's, not relative to the box.
    EXPECT_EQ(items[0].mesh.vertices[2].position, Vec2(150, 240));
    EXPECT_EQ(items[0].mesh.indices.size(), 6u);

    // Invisible graphics are not drawn, but still take taps.
    panel->GetComponent<CanvasGroup>()->alpha = 0;
    EXPECT_TRUE(UIDrawList::Build(ui.scene.Root()).empty());
    EXPECT_EQ(ui.events->RaycastTop({120, 220}), box);
}

TEST(Text, MarkupIsShownAsWrittenAndLongLinesWrap) {
    UiScene ui;
    SceneObject* o = ui.Box("Label", {0, 0, 200, 100});
    auto* text = o->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "<b>bold</b>";
    text->wrap = false;
    auto glyphs = text->BuildGlyphs();
    // The tags count as plain characters: 3 + 4 + 4 glyphs.
    ASSERT_EQ(glyphs.size(), 11u);
    EXPECT_EQ(glyphs[0].codePoint, U'<');
    EXPECT_EQ(glyphs[2].codePoint, U'>');

    text->wrap = true;
    text->text = "a calm little candle glows tonight";
    auto lines = text->Lines();
    ASSERT_GT(lines.size(), 1u);
    for (auto& l : lines) {
        EXPECT_FALSE(l.empty());
        // The space at which a line breaks must not open the next line, or wrapped text would look
        // indented.
        EXPECT_NE(l.front(), U' ');
    }
    // A word with no space to break at still has to be split when it is wider than the box.
    text->text = std::string(40, 'w');
    EXPECT_GT(text->Lines().size(), 1u);
    // These are the first two bytes of a three-byte sequence, cut off by the end of the string.
    text->text = "bad \xE2\x82";
    EXPECT_EQ(text->Lines()[0].back(), REPLACEMENT_CHARACTER);
}

TEST(Text, AlignmentPlacesTheLinesInTheRectangle) {
    UiScene ui;
    SceneObject* o = ui.Box("Label", {0, 0, 400, 200});
    auto* text = o->AddComponent<Text>();
    text->text = "hi";
    text->alignment = TextAnchor::UpperLeft;
    auto g = text->BuildGlyphs();
    // The y axis points up, so the top of a box 200 high lies at 200. Corner 0 is the glyph's
    // lower left, corner 1 its upper left, and corner 2 is on its right side.
    EXPECT_FLOAT_EQ(g[0].corners[1].y, 200);
    EXPECT_FLOAT_EQ(g[0].corners[0].x, 0);
    text->alignment = TextAnchor::LowerRight;
    g = text->BuildGlyphs();
    EXPECT_FLOAT_EQ(g[0].corners[0].y, 0);
    EXPECT_FLOAT_EQ(g[1].corners[2].x, 400);
}

TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // How many replacements a bad sequence gives depends on its kind. 0xC0 can never start a
    // character, so it and the stray 0xAF after it count separately. A cut-off sequence gives one,
    // and so does a surrogate written in three bytes.
    for (const Case& c : {Case{"ok", U"ok"}, Case{"\xC3\xA9", U"\u00E9"}, Case{"\xFF", U"\uFFFD"},
                          Case{"\xC0\xAF", U"\uFFFD\uFFFD"}, Case{"\xE2\x82", U"\uFFFD"},
                          Case{"\xED\xA0\x80", U"\uFFFD"}, Case{"\xF0\x9F\x8C\x99", U"\U0001F319"}}) {
        EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
        // The count has to agree with the decoder on broken input too, or a length limit would
        // differ from what is shown.
        EXPECT_EQ(CountCodePoints(c.in), c.out.size()) << c.in;
    }
    // Two code points are three bytes here, so a limit taken in bytes would cut elsewhere.
    EXPECT_EQ(TruncateCodePoints("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t");
    std::string s = "a\xF0\x9F\x8C\x99";
    PopBackCodePoint(s);
    EXPECT_EQ(s, "a");
}

TEST(Fades, ANewFadeOfATargetStopsTheRunningOne) {
    UiScene ui;
    SceneObject* o = ui.Container("Panel");
    auto* group = o->AddComponent<CanvasGroup>();
    auto* runnerA = ui.Container("A")->AddComponent<CanvasGroup>();
    auto* runnerB = ui.Container("B")->AddComponent<CanvasGroup>();
    group->alpha = 1;
    // The two fades have different runners and share the target, so it is the target that decides
    // which fade is replaced.
    SequenceHandle first = Fades::Start(runnerA, group, FadeGroup(group, 0, 10));
    ui.Frame();
    ui.Frame();
    EXPECT_FLOAT_EQ(group->alpha, 0.8f);
    SequenceHandle second = Fades::Start(runnerB, group, FadeGroup(group, 1, 2));
    EXPECT_FALSE(ui.scene.Sequences().IsRunning(first));
    // Long enough for the first fade's eight remaining steps. Had it kept running, it would have
    // pulled the alpha down to 0 after the second fade was done.
    for (int i = 0; i < 12; ++i) ui.Frame();
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FALSE(ui.scene.Sequences().IsRunning(second));
    EXPECT_FALSE(Fades::IsFading(group));
}

TEST(Graphic, CrossFadeAlphaMovesOverTimeAndLeavesTheColourAlone) {
    UiScene ui;
    auto* image = ui.Box("Glow", {0, 0, 10, 10})->GetComponent<Image>();
    image->color = Color(1, 1, 1, 0.6f);
    image->CrossFadeAlpha(0, 0.5f);
    for (int i = 0; i < 15; ++i) ui.Frame();
    // 15 frames at 60 a second are 0.25 of the 0.5 seconds. One frame moves the value by about
    // 0.033, so being a frame off already fails.
    EXPECT_NEAR(image->CrossFadeAlphaValue(), 0.5f, 0.02f);
    // A duration of 0 sets the value at once and also ends the fade under way, which had half its
    // time left. The 30 frames below would show it if it went on.
    image->CrossFadeAlpha(1, 0);
    EXPECT_EQ(image->CrossFadeAlphaValue(), 1);
    for (int i = 0; i < 30; ++i) ui.Frame();
    EXPECT_EQ(image->CrossFadeAlphaValue(), 1);
    EXPECT_FLOAT_EQ(image->color.a, 0.6f);
}

TEST(Image, FillsShowOnlyTheirPartOfThePicture) {
    UiScene ui;
    auto* image = ui.Box("Bar", {0, 0, 200, 100})->GetComponent<Image>();
    image->type = Image::Type::Filled;
    image->fillAmount = 0.25f;
    Mesh2D mesh;
    image->PopulateMesh(mesh);
    // A quarter of 200 units is 50. The texture coordinate stops at 0.25 as well, so the picture
    // is cut off and not squeezed.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 50);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.25f);

    image->fillMethod = Image::FillMethod::Radial360;
    for (float amount : {0.0f, 0.3f, 1.0f}) {
        image->fillAmount = amount;
        mesh.Clear();
        image->PopulateMesh(mesh);
        float area = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                 c = mesh.vertices[mesh.indices[i + 2]].position;
            // Half the cross product is a triangle's area, and the absolute value makes its
            // winding irrelevant. At a full fill the sum must be 20000, so both gaps and
            // overlapping triangles would show.
            area += std::fabs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
        }
        if (amount == 1.0f) {
            EXPECT_NEAR(area, 200 * 100, 1) << amount;
        }
        if (amount == 0.0f) {
            EXPECT_EQ(area, 0) << amount;
        }
    }
}

// The player's text size enlarges every text, and a fixed box is never overflowed more than at
// the normal size: the text comes back down, in whole units, as far as it must.
TEST(Text, TheTextScaleEnlargesTextsOnlyAsFarAsTheirBoxesAllow) {
    // The factor outlives the scene, and the ASSERT below can leave the test early. A destructor
    // resets it on that path too.
    struct ScaleGuard {
        ~ScaleGuard() { TextScale::SetFactor(1); }
    } guard;
    UiScene ui;
    auto make = [&](const std::string& name, Rect box, const std::string& s, bool wrap = true) {
        auto* text = ui.Box(name, box)->AddComponent<Text>();
        text->fontSize = 20;
        text->text = s;
        text->wrap = wrap;
        return text;
    };
    Text* roomy = make("Roomy", {0, 0, 400, 200}, "hi");
    // Three lines of 24 units at the normal size in a box four lines tall: at 27 units the words
    // take a fourth line, too tall for it, so 26 is the most it takes.
    Text* full = make("Full", {0, 0, 200, 96}, "a calm little candle glows softly tonight");
    Text* overflowing = make("Over", {0, 0, 50, 30}, "wwwwwwwwww", false);
    Text* tile = make("Tile", {0, 0, 400, 200}, "e");
    tile->followsTextScale = false;
    ASSERT_EQ(full->Lines().size(), 3u);

    TextScale::SetFactor(1.5f);
    EXPECT_FLOAT_EQ(roomy->DrawnSize(), 30);
    EXPECT_FLOAT_EQ(roomy->BuildGlyphs()[0].corners[2].x - roomy->BuildGlyphs()[0].corners[1].x, 0.55f * 30);
    const float size = full->DrawnSize();
    EXPECT_FLOAT_EQ(size, 26);
    // A line takes 1.2 times the text size. Three lines at 26 come to 93.6 and fit into 96, while
    // four would need 124.8. The extra 0.01 is for rounding.
    EXPECT_LE(static_cast<float>(full->Lines().size()) * size * 1.2f, 96.01f);
    EXPECT_FLOAT_EQ(overflowing->DrawnSize(), 20) << "already past its box: no further";
    EXPECT_FLOAT_EQ(tile->DrawnSize(), 20);

    // A line typed letter by letter is sized for the whole line from its first letter.
    Text* typed = make("Typed", {0, 0, 200, 96}, "a");
    // Judged by itself, the single letter would have room at 30, as "hi" has above, and the text
    // would shrink while it is being typed.
    typed->sizedFor = full->text;
    EXPECT_FLOAT_EQ(typed->DrawnSize(), size);

    // Back to normal, the cached sizes go with it.
    TextScale::SetFactor(1);
    EXPECT_FLOAT_EQ(roomy->DrawnSize(), 20);
    EXPECT_FLOAT_EQ(full->DrawnSize(), 20);
}

// The WCAG ratio the contrast checks rest on, and what higher contrast changes when drawn.
TEST(Contrast, RatiosFollowWcagAndHigherContrastSwapsInksAndPictures) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance, so white on black
    // gives 1.05 / 0.05 = 21 and a colour on itself gives 1.
    struct Case {
        unsigned a, b;
        float ratio;
    } cases[] = {
        {0x000000, 0xFFFFFF, 21}, {0x777777, 0x777777, 1}, {0x767676, 0xFFFFFF, 4.54f}, {0x3A2D52, 0xFFF9EF, 11.96f}};
    for (const Case& c : cases) EXPECT_NEAR(Contrast::Ratio(Color::Hex(c.a), Color::Hex(c.b)), c.ratio, 0.05f) << c.a;

    struct Guard {
        ~Guard() {
            Contrast::SetHigh(false);
            Contrast::SetInks(Color::Black(), Color::White());
        }
    } guard;
    UiScene ui;
    auto* image = ui.Box("Button", {0, 0, 100, 50})->GetComponent<Image>();
    image->sprite = Sprite::Named("ui/button");
    image->contrastSprite = Sprite::Named("ui/button_contrast");
    const Color lavender = Color::Hex(0x6F5A88, 0.5f), cream = Color::Hex(0xFFF9EF);
    // With higher contrast off, a text colour comes back unchanged.
    EXPECT_EQ(Contrast::TextColor(lavender), lavender);
    EXPECT_EQ(image->MainSprite()->textureName, "ui/button");

    Contrast::SetInks(Color::Hex(0x2A2140), Color::White());
    Contrast::SetHigh(true);
    EXPECT_EQ(Contrast::TextColor(lavender), Color::Hex(0x2A2140, 0.5f)) << "dark side, alpha kept";
    EXPECT_EQ(Contrast::TextColor(cream), Color::White());
    // The sprite is chosen when it is asked for, so the switch reaches an image that already
    // exists.
    EXPECT_EQ(image->MainSprite()->textureName, "ui/button_contrast");
    image->contrastSprite = {};
    EXPECT_EQ(image->MainSprite()->textureName, "ui/button") << "without a contrast form, the picture stays";
}
