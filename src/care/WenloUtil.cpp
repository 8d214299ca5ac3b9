/*
 * Gives the game its shared helpers: conversion between saved time stamps and dates, a bounded
 * step toward a target, fades, touch and mouse input read as one, geometry, easing and the choice
 * of text lines. For fades, a coroutine changes the value frame by frame and a starter function
 * hands it to engine::Fades under the address of the faded object. Clock, input and random source
 * are fetched at each use and may be missing; the helpers then fall back to a neutral result. No
 * state is kept here between calls.
 */
#include "care/WenloUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/MoodText.h"
#include "debug/DebugUI.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fades.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "state/StringVariable.h"

namespace wenlo {

using engine::Color;
using engine::DateTime;
using engine::Sequence;
using engine::SequenceHandle;
using engine::TimeSpan;
using engine::Vec2;
using engine::Vec3;

namespace {

// 9999-12-31 23:59:59.9999999, the last instant a date can show.
constexpr int64_t MAX_TICKS = 3155378975999999999LL;
// Stamps count from FILE_TIME_EPOCH_TICKS while dates count from tick 0, so the largest stamp is
// smaller by that offset. Adding the epoch to a stamp within this limit cannot pass MAX_TICKS.
constexpr int64_t MAX_FILE_TIME = MAX_TICKS - DateTime::FILE_TIME_EPOCH_TICKS;
// The mouse's motion axes count a tenth of a unit per canvas unit moved.
constexpr float MOUSE_AXIS_SCALE = 0.1f;

engine::Clock* TheClock() { return engine::Services::Current().clock; }

// Without a clock the time is the epoch itself, which UtcTimeNow turns into stamp 0.
int64_t UtcNowTicks() {
    engine::Clock* clock = TheClock();
    if (!clock) return DateTime::FILE_TIME_EPOCH_TICKS;
    return std::clamp<int64_t>(clock->UtcNowTicks(), 0, MAX_TICKS);
}

DateTime ToLocal(DateTime utc) {
    engine::Clock* clock = TheClock();
    // The offset is asked for the instant being converted, not for the present one, so a clock can
    // answer differently for different dates.
    int64_t offset = clock ? clock->LocalOffsetTicks(utc.Ticks()) : 0;
    // The tests below compare before adding, so an out-of-range sum is never formed. With an
    // offset of 10, a date 5 ticks before the end becomes MAX_TICKS; with -10, a date at tick 5
    // becomes 0.
    int64_t local = utc.Ticks();
    // Saturating: a date at either end of the calendar stays on it.
    if (offset > 0)
        local = local > MAX_TICKS - offset ? MAX_TICKS : local + offset;
    else
        local = local < -offset ? 0 : local + offset;
    return DateTime(local);
}

// Null while there is no current scene, so callers must test the result.
const engine::Input* CurrentInput() {
    engine::Scene* scene = engine::Scene::Current();
    return scene ? &scene->Input() : nullptr;
}

// The conversion to void* starts from the Graphic base, so a graphic has the same key whichever
// function starts its fade. A derived pointer converted directly could give another address for
// the same object.
const void* Key(const engine::Graphic* g) { return static_cast<const void*>(g); }
const void* Key(const engine::CanvasGroup* g) { return static_cast<const void*>(g); }
const void* Key(const engine::AudioSource* s) { return static_cast<const void*>(s); }

// Game seconds since `start`.
float Since(double start) { return static_cast<float>(engine::Time::GameTime() - start); }

// Fades one part of a button. The part may be null: the routine then only waits out the duration
// and switches the button off. The object is passed separately because the part may belong to a
// child of it.
Sequence ButtonPartRoutine(engine::Graphic* part, engine::SceneObject* buttonObject, float startAlpha, float endAlpha,
                           float duration, bool disableGOWhenDone) {
    double start = engine::Time::GameTime();
    if (part) part->color.a = startAlpha;
    // Guards the division by duration; a zero or negative duration jumps straight to the end
    // value.
    if (duration > 0) {
        for (float t = 0; t <= duration; t = Since(start)) {
            // Linear from start to end: from 1 to 0 over 2 seconds, t = 0.5 gives 1 - 0.25 * 1 =
            // 0.75.
            if (part) part->color.a = startAlpha - (t / duration) * (startAlpha - endAlpha);
            co_await engine::EndOfFrame();
        }
    }
    // The last pass of the loop usually falls a little short of the duration, so the exact end
    // value is set here.
    if (part) part->color.a = endAlpha;
    if (disableGOWhenDone && buttonObject) buttonObject->SetActive(false);
}

}  // namespace

const char* ToString(SmoothType type) {
    switch (type) {
        case SmoothType::none: return "none";
        case SmoothType::smoothstep: return "smoothstep";
        case SmoothType::smootherstep: return "smootherstep";
        case SmoothType::exponential: return "exponential";
        case SmoothType::easeIn: return "easeIn";
        case SmoothType::easeOut: return "easeOut";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from a number.
    return "none";
}

// --- Time

int64_t WenloUtil::UtcTimeNow() { return UtcNowTicks() - DateTime::FILE_TIME_EPOCH_TICKS; }

DateTime WenloUtil::ToUtcDate(int64_t utcTime) {
    // The range is checked before the epoch is added, so an extreme stamp can neither overflow the
    // sum nor produce a date past the calendar's end.
    if (utcTime < 0 || utcTime > MAX_FILE_TIME) {
        engine::LogWarning("Time stamp " + std::to_string(utcTime) + " is outside 1601..9999; clamped");
        utcTime = std::clamp<int64_t>(utcTime, 0, MAX_FILE_TIME);
    }
    return DateTime(utcTime + DateTime::FILE_TIME_EPOCH_TICKS);
}

DateTime WenloUtil::ToLocalDate(int64_t utcTime) { return ToLocal(ToUtcDate(utcTime)); }

// The inverse of ToUtcDate for dates from the epoch onward. An earlier date would give a negative
// stamp and becomes 0, so it does not survive a round trip.
int64_t WenloUtil::ToUtcTime(DateTime utcDate) {
    int64_t t = utcDate.Ticks() - DateTime::FILE_TIME_EPOCH_TICKS;
    if (t < 0 || t > MAX_FILE_TIME) {
        engine::LogWarning("Date " + utcDate.ToIsoString() + " cannot be a time stamp; clamped");
        t = std::clamp<int64_t>(t, 0, MAX_FILE_TIME);
    }
    return t;
}

TimeSpan WenloUtil::CalcTimeDifference(DateTime past) {
    TimeSpan d = DateTime(UtcNowTicks()) - past;
    // A `past` that lies in the future, as after the device clock was set back, counts as no time
    // passed, so callers get no negative span.
    return d.ticks < 0 ? TimeSpan{} : d;
}

// Compares calendar days in local time, not elapsed hours: something at 23:59 yesterday is already
// before today at 00:01. Both dates are converted separately, each with its own offset.
bool WenloUtil::WasBeforeToday(DateTime utcDate) {
    return ToLocal(utcDate).Date() < ToLocal(DateTime(UtcNowTicks())).Date();
}

// --- Step rule

float WenloUtil::CalculateParameter(float targetParameter, float currentParameter, float deltaIncrease,
                                    float deltaDecreate) {
    // Moves by at most one delta and stops on the target: from 0.95 toward 1 with an increase of
    // 0.1, min(1, 1.05) gives 1. Both deltas must be non-negative, or the value moves away from
    // the target. If either parameter is NaN, both comparisons fail and the target is returned.
    if (targetParameter > currentParameter) return std::min(targetParameter, currentParameter + deltaIncrease);
    if (targetParameter < currentParameter) return std::max(targetParameter, currentParameter - deltaDecreate);
    return targetParameter;
}

// Each channel steps on its own by the same delta, so channels closer to their target arrive first
// and the hue can shift on the way.
Color WenloUtil::CalculateColor(Color targetColor, Color currentColor, float delta) {
    return {CalculateParameter(targetColor.r, currentColor.r, delta, delta),
            CalculateParameter(targetColor.g, currentColor.g, delta, delta),
            CalculateParameter(targetColor.b, currentColor.b, delta, delta),
            CalculateParameter(targetColor.a, currentColor.a, delta, delta)};
}

// --- Mood feedback

float WenloUtil::AsinFeedbackCurve(float mood) {
    // std::clamp would let NaN through, and it would then stay in every alpha computed from it.
    if (std::isnan(mood)) return 0;
    // Below 0 the arcsine has no value; the curve starts at 0.
    float m = std::clamp(mood, 0.0f, 120.0f);
    // Maps mood 0 to 0, 60 to about 0.67 and 120 to 1: steep at the start, flatter toward the top.
    // The arcsine's argument stays between -1 and 0.
    return 2.0f * std::asin(m / 120.0f - 1.0f) / 3.1415927f + 1.0f;
}

// Meant to run once per frame, since each call moves the alphas by one frame's step. Either target
// may be null and is then skipped.
void WenloUtil::DoMoodFeedback(engine::Image* moodFeedback, engine::Image* boostFeedback, float mood,
                               float boostMultiplier, float pulsePerSecond, float fadePerSecond, bool forceBoost) {
    float dt = engine::Time::DeltaTime();
    float c = AsinFeedbackCurve(mood);
    // The rates are alpha per second: at 0.02 seconds a frame, a pulse of 0.5 raises alpha by at
    // most 0.01.
    float rise = dt * pulsePerSecond, fall = dt * fadePerSecond;
    if (moodFeedback) moodFeedback->color.a = CalculateParameter(c, moodFeedback->color.a, rise, fall);
    // The curve passes 0.8 at a mood of about 83. Below that the boost target is 0, so the boost
    // fades out at a third of the normal speed rather than vanishing. A forced boost still scales
    // with the curve and stays at 0 for mood 0.
    float boost = (c > 0.8f || forceBoost) ? c * boostMultiplier : 0.0f;
    if (boostFeedback)
        boostFeedback->color.a = CalculateParameter(boost, boostFeedback->color.a, rise / 3.0f, fall / 3.0f);
}

// The same rule as the Image overload, applied to a group's alpha. The two bodies are separate, so
// a change to the thresholds or rates has to be made in both.
void WenloUtil::DoMoodFeedback(engine::CanvasGroup* moodFeedback, engine::CanvasGroup* boostFeedback, float mood,
                               float boostMultiplier, float pulsePerSecond, float fadePerSecond, bool forceBoost) {
    float dt = engine::Time::DeltaTime();
    float c = AsinFeedbackCurve(mood);
    float rise = dt * pulsePerSecond, fall = dt * fadePerSecond;
    if (moodFeedback) moodFeedback->alpha = CalculateParameter(c, moodFeedback->alpha, rise, fall);
    float boost = (c > 0.8f || forceBoost) ? c * boostMultiplier : 0.0f;
    if (boostFeedback)
        boostFeedback->alpha = CalculateParameter(boost, boostFeedback->alpha, rise / 3.0f, fall / 3.0f);
}

// --- Fades

Sequence WenloUtil::FadeCanvasRoutine(engine::CanvasGroup* canvas, float startAlpha, float endAlpha, float duration,
                                      bool disableGOWhenDone) {
    if (!canvas) co_return;
    double start = engine::Time::GameTime();
    canvas->alpha = startAlpha;
    if (duration > 0) {
        for (float t = 0; t <= duration; t = Since(start)) {
            canvas->alpha = startAlpha - (t / duration) * (startAlpha - endAlpha);
            co_await engine::EndOfFrame();
        }
    }
    // Sets the exact end value, which the loop may not reach, and is the whole fade when the
    // duration is not positive.
    canvas->alpha = endAlpha;
    if (disableGOWhenDone && canvas->Owner()) canvas->Owner()->SetActive(false);
}

// The vector is taken by value because the coroutine outlives the call that creates it:
// FadeCanvases passes a temporary list, and a reference to it would dangle after the first
// suspension.
Sequence WenloUtil::FadeCanvasesRoutine(std::vector<engine::CanvasGroup*> canvases, float startAlpha, float endAlpha,
                                        float duration) {
    double start = engine::Time::GameTime();
    auto setAll = [&](float a) {
        for (engine::CanvasGroup* c : canvases)
            if (c) c->alpha = a;
    };
    setAll(startAlpha);
    if (duration > 0) {
        for (float t = 0; t <= duration; t = Since(start)) {
            setAll(startAlpha <= endAlpha ? startAlpha + t / duration : startAlpha - t / duration);
            co_await engine::EndOfFrame();
        }
    }
    setAll(endAlpha);
}

Sequence WenloUtil::FadeGraphicRoutine(engine::Graphic* graphic, float startAlpha, float endAlpha, float duration,
                                       float startDelay, bool disableGOWhenDone) {
    if (!graphic) co_return;
    // Set before the delay, so the graphic already shows the start value while it waits.
    graphic->color.a = startAlpha;
    if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
    // The start time is taken after the delay; taken earlier, the wait would use up part of the
    // fade.
    double start = engine::Time::GameTime();
    if (duration > 0) {
        for (float t = 0; t <= duration; t = Since(start)) {
            graphic->color.a = startAlpha - (t / duration) * (startAlpha - endAlpha);
            co_await engine::EndOfFrame();
        }
    }
    graphic->color.a = endAlpha;
    if (disableGOWhenDone && graphic->Owner()) graphic->Owner()->SetActive(false);
}

Sequence WenloUtil::FadeAudioRoutine(engine::AudioSource* audioSource, float duration) {
    if (!audioSource) co_return;
    float startVolume = audioSource->Volume();
    if (duration > 0) {
        while (audioSource->Volume() > 0) {
            // Each frame removes a share of the starting volume: from 0.8 over 2 seconds, a frame
            // of 0.02 seconds takes 0.008, so silence comes after about 100 frames.
            float next = audioSource->Volume() - startVolume * engine::Time::DeltaTime() / duration;
            // Rounding must not leave a last inaudible step of a frame.
            audioSource->SetVolume(next < 1e-6f ? 0.0f : next);
            co_await engine::NextFrame();
        }
    }
    // Stop comes before the volume is restored, so the old loudness is not heard again; the source
    // is then ready for its next playback.
    audioSource->Stop();
    audioSource->SetVolume(startVolume);
}

SequenceHandle WenloUtil::FadeCanvas(engine::Component& owner, engine::CanvasGroup* canvas, float startAlpha,
                                     float endAlpha, float duration, bool disableGOWhenDone) {
    // With no group nothing is started and the returned handle is empty.
    if (!canvas) return {};
    return engine::Fades::Start(&owner, Key(canvas),
                                FadeCanvasRoutine(canvas, startAlpha, endAlpha, duration, disableGOWhenDone));
}

SequenceHandle WenloUtil::FadeCanvases(engine::Component& owner, const std::vector<engine::CanvasGroup*>& canvases,
                                       float startAlpha, float endAlpha, float duration) {
    // One fade per group, so a later fade of any one of them replaces just that one.
    SequenceHandle last;
    for (engine::CanvasGroup* c : canvases)
        if (c) last = engine::Fades::Start(&owner, Key(c), FadeCanvasesRoutine({c}, startAlpha, endAlpha, duration));
    // Stands for the last non-null group only; stopping it leaves the other fades running. It is
    // empty when there was no group to fade.
    return last;
}

SequenceHandle WenloUtil::FadeButton(engine::Component& owner, engine::Button* button, float startAlpha,
                                     float endAlpha, float duration, bool disableGOWhenDone) {
    if (!button || !button->Owner()) return {};
    engine::SceneObject* object = button->Owner();
    // An Image on the button's own object takes precedence; targetGraphic is only the fallback.
    engine::Graphic* image = object->GetComponent<engine::Image>();
    if (!image) image = button->targetGraphic;
    engine::Graphic* text = object->GetComponentInChildren<engine::Text>(true);
    // Each part is its own fade target; the last one started switches the button off.
    SequenceHandle h;
    // targetGraphic may be the text itself; the comparison keeps it from being started twice under
    // one key. The image switches the button off only when there is no text to do it.
    if (image && image != text)
        h = engine::Fades::Start(&owner, Key(image),
                                 ButtonPartRoutine(image, object, startAlpha, endAlpha, duration,
                                                   disableGOWhenDone && !text));
    if (text)
        h = engine::Fades::Start(&owner, Key(text),
                                 ButtonPartRoutine(text, object, startAlpha, endAlpha, duration, disableGOWhenDone));
    // With nothing to fade, a routine without a part still keeps the timing and the switching off,
    // keyed by the button itself.
    if (!image && !text)
        h = engine::Fades::Start(&owner, static_cast<const void*>(button),
                                 ButtonPartRoutine(nullptr, object, startAlpha, endAlpha, duration, disableGOWhenDone));
    return h;
}

SequenceHandle WenloUtil::FadeGraphic(engine::Component& owner, engine::Graphic* graphic, float startAlpha,
                                      float endAlpha, float duration, float startDelay, bool disableGOWhenDone) {
    if (!graphic) return {};
    return engine::Fades::Start(
        &owner, Key(graphic), FadeGraphicRoutine(graphic, startAlpha, endAlpha, duration, startDelay, disableGOWhenDone));
}

SequenceHandle WenloUtil::FadeAudio(engine::Component& owner, engine::AudioSource* audioSource, float duration) {
    if (!audioSource) return {};
    return engine::Fades::Start(&owner, Key(audioSource), FadeAudioRoutine(audioSource, duration));
}

void WenloUtil::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

// The handle is cleared even if its sequence has already ended, so calling again with the same
// variable does nothing.
void WenloUtil::StopSequence(engine::Component& owner, SequenceHandle& handle) {
    if (handle && owner.IsSequenceRunning(handle)) owner.StopSequence(handle);
    handle = {};
}

engine::WaitUntil WenloUtil::WaitForSequence(const engine::Component& owner, SequenceHandle handle) {
    // The condition keeps a pointer to the owner, so the component must outlive the wait. The
    // handle is copied and may go out of scope.
    const engine::Component* o = &owner;
    return engine::WaitUntil{[o, handle] { return !o->IsSequenceRunning(handle); }};
}

// --- Touch

bool WenloUtil::IsTouching(bool includeStationary) {
    const engine::Input* input = CurrentInput();
    if (!input) return false;
    // Without touch support this is true whatever the mouse does, so callers cannot use it to
    // detect a mouse button.
    if (!input->TouchSupported()) return true;
    if (input->TouchCount() == 0) return false;
    engine::TouchPhase phase = input->Touches()[0].phase;
    // Only the first touch counts, and its Began and Ended phases are not touching here.
    return phase == engine::TouchPhase::Moved || (phase == engine::TouchPhase::Stationary && includeStationary);
}

WenloTouchInfo WenloUtil::GetTouchInfo() {
    WenloTouchInfo info;
    const engine::Input* input = CurrentInput();
    if (!input) return info;
    if (input->TouchSupported()) {
        if (input->TouchCount() == 0) return info;
        const engine::Touch& t = input->Touches()[0];
        info.pos = t.position;
        info.pressed = t.phase == engine::TouchPhase::Began;
        // Began counts as held too, so pressed implies held. In an ended touch both are false but
        // the position is still filled in.
        info.held = t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Moved ||
                    t.phase == engine::TouchPhase::Stationary;
        return info;
    }
    info.pos = input->MousePosition();
    info.pressed = input->MouseDown();
    // MouseDown is included so that a press is also held in its first frame, as with touches.
    info.held = input->MouseHeld() || input->MouseDown();
    return info;
}

// The two kinds of input give different scales: a mouse delta of 10 returns 1, independent of
// frame time, while a touch moving 10 in 0.02 seconds returns 500 per second.
Vec2 WenloUtil::CalcTouchVelocity() {
    const engine::Input* input = CurrentInput();
    if (!input) return {};
    if (!input->TouchSupported()) return input->MouseDelta() * MOUSE_AXIS_SCALE;
    float dt = engine::Time::DeltaTime();
    // IsTouching(false) also guarantees that a first touch exists for the access below.
    if (!IsTouching(false) || dt <= 0) return {};
    return input->Touches()[0].deltaPosition / dt;
}

// Returns the position unchanged and ignores the object. The touch and mouse variants both pass
// through here, so a conversion added here reaches both.
Vec2 WenloUtil::CalcScreenPositionForObject(Vec2 screenPos, const engine::SceneObject*) { return screenPos; }

Vec2 WenloUtil::CalcTouchPositionForObject(const engine::SceneObject* obj) {
    const engine::Input* input = CurrentInput();
    Vec2 p = input && input->TouchCount() > 0 ? input->Touches()[0].position : Vec2{};
    return CalcScreenPositionForObject(p, obj);
}

Vec2 WenloUtil::CalcMousePositionForObject(const engine::SceneObject* obj) {
    const engine::Input* input = CurrentInput();
    return CalcScreenPositionForObject(input ? input->MousePosition() : Vec2{}, obj);
}

bool WenloUtil::OverlapRectTransform(const engine::RectTransform& rect, Vec2 point) {
    Vec2 local = rect.WorldToLocal().Apply(point);
    Vec2 size = rect.Size();
    return std::fabs(local.x) <= size.x && std::fabs(local.y) <= size.y;
}

// --- Geometry and easing

Vec3 WenloUtil::RotateAroundOrigin(Vec3 point, float rad) {
    // Turns about the z axis and keeps z: (1, 0, 5) by half of pi becomes (0, 1, 5).
    float c = std::cos(rad), s = std::sin(rad);
    return {point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

// The difference is not wrapped and can reach two pi either way: directions at 170 and -170
// degrees give 340 degrees, not -20.
float WenloUtil::AngleInRad(Vec2 a, Vec2 b) { return std::atan2(a.y, a.x) - std::atan2(b.y, b.x); }

float WenloUtil::Remap(float value, float lowEndOfRange1, float highEndOfRange1, float lowEndOfRange2,
                       float highEndOfRange2) {
    float span = highEndOfRange1 - lowEndOfRange1;
    // An empty source range would divide by zero; it maps everything to the low end instead.
    if (span == 0) return lowEndOfRange2;
    // Not clamped: from 0..10 to 100..200, 5 gives 150 and 12 gives 220.
    return (value - lowEndOfRange1) / span * (highEndOfRange2 - lowEndOfRange2) + lowEndOfRange2;
}

float WenloUtil::Smooth0to1(float t, SmoothType smoothType) {
    // With t held to 0..1, each curve starts at 0 and ends at 1. At 0.25, smoothstep gives about
    // 0.16 and exponential 0.0625.
    t = engine::Clamp01(t);
    switch (smoothType) {
        case SmoothType::none: return t;
        case SmoothType::smoothstep: return t * t * (3 - 2 * t);
        case SmoothType::smootherstep: return t * t * t * (t * (6 * t - 15) + 10);
        case SmoothType::exponential: return t * t;
        case SmoothType::easeIn: return 1 - std::cos(t * 3.1415927f / 2);
        case SmoothType::easeOut: return std::sin(t * 3.1415927f / 2);
    }
    return t;
}

float WenloUtil::CalcBreathRate(float heartRate) {
    // Written as a negated comparison so that NaN is caught along with zero and negative rates.
    if (!(heartRate > 0) || !std::isfinite(heartRate)) heartRate = 60;
    // The result falls as the rate rises: 60 gives 4 and 120 gives 2.
    return 60.0f / heartRate * 4.0f;
}

// --- Lines and chance

std::string WenloUtil::ChooseText(const std::vector<std::string>& textList,
                                  const std::vector<StringVariable>& variables) {
    engine::Random* random = engine::Services::Current().random;
    if (textList.empty() || !random) {
        DebugUI::Print("ChooseText Empty List");
        return {};
    }
    // Each line is equally likely. The draw is used directly as an index, so it relies on Range
    // leaving out its upper bound.
    int i = random->Range(0, static_cast<int>(textList.size()));
    return StringVariable::FormatText(textList[i], variables);
}

std::string WenloUtil::ChooseText(const MoodText& moodText) {
    // The mood level is worked out at the time of the call, so the same MoodText can draw from
    // another list later.
    WenloState& state = GameState::Instance().state;
    return ChooseText(moodText.GetText(state.CalculateCurrentMoodLevel()), state.currentVariables);
}

std::string WenloUtil::ChooseText(const std::vector<std::string>& textList) {
    return ChooseText(textList, GameState::Instance().state.currentVariables);
}

// Index i has the weight (i + 1) squared, so later entries are favoured. For a count of 3 the
// weights are 1, 4 and 9: a draw of 0 picks index 0, 1 to 4 picks 1, and 5 to 13 picks 2.
int WenloUtil::ChooseWeightedIndex(int count) {
    engine::Random* random = engine::Services::Current().random;
    int64_t total = 0;
    // Summed in 64 bits because the total passes the int range from 1861 entries on.
    for (int64_t i = 1; i <= count; ++i) total += i * i;
    if (count > 0 && random) {
        // Beyond int range the draw is scaled; the game asks for a handful of entries.
        int64_t r = total <= INT32_MAX ? random->Range(0, static_cast<int>(total))
                                       : static_cast<int64_t>(random->Value() * static_cast<double>(total - 1));
        int64_t sum = 0;
        for (int i = 0; i < count; ++i) {
            sum += static_cast<int64_t>(i + 1) * (i + 1);
            if (r < sum) return i;
        }
    }
    // Reached when the count is not positive or there is no random source. The returned 0 is no
    // valid index for an empty list, so callers must check for that first.
    DebugUI::Log("ERROR: ChooseWeightedIndex didn't find an index.");
    return 0;
}

}  // namespace wenlo
