/*
 * Maps a strength to its factor by its place in the enum, comparing it with the last strength of
 * each factor in rising order, so the enum must keep each factor's strengths together and in this
 * order.
 */
#include "config/CompanionStrengthUtil.h"

namespace wenlo {

StrengthFactor CompanionStrengthUtil::GetFactor(StrengthType strength) {
    const int n = static_cast<int>(strength);
    if (n < 0 || n >= STRENGTH_COUNT) return StrengthFactor::Undefined;
    if (n <= static_cast<int>(StrengthType::Perspective)) return StrengthFactor::Wisdom;
    if (n <= static_cast<int>(StrengthType::Zest)) return StrengthFactor::Courage;
    if (n <= static_cast<int>(StrengthType::Connection)) return StrengthFactor::Humanity;
    if (n <= static_cast<int>(StrengthType::Integrity)) return StrengthFactor::Justice;
    if (n <= static_cast<int>(StrengthType::Calm)) return StrengthFactor::Temperance;
    return StrengthFactor::Trancendence;
}

}  // namespace wenlo
