/*
 * Turns a mood level into its name; the return after the switch catches numbers outside the enum,
 * so 9 also reads "Unset".
 */
#include "config/MoodLevel.h"

namespace wenlo {

const char* ToString(MoodLevel level) {
    switch (level) {
        case MoodLevel::VeryGoodMood: return "VeryGoodMood";
        case MoodLevel::GoodMood: return "GoodMood";
        case MoodLevel::NeutralMood: return "NeutralMood";
        case MoodLevel::BadMood: return "BadMood";
        case MoodLevel::VeryBadMood: return "VeryBadMood";
        case MoodLevel::Unset: return "Unset";
    }
    return "Unset";
}

}  // namespace wenlo
