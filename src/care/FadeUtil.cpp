/*
 * Fades canvas groups, graphics, buttons and sound over game time. The routines do the stepping,
 * one step a frame; the Fade functions start them through engine::Fades on an owner component,
 * under a key taken from the target's address. A null target starts nothing and returns an empty
 * handle. The alpha routines finish by writing the exact end value, so an uneven last frame leaves
 * no remainder. A returned handle can be given to StopSequence or WaitForSequence.
 */
#include "care/FadeUtil.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Fades.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wenlo {

using engine::Sequence;
using engine::SequenceHandle;

namespace {

// Images and texts arrive here as Graphic pointers, so the same object gives the same key whether
// it is faded by FadeGraphic or as part of a button.
const void* Key(const engine::Graphic* g) { return static_cast<const void*>(g); }
const void* Key(const engine::CanvasGroup* g) { return static_cast<const void*>(g); }
const void* Key(const engine::AudioSource* s) { return static_cast<const void*>(s); }

// Game seconds since `start`.
float Since(double start) { return static_cast<float>(engine::Time::GameTime() - start); }

// Fades one part of a button, but switches off the whole button object. A null part is allowed:
// the routine then just waits out the duration before switching off.
Sequence ButtonPartRoutine(engine::Graphic* part, engine::SceneObject* buttonObject, float startAlpha, float endAlpha,
                           float duration, bool disableGOWhenDone) {
    // The start is kept as a double and only the difference is cut to float, so steps stay fine
    // even when the game time has grown large.
    double start = engine::Time::GameTime();
    if (part) part->color.a = startAlpha;
    if (duration > 0) {
        for (float t = 0; t <= duration; t = Since(start)) {
            if (part) part->color.a = startAlpha - (t / duration) * (startAlpha - endAlpha);
            co_await engine::EndOfFrame();
        }
    }
    if (part) part->color.a = endAlpha;
    if (disableGOWhenDone && buttonObject) buttonObject->SetActive(false);
}

}  // namespace

// A linear fade. From 0.2 to 1 over 2 seconds, at 0.5 seconds t / duration is 0.25 and the alpha
// is 0.2 + 0.25 * 0.8 = 0.4.
Sequence FadeUtil::FadeCanvasRoutine(engine::CanvasGroup* canvas, float startAlpha, float endAlpha, float duration,
                                     bool disableGOWhenDone) {
    if (!canvas) co_return;
    double start = engine::Time::GameTime();
    canvas->alpha = startAlpha;
    // A zero or negative duration skips the loop, which also avoids dividing by zero, and the end
    // alpha is set at once.
    if (duration > 0) {
        for (float t = 0; t <= duration; t = Since(start)) {
            canvas->alpha = startAlpha - (t / duration) * (startAlpha - endAlpha);
            co_await engine::EndOfFrame();
        }
    }
    canvas->alpha = endAlpha;
    if (disableGOWhenDone && canvas->Owner()) canvas->Owner()->SetActive(false);
}

// The list is taken by value because the coroutine needs its own copy across frames; the caller's
// list may be gone by then. The helper below refers to that copy. Null groups are skipped.
Sequence FadeUtil::FadeCanvasesRoutine(std::vector<engine::CanvasGroup*> canvases, float startAlpha, float endAlpha,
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

Sequence FadeUtil::FadeGraphicRoutine(engine::Graphic* graphic, float startAlpha, float endAlpha, float duration,
                                      float startDelay, bool disableGOWhenDone) {
    if (!graphic) co_return;
    // Set before the delay, so the graphic already waits in its starting look.
    graphic->color.a = startAlpha;
    if (startDelay > 0) co_await engine::WaitSeconds{startDelay};
    // The clock starts after the delay, so the delay doesn't eat into the fade: 1 second of delay
    // and 2 of fading end after about 3 seconds.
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

// Lowers the volume to silence, then stops the source. A source that is already silent, or a
// duration of 0, goes straight to the stop.
Sequence FadeUtil::FadeAudioRoutine(engine::AudioSource* audioSource, float duration) {
    if (!audioSource) co_return;
    float startVolume = audioSource->Volume();
    if (duration > 0) {
        while (audioSource->Volume() > 0) {
            // The step is a share of the starting volume, not of the current one, so the fall is
            // linear. From 0.8 over 2 seconds, a frame of 0.02 seconds takes off 0.008, which
            // reaches 0 after about 100 frames.
            float next = audioSource->Volume() - startVolume * engine::Time::DeltaTime() / duration;
            // Rounding must not leave a last inaudible step of a frame.
            audioSource->SetVolume(next < 1e-6f ? 0.0f : next);
            co_await engine::NextFrame();
        }
    }
    // Stop comes before the volume is restored; the other way round, the sound could jump back to
    // full level. Restoring it leaves the source ready to play at its old volume.
    audioSource->Stop();
    audioSource->SetVolume(startVolume);
}

SequenceHandle FadeUtil::FadeCanvas(engine::Component& owner, engine::CanvasGroup* canvas, float startAlpha,
                                    float endAlpha, float duration, bool disableGOWhenDone) {
    if (!canvas) return {};
    return engine::Fades::Start(&owner, Key(canvas),
                                FadeCanvasRoutine(canvas, startAlpha, endAlpha, duration, disableGOWhenDone));
}

// The handle returned is that of the last group started, or empty if there was none. All fades
// share one duration, so it serves for waiting on the set, but stopping it stops only that last
// group.
SequenceHandle FadeUtil::FadeCanvases(engine::Component& owner, const std::vector<engine::CanvasGroup*>& canvases,
                                      float startAlpha, float endAlpha, float duration) {
    // One fade per group, so a later fade of any one of them replaces just that one.
    SequenceHandle last;
    for (engine::CanvasGroup* c : canvases)
        if (c) last = engine::Fades::Start(&owner, Key(c), FadeCanvasesRoutine({c}, startAlpha, endAlpha, duration));
    return last;
}

SequenceHandle FadeUtil::FadeButton(engine::Component& owner, engine::Button* button, float startAlpha, float endAlpha,
                                    float duration, bool disableGOWhenDone) {
    if (!button || !button->Owner()) return {};
    engine::SceneObject* object = button->Owner();
    // The image on the button's own object is preferred; the button's target graphic is used only
    // when there is none.
    engine::Graphic* image = object->GetComponent<engine::Image>();
    if (!image) image = button->targetGraphic;
    engine::Graphic* text = object->GetComponentInChildren<engine::Text>(true);
    // Each part is its own fade target; the last one started switches the button off.
    SequenceHandle h;
    // The target graphic may be the text itself. It is then left to the text branch, so one
    // graphic doesn't get two fades. With a separate text present, the image must not switch the
    // button off, since that is the text's job.
    if (image && image != text)
        h = engine::Fades::Start(
            &owner, Key(image),
            ButtonPartRoutine(image, object, startAlpha, endAlpha, duration, disableGOWhenDone && !text));
    if (text)
        h = engine::Fades::Start(&owner, Key(text),
                                 ButtonPartRoutine(text, object, startAlpha, endAlpha, duration, disableGOWhenDone));
    // With nothing to fade, the button itself serves as the key, and the timed switch-off still
    // happens.
    if (!image && !text)
        h = engine::Fades::Start(&owner, static_cast<const void*>(button),
                                 ButtonPartRoutine(nullptr, object, startAlpha, endAlpha, duration, disableGOWhenDone));
    return h;
}

SequenceHandle FadeUtil::FadeGraphic(engine::Component& owner, engine::Graphic* graphic, float startAlpha,
                                     float endAlpha, float duration, float startDelay, bool disableGOWhenDone) {
    if (!graphic) return {};
    return engine::Fades::Start(
        &owner, Key(graphic),
        FadeGraphicRoutine(graphic, startAlpha, endAlpha, duration, startDelay, disableGOWhenDone));
}

SequenceHandle FadeUtil::FadeAudio(engine::Component& owner, engine::AudioSource* audioSource, float duration) {
    if (!audioSource) return {};
    return engine::Fades::Start(&owner, Key(audioSource), FadeAudioRoutine(audioSource, duration));
}

// Doesn't stop a running fade, which would overwrite this value at its next step.
void FadeUtil::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

// A stopped alpha fade stays at the value of its last step: neither the end alpha nor the
// switch-off follows. The caller's handle is cleared even if the sequence had already ended.
void FadeUtil::StopSequence(engine::Component& owner, SequenceHandle& handle) {
    if (handle && owner.IsSequenceRunning(handle)) owner.StopSequence(handle);
    handle = {};
}

// The condition holds a copy of the handle but only the owner's address, so the owner must outlive
// the wait. It ends once the owner no longer reports the sequence as running, whether it finished
// or was stopped.
engine::WaitUntil FadeUtil::WaitForSequence(const engine::Component& owner, SequenceHandle handle) {
    const engine::Component* o = &owner;
    return engine::WaitUntil{[o, handle] { return !o->IsSequenceRunning(handle); }};
}

}  // namespace wenlo
