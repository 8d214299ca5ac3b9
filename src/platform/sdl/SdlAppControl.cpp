/*
 * Turns the screen-sleep setting into SDL's screen saver switch, where the last call wins.
 */
#include "platform/sdl/SdlAppControl.h"

#include <SDL.h>

namespace wenlo::engine::sdl {

void SdlAppControl::SetScreenSleep(bool allowed) {
    if (allowed) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

}  // namespace wenlo::engine::sdl
