#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo::engine {

class Material;
struct Mesh2D;
struct Sprite;

// Something the UI draws inside its rectangle. The colour is the scene's; the tint (set by
// controls' colour transitions) and the cross-fade alpha multiply it when drawn, so fading or
// tinting never loses the colour the scene gave.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Taps stop at this graphic ("tap target").
    bool raycastTarget = true;
    // How the renderer draws it; null is the plain picture times the colour. Not owned.
    const Material* material = nullptr;

    Color TintColor() const { return tint_; }
    void SetTintColor(Color tint) { tint_ = tint; }
    float CrossFadeAlphaValue() const { return crossFadeAlpha_; }
    void SetCrossFadeAlpha(float alpha) { crossFadeAlpha_ = Clamp01(alpha); }

    // Moves the cross-fade alpha (or the tint) to a target over game seconds; a new call
    // replaces a running one. Duration 0, or an inactive object, sets it at once.
    void CrossFadeAlpha(float alpha, float duration);
    void CrossFadeColor(Color tint, float duration);

    // color x tint, alpha x cross-fade alpha. Canvas groups multiply further when drawn.
    Color DrawColor() const;

    // Geometry in the rectangle's own space (origin at the pivot, canvas units).
    virtual void PopulateMesh(Mesh2D& mesh) const;
    // The picture drawn with the mesh; null draws untextured (white).
    virtual const Sprite* MainSprite() const { return nullptr; }

    // Whether a tap at this canvas point lands on the graphic: inside the rectangle and
    // accepted by every tap filter on the object. Ignores raycastTarget and activity.
    bool HitTest(Vec2 canvasPoint) const;

protected:
    void OnDestroy() override;

private:
    Color tint_ = Color::White();
    float crossFadeAlpha_ = 1;
    SequenceHandle alphaFade_, colorFade_;
};

}  // namespace wenlo::engine
