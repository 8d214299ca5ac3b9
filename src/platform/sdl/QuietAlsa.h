#pragma once

namespace wenlo::engine::sdl {

// ALSA's library prints a wall of lines to stderr when a machine has no sound card, before SDL
// can say so in one. This routes those library messages to nowhere; SDL's own error, which the
// game logs, still tells why there is no sound. Does nothing where ALSA is not installed.
void QuietAlsaLibraryMessages();

}  // namespace wenlo::engine::sdl
