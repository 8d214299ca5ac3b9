#pragma once
#include "platform/Sequence.h"

namespace wenlo::engine {

class Component;

// Keeps at most one fade per target (a canvas group, a graphic, a sound...). Starting a fade
// of a target stops the one still running on it, whichever component runs that one, so two
// fades never fight over the same alpha.
class Fades {
public:
    // Runs `fade` on `runner` as the fade of `target`.
    static SequenceHandle Start(Component* runner, const void* target, Sequence fade);
    static void StopFor(const void* target);
    static bool IsFading(const void* target);
};

}  // namespace wenlo::engine
