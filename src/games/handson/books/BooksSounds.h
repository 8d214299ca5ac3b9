#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class AudioClip;
}

// The books' sounds, synthesized once and kept: a bell for a letter in its place (the melody
// sets its pitch) and a dull wooden knock for a letter in the wrong gap.
class BooksSounds {
public:
    static std::shared_ptr<const engine::AudioClip> Success();
    static std::shared_ptr<const engine::AudioClip> Failure();
};

}  // namespace wenlo
