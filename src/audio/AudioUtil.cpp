#include "audio/AudioUtil.h"

#include <cmath>

namespace wenlo {

int AudioUtil::CalculateToneCount(int note) {
    // Degrees -7..14; the steps of a major scale: whole, whole, half, whole, whole, whole, half.
    static constexpr int TONES[HIGHEST_NOTE - LOWEST_NOTE + 1] = {
        -24, -22, -20, -19, -17, -15, -13, -12, -10, -8, -7, -5, -3, -1, 0, 2, 4, 5, 7, 9, 11, 12,
    };
    if (note < LOWEST_NOTE || note > HIGHEST_NOTE) return 0;
    return TONES[note - LOWEST_NOTE];
}

float AudioUtil::CalculatePitchFromTone(int tone) { return static_cast<float>(std::pow(SEMITONE, tone)); }

float AudioUtil::CalculatePitchFromNote(int note, int adjustNote) {
    return CalculatePitchFromTone(CalculateToneCount(note + adjustNote));
}

}  // namespace wenlo
