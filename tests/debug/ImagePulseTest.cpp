/*
 * Checks two timed colour effects by stepping a scene in fixed frames. A pulse moves an image, or
 * a button's normal colour if there is one, from its base colour to a goal and optionally back,
 * passing through its states until it is idle. The overlay flash lowers a canvas group's opacity
 * from a starting value to nothing.
 */
#include <gtest/gtest.h>

#include "debug/ImagePulse.h"
#include "debug/OverlayEffects.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace wenlo;
using engine::Color;

namespace {

constexpr float FRAME = 0.05f;

// The members are initialised in the order they are declared, each using the one before. The pulse
// is added last, after the image has its grey, because it takes its base colour from the image.
struct PulseFixture {
    engine::Scene scene;
    engine::SceneObject* o = scene.Root().CreateChild("Glow");
    engine::Image* image = o->AddComponent<engine::Image>();
    ImagePulse* pulse;
    PulseFixture() {
        image->color = Color(0.2f, 0.2f, 0.2f, 1);
        pulse = o->AddComponent<ImagePulse>();
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame count, so 0.35 / 0.05 gives 7 even if the float
        // quotient falls just short of it.
        for (int i = 0; i < static_cast<int>(s / FRAME + 0.5f); ++i) scene.Step(FRAME);
    }
};

void ExpectColor(Color a, Color b) {
    EXPECT_NEAR(a.r, b.r, 1e-4f);
    EXPECT_NEAR(a.g, b.g, 1e-4f);
    EXPECT_NEAR(a.b, b.b, 1e-4f);
    EXPECT_NEAR(a.a, b.a, 1e-4f);
}

}  // namespace

TEST(ImagePulse, APulseWithoutFadeReachesTheGoalAndStays) {
    PulseFixture f;
    EXPECT_EQ(f.pulse->_baseColor, Color(0.2f, 0.2f, 0.2f, 1));
    // A negative fade time means no way back: the colour stays at the goal. After 0.25 of 0.5
    // seconds it is halfway, 0.2 + 0.8 * 0.5 = 0.6.
    f.pulse->PulseColor(Color(1, 1, 1, 1), 0.5f, -1);
    f.Seconds(0.25f);
    ExpectColor(f.image->color, Color(0.6f, 0.6f, 0.6f, 1));
    f.Seconds(0.35f);
    ExpectColor(f.image->color, Color(1, 1, 1, 1));
    EXPECT_EQ(f.pulse->_state, ImagePulseState::Idle);
    f.Seconds(1);
    ExpectColor(f.image->color, Color(1, 1, 1, 1));
}

TEST(ImagePulse, WithAFadeItReturnsToTheBaseColour) {
    PulseFixture f;
    f.pulse->PulseColor(Color(1, 1, 1, 1), 0.5f, 0.5f);
    // 0.6 seconds pass the 0.5 of the rise, so the fade has begun. Another 0.55 make 1.15, beyond
    // the full second of rise and fade.
    f.Seconds(0.6f);
    EXPECT_EQ(f.pulse->_state, ImagePulseState::Fade);
    f.Seconds(0.55f);
    ExpectColor(f.image->color, Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(f.pulse->_state, ImagePulseState::Idle);
}

TEST(ImagePulse, ATintedButtonPulsesItsNormalColourAndPausingRestoresTheBase) {
    PulseFixture f;
    auto* button = f.o->AddComponent<engine::Button>();
    f.pulse->ignoreAlpha = true;
    // The alpha of 0.1 is dropped because of ignoreAlpha. With a button present the colour goes to
    // its normal colour, and the image keeps its grey.
    f.pulse->SetColor(Color(0, 1, 0, 0.1f));
    EXPECT_EQ(button->colors.normalColor, Color(0, 1, 0, 1));
    EXPECT_EQ(f.image->color, Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(f.pulse->GetCurrentColor(), Color(0, 1, 0, 1));
    f.pulse->PulseColor(Color(1, 0, 0, 1), 1, 1);
    f.Seconds(0.3f);
    // Pausing after 0.3 of 1 second catches the pulse midway. It is cancelled and the base colour
    // put back, not frozen.
    f.scene.SetApplicationPaused(true);
    EXPECT_EQ(f.pulse->_state, ImagePulseState::Idle);
    EXPECT_EQ(button->colors.normalColor, f.pulse->_baseColor);
}

TEST(ImagePulse, AZeroTimeStepLandsOnTheGoalWithoutDividingByZero) {
    PulseFixture f;
    f.pulse->PulseColor(Color(1, 0, 0, 1), 0, -1);
    // Both the duration and the step are 0, so a plain quotient of the two would be NaN.
    f.scene.Step(0);
    ExpectColor(f.image->color, Color(1, 0, 0, 1));
}

TEST(OverlayEffects, TheFlashFadesFromItsOpacityToNothing) {
    engine::Scene scene;
    auto* overlay = scene.Root().CreateChild("Overlay")->AddComponent<OverlayEffects>();
    auto* group = scene.Root().CreateChild("Flash")->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    overlay->massagerCompletionCanvasGroup = group;
    overlay->flashSmoothingType = SmoothType::none;
    overlay->fadeOutTimeCompletionOverlay = 1;
    // Gives the scene a frame time of 0.25, which the effect uses at once when it is started
    // below.
    scene.Step(0.25f);
    overlay->PlayMassagerCompletionEffect();
    // Runs at once with this frame's time.
    EXPECT_FLOAT_EQ(group->alpha, 0.3f * 0.75f);
    scene.Step(0.25f);
    // Without smoothing the fall is linear: after 0.5 of 1 second, 0.3 * 0.5 = 0.15. The four
    // further steps run past the end, and the opacity must stop at 0 instead of going negative.
    EXPECT_FLOAT_EQ(group->alpha, 0.15f);
    for (int i = 0; i < 4; ++i) scene.Step(0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
}
