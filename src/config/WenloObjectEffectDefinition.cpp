/*
 * Picks the line list for a mood level. The result refers to the definition's own list, which may
 * be empty and lives only as long as the definition.
 */
#include "config/WenloObjectEffectDefinition.h"

namespace wenlo {

const std::vector<std::string>& WenloObjectEffectDefinition::GetText(MoodLevel level) const {
    switch (NormalizedMoodLevel(level)) {
        case MoodLevel::VeryGoodMood: return veryGoodMoodText;
        case MoodLevel::GoodMood: return goodMoodText;
        case MoodLevel::BadMood: return badMoodText;
        case MoodLevel::VeryBadMood: return veryBadMoodText;
        default: return neutralMoodText;
    }
}

}  // namespace wenlo
