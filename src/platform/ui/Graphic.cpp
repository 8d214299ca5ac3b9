/*
 * Tints, fades and hit-tests a drawable. Alpha and tint run as separate sequences with their own
 * handles, and DrawColor multiplies both onto the base color, so a fade leaves color itself
 * untouched.
 */
#include "platform/ui/Graphic.h"

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/Fades.h"
#include "platform/ui/Mesh2D.h"
#include "platform/ui/RaycastFilter.h"

namespace wenlo::engine {

namespace {

// A fade from 1 to 0 over 0.25 s in frames of 0.1 s gives 0.6, 0.2 and, clamped, 0.
Sequence FadeAlpha(Graphic* g, float from, float to, float duration) {
    float t = 0;
    while (t < duration) {
        co_await NextFrame();
        t += Time::DeltaTime();
        g->SetCrossFadeAlpha(Lerp(from, to, Clamp01(t / duration)));
    }
    g->SetCrossFadeAlpha(to);
}

Sequence FadeTint(Graphic* g, Color from, Color to, float duration) {
    float t = 0;
    while (t < duration) {
        co_await NextFrame();
        t += Time::DeltaTime();
        g->SetTintColor(Color::Lerp(from, to, Clamp01(t / duration)));
    }
    g->SetTintColor(to);
}

}  // namespace

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    // The old fade must stop, or both would write the alpha each frame. The new one starts from
    // the alpha reached so far.
    StopSequence(alphaFade_);
    alphaFade_ = {};
    if (duration <= 0 || !IsActiveAndEnabled()) {
        SetCrossFadeAlpha(alpha);
        return;
    }
    alphaFade_ = StartSequence(FadeAlpha(this, crossFadeAlpha_, Clamp01(alpha), duration));
}

void Graphic::CrossFadeColor(Color tint, float duration) {
    StopSequence(colorFade_);
    colorFade_ = {};
    if (duration <= 0 || !IsActiveAndEnabled()) {
        tint_ = tint;
        return;
    }
    colorFade_ = StartSequence(FadeTint(this, tint_, tint, duration));
}

Color Graphic::DrawColor() const {
    Color c = color * tint_;
    c.a *= crossFadeAlpha_;
    return c;
}

void Graphic::PopulateMesh(Mesh2D& mesh) const { mesh.AddRect(Transform().LocalRect(), color); }

bool Graphic::HitTest(Vec2 canvasPoint) const {
    if (!Transform().ContainsWorldPoint(canvasPoint)) return false;
    for (auto& c : Owner()->Components()) {
        // A switched-off filter has no say; any enabled one can veto the hit.
        if (!c->Enabled()) continue;
        if (auto* f = dynamic_cast<RaycastFilter*>(c.get()); f && !f->IsRaycastLocationValid(canvasPoint)) return false;
    }
    return true;
}

// Fades are keyed by address, so one registered for this graphic must not outlive it.
void Graphic::OnDestroy() { Fades::StopFor(this); }

}  // namespace wenlo::engine
