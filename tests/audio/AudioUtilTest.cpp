/*
 * Checks how a scale degree becomes a count of semitones and then a pitch: degree 7 is the sound's
 * own pitch, and degrees outside -7 to 14 fall back to it.
 */
#include <gtest/gtest.h>

#include "audio/AudioUtil.h"

using namespace wenlo;

TEST(NotePitch, DegreesMapToTheMajorScaleAroundTheSoundsOwnPitch) {
    struct Case {
        int note, adjust;
        float pitch;
    };
    // Degree 8 lies two semitones up, 2^(2/12) = 1.122462. The adjustment is added first, so 5 + 2
    // = 7 gives 1.
    for (auto c : {Case{7, 0, 1}, Case{14, 0, 2}, Case{0, 0, 0.5f}, Case{-7, 0, 0.25f}, Case{8, 0, 1.122462f},
                   Case{10, 0, 1.334840f}, Case{5, 2, 1}, Case{12, -5, 1}, Case{13, 1, 2}})
        EXPECT_NEAR(AudioUtil::CalculatePitchFromNote(c.note, c.adjust), c.pitch, 1e-5f)
            << "note " << c.note << " adjusted by " << c.adjust;
}

TEST(NotePitch, DegreesOutsideTheThreeOctavesPlayAtTheOwnPitch) {
    for (int note : {-8, 15, 20, -100, 1000}) {
        EXPECT_EQ(AudioUtil::CalculateToneCount(note), 0) << note;
        EXPECT_FLOAT_EQ(AudioUtil::CalculatePitchFromNote(note, 0), 1) << note;
    }
    EXPECT_FLOAT_EQ(AudioUtil::CalculatePitchFromNote(12, 8), 1) << "the adjusted degree 20 is outside too";
}

TEST(NotePitch, ToneCountsFollowTheScaleSteps) {
    const int expected[] = {-24, -22, -20, -19, -17, -15, -13, -12, -10, -8, -7,
                            -5,  -3,  -1,  0,   2,   4,   5,   7,   9,   11, 12};
    // Adding 7 maps degrees -7 to 14 onto indexes 0 to 21.
    for (int note = -7; note <= 14; ++note) EXPECT_EQ(AudioUtil::CalculateToneCount(note), expected[note + 7]) << note;
}
