#pragma once
#include "platform/Math.h"

namespace wenlo::engine {

// The player's "Higher contrast" setting. With it on, every text is drawn in one of two inks, the
// dark one for texts meant to be dark and the light one for light texts, and an Image with a
// contrast picture shows that picture instead (the game gives its bubbles and buttons stronger
// fills and outlines that way).
class Contrast {
public:
    static bool High() { return high_; }
    static void SetHigh(bool high) { high_ = high; }
    // The inks; the game sets its own darkest and lightest colours.
    static void SetInks(Color dark, Color light) {
        darkInk_ = dark;
        lightInk_ = light;
    }

    // The colour a text of this colour is drawn in: itself, or under higher contrast the ink on
    // its side of middle grey (its alpha is kept).
    static Color TextColor(Color color);

    // Under higher contrast a text that does not sit on a picture with a contrast form (a bubble,
    // a button, a panel) is drawn on a plate of the other ink, so art behind it cannot wash it
    // out. The plate's colour for a text of this colour, and how far it reaches past the lines
    // (a share of the font size).
    static Color PlateColor(Color textColor);
    static constexpr float PLATE_ALPHA = 0.9f;
    static constexpr float PLATE_MARGIN = 0.3f;

    // WCAG 2 relative luminance of a colour's red, green and blue (0..1, alpha ignored).
    static float RelativeLuminance(Color color);
    // WCAG 2 contrast ratio of two opaque colours, 1 to 21.
    static float Ratio(Color a, Color b);

private:
    static inline bool high_ = false;
    static inline Color darkInk_ = Color::Black();
    static inline Color lightInk_ = Color::White();
};

}  // namespace wenlo::engine
