#pragma once
#include <cstdint>
#include <memory>

#include "config/MoodLevel.h"
#include "config/StrengthType.h"

namespace wenlo {

// The key of a world-state entry.
enum class CompanionGoalType : int32_t {
    Mood = 0,
    Strength = 1,
};

const char* ToString(CompanionGoalType type);

// The value of a world-state entry. It has no equality of its own: two values match only when
// they are the same record (or both absent), which is why entries hold shared pointers.
struct CompanionGoalValue {
    CompanionGoalType type = CompanionGoalType::Mood;
    MoodLevel moodLevel = MoodLevel::VeryGoodMood;
    StrengthType strength = StrengthType::Creativity;
    StrengthLevel strengthLevel = StrengthLevel::Safety;
};

using CompanionGoalValuePtr = std::shared_ptr<const CompanionGoalValue>;

}  // namespace wenlo
