#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigText.h"
#include "platform/Sprite.h"

namespace wenlo {

// The breathing plant's paces and looks. The paces and the phase words come from a text; the
// looks are scene data.
struct PlantBreatheGameDefinition {
    struct PatternDefinition {
        // "Calm", "Focus" or "Sleep".
        std::string name;
        // Seconds. A hold of 0 or less skips the held phase.
        float breatheInTime = 0;
        float holdBreathTime = 0;
        float breatheOutTime = 0;
        // Kept for the scene; the pacing does not read them.
        float controlA = 0;
        float controlB = 0;
        float controlC = 1;
    };

    struct CustomizationDefinition {
        // A customization item ID of the breathing-plant look type.
        std::string customizationID;
        // The plant from closed to open.
        std::vector<engine::Sprite> sprites;
        engine::Sprite background;
        engine::Sprite boost;
        bool animateBackground = true;
        float scale = 1;
    };

    static constexpr const char* CONFIG = "objects/plantbreathe/breathing.txt";
    // The pace used when none is stored, or when the stored one names no pattern.
    static constexpr const char* DEFAULT_PATTERN = "Focus";
    static constexpr const char* PATTERN_NAMES[] = {"Calm", "Focus", "Sleep"};

    std::vector<PatternDefinition> patterns;
    // In menu order; entry 0 is the default look.
    std::vector<CustomizationDefinition> customization;
    std::string breatheInWord = "Breathe in";
    std::string holdBreathWord = "Hold";
    std::string breatheOutWord = "Breathe out";

    // The three shipped paces, for when the text is missing or faulty.
    static std::vector<PatternDefinition> DefaultPatterns();

    // Reads the paces and words of a text into this definition. Returns every fault as
    // "file:line: message"; with faults the definition keeps what it held before.
    std::vector<std::string> Parse(const ConfigText& text);
    // Parse, logging each fault once and falling back to the default paces; an absent text
    // gives the defaults too.
    void Load(const OptionalConfigText& text);

    // The first pattern whose name has the same hash, or null.
    const PatternDefinition* FindPattern(std::string_view name) const;
};

}  // namespace wenlo
