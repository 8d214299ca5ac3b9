/*
 * Tests the shared helpers for stepping values, time stamps, easing, geometry, fades, touch input
 * and random choice. Pure functions are checked with tables of inputs and results; the others run
 * in a small scene whose frames and clock are moved by hand. Fades run as sequences on a
 * component: the call sets a starting value, each stepped frame moves it on, and clean-up such as
 * switching the target off comes after the last value was shown. The random helpers are judged by
 * counts over many draws.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "care/WenloUtil.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/fakes/FakeServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/StringVariable.h"

using namespace wenlo;
using namespace wenlo::engine;

namespace {

// Has no behaviour of its own, so what changes in a test comes from the sequences it hosts.
class Runner : public Component {};

// A scene with the fake clock, a component to run fades on, and frames of a quarter second.
struct Util : ::testing::Test {
    // Declaration order matters: the services are built before the scene and destroyed after it,
    // and the runner's initialiser needs the scene's root.
    FakeServices services;
    Scene scene;
    Runner* runner = scene.Root().CreateChild("Runner")->AddComponent<Runner>();

    // A quarter second is exact in binary, so a fade over one second passes through 0.75, 0.5 and
    // 0.25 without rounding and can be compared exactly.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) scene.Step(dt);
    }
    template <class T>
    T* Make(const std::string& name) {
        return scene.Root().CreateChild(name)->AddComponent<T>();
    }
};

}  // namespace

TEST(StepRule, MovesTowardsTheTargetByTheStepOfItsDirectionWithoutPassingIt) {
    struct Case {
        float target, current, up, down, expected;
    };
    // The direction picks the step. From 0.95 towards 1 a step of 0.1 would reach 1.05 and stops
    // at 1; from 1 towards 0 the down step of 0.05 applies and the up step of 0.3 is ignored.
    for (Case c : {Case{1, 0.95f, 0.1f, 0.1f, 1}, Case{1, 0, 0.3f, 0, 0.3f}, Case{0, 1, 0.3f, 0.05f, 0.95f},
                   Case{0, 0.02f, 0.3f, 0.05f, 0}, Case{0.5f, 0.5f, 1, 1, 0.5f}}) {
        EXPECT_FLOAT_EQ(WenloUtil::CalculateParameter(c.target, c.current, c.up, c.down), c.expected)
            << c.target << " from " << c.current;
    }
    // The one step of 0.1 serves each channel in both directions: red rises from 0.5 to 0.6, green
    // would fall from 0.05 to -0.05 and stops at 0, and blue is already at its target.
    Color next = WenloUtil::CalculateColor(Color(1, 0, 0.5f, 1), Color(0.5f, 0.05f, 0.5f, 0), 0.1f);
    EXPECT_FLOAT_EQ(next.r, 0.6f);
    EXPECT_FLOAT_EQ(next.g, 0);
    EXPECT_FLOAT_EQ(next.b, 0.5f);
    EXPECT_FLOAT_EQ(next.a, 0.1f);
}

TEST(MoodFeedbackCurve, RisesFastFromZeroToOneAtAHundredAndTwentyAndIsCappedBothWays) {
    struct Case {
        float mood, expected;
    };
    // A mood of 100 reaches only 0.893; the curve is full at 120. NaN yields 0, so it cannot
    // spread into the alphas computed from the curve.
    for (Case c : {Case{0, 0}, Case{30, 0.460f}, Case{52, 0.617f}, Case{70, 0.726f}, Case{80, 0.784f},
                   Case{100, 0.893f}, Case{120, 1}, Case{150, 1}, Case{-10, 0}, Case{NAN, 0}}) {
        float v = WenloUtil::AsinFeedbackCurve(c.mood);
        EXPECT_FALSE(std::isnan(v)) << c.mood;
        EXPECT_NEAR(v, c.expected, 1e-3f) << c.mood;
    }
}

TEST_F(Util, TimeStampsAreTicksSince1601AndRoundTripEvenBefore1970) {
    services.clock.SetUtcNow(DateTime(2026, 3, 1, 9, 0, 0));
    int64_t now = WenloUtil::UtcTimeNow();
    // A tick is 100 nanoseconds. From 1601 to 1970 there are 134774 days, or 11644473600 seconds,
    // which times ten million gives the constant checked at the end of this test.
    EXPECT_EQ(now, DateTime(2026, 3, 1, 9, 0, 0).Ticks() - DateTime::FILE_TIME_EPOCH_TICKS);
    EXPECT_EQ(WenloUtil::ToUtcDate(now), DateTime(2026, 3, 1, 9, 0, 0));

    // Zero is an ordinary stamp, the first moment of 1601, and not a mark for a missing time.
    EXPECT_EQ(WenloUtil::ToUtcDate(0), DateTime(1601, 1, 1));
    EXPECT_EQ(WenloUtil::ToUtcTime(DateTime(1601, 1, 1)), 0);
    for (DateTime d : {DateTime(1601, 1, 1, 0, 0, 1), DateTime(1969, 7, 20, 20, 17, 40), DateTime(1900, 2, 28),
                       DateTime(1970, 1, 1), DateTime(2400, 2, 29, 23, 59, 59)})
        EXPECT_EQ(WenloUtil::ToUtcDate(WenloUtil::ToUtcTime(d)), d) << d.ToIsoString();
    // 116444736000000000 is the well-known count of 1970-01-01.
    EXPECT_EQ(WenloUtil::ToUtcTime(DateTime(1970, 1, 1)), 116444736000000000LL);
}

TEST_F(Util, TimeStampsOutsideTheCalendarAreClampedWithAWarning) {
    LogCapture log;
    EXPECT_EQ(WenloUtil::ToUtcDate(-5), DateTime(1601, 1, 1));
    // INT64_MAX ticks are about 29,000 years, far past the last year a DateTime holds here, so the
    // result stops in 9999.
    EXPECT_EQ(WenloUtil::ToUtcDate(INT64_MAX).Year(), 9999);
    EXPECT_EQ(WenloUtil::ToUtcTime(DateTime(1500, 1, 1)), 0);
    // One warning for each of the three calls above, counted before the local conversion can add
    // its own.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // Adding fourteen hours to the last moment of 9999 would leave the calendar again, so the
    // local date has to be held in range after the offset as well.
    services.clock.SetLocalOffsetHours(14);
    EXPECT_EQ(WenloUtil::ToLocalDate(INT64_MAX).Year(), 9999);
}

TEST_F(Util, LocalDatesFollowTheClocksTimeZone) {
    services.clock.SetLocalOffsetHours(-5);
    // Local dates may lie before 1601: stamp 0 is midnight in UTC and five hours earlier on a
    // clock west of it.
    EXPECT_EQ(WenloUtil::ToLocalDate(0), DateTime(1600, 12, 31, 19, 0, 0));
    services.clock.SetLocalOffsetHours(5.5);
    int64_t t = WenloUtil::ToUtcTime(DateTime(2026, 3, 1, 20, 0, 0));
    EXPECT_EQ(WenloUtil::ToLocalDate(t), DateTime(2026, 3, 2, 1, 30, 0));
}

TEST_F(Util, TimeDifferenceIsNeverNegative) {
    services.clock.SetUtcNow(DateTime(2026, 3, 1, 9, 0, 0));
    EXPECT_EQ(WenloUtil::CalcTimeDifference(DateTime(2026, 3, 1, 8, 0, 0)), TimeSpan::FromHours(1));
    // A date one hour in the future gives zero, so a clock that was set back does not produce
    // negative time away.
    EXPECT_EQ(WenloUtil::CalcTimeDifference(DateTime(2026, 3, 1, 10, 0, 0)), TimeSpan{});
    // There are 155287 days from 1601-01-01 to 2026-03-01, plus the nine hours of the morning.
    EXPECT_EQ(WenloUtil::CalcTimeDifference(DateTime(1601, 1, 1)).TotalHours(), 155287 * 24 + 9);
}

TEST_F(Util, BeforeTodayComparesLocalCalendarDays) {
    services.clock.SetUtcNow(DateTime(2026, 3, 1, 9, 0, 0));
    struct Case {
        double offsetHours;
    };
    // East of UTC today's first minute is still yesterday in UTC; west of it yesterday's last
    // minute is already today in UTC.
    for (Case c : {Case{5}, Case{-8}, Case{0}}) {
        services.clock.SetLocalOffsetHours(c.offsetHours);
        // With an offset of 5 the local time is 14:00 on 1 March, and 00:01 of that day is 19:01
        // on 28 February in UTC. With -8 it is 01:00, and 23:59 of the day before is 07:59 on 1
        // March in UTC. Comparing UTC dates would get both wrong.
        DateTime localToday = DateTime(2026, 3, 1, 9, 0, 0).AddHours(c.offsetHours).Date();
        DateTime lastMinuteYesterday = localToday.AddMinutes(-1).AddHours(-c.offsetHours);
        DateTime firstMinuteToday = localToday.AddMinutes(1).AddHours(-c.offsetHours);
        EXPECT_TRUE(WenloUtil::WasBeforeToday(lastMinuteYesterday)) << c.offsetHours;
        EXPECT_FALSE(WenloUtil::WasBeforeToday(firstMinuteToday)) << c.offsetHours;
        EXPECT_TRUE(WenloUtil::WasBeforeToday(DateTime(1601, 1, 1)));
    }
}

TEST(Easing, CurvesClampTheirInputAndMeetAtTheEnds) {
    struct Case {
        SmoothType type;
        float t, expected;
    };
    // For smoothstep at 0.25, 3 * 0.0625 - 2 * 0.015625 gives 0.15625. The input is clamped first:
    // the same formula would turn -1 into 5. A type outside the enum passes the value through like
    // none.
    for (Case c : {Case{SmoothType::none, 0.3f, 0.3f}, Case{SmoothType::smoothstep, 0.25f, 0.15625f},
                   Case{SmoothType::smootherstep, 0.25f, 0.103516f}, Case{SmoothType::exponential, 0.5f, 0.25f},
                   Case{SmoothType::easeIn, 0.5f, 0.292893f}, Case{SmoothType::easeOut, 0.5f, 0.707107f},
                   Case{SmoothType::smoothstep, -1, 0}, Case{SmoothType::easeOut, 3, 1},
                   Case{static_cast<SmoothType>(9), 0.4f, 0.4f}}) {
        EXPECT_NEAR(WenloUtil::Smooth0to1(c.t, c.type), c.expected, 1e-5f) << ToString(c.type) << " " << c.t;
    }
}

TEST(Geometry, RotationAnglesRemapAndBreathRate) {
    Vec3 r = WenloUtil::RotateAroundOrigin({1, 0, 7}, PI / 2);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
    EXPECT_EQ(r.z, 7);
    EXPECT_NEAR(WenloUtil::AngleInRad({0, 1}, {1, 0}), PI / 2, 1e-6f);
    EXPECT_FLOAT_EQ(WenloUtil::Remap(5, 0, 10, 100, 200), 150);
    // Values outside the source range are extrapolated, not clamped: -5 lies half a range below
    // the start, and as the target range falls from 1 to 0 this gives 1.5.
    EXPECT_FLOAT_EQ(WenloUtil::Remap(-5, 0, 10, 1, 0), 1.5f);
    // A source range of no width would divide by zero; the start of the target range is returned
    // instead.
    EXPECT_FLOAT_EQ(WenloUtil::Remap(3, 2, 2, 7, 9), 7);
    EXPECT_FLOAT_EQ(WenloUtil::CalcBreathRate(60), 4);
    EXPECT_FLOAT_EQ(WenloUtil::CalcBreathRate(120), 2);
    // Zero falls back to the value for 60 instead of dividing by it.
    EXPECT_FLOAT_EQ(WenloUtil::CalcBreathRate(0), 4);
}

TEST_F(Util, MoodFeedbackPulsesUpFastFadesSlowlyAndBoostsOnlyAboveTheCurvesPointEight) {
    Image* mood = Make<Image>("Mood");
    Image* boost = Make<Image>("Boost");
    mood->color = Color(0.2f, 0.4f, 0.6f, 0);
    boost->color = Color(1, 1, 1, 0);
    // DoMoodFeedback scales its steps by the length of the last frame, so a frame of 0.1 seconds
    // has to run first.
    Frames(1, 0.1f);
    WenloUtil::DoMoodFeedback(mood, boost, 100, 0.5f, WenloUtil::MOOD_PULSE_PER_SECOND,
                              WenloUtil::MOOD_FADE_PER_SECOND, false);
    EXPECT_NEAR(mood->color.a, 0.1f, 1e-5f);
    // The boost moves at a third of the mood's speed. It rises here because the curve gives 0.893
    // for a mood of 100, above 0.8.
    EXPECT_NEAR(boost->color.a, 0.1f / 3, 1e-5f);
    EXPECT_EQ(mood->color.r, 0.2f);
    EXPECT_EQ(mood->color.b, 0.6f);

    mood->color.a = 1;
    boost->color.a = 0.3f;
    WenloUtil::DoMoodFeedback(mood, boost, 70, 0.5f, 1, 0.25f, false);
    // The curve gives 0.726 for 70, so the alpha falls from 1 by 0.25 * 0.1 = 0.025. That is below
    // 0.8, so the boost falls too, by a third of the step.
    EXPECT_NEAR(mood->color.a, 0.975f, 1e-5f);
    EXPECT_NEAR(boost->color.a, 0.3f - 0.025f / 3, 1e-5f);

    boost->color.a = 0;
    // The last argument makes the boost rise even though the curve is below 0.8.
    WenloUtil::DoMoodFeedback(mood, boost, 70, 0.5f, 1, 0.25f, true);
    EXPECT_NEAR(boost->color.a, 0.1f / 3, 1e-5f);

    CanvasGroup* a = Make<CanvasGroup>("A");
    CanvasGroup* b = Make<CanvasGroup>("B");
    a->alpha = b->alpha = 0;
    // Four seconds in all: the first group needs one second to reach 1, and the boost at a third
    // of the speed needs 1.5 to reach its cap of 0.5.
    for (int i = 0; i < 40; ++i) {
        Frames(1, 0.1f);
        WenloUtil::DoMoodFeedback(a, b, 150, 0.5f, 1, 0.25f, false);
    }
    EXPECT_FLOAT_EQ(a->alpha, 1);
    EXPECT_FLOAT_EQ(b->alpha, 0.5f);
}

TEST_F(Util, FadeCanvasStepsAtTheEndOfEachFrameAndSwitchesOffAfterTheDuration) {
    CanvasGroup* canvas = Make<CanvasGroup>("Menu");
    WenloUtil::FadeCanvas(*runner, canvas, 1, 0, 1, true);
    EXPECT_FLOAT_EQ(canvas->alpha, 1);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        seen.push_back(canvas->alpha);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0}));
    // The frame that reaches 0 leaves the object active; it is switched off one frame later.
    EXPECT_TRUE(canvas->Owner()->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(canvas->Owner()->ActiveSelf());
}

TEST_F(Util, ANewFadeOfTheSameTargetReplacesTheRunningOne) {
    CanvasGroup* canvas = Make<CanvasGroup>("Menu");
    Runner* other = Make<Runner>("Other");
    WenloUtil::FadeCanvas(*runner, canvas, 1, 0, 1, true);
    Frames(2);
    // Started from another component, so the running fade has to be found by its target. If the
    // old one went on it would pull the alpha down, which the loop catches, and in the end switch
    // the canvas off.
    WenloUtil::FadeCanvas(*other, canvas, 0.5f, 1, 1, false);
    float last = canvas->alpha;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        EXPECT_GE(canvas->alpha, last);
        last = canvas->alpha;
    }
    EXPECT_FLOAT_EQ(canvas->alpha, 1);
    EXPECT_TRUE(canvas->Owner()->ActiveSelf());
}

TEST_F(Util, AFadeWithoutDurationEndsAtOnceAndOneWhoseOwnerGoesOffStops) {
    CanvasGroup* canvas = Make<CanvasGroup>("Menu");
    SequenceHandle h = WenloUtil::FadeCanvas(*runner, canvas, 1, 0.25f, 0, false);
    // With no duration the end value is written inside the call, and the returned handle is
    // already finished.
    EXPECT_FLOAT_EQ(canvas->alpha, 0.25f);
    EXPECT_FALSE(runner->IsSequenceRunning(h));

    WenloUtil::FadeCanvas(*runner, canvas, 0, 1, 1, false);
    Frames(2);
    // The fade is halfway when its owner goes off. The four frames after that would have completed
    // it, so 0.5 shows that it stopped and did not jump to its end.
    runner->Owner()->SetActive(false);
    Frames(4);
    EXPECT_FLOAT_EQ(canvas->alpha, 0.5f);
}

TEST_F(Util, FadeCanvasesMovesEveryGroupOnOneTimelineAndCanBeAwaited) {
    CanvasGroup* a = Make<CanvasGroup>("A");
    CanvasGroup* b = Make<CanvasGroup>("B");
    SequenceHandle h = WenloUtil::FadeCanvases(*runner, {a, b}, 0, 1, 1);
    EXPECT_FLOAT_EQ(a->alpha, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(a->alpha, 0.5f);
    EXPECT_FLOAT_EQ(b->alpha, 0.5f);
    bool done = false;
    // A static function with parameters, because a coroutine copies its parameters into its own
    // frame, while a lambda's captures would stay in the closure object and could be gone when it
    // resumes.
    struct Waiter {
        static Sequence Run(Component* owner, SequenceHandle fade, bool* flag) {
            co_await WenloUtil::WaitForSequence(*owner, fade);
            *flag = true;
        }
    };
    runner->StartSequence(Waiter::Run(runner, h, &done));
    Frames(2);
    // The alphas have reached 1 after four frames, but the fade ends only in a later one, so the
    // waiter has not gone on yet.
    EXPECT_FALSE(done);
    Frames(2);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(b->alpha, 1);
}

TEST_F(Util, FadeGraphicWaitsItsDelayThenFadesTheColoursAlphaOnly) {
    Image* image = Make<Image>("Picture");
    image->color = Color(0.1f, 0.2f, 0.3f, 1);
    // The start alpha is set in the call, before the delay, so the picture is already hidden while
    // it waits.
    WenloUtil::FadeGraphic(*runner, image, 0, 1, 1, 0.5f, false);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    Frames(2);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    // The fade's clock starts when the delay is over, half a second in.
    Frames(1);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    Frames(4);
    EXPECT_FLOAT_EQ(image->color.a, 1);
    EXPECT_EQ(image->color.g, 0.2f);
    WenloUtil::SetAlpha(image, 0.4f);
    EXPECT_FLOAT_EQ(image->color.a, 0.4f);
}

TEST_F(Util, FadeButtonFadesItsImageAndTextThenSwitchesItOff) {
    SceneObject* o = scene.Root().CreateChild("LetGo");
    Image* image = o->AddComponent<Image>();
    Button* button = o->AddComponent<Button>();
    Text* label = o->CreateChild("Label")->AddComponent<Text>();
    WenloUtil::FadeButton(*runner, button, 1, 0, 1, true);
    Frames(2);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(label->color.a, 0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(image->color.a, 0);
    EXPECT_FLOAT_EQ(label->color.a, 0);
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(Util, FadeAudioLowersTheVolumeStopsAndRestoresIt) {
    AudioMixer::SetDeviceRunning(false);
    AudioSource* channel = Make<AudioSource>("ChannelA");
    // Long enough not to run out during the test, so a channel that no longer plays was stopped by
    // the fade.
    channel->SetClip(AudioClip::Create("hum", std::vector<float>(44100 * 10, 0.1f)));
    channel->SetVolume(0.8f);
    channel->Play();
    Frames(1);
    SequenceHandle fade = WenloUtil::FadeAudio(*runner, channel, 1);
    // Unlike the canvas fades, this one takes its first step inside the call: a quarter of 0.8 is
    // gone at once, and 0.2 more goes with each frame.
    EXPECT_NEAR(channel->Volume(), 0.6f, 1e-5f);
    Frames(2);
    EXPECT_NEAR(channel->Volume(), 0.2f, 1e-5f);
    EXPECT_TRUE(channel->IsPlaying());
    Frames(2);
    EXPECT_FALSE(channel->IsPlaying());
    // The old volume comes back after the stop, or the next clip on this channel would play at
    // zero.
    EXPECT_FLOAT_EQ(channel->Volume(), 0.8f);
    EXPECT_FALSE(runner->IsSequenceRunning(fade));

    // The next play on the channel stops a fade still running.
    channel->Play();
    fade = WenloUtil::FadeAudio(*runner, channel, 1);
    Frames(1);
    WenloUtil::StopSequence(*runner, fade);
    // StopSequence also clears the caller's handle.
    EXPECT_FALSE(fade);
    Frames(4);
    EXPECT_TRUE(channel->IsPlaying());
    // One step in the call and one in the frame took 0.8 down to 0.4. A stopped fade does not
    // restore the volume, so whoever stops it has to set it.
    EXPECT_NEAR(channel->Volume(), 0.4f, 1e-5f);
}

TEST_F(Util, TouchesCountFromTheirSecondFrameAndReportTheirMovement) {
    Input& input = scene.Input();
    EXPECT_FALSE(WenloUtil::IsTouching(true));
    EXPECT_FALSE(WenloUtil::GetTouchInfo().held);

    input.QueueTouchDown(0, {100, 100});
    Frames(1);
    // In its first frame a touch shows up in GetTouchInfo as pressed and held, but IsTouching does
    // not count it yet.
    EXPECT_FALSE(WenloUtil::IsTouching(true));
    WenloTouchInfo info = WenloUtil::GetTouchInfo();
    EXPECT_TRUE(info.pressed);
    EXPECT_TRUE(info.held);
    EXPECT_EQ(info.pos, Vec2(100, 100));

    input.QueueTouchMove(0, {110, 90});
    Frames(1);
    EXPECT_TRUE(WenloUtil::IsTouching(false));
    // The move of (10, -10) divided by the frame's 0.25 seconds.
    EXPECT_EQ(WenloUtil::CalcTouchVelocity(), Vec2(40, -40));
    EXPECT_EQ(WenloUtil::CalcTouchPositionForObject(runner->Owner()), Vec2(110, 90));
    EXPECT_FALSE(WenloUtil::GetTouchInfo().pressed);

    Frames(1);
    // Passing false accepts only a touch that moved in this frame; passing true also counts one
    // that rests.
    EXPECT_FALSE(WenloUtil::IsTouching(false));
    EXPECT_TRUE(WenloUtil::IsTouching(true));
    EXPECT_EQ(WenloUtil::CalcTouchVelocity(), Vec2());
    EXPECT_TRUE(WenloUtil::GetTouchInfo().held);

    input.QueueTouchUp(0, {110, 90});
    Frames(2);
    EXPECT_FALSE(WenloUtil::IsTouching(true));
    // Without a touch the position is zero, which is also a valid point, so held has to be checked
    // before pos is used.
    EXPECT_EQ(WenloUtil::GetTouchInfo().pos, Vec2());
}

TEST_F(Util, WithoutTouchSupportTheMouseStandsIn) {
    Input& input = scene.Input();
    input.touchSupported = false;
    // True with no button down: without touch support this call says nothing about a press, and
    // GetTouchInfo has to be asked for that.
    EXPECT_TRUE(WenloUtil::IsTouching(false));
    input.QueueMouseButton(true, {50, 60});
    Frames(1);
    WenloTouchInfo info = WenloUtil::GetTouchInfo();
    EXPECT_TRUE(info.pressed);
    EXPECT_TRUE(info.held);
    EXPECT_EQ(info.pos, Vec2(50, 60));
    input.QueueMouseMove({70, 60});
    Frames(1);
    // Twenty pixels give 2, not the 80 that dividing by the frame time would give, so mouse and
    // touch velocities are on different scales.
    EXPECT_NEAR(WenloUtil::CalcTouchVelocity().x, 2, 1e-5f);
    EXPECT_EQ(WenloUtil::CalcMousePositionForObject(nullptr), Vec2(70, 60));
}

TEST_F(Util, OverlapRectTransformReachesAFullWidthAndHeightAroundThePivot) {
    SceneObject* target = scene.Root().CreateChild("Slot");
    RectTransform& rt = target->Transform();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.anchoredPosition = {200, 200};
    rt.SetSize({100, 50});
    struct Case {
        Vec2 p;
        bool inside;
    };
    // The area reaches a full width and height to each side of the pivot, twice the drawn size: x
    // from 100 to 300 and y from 150 to 250. The edge counts as inside, as x = 100 shows.
    for (Case c : {Case{{290, 200}, true}, Case{{301, 200}, false}, Case{{100, 151}, true}, Case{{200, 251}, false},
                   Case{{200, 149}, false}}) {
        EXPECT_EQ(WenloUtil::OverlapRectTransform(rt, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    rt.localScale = {2, 2};
    // The scale doubles the reach to 200, so x goes up to 400 and 390 is inside.
    EXPECT_TRUE(WenloUtil::OverlapRectTransform(rt, {390, 200}));
}

TEST_F(Util, ChooseTextPicksAnEntryAndFillsItsVariables) {
    std::vector<StringVariable> vars{{"x", "y"}};
    EXPECT_EQ(WenloUtil::ChooseText({"[x] and [x], not [X]"}, vars), "y and y, not [X]");
    EXPECT_EQ(WenloUtil::ChooseText(std::vector<std::string>{}, vars), "");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(WenloUtil::ChooseText({"a", "b", "c"}, vars));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Util, WeightedIndexFavoursLaterEntriesByTheSquareOfTheirPosition) {
    EXPECT_EQ(WenloUtil::ChooseWeightedIndex(1), 0);
    LogCapture log;
    // Zero entries log an error but still return 0, so a caller has to check for an empty list
    // before using the result as an index.
    EXPECT_EQ(WenloUtil::ChooseWeightedIndex(0), 0);
    EXPECT_TRUE(log.Contains("ERROR: ChooseWeightedIndex didn't find an index."));
    int counts[3] = {};
    for (int i = 0; i < 14000; ++i) counts[WenloUtil::ChooseWeightedIndex(3)]++;
    // The weights are 1, 4 and 9, together 14, so 14000 draws should give 1000, 4000 and 9000. The
    // tolerances are about five standard deviations wide.
    EXPECT_NEAR(counts[0], 1000, 150);
    EXPECT_NEAR(counts[1], 4000, 300);
    EXPECT_NEAR(counts[2], 9000, 300);
}

TEST_F(Util, ShufflesKeepTheElementsAndReachEveryOrder) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 300; ++i) {
        std::vector<int> list{1, 2, 3};
        WenloUtil::ShuffleList(list);
        orders.insert(list);
    }
    // Three elements have 3! = 6 orders; a shuffle that could not reach one of them would leave
    // fewer here.
    EXPECT_EQ(orders.size(), 6u);
    for (auto& o : orders) EXPECT_EQ(std::multiset<int>(o.begin(), o.end()), (std::multiset<int>{1, 2, 3}));
    std::array<int, 4> array{4, 5, 6, 7};
    WenloUtil::ShuffleArray(array);
    EXPECT_EQ(std::multiset<int>(array.begin(), array.end()), (std::multiset<int>{4, 5, 6, 7}));
}
