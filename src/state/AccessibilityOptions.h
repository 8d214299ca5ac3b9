#pragma once
#include <algorithm>
#include <cmath>

namespace wenlo {

// How the player likes the game to sound, move and read, stored beside the sound and music switches.
struct AccessibilityOptions {
    // 0..1 of the full level; the switches still silence a group completely.
    float musicVolume = 1;
    float soundVolume = 1;
    // "Reduced motion": no zooms, shakes or fast particles (applied as engine::Motion).
    bool reducedMotion = false;
    // "Text size": TEXT_SIZE_NORMAL, TEXT_SIZE_LARGE or TEXT_SIZE_LARGER (applied as engine::TextScale).
    int textSize = TEXT_SIZE_NORMAL;
    // "Higher contrast": stronger bubbles, buttons and text colours (applied as engine::Contrast).
    bool highContrast = false;

    static constexpr int TEXT_SIZE_NORMAL = 0;
    static constexpr int TEXT_SIZE_LARGE = 1;
    static constexpr int TEXT_SIZE_LARGER = 2;
    static constexpr int TEXT_SIZE_COUNT = 3;

    // A stored value outside 0..1 (a hand-edited save) is held within it.
    static float Level(float stored) { return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f; }

    // An unknown stored size (a hand-edited save) reads as the normal one.
    int TextSizeChoice() const { return textSize >= 0 && textSize < TEXT_SIZE_COUNT ? textSize : TEXT_SIZE_NORMAL; }
    float TextScaleFactor() const;
    // Hands motion, text size and contrast to the engine; the volumes are the audio manager's.
    void Apply() const;

    template <class V>
    void Fields(V& v) {
        v("musicVolume", musicVolume);
        v("soundVolume", soundVolume);
        v("reducedMotion", reducedMotion);
        v("textSize", textSize);
        v("highContrast", highContrast);
    }
};

}  // namespace wenlo
