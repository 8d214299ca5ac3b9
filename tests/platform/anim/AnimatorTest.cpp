/*
 * Checks the animator's state machine and what its clips do to scene objects. The fixture builds a
 * flame with a glow child, and stepping the scene plays clips, tests transitions and writes the
 * sampled values to transforms, images and canvas groups. Parameters set by a test or by another
 * component's Update decide which transition is taken. Expected values follow from 0.1 s a frame
 * and linear blending between keys.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace wenlo::engine;

namespace {

constexpr float FRAME = 0.1f;

// A flame with a glow child: "Idle" sways for ever, "Flicker" shrinks once and returns to idle.
struct Animation : ::testing::Test {
    Scene scene;
    SceneObject* flame = nullptr;
    SceneObject* glow = nullptr;
    Animator* animator = nullptr;

    // The states and transitions are in place before the tree joins the scene, so the animator
    // finds its default state as soon as it wakes.
    void SetUp() override {
        auto o = std::make_unique<SceneObject>("Flame");
        auto* g = o->CreateChild("Glow");
        g->AddComponent<Image>();
        animator = o->AddComponent<Animator>();
        AnimationClip idle("Idle", true);
        // Out to x = 10 in one second and back in the next, a loop of 2 s. Its first and last keys
        // agree, so it repeats without a jump.
        idle.Position("", {{0, {0, 0}}, {1, {10, 0}}, {2, {0, 0}}});
        AnimationClip flicker("Flicker");
        flicker.Scale("", {{0, {1, 1}}, {0.5f, {0.5f, 0.5f}}, {1, {1, 1}}});
        flicker.Alpha("Glow", {{0, 1}, {1, 0}});
        // The first state added is the default, so Idle has to come before Flicker.
        animator->AddState("Idle", idle);
        animator->AddState("Flicker", flicker);
        animator->AddTransition("Idle", "Flicker").If("flicker");
        animator->AddTransition("Flicker", "Idle").ExitTime(1);
        flame = scene.Add(std::move(o));
        glow = flame->Find("Glow");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(FRAME);
    }
};

}  // namespace

TEST_F(Animation, TheDefaultStateBlendsBetweenKeysAndLoops) {
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Frames(5);
    EXPECT_NEAR(flame->Transform().anchoredPosition.x, 5, 1e-3f);
    Frames(10);
    EXPECT_NEAR(flame->Transform().anchoredPosition.x, 5, 1e-3f);
    Frames(12);
    // 27 frames are 2.7 s, which is 0.7 s into the second round, so x is 7. The normalized time is
    // not wrapped: 2.7 / 2 = 1.35.
    EXPECT_NEAR(flame->Transform().anchoredPosition.x, 7, 1e-3f);
    EXPECT_NEAR(animator->NormalizedTime(), 1.35f, 1e-3f);
}

TEST_F(Animation, ATriggerTakesItsTransitionOnceAndTheExitTimeReturns) {
    Frames(2);
    animator->SetTrigger("flicker");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Flicker");
    // Taking the transition uses the trigger up; otherwise Flicker would start again after its
    // return to Idle.
    EXPECT_FALSE(animator->GetBool("flicker"));
    Frames(4);
    // The frame that takes the transition leaves the new state at time 0, so four more frames make
    // 0.4 s: the scale is 1 - 0.5 * 0.8 = 0.6 and the alpha 1 - 0.4 = 0.6.
    EXPECT_NEAR(flame->Transform().localScale.x, 0.6f, 1e-3f);
    EXPECT_NEAR(glow->GetComponent<Image>()->color.a, 0.6f, 1e-3f);
    Frames(7);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    Frames(20);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(Animation, ParametersSetInUpdateActInTheSameFrame) {
    class Flicker : public Component {
    public:
        Animator* target = nullptr;
        void Update(float) override { target->SetBool("flicker", true); }
    };
    // Created after the flame, yet its Update still counts in this step, so transitions are tested
    // after the Updates, not in tree order along with them.
    auto* f = scene.Root().CreateChild("Game")->AddComponent<Flicker>();
    f->target = animator;
    scene.Step(FRAME);
    EXPECT_EQ(animator->CurrentStateName(), "Flicker");
}

TEST_F(Animation, ConditionsCompareNumbersAndAnyStateTransitionsComeFirst) {
    AnimationClip still("Still");
    animator->AddState("Sleep", still);
    animator->AddState("Purr", still);
    animator->AddTransition("Idle", "Purr").Greater("happiness", 0.5f).Less("happiness", 2);
    animator->AddAnyStateTransition("Sleep").Equals("mood", 4);

    // Exactly the bound: Greater is strict, so 0.5 is not enough. Both conditions of a transition
    // must hold for it to be taken.
    animator->SetFloat("happiness", 0.5f);
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    animator->SetFloat("happiness", 1);
    animator->SetInteger("mood", 4);
    // Now the way to Purr is open as well, but the any-state transition wins although it was added
    // later.
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Sleep");
    Frames(3);
    EXPECT_EQ(animator->CurrentStateName(), "Sleep");
    // Has to change before Play, or the any-state transition would lead straight back to Sleep.
    // The happiness is still 1, so Idle moves on to Purr.
    animator->SetInteger("mood", 1);
    animator->Play("Idle");
    Frames(1);
    EXPECT_EQ(animator->CurrentStateName(), "Purr");
}

TEST_F(Animation, SpeedScalesPlaybackAndPlayRestartsAState) {
    animator->speed = 2;
    Frames(2);
    // Two frames at double speed are 0.4 s of the clip, which gives x = 4.
    EXPECT_NEAR(flame->Transform().anchoredPosition.x, 4, 1e-3f);
    animator->speed = 0;
    Frames(3);
    EXPECT_NEAR(flame->Transform().anchoredPosition.x, 4, 1e-3f);
    animator->speed = 1;
    animator->Play("Idle", 0.25f);
    // The start is given as a fraction of the clip: 0.25 of 2 s is 0.5 s.
    EXPECT_NEAR(animator->StateTime(), 0.5f, 1e-4f);
    animator->Play("Idle");
    EXPECT_EQ(animator->StateTime(), 0);
    LogCapture log;
    animator->Play("Nowhere");
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Nowhere"));
}

TEST_F(Animation, AlphaDrivesACanvasGroupWhenThereIsOneAndColourAndFramesDriveGraphics) {
    auto* group = glow->AddComponent<CanvasGroup>();
    Sprite open = Sprite::Named("leaf_open"), shut = Sprite::Named("leaf_shut");
    AnimationClip bloom("Bloom");
    bloom.Alpha("Glow", {{0, 0}, {1, 1}});
    bloom.Colour("Glow", {{0, Color(1, 0, 0, 1)}, {1, Color(0, 0, 1, 1)}});
    // Sprites switch at their keys and do not blend: the first holds at 0.3 s, and the second has
    // taken over by 0.6 s.
    bloom.Sprites("Glow", {{0, shut}, {0.5f, open}});
    animator->AddState("Bloom", bloom);
    animator->Play("Bloom");
    Frames(3);
    // With a CanvasGroup on the object the alpha track goes there. The flicker test has none, and
    // there the same kind of track drives the image's own alpha.
    EXPECT_NEAR(group->alpha, 0.3f, 1e-3f);
    auto* image = glow->GetComponent<Image>();
    EXPECT_NEAR(image->color.r, 0.7f, 1e-3f);
    EXPECT_EQ(image->sprite.textureName, "leaf_shut");
    Frames(3);
    EXPECT_EQ(image->sprite.textureName, "leaf_open");
}

TEST_F(Animation, SwitchingTheObjectBackOnStartsTheDefaultStateAndKeepsParameters) {
    animator->SetTrigger("flicker");
    // Moves the animator into Flicker, so that the Idle seen below can only come from switching
    // the object off and on.
    Frames(1);
    animator->SetBool("sleepy", true);
    flame->SetActive(false);
    flame->SetActive(true);
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_TRUE(animator->GetBool("sleepy"));
}

TEST_F(Animation, AParameterKeepsItsTypeAndAMissingTargetIsReportedOnce) {
    LogCapture log;
    animator->AddParameter("count", Animator::ParameterType::Int, 3);
    animator->SetFloat("count", 2.5f);
    // Declared as an integer, so the float is refused with a warning, neither rounded nor stored.
    EXPECT_EQ(animator->GetInteger("count"), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "count"));

    AnimationClip lost("Lost");
    lost.Rotation("Missing/Child", {{0, 0}, {1, 90}});
    animator->AddState("Lost", lost);
    animator->Play("Lost");
    // Removes the warning about the type, so the count below is the missing target's alone: one
    // report in five frames.
    log.Clear();
    Frames(5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}
