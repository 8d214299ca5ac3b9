#pragma once
#include <vector>

#include "platform/Sequence.h"

namespace wenlo {

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class Component;
class Graphic;
}  // namespace engine

// Linear fades of canvas groups, buttons, graphics and sounds.
class FadeUtil {
public:
    // timed sequences on the game clock, stepped at the end of each frame. `owner` runs
    // the sequence, so the fade ends early if the owner is destroyed or switched off. Starting a
    // fade of a target stops the fade already running on it, whoever runs that one. A duration
    // of 0 or less jumps to the end.
    static engine::SequenceHandle FadeCanvas(engine::Component& owner, engine::CanvasGroup* canvas, float startAlpha,
                                             float endAlpha, float duration, bool disableGOWhenDone);
    // Every group on the same timeline; the handle is that of the last group's fade (they all
    // end in the same frame).
    static engine::SequenceHandle FadeCanvases(engine::Component& owner,
                                               const std::vector<engine::CanvasGroup*>& canvases, float startAlpha,
                                               float endAlpha, float duration);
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
};

}  // namespace wenlo
