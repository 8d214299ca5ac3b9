/*
 * Picks the list of lines for a mood level. Normalizing comes first, so 5 or -1 becomes
 * NeutralMood and lands in the default branch.
 */
#include "config/MoodText.h"

namespace wenlo {

std::vector<std::string>& MoodText::GetText(MoodLevel level) {
    switch (NormalizedMoodLevel(level)) {
        case MoodLevel::VeryGoodMood: return veryGoodMoodText;
        case MoodLevel::GoodMood: return goodMoodText;
        case MoodLevel::BadMood: return badMoodText;
        case MoodLevel::VeryBadMood: return veryBadMoodText;
        default: return neutralMoodText;
    }
}

// Reuses the switch above; that overload only picks a member, and the result is const again on
// return.
const std::vector<std::string>& MoodText::GetText(MoodLevel level) const {
    return const_cast<MoodText*>(this)->GetText(level);
}

}  // namespace wenlo
