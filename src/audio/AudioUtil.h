#pragma once

namespace wenlo {

// Notes are scale degrees of a major scale over three octaves, played by re-pitching one
// sound. Degree 7 is the sound's own pitch.
class AudioUtil {
public:
    // The twelfth root of 2: one semitone.
    static constexpr double SEMITONE = 1.0594630943592953;
    static constexpr int LOWEST_NOTE = -7;
    static constexpr int HIGHEST_NOTE = 14;

    // Semitones from the sound's own pitch; 0 for a degree outside -7..14.
    static int CalculateToneCount(int note);
    static float CalculatePitchFromTone(int tone);
    static float CalculatePitchFromNote(int note, int adjustNote);
};

}  // namespace wenlo
