#pragma once

#include "config/MelodyDefinition.h"

namespace wenlo {

// The tunes of the mini-games: the default melodies of the current mood level and random ones.
class MelodyUtil {
public:
    // The default melody of this many notes for the current mood level. Without one, a random
    // melody of that length, with a warning.
    static Melody GetDefaultMelody(int length);
    // `length` notes of degrees 1..7, each followed by a rest of 0 (8 in 15), 1/8 s (4 in 15),
    // 1/4 s (2 in 15) or 1/2 s (1 in 15).
    static Melody ChooseMelody(int length);
    // The degree that sounds a success at the current mood level.
    static int ChooseMelodySuccessNote();
    // The degree of note `index`; degree 7 (the sound's own pitch) with a warning outside the melody.
    static int CalculateNoteInMelody(const Melody& melody, int index);
    static float CalculatePitchInMelody(const Melody& melody, int index, int adjustNote);
};

}  // namespace wenlo
