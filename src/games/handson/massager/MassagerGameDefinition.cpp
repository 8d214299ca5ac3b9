/*
 * Checks a massager definition and turns each rule it breaks into one line of text, carrying on
 * after a failure so that a single call lists them together.
 */
#include "games/handson/massager/MassagerGameDefinition.h"

#include <cmath>

namespace wenlo {

std::vector<std::string> MassagerGameDefinition::Problems() const {
    std::vector<std::string> problems;
    constexpr MoodLevel LEVELS[] = {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood,
                                    MoodLevel::BadMood, MoodLevel::VeryBadMood};
    if (customization.empty()) problems.push_back("no massager scene");
    for (const auto& scene : customization)
        for (MoodLevel level : LEVELS) {
            const Palette& palette = scene.palette.GetPalette(level);
            const std::string where = "scene \"" + scene.customizationID + "\" at " + ToString(level);
            if (palette.gradients.empty()) problems.push_back(where + " has no gradient");
            // A gradient must use two to four colours: a count of 1 in the scene "dusk" adds a
            // line ending in "has a gradient of 1 colours".
            for (const Gradient& g : palette.gradients)
                if (g.count < 2 || g.count > 4)
                    problems.push_back(where + " has a gradient of " + std::to_string(g.count) + " colours");
        }
    if (receiverShapes.size() != 5) problems.push_back("there must be five shapes, one per mood level");
    if (brush.empty()) problems.push_back("no brush");
    for (MoodLevel level : LEVELS) {
        const float f = brushFactors.GetValue(level);
        // Written as a negated comparison because f > 0 is false for NaN, which is then reported
        // too; isfinite catches infinity, which is above 0.
        if (!(f > 0) || !std::isfinite(f))
            problems.push_back(std::string("brush factor at ") + ToString(level) + " is not above 0");
        if (!(particleSizes.GetValue(level) > 0))
            problems.push_back(std::string("particle size at ") + ToString(level) + " is not above 0");
        // Zero passes here, unlike the sizes above.
        if (particleRates.GetValue(level) < 0)
            problems.push_back(std::string("particle rate at ") + ToString(level) + " is below 0");
    }
    return problems;
}

}  // namespace wenlo
