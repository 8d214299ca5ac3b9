#pragma once
#include <algorithm>
#include <cmath>

namespace wenlo {

// How the player likes the game to sound, stored beside the sound and music switches.
struct AccessibilityOptions {
    // 0..1 of the full level; the switches still silence a group completely.
    float musicVolume = 1;
    float soundVolume = 1;
    // "Reduced motion": no zooms, shakes or fast particles (applied as engine::Motion).
    bool reducedMotion = false;

    // A stored value outside 0..1 (a hand-edited save) is held within it.
    static float Level(float stored) { return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f; }

    template <class V>
    void Fields(V& v) {
        v("musicVolume", musicVolume);
        v("soundVolume", soundVolume);
        v("reducedMotion", reducedMotion);
    }
};

}  // namespace wenlo
