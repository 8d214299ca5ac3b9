#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Sequence.h"
#include "platform/Services.h"

namespace wenlo {

struct MoodText;
struct StringVariable;

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class Component;
class Graphic;
class Image;
class RectTransform;
class SceneObject;
}  // namespace engine

enum class SmoothType { none = 0, smoothstep = 1, smootherstep = 2, exponential = 3, easeIn = 4, easeOut = 5 };

const char* ToString(SmoothType type);

struct WenloTouchInfo {
    // Canvas units.
    engine::Vec2 pos;
    // The touch or button went down in this frame.
    bool pressed = false;
    // It is down.
    bool held = false;
};

// Small helpers shared across the game: saved time stamps, the step rule every displayed mood
// quantity follows, the mini-games' mood feedback, fades, touch input and easing, and the
// choice of lines and the shuffles.
class WenloUtil {
public:
    // Seconds a mini-game shows a momentary feedback value.
    static inline float MOOD_FEEDBACK_TIME = 0.5f;
    // Alpha per second of the mood feedback, rising and falling.
    static constexpr float MOOD_PULSE_PER_SECOND = 1.0f;
    static constexpr float MOOD_FADE_PER_SECOND = 0.25f;

    // --- Time. Saved instants are 100-ns counts since 1601-01-01 00:00 UTC; 0 means never.
    // Counts outside 1601..9999 (a damaged save) are clamped into it, with a warning.
    static int64_t UtcTimeNow();
    static engine::DateTime ToUtcDate(int64_t utcTime);
    // The same instant on the local clock (the Clock service's time zone).
    static engine::DateTime ToLocalDate(int64_t utcTime);
    static int64_t ToUtcTime(engine::DateTime utcDate);
    // Now (UTC) minus `past`; zero when `past` lies in the future.
    static engine::TimeSpan CalcTimeDifference(engine::DateTime past);
    // Whether the local calendar day of the UTC instant comes before today's local day.
    static bool WasBeforeToday(engine::DateTime utcDate);

    // --- The step rule: moves current towards target by at most the step for that direction,
    // never past it.
    static float CalculateParameter(float targetParameter, float currentParameter, float deltaIncrease,
                                    float deltaDecreate);
    // The step rule on each of red, green, blue and alpha, `delta` both ways.
    static engine::Color CalculateColor(engine::Color targetColor, engine::Color currentColor, float delta);

    // --- Mood feedback.
    // 0 at a mood of 0 (or less) to 1 at 120 (or more), rising fast at first.
    static float AsinFeedbackCurve(float mood);
    // Call once a frame. Images change the alpha of their colour, canvas groups their alpha.
    static void DoMoodFeedback(engine::Image* moodFeedback, engine::Image* boostFeedback, float mood,
                               float boostMultiplier, float pulsePerSecond, float fadePerSecond, bool forceBoost);
    static void DoMoodFeedback(engine::CanvasGroup* moodFeedback, engine::CanvasGroup* boostFeedback, float mood,
                               float boostMultiplier, float pulsePerSecond, float fadePerSecond, bool forceBoost);

    // --- Fades: timed sequences on the game clock, stepped at the end of each frame. `owner` runs
    // the sequence, so the fade ends early if the owner is destroyed or switched off. Starting a
    // fade of a target stops the fade already running on it, whoever runs that one. A duration
    // of 0 or less jumps to the end.
    static engine::SequenceHandle FadeCanvas(engine::Component& owner, engine::CanvasGroup* canvas, float startAlpha,
                                             float endAlpha, float duration, bool disableGOWhenDone);
    // Every group on the same timeline; the handle is that of the last group's fade (they all
    // end in the same frame).
    static engine::SequenceHandle FadeCanvases(engine::Component& owner, const std::vector<engine::CanvasGroup*>& canvases,
                                               float startAlpha, float endAlpha, float duration);
    // The alpha of the button's image and of the text inside it.
    static engine::SequenceHandle FadeButton(engine::Component& owner, engine::Button* button, float startAlpha,
                                             float endAlpha, float duration, bool disableGOWhenDone);
    static engine::SequenceHandle FadeGraphic(engine::Component& owner, engine::Graphic* graphic, float startAlpha,
                                              float endAlpha, float duration, float startDelay, bool disableGOWhenDone);
    // Lowers the volume to 0 over the duration, stops the sound and puts the volume back.
    static engine::SequenceHandle FadeAudio(engine::Component& owner, engine::AudioSource* audioSource, float duration);
    static void SetAlpha(engine::Graphic* graphic, float alpha);
    // Stops the owner's sequence if it still runs, and forgets the handle.
    static void StopSequence(engine::Component& owner, engine::SequenceHandle& handle);
    // For a sequence that waits for a fade: co_await WenloUtil::WaitForSequence(owner, handle).
    static engine::WaitUntil WaitForSequence(const engine::Component& owner, engine::SequenceHandle handle);

    // The fades' timelines alone, not tied to a target, for a sequence to co_await inline.
    static engine::Sequence FadeCanvasRoutine(engine::CanvasGroup* canvas, float startAlpha, float endAlpha,
                                              float duration, bool disableGOWhenDone);
    static engine::Sequence FadeCanvasesRoutine(std::vector<engine::CanvasGroup*> canvases, float startAlpha,
                                                float endAlpha, float duration);
    static engine::Sequence FadeGraphicRoutine(engine::Graphic* graphic, float startAlpha, float endAlpha,
                                               float duration, float startDelay, bool disableGOWhenDone);
    static engine::Sequence FadeAudioRoutine(engine::AudioSource* audioSource, float duration);

    // --- Touch: the first touch; the engine reports a held mouse button as a touch. Positions
    // are canvas units.
    // A touch in its first frame counts as not touching yet.
    static bool IsTouching(bool includeStationary);
    static WenloTouchInfo GetTouchInfo();
    // Canvas units per second while the first touch moves, else zero.
    static engine::Vec2 CalcTouchVelocity();
    // The point of the canvas plane under a screen point, as a world position for `obj`
    // (RectTransform::SetWorldPosition). The canvas is the only plane, so a screen point in
    // canvas units is already that point.
    static engine::Vec2 CalcScreenPositionForObject(engine::Vec2 screenPos, const engine::SceneObject* obj);
    static engine::Vec2 CalcTouchPositionForObject(const engine::SceneObject* obj);
    static engine::Vec2 CalcMousePositionForObject(const engine::SceneObject* obj);
    // The point (canvas units) taken into the rectangle's own space lies within ± its full width
    // and ± its full height around the pivot: an area twice the rectangle's size each way.
    static bool OverlapRectTransform(const engine::RectTransform& rect, engine::Vec2 point);

    // --- Geometry and easing.
    static engine::Vec3 RotateAroundOrigin(engine::Vec3 point, float rad);
    static float AngleInRad(engine::Vec2 a, engine::Vec2 b);
    // An empty first range maps everything to the low end of the second.
    static float Remap(float value, float lowEndOfRange1, float highEndOfRange1, float lowEndOfRange2,
                       float highEndOfRange2);
    static float Smooth0to1(float t, SmoothType smoothType);
    // Seconds per breath at a heart rate in beats per minute: four beats a breath. A rate of 0
    // or less counts as 60.
    static float CalcBreathRate(float heartRate);

    // --- Lines and chance, with the game's one random generator.
    // A uniformly chosen entry with its variables filled in; the empty text for an empty list.
    static std::string ChooseText(const std::vector<std::string>& textList, const std::vector<StringVariable>& variables);
    // The current mood level's list, with the companion's variables as last drawn.
    static std::string ChooseText(const MoodText& moodText);
    // With the companion's variables as last drawn.
    static std::string ChooseText(const std::vector<std::string>& textList);
    // Index i of `count` with weight (i + 1)², so later ones come up more often.
    static int ChooseWeightedIndex(int count);
    // Every order equally likely.
    template <class Range>
    static void ShuffleArray(Range& array) {
        engine::Random* random = engine::Services::Current().random;
        int n = static_cast<int>(std::size(array));
        if (!random) return;
        for (int i = 0; i < n; ++i) {
            using std::swap;
            swap(array[i], array[random->Range(i, n)]);
        }
    }
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        ShuffleArray(list);
    }
};

}  // namespace wenlo
