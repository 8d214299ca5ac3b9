/*
 * Turns the bubbles' tuning text into a BubblesTuning by walking its lines once. Keys for the
 * cycle and the petals stand on their own, while flock keys write into the block opened by the
 * latest Flock line, so the order of lines matters. Simple flock numbers go through a table of
 * member pointers; directions, centres and repulsors have their own branch. A refused line is
 * logged and passed over, and the rest is still read.
 */
#include "games/handson/bubbles/BubblesTuning.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "config/ConfigLines.h"
#include "platform/Log.h"

namespace wenlo {

namespace {

// Ties a key to a FlockingParameters member, so one lookup and one assignment serve all the plain
// flock numbers. The lower limit is inclusive.
struct RealKey {
    const char* key;
    float FlockingParameters::*field;
    // Forces may be 0; distances and speeds must not be negative.
    float least;
};

// The -1e9f limit lets forces be negative, which reverses their push. A limit of exactly 0 also
// selects the "of 0 or more" wording in Parse. A new float in FlockingParameters needs a row here,
// or its key is refused as unknown.
const RealKey REAL_KEYS[] = {
    {"InitialSpeed", &FlockingParameters::initialSpeed, 0},
    {"Randomness", &FlockingParameters::randomness, 0},
    {"RandomTimer", &FlockingParameters::randomTimer, 0},
    {"GravityDistance", &FlockingParameters::gravityDistance, 0},
    {"RotationForce", &FlockingParameters::rotationForce, -1e9f},
    {"GravityForce", &FlockingParameters::gravityForce, -1e9f},
    {"RepulsorDistance", &FlockingParameters::repulsorDistance, 0},
    {"RepulsorForce", &FlockingParameters::repulsorForce, -1e9f},
    {"ScreenDistance", &FlockingParameters::screenDistance, 0},
    {"ScreenForce", &FlockingParameters::screenForce, -1e9f},
    {"AlignmentDistance", &FlockingParameters::alignmentDistance, 0},
    {"AlignmentForce", &FlockingParameters::alignmentForce, -1e9f},
    {"CohesionDistance", &FlockingParameters::cohesionDistance, 0},
    {"CohesionForce", &FlockingParameters::cohesionForce, -1e9f},
    {"SeparationDistance", &FlockingParameters::separationDistance, 0},
    {"SeparationForce", &FlockingParameters::separationForce, -1e9f},
    {"AttractorAlignmentDistance", &FlockingParameters::attractorAlignmentDistance, 0},
    {"AttractorAlignmentForce", &FlockingParameters::attractorAlignmentForce, -1e9f},
    {"AttractorCohesionDistance", &FlockingParameters::attractorCohesionDistance, 0},
    {"AttractorCohesionForce", &FlockingParameters::attractorCohesionForce, -1e9f},
    {"AttractorSeparationDistance", &FlockingParameters::attractorSeparationDistance, 0},
    {"AttractorSeparationForce", &FlockingParameters::attractorSeparationForce, -1e9f},
};

// The order must follow MoodLevel's numbering, because the index found here is cast to MoodLevel
// and also picks the entry in flocks.
const char* const LEVEL_NAMES[MOODLEVEL_COUNT] = {"VeryGoodMood", "GoodMood", "NeutralMood", "BadMood", "VeryBadMood"};

// The match is exact, including case; -1 stands for no such level.
int LevelIndex(std::string_view name) {
    for (int i = 0; i < MOODLEVEL_COUNT; ++i)
        if (name == LEVEL_NAMES[i]) return i;
    return -1;
}

// "x,y" or "x,y,z" (only the first two or three numbers count).
bool ParseNumbers(std::string_view text, float* out, size_t count) {
    // Numbers are written as they are read, so a failure can leave out partly filled. Parse
    // therefore hands in a scratch array and copies from it only on success.
    for (size_t i = 0; i < count; ++i) {
        // The last number takes the whole rest of the text: "220,90" gives 220 up to the comma,
        // then 90.
        const size_t comma = i + 1 < count ? text.find(',') : std::string_view::npos;
        if (i + 1 < count && comma == std::string_view::npos) return false;
        if (!ParseConfigReal(TrimWhiteSpace(text.substr(0, comma)), out[i])) return false;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return true;
}

}  // namespace

// The extra 0 keeps the result from going negative, whatever the fields hold.
int BubblesTuning::MostPetals() const {
    return std::max({petalResolutions.veryGoodMoodValue, petalResolutions.goodMoodValue,
                     petalResolutions.neutralMoodValue, petalResolutions.badMoodValue,
                     petalResolutions.veryBadMoodValue, 0});
}

// Values go straight into tuning, so lines accepted before or after a refused one stay applied
// even when the result is false.
bool BubblesTuning::Parse(const ConfigText& text, BubblesTuning& tuning) {
    bool ok = true;
    Flock* flock = nullptr;
    for (const ConfigLine& line : SplitConfigLines(text.text)) {
        auto refuse = [&](const std::string& why) {
            engine::LogError("ERROR: " + text.name + "(line " + std::to_string(line.number) + "): " + why);
            ok = false;
        };
        const std::string key(line.key);
        if (key.rfind('#', 0) == 0) continue;
        float value = 0;
        // Tried before the key is known, since two branches below need it; for the other keys a
        // failure here means nothing.
        const bool isNumber = ParseConfigReal(line.value, value);
        if (key == "Flock") {
            const int level = LevelIndex(line.value);
            if (level < 0) {
                refuse("no mood level is called \"" + std::string(line.value) + "\".");
                // Without this, the keys under a misspelt level would land in the previous flock's
                // block.
                flock = nullptr;
            } else {
                // A second block for the same level empties both lists again but keeps the
                // parameters set by the first. A block without a Centre line leaves its flock with
                // no centre.
                flock = &tuning.flocks[static_cast<size_t>(level)];
                // A flock block replaces the default centres and repulsors.
                flock->centres.clear();
                flock->repulsors.clear();
            }
            continue;
        }
        if (key == "Lifetime" || key == "Wedges" || key == "EmitRate") {
            // Written as a negation so that NaN is refused too.
            if (!isNumber || !(value > 0)) {
                refuse(key + " must be a number above 0.");
            } else if (key == "Lifetime") {
                tuning.lifetime = value;
            } else if (key == "Wedges") {
                tuning.wedges = static_cast<int>(value);
                // The cast drops the fraction, so 7.5 becomes 7 and no longer equals the value
                // read. The 8 repeats the default in the header and must change along with it.
                if (tuning.wedges < 1 || static_cast<float>(tuning.wedges) != value) {
                    tuning.wedges = 8;
                    refuse("Wedges must be a whole number above 0.");
                }
            } else {
                tuning.emitRate = value;
            }
            continue;
        }
        if (key.rfind("Petals_", 0) == 0) {
            int32_t count = 0;
            // 7 is the length of "Petals_", so "Petals_GoodMood" leaves "GoodMood", index 1.
            const int level = LevelIndex(std::string_view(key).substr(7));
            if (level < 0) {
                refuse("unknown key " + key + ".");
            } else if (!ParseConfigInt(line.value, count) || count < 1) {
                refuse(key + " must be a whole number above 0.");
            } else {
                tuning.petalResolutions.GetValue(static_cast<MoodLevel>(level)) = count;
            }
            continue;
        }
        // From here on a key needs an open flock, so a misspelt key above the first Flock line
        // gets this message as well.
        if (!flock) {
            refuse("the flock key " + key + " comes before any Flock= line.");
            continue;
        }
        // Centre and Repulsor add an entry per line and may be repeated; a later InitialDirection
        // replaces the earlier one.
        if (key == "InitialDirection" || key == "Centre" || key == "Repulsor") {
            float numbers[3] = {0, 0, 1};
            const size_t count = key == "Repulsor" ? 3 : 2;
            if (!ParseNumbers(line.value, numbers, count)) {
                refuse(key + " needs " + (count == 3 ? "x, y and force." : "x and y."));
            } else if (key == "InitialDirection") {
                flock->parameters.initialDirection = {numbers[0], numbers[1]};
            } else if (key == "Centre") {
                flock->centres.push_back({numbers[0], numbers[1]});
            } else {
                flock->repulsors.push_back({{numbers[0], numbers[1]}, numbers[2]});
            }
            continue;
        }
        const RealKey* real = nullptr;
        for (const RealKey& k : REAL_KEYS)
            if (key == k.key) real = &k;
        if (!real) {
            refuse("unknown key " + key + ".");
        } else if (!isNumber || value < real->least) {
            refuse(key + " must be a number" + (real->least == 0 ? " of 0 or more." : "."));
        } else {
            flock->parameters.*(real->field) = value;
        }
    }
    return ok;
}

}  // namespace wenlo
