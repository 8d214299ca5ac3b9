#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class AudioClip;
}

// The cat's and the clothes' own sounds, synthesized once on first use and kept for the run.
class HandsOnSounds {
public:
    // A fingertip brushing through fur.
    static std::shared_ptr<const engine::AudioClip> FurRustle();
    // A contented purr, a few breaths long; it repeats for as long as the cat purrs.
    static std::shared_ptr<const engine::AudioClip> Purr();
    // A soft wooden note at A4; the trace plays it at other pitches.
    static std::shared_ptr<const engine::AudioClip> TraceNote();
    // A warm bell at A5 for a folded chain; pitched by the melody.
    static std::shared_ptr<const engine::AudioClip> FoldChime();
    // Cloth landing on cloth.
    static std::shared_ptr<const engine::AudioClip> ClothLanding();
};

}  // namespace wenlo
