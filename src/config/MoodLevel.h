#pragma once
#include <cstdint>

namespace wenlo {

enum class MoodLevel : int32_t {
    VeryGoodMood = 0,
    GoodMood = 1,
    NeutralMood = 2,
    BadMood = 3,
    VeryBadMood = 4,
    // A placeholder, never computed from a mood.
    Unset = 5,
};

// The five real levels.
constexpr int MOODLEVEL_COUNT = 5;

const char* ToString(MoodLevel level);

// Lookups by level treat Unset and every value outside the five levels as NeutralMood.
inline MoodLevel NormalizedMoodLevel(MoodLevel level) {
    auto n = static_cast<int32_t>(level);
    return n >= 0 && n < MOODLEVEL_COUNT ? level : MoodLevel::NeutralMood;
}

}  // namespace wenlo
