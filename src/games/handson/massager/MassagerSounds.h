#pragma once
#include <memory>

namespace wenlo {

namespace engine {
class AudioClip;
}

// The massager's own sounds, synthesized once.
class MassagerSounds {
public:
    // A soft, warm hum with a slow wobble, for while something is being wiped away.
    static std::shared_ptr<const engine::AudioClip> Hum();
};

}  // namespace wenlo
