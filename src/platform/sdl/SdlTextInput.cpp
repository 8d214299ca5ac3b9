/*
 * Switches SDL's text input on and off and tells SDL where on the window the edited field lies.
 */
#include "platform/sdl/SdlTextInput.h"

#include <SDL.h>

#include <cmath>

#include "platform/CanvasViewport.h"

namespace wenlo::engine::sdl {

void SdlTextInput::StartTextInput(Rect area, bool) {
    // The viewport is in renderer pixels; SDL wants window points.
    float sx = 1, sy = 1;
    // A window 800 points wide with an output of 1600 pixels gives 0.5.
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0 && viewport_.outputWidth > 0) {
            sx = static_cast<float>(ww) / viewport_.outputWidth;
            sy = static_cast<float>(wh) / viewport_.outputHeight;
        }
    }
    // The canvas has y up, so the top edge is y plus height.
    Vec2 tl = viewport_.ToOutput({area.x, area.y + area.height});
    Vec2 br = viewport_.ToOutput({area.x + area.width, area.y});
    SDL_Rect r{static_cast<int>(tl.x * sx), static_cast<int>(tl.y * sy), static_cast<int>(std::ceil((br.x - tl.x) * sx)),
               static_cast<int>(std::ceil((br.y - tl.y) * sy))};
    SDL_SetTextInputRect(&r);
    // A call while input is active only moves the rectangle.
    if (!active_) SDL_StartTextInput();
    active_ = true;
}

void SdlTextInput::StopTextInput() {
    if (active_) SDL_StopTextInput();
    active_ = false;
    composition_.clear();
}

}  // namespace wenlo::engine::sdl
