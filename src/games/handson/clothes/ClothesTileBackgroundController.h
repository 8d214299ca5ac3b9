#pragma once
#include "platform/Component.h"

namespace wenlo {

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The square behind one tile: it shows while the tile holds something and fades when the tile
// is emptied.
class ClothesTileBackgroundController : public engine::Component {
public:
    // Scene data.
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;

    float targetAlpha = 1;
    float fadeTimeLeft = 0;

    // Cross-fades to `alpha` over `time` seconds (at once for 0).
    void SetTargetAlpha(float alpha, float time);
    // Shown alpha now.
    float Alpha() const;
    void SetAlphaNow(float alpha);
    // Continues the fade another background was running, from where it stands.
    void TakeOver(const ClothesTileBackgroundController& other);

protected:
    void Update(float dt) override;

private:
    float startAlpha_ = 0;
    float fadeTime_ = 0;
    float alpha_ = 0;
};

}  // namespace wenlo
