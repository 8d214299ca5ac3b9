/*
 * Gives the names of strengths, their factors and their levels, spelled exactly as the
 * enumerators. Strengths are looked up in a table by number, the two shorter enums through a
 * switch. Numbers outside an enum still get a name, so callers never receive null.
 */
#include "config/StrengthType.h"

namespace wenlo {

const char* ToString(StrengthType strength) {
    // Indexed by the enum's number, so the order here must follow StrengthType: 6 gives
    // "Perseverence". The array takes its size from the list, so the compiler would not notice a
    // missing name, and the last strengths would then read shifted or past the end.
    static const char* const NAMES[] = {"Creativity",
                                        "Curiosity",
                                        "Discernment",
                                        "LoveOfLearning",
                                        "Perspective",
                                        "Bravery",
                                        "Perseverence",
                                        "Authenticity",
                                        "Zest",
                                        "Love",
                                        "Kindness",
                                        "Connection",
                                        "Collaboration",
                                        "Leadership",
                                        "Integrity",
                                        "Forgiveness",
                                        "Service",
                                        "Conscientiousness",
                                        "Calm",
                                        "AppreciationOfBeautyAndExcellence",
                                        "Gratitude",
                                        "Hope",
                                        "Humour",
                                        "Spirituality"};
    auto n = static_cast<int32_t>(strength);
    // Undefined and Count are both 24, which fails the upper bound and gives "Undefined", as do
    // negative numbers.
    return n >= 0 && n < STRENGTH_COUNT ? NAMES[n] : "Undefined";
}

const char* ToString(StrengthFactor factor) {
    switch (factor) {
        case StrengthFactor::Wisdom: return "Wisdom";
        case StrengthFactor::Courage: return "Courage";
        case StrengthFactor::Humanity: return "Humanity";
        case StrengthFactor::Justice: return "Justice";
        case StrengthFactor::Temperance: return "Temperance";
        case StrengthFactor::Trancendence: return "Trancendence";
        case StrengthFactor::Undefined: return "Undefined";
    }
    return "Undefined";
}

const char* ToString(StrengthLevel level) {
    switch (level) {
        case StrengthLevel::Safety: return "Safety";
        case StrengthLevel::Care: return "Care";
        case StrengthLevel::Context: return "Context";
        case StrengthLevel::Epiphany: return "Epiphany";
        case StrengthLevel::Celebration: return "Celebration";
    }
    // This enum has no undefined member, so an unknown number reads as the lowest level.
    return "Safety";
}

}  // namespace wenlo
