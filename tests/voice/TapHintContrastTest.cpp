#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "flow/FlowRoom.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "voice/TextFader.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

// The cream both bubbles are filled with.
constexpr engine::Color BUBBLE_CREAM = engine::Color::Hex(0xFFF9EF);

// Relative luminance as the web's accessibility guidelines define it.
double Luminance(engine::Color c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The hint as drawn over the cream: its colour at its own alpha and that of the groups above it.
engine::Color OnCream(const engine::Text& hint) {
    engine::Color c = hint.DrawColor();
    float a = c.a * engine::CanvasGroup::EffectiveAlpha(hint.Owner());
    return {c.r * a + BUBBLE_CREAM.r * (1 - a), c.g * a + BUBBLE_CREAM.g * (1 - a),
            c.b * a + BUBBLE_CREAM.b * (1 - a), 1};
}

// From the first frame it shows "Tap to continue" and through its pulse, the hint reads at 4.5:1.
void ExpectReadableWhileShown(FlowRoom& r, const engine::Text& hint, const char* bubble) {
    int shown = 0;
    double lowest = 100;
    for (int frame = 0; frame < 300; ++frame) {
        r.Wait(1.0 / 60);
        if (hint.text != "Tap to continue") continue;
        ++shown;
        lowest = std::min(lowest, Contrast(OnCream(hint), BUBBLE_CREAM));
    }
    EXPECT_GT(shown, 120) << bubble;
    EXPECT_GE(lowest, 4.5) << bubble;
}

}  // namespace

TEST(TapHint, ReadsAtFourAndAHalfToOneFromTheMomentItAppears) {
    {
        FlowRoom r;
        r.flow->StartVoice("A line");
        ExpectReadableWhileShown(r, *r.voice->endFader->text, "voice");
    }
    {
        FlowRoom r;
        Tutorial t;
        t.tutorialID = "T";
        t.tutorialTexts.emplace_back().tutorialText = "A line";
        r.flow->StartTutorial(t);
        ExpectReadableWhileShown(r, *r.tutorial->endFader->text, "tutorial");
    }
}
