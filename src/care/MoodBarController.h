#pragma once
#include <memory>
#include <vector>

#include "care/MoodBarState.h"
#include "config/MoodLevel.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Image;
class PolygonCollider2D;
class Texture2D;
}  // namespace engine

class ImagePulse;

// The mood bar: a picture that fills with the mood and pulses to the level's colour.
class MoodBarController : public engine::Component {
public:
    // Scene data, ordered from empty to full.
    std::vector<MoodBarState> states;
    // Seconds of the colour pulse.
    float timePulse = 0.25f;
    float timeFade = 0.75f;
    // Scene references, set by the builder.
    engine::Image* image = nullptr;
    engine::PolygonCollider2D* polygonCollider = nullptr;
    // Pulses the bar's colour; the one on this object when not set.
    ImagePulse* pulse = nullptr;
    // Pictures the states cut from, when made at run time; kept alive with the bar.
    std::shared_ptr<engine::Texture2D> pictures;

    MoodLevel currentMoodLevel = MoodLevel::Unset;
    float lastMoodRatio = 0;
    float currentMoodRatio = 1;
    // Glides towards the fill step of the ratio.
    float currentSpriteIndex = 0;
    // The state whose outline the collider holds, so an unchanged one is not copied again.
    long appliedColliderIndex = -1;

    void UpdateMoodBar(MoodLevel moodLevel, float moodRatio, float delta);

    void UpdateParameters(MoodLevel moodLevel, float moodRatio, float delta);
    void UpdateImageSprite();
    void UpdateCollider();
    void UpdateColor();

    // The picture shown for a rounded step index: a curve that fills slower at the empty end.
    static int ShownSpriteEntry(int index);

protected:
    void Awake() override;
};

}  // namespace wenlo
