/*
 * Checks what overlays put on the screen: the vertices of a picture cut into nine parts, and the
 * alpha and colour of icons and arrows drawn beside fading text. The first tests build a mesh
 * directly from one component and read its positions and texture coordinates. The later ones drive
 * a whole FlowRoom through its flow manager and let scene time pass between a call and the check,
 * since the fades need that time.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "flow/FlowRoom.h"
#include "flow/FollowAlpha.h"
#include "flow/SlicedImage.h"
#include "platform/ui/Mesh2D.h"
#include "voice/TextFader.h"
#include "voice/TutorialArrowLook.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

// The nine parts of a 180-unit picture with 60-unit borders, stretched to 600 x 300.
engine::Mesh2D SlicedMesh(engine::Vec2 size) {
    engine::SceneObject panel("Panel");
    // The size is set before PopulateMesh, which lays the parts out inside this rectangle.
    panel.Transform().SetSize(size);
    auto* image = panel.AddComponent<SlicedImage>();
    image->sprite = engine::Sprite::Named("ui/bubble", {0, 0, 180, 180});
    image->borderLeft = image->borderBottom = image->borderRight = image->borderTop = 60;
    engine::Mesh2D mesh;
    image->PopulateMesh(mesh);
    return mesh;
}

}  // namespace

TEST(SlicedImage, CornersKeepTheirSizeAndShowTheirCornerOfThePicture) {
    engine::Mesh2D mesh = SlicedMesh({600, 300});
    // Four vertices for each of the nine parts, none shared between neighbours, so index n * 4
    // starts part n.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4);
    // The first quad is the lower-left corner: 60 units square, showing the picture's lower
    // left third (v runs from the top).
    const engine::Vertex2D& lowerLeft = mesh.vertices[0];
    // Vertex 0 of a quad is its lower-left corner and vertex 2 the opposite one. The rectangle is
    // centred on the origin, so x runs from -300 to 300 and the corner's inner edge lies at -300 +
    // 60 = -240.
    const engine::Vertex2D& upperRight = mesh.vertices[2];
    EXPECT_FLOAT_EQ(lowerLeft.position.x, -300);
    EXPECT_FLOAT_EQ(lowerLeft.position.y, -150);
    EXPECT_FLOAT_EQ(upperRight.position.x, -240);
    EXPECT_FLOAT_EQ(upperRight.position.y, -90);
    EXPECT_FLOAT_EQ(lowerLeft.uv.x, 0);
    EXPECT_FLOAT_EQ(lowerLeft.uv.y, 1);
    // 60 of 180 units is one third. Since v runs from the top, the bottom is 1 and the corner's
    // upper edge is 1 - 1/3 = 2/3.
    EXPECT_FLOAT_EQ(upperRight.uv.x, 1.0f / 3);
    EXPECT_FLOAT_EQ(upperRight.uv.y, 2.0f / 3);
    // The middle stretches over everything between the borders.
    const engine::Vertex2D& middleUpperRight = mesh.vertices[4 * 4 + 2];
    EXPECT_FLOAT_EQ(middleUpperRight.position.x, 240);
    EXPECT_FLOAT_EQ(middleUpperRight.position.y, 90);
}

TEST(SlicedImage, ARectangleSmallerThanItsBordersShrinksThemAlike) {
    // Two 60-unit borders need 120 units but only 100 are there, so each shrinks to 50 and the
    // left corner ends at -50 + 50 = 0.
    engine::Mesh2D mesh = SlicedMesh({100, 100});
    float top = -1000, right = -1000;
    for (const auto& v : mesh.vertices) {
        top = std::max(top, v.position.y);
        right = std::max(right, v.position.x);
    }
    EXPECT_FLOAT_EQ(top, 50) << "nothing drawn outside the rectangle";
    EXPECT_FLOAT_EQ(right, 50);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 0) << "each border gets half";
}

TEST(OverlayLook, TheHintIconShowsOnlyWhileTheHintDoes) {
    FlowRoom r;
    engine::SceneObject* icon = r.flow->voiceCanvas->FindDescendant("VoiceHintIcon");
    ASSERT_NE(icon, nullptr);
    auto* image = icon->GetComponent<engine::Image>();
    r.flow->StartVoice("Line");
    r.Step();
    EXPECT_FLOAT_EQ(image->CrossFadeAlphaValue(), 0) << "no hint before the bubble takes taps";
    r.Wait(1.6);
    EXPECT_GT(image->CrossFadeAlphaValue(), 0.5f) << "the hint has faded in";
    r.flow->TryCloseVoice();
    r.Wait(0.5);
    // The icon was visible before the close, so the zero below shows that the new line resets it.
    r.flow->StartVoice("Next");
    r.Step();
    EXPECT_FLOAT_EQ(image->CrossFadeAlphaValue(), 0) << "a new line clears the hint and its icon";
}

TEST(OverlayLook, TutorialArrowsKeepTheirOwnColoursWhileTheTextFades) {
    FlowRoom r;
    TutorialText pointing;
    pointing.tutorialText = "Up there";
    pointing.displayType = TextDisplayType::Fade;
    pointing.arrowIndex = 2;
    pointing.arrowPosition = {-262, 440, 0};
    Tutorial t;
    t.tutorialTexts = {pointing};
    r.flow->StartTutorial(t);
    r.Wait(0.6);
    auto* arrow = r.tutorial->arrows[2]->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(arrow->color.a, 1) << "shown with the text";
    // WithAlpha(1) takes the alpha out of the comparison, leaving only red, green and blue.
    EXPECT_EQ(arrow->color.WithAlpha(1), engine::Color::White()) << "not in the text's colour";
    EXPECT_EQ(r.tutorial->arrows[2]->Transform().anchoredPosition, (engine::Vec2{-262, 440}));
}
