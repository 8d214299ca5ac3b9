#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sequence.h"

namespace wenlo {

namespace engine {
class Animator;
}

// A short parting of the fur under the finger. The game places a copy where the finger strokes;
// it parts while shown, and closes and goes once the finger lifts or moves away.
class CatPartingFurController : public engine::Component {
public:
    // Scene data.
    std::vector<engine::Animator*> sprites;
    // Canvas units the finger may move from the fur before it lets go.
    float distanceToRelease = 30;
    // Seconds.
    float delayAfterRemovingFinger = 0.1f;
    float delayAfterMovingFinger = 0.25f;

    bool doShow = false;
    // Told which fur let go, so the game forgets this one and never a newer one.
    std::function<void(CatPartingFurController* fur)> OnReleasePartingFur;

    // Parts the fur at a canvas point.
    void Show(engine::Vec2 position);
    // The finger is now at this canvas point.
    void OnFingerMoved(engine::Vec2 position);
    // The finger lifted: closes after a short delay and goes, without calling back.
    void ReleaseByLettingGo();
    // Goes at once.
    void Hide();

private:
    void Release(bool moved, bool callBack);
    void SetReact(bool react);
    static engine::Sequence DelayedHide(CatPartingFurController* self, float delay, bool callBack);
};

}  // namespace wenlo
