#pragma once
#include <array>
#include <vector>

#include "config/ConfigText.h"
#include "config/MoodLevel.h"
#include "config/MoodValueInt.h"
#include "games/handson/bubbles/FlockingParameters.h"
#include "platform/Math.h"

namespace wenlo {

// The bubbles' kaleidoscope as its content text sets it: the cycle, the wedges, the petals
// per mood level and one flock per mood level with its centres and repulsors (canvas units
// from the kaleidoscope's centre).
struct BubblesTuning {
    struct Repulsor {
        engine::Vec2 position;
        float force = 1;
    };
    struct Flock {
        // One swirl in the first wedge until the text says otherwise.
        Flock() { centres.push_back({220, 90}); }

        FlockingParameters parameters;
        std::vector<engine::Vec2> centres;
        std::vector<Repulsor> repulsors;
    };

    // Seconds of one cycle, the petals' lifetime.
    float lifetime = 12;
    int wedges = 8;
    // Petals per second of a cycle.
    float emitRate = 10;
    MoodValueInt petalResolutions{60, 50, 40, 32, 24};
    // By mood level, very good first.
    std::array<Flock, MOODLEVEL_COUNT> flocks;

    Flock& FlockFor(MoodLevel level) { return flocks[static_cast<size_t>(NormalizedMoodLevel(level))]; }
    int MostPetals() const;

    // Reads the text over the defaults. A value that is missing its number, out of range or
    // under an unknown key is logged with the file and line and leaves the default; false
    // when anything was refused.
    static bool Parse(const ConfigText& text, BubblesTuning& tuning);
};

}  // namespace wenlo
