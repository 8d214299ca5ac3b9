#pragma once
#include <cstdint>

namespace wenlo {

// The companion's 24 character strengths; the number is what the save file stores.
enum class StrengthType : int32_t {
    Creativity = 0,
    Curiosity = 1,
    Discernment = 2,
    LoveOfLearning = 3,
    Perspective = 4,
    Bravery = 5,
    Perseverence = 6,
    Authenticity = 7,
    Zest = 8,
    Love = 9,
    Kindness = 10,
    Connection = 11,
    Collaboration = 12,
    Leadership = 13,
    Integrity = 14,
    Forgiveness = 15,
    Service = 16,
    Conscientiousness = 17,
    Calm = 18,
    AppreciationOfBeautyAndExcellence = 19,
    Gratitude = 20,
    Hope = 21,
    Humour = 22,
    Spirituality = 23,
    Undefined = 24,
    Count = 24,
};

constexpr int STRENGTH_COUNT = 24;

enum class StrengthFactor : int32_t {
    Wisdom = 0,
    Courage = 1,
    Humanity = 2,
    Justice = 3,
    Temperance = 4,
    Trancendence = 5,
    Undefined = 6,
};

// The companion's narrative level, also the size level of a strength.
enum class StrengthLevel : int32_t {
    Safety = 0,
    Care = 1,
    Context = 2,
    Epiphany = 3,
    Celebration = 4,
};

const char* ToString(StrengthType strength);
const char* ToString(StrengthFactor factor);
const char* ToString(StrengthLevel level);

}  // namespace wenlo
