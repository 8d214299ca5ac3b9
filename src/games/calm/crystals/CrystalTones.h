#pragma once
#include <memory>
#include <vector>

namespace wenlo {

namespace engine {
class AudioClip;
}

// The crystals' voices, synthesized on first use and kept for the run: a soft bell for each of
// the seven crystals at its own note, a muffled failure tone and the final chord. Degree 7 of
// the scale (the pitch 1 of the re-pitched sounds) is C6.
class CrystalTones {
public:
    static constexpr float DEGREE_7_HZ = 1046.5f;
    // Seconds. The note's length is the pace of the melody.
    static constexpr float TONE_SECONDS = 0.85f;
    static constexpr float FAILURE_SECONDS = 0.9f;
    static constexpr float CHORD_SECONDS = 2.4f;

    // Crystal 0..6 sings degree 1..7.
    static std::shared_ptr<const engine::AudioClip> Tone(int crystalIndex);
    // At degree 7; played re-pitched to the note that was expected.
    static std::shared_ptr<const engine::AudioClip> Failure();
    // A major chord on degree 7; played re-pitched to the mood's success note.
    static std::shared_ptr<const engine::AudioClip> FinalChord();

    // The samples themselves, mono at the synth's rate (for tests and the clips above).
    static std::vector<float> MakeBell(float hz, float seconds);
    static std::vector<float> MakeFailure(float hz, float seconds);
    static std::vector<float> MakeChord(float hz, float seconds);
};

}  // namespace wenlo
