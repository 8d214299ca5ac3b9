#pragma once
#include <functional>
#include <string>
#include <vector>

namespace wenlo::engine {
class Clock;
class Scene;
}  // namespace wenlo::engine

namespace wenlo::engine::sdl {

struct WindowOptions {
    std::string title = "Wenlo";
    // Window points; portrait like a phone. With `fitToDisplay` these are only the shape: the
    // window opens at the largest size of that shape the display's usable area holds.
    int width = 450, height = 800;
    bool fitToDisplay = true;
    bool fullscreen = false;
    // Empty: SDL's per-user folder for the game.
    std::string dataDir;
    // Where the rendered art (PNG) lives.
    std::string assetFolder;
    // Pictures the first frame is known to draw, decoded while the window opens (the largest
    // ones; the rest are decoded when the frame finds them).
    std::vector<std::string> earlyPictures;
    // Non-empty: after `screenshotFrames` frames of 1/60 s the frame is saved there as PNG
    // and the run ends.
    std::string screenshotPath;
    int screenshotFrames = 90;
    // Ends the run after this many frames; 0 runs until quit.
    int maxFrames = 0;
    // Not owned; null uses the system clock (a `--now` run passes a fake one).
    Clock* clock = nullptr;
    // Opens the sound device.
    bool audio = true;
};

struct WindowSize {
    int width = 0, height = 0;
};

// The largest window of the shape `width` × `height` whose frame fits a usable display area of
// `usableWidth` × `usableHeight` points, leaving `frame` points for the title bar and borders;
// never smaller than 150 × 200, and the given size when the area is unknown (zero or less).
WindowSize FitWindowToDisplay(int width, int height, int usableWidth, int usableHeight, int frame = 40);

// The desktop game loop. Starts SDL, installs the desktop services (data folder, settings,
// analytics, browser, sensors, ...), the sound device and text input, builds the scene with
// `buildScene`, then runs frames until the player quits: events to input, `perFrame(dt)`,
// the scene's frame, drawing, pacing to the display (at most 60 frames a second).
// Without a display (SDL_VIDEODRIVER=dummy, or no DISPLAY) the same frames are drawn
// off-screen at the reference size, as fast as they go.
// Returns the process exit code: 0, or 1 when SDL cannot start or a screenshot fails.
int RunWindowed(const WindowOptions& options, const std::function<void(Scene&)>& buildScene,
                const std::function<void(float dt)>& perFrame = {});

// Whether this process can open a window (a display server, and no dummy video driver).
bool HasDisplay();

}  // namespace wenlo::engine::sdl
