/*
 * Runs the game on the desktop: it chooses between a window and off-screen drawing, starts SDL
 * around that choice, and turns SDL events into scene input until something ends the loop.
 * RunWindowed builds one SdlApp and calls Run, which goes on only if Start succeeds. Each frame
 * then drains the events, calls perFrame, steps and draws the scene, and tests the reasons to
 * stop. A null window_ means off-screen, and Run then uses fixed steps without pacing. The scene
 * is local to Run, so it is gone before the destructor takes down the renderer and SDL.
 */
#include "platform/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/FingerSlots.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/audio/AudioMixer.h"
#include "platform/sdl/DesktopServices.h"
#include "platform/sdl/EarlyPictures.h"
#include "platform/sdl/QuietAlsa.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextInput.h"

namespace wenlo::engine::sdl {

// Asked before SDL starts, because Start requests the video system only on a yes and treats a
// failing SDL_Init as fatal.
bool HasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) return false;
#if defined(__linux__)
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
    return true;
}

// The smaller of the two ratios makes both sides fit, and fractions are cut off. For 450 × 800 in
// a usable 1920 × 1040 with a frame of 40, the scale is min(1880 / 450, 1000 / 800) = 1.25, giving
// 562 × 1000. A small request is enlarged as well as a big one shrunk.
WindowSize FitWindowToDisplay(int width, int height, int usableWidth, int usableHeight, int frame) {
    if (width <= 0 || height <= 0 || usableWidth <= frame || usableHeight <= frame) return {width, height};
    double scale = std::min(static_cast<double>(usableWidth - frame) / width,
                            static_cast<double>(usableHeight - frame) / height);
    WindowSize size{static_cast<int>(width * scale), static_cast<int>(height * scale)};
    // Each side is raised on its own, so the shape can change here: 450 × 800 in a usable 300 ×
    // 200 scales by 0.2 to 90 × 160 and becomes 150 × 200. Start sets the same two numbers as the
    // window's minimum size.
    if (size.width < 150 || size.height < 200) return {std::max(size.width, 150), std::max(size.height, 200)};
    return size;
}

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60.0;
// A stall (a breakpoint, a slow disk) must not become one giant step of game time.
constexpr float MAX_STEP = 0.1f;

// Leaves `key` unset when it returns false, so callers must test the result before they read it.
bool ToKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_ESCAPE: case SDLK_AC_BACK: key = Key::Escape; return true;
        case SDLK_F11: key = Key::F11; return true;
        case SDLK_RETURN: case SDLK_KP_ENTER: key = Key::Return; return true;
        case SDLK_BACKSPACE: key = Key::Backspace; return true;
        case SDLK_DELETE: key = Key::Delete; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        case SDLK_HOME: key = Key::Home; return true;
        case SDLK_END: key = Key::End; return true;
        case SDLK_TAB: key = Key::Tab; return true;
        case SDLK_SPACE: key = Key::Space; return true;
        default: return false;
    }
}

// Editing keys repeat while held; the back key and the rest do not.
bool Repeats(Key key) {
    return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right ||
           key == Key::Up || key == Key::Down;
}

// Holds the SDL objects and the loop's state for a single run. The destructor also cleans up after
// a Start that stopped halfway, so members may still be null there.
class SdlApp {
public:
    SdlApp(const WindowOptions& options) : options_(options) {}
    ~SdlApp();
    int Run(const std::function<void(Scene&)>& build, const std::function<void(float)>& perFrame);

private:
    bool Start();
    void HandleEvents(Scene& scene);
    void HandleEvent(Scene& scene, const SDL_Event& e);
    void SetPaused(Scene& scene, bool paused);
    // Window points to canvas units, through the renderer's viewport.
    Vec2 WindowToCanvas(float x, float y) const;
    void ToggleFullscreen();

    // A copy of the options, but the clock inside is still the caller's object and must outlive
    // the run.
    WindowOptions options_;
    bool display_ = false;
    bool quit_ = false;
    // The state last passed on by SetPaused; it lets repeated notices be dropped.
    bool paused_ = false;
    SDL_Window* window_ = nullptr;
    // Null when drawing off-screen. renderer_ draws through it, so renderer_ has to be destroyed
    // first.
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlTextInput> textInput_;
    std::unique_ptr<DesktopServices> services_;
    SdlAudioDevice audio_;
    FingerSlots fingers_;
};

SdlApp::~SdlApp() {
    // The host holds a plain pointer to textInput_, which would dangle once this object is gone.
    // It is cleared only if no other input was installed since.
    if (TextInputHost::Current() == textInput_.get()) TextInputHost::Install(nullptr);
    // Stops the audio callback while SDL is still running; the member's own destructor then finds
    // nothing left to close.
    audio_.Close();
    EarlyPictures::Release();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// The order matters: early decoding starts first to overlap with opening the window, the video
// system comes before the window, the window before its renderer, and the audio system before the
// device. False ends the run with exit code 1, and the destructor clears up what was already made.
bool SdlApp::Start() {
    display_ = HasDisplay();
#ifdef __GLIBC__
    // Decoded pictures are large and live only until they are uploaded. glibc raises its mmap
    // threshold past any block once freed, so the next pictures would come from the heap and
    // stay counted after they are freed (30 MB more at the peak); a fixed threshold gives each
    // big one back as soon as it is uploaded.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
    if (display_) EarlyPictures::Start(options_.assetFolder, options_.earlyPictures);
    // The input method draws its own composition window; we only tell it where the field is.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A touch screen's fingers arrive as finger events; they must not also act as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (display_) systems |= SDL_INIT_VIDEO;
    if (SDL_Init(systems) != 0) {
        LogError(std::string("SDL cannot start: ") + SDL_GetError());
        return false;
    }
    // Comes before the audio system starts, since starting it is what makes ALSA print.
    if (options_.audio) QuietAlsaLibraryMessages();
    // Sound and sensors are started apart from the systems above so that their failure costs only
    // a log line, not the run.
    if (options_.audio && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        LogWarning(std::string("No sound: ") + SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) LogInfo("No sensors on this machine");

    if (display_) {
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        WindowSize size{options_.width, options_.height};
        SDL_Rect usable;
        // `usable` is filled only when the call succeeds; otherwise the requested size stands.
        if (options_.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0)
            size = FitWindowToDisplay(options_.width, options_.height, usable.w, usable.h);
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.width, size.height, flags);
        // A display that refuses a window is not fatal: the code below tests window_, so the run
        // carries on off-screen.
        if (!window_) {
            LogWarning(std::string("No window (") + SDL_GetError() + "); drawing off-screen");
            display_ = false;
        }
    }
    if (window_) {
        // The pictures decoding meanwhile need only what this window shows.
        int pixelsWide = 0, pixelsHigh = 0;
        SDL_GetWindowSizeInPixels(window_, &pixelsWide, &pixelsHigh);
        EarlyPictures::SetOutputScale(CanvasViewport::Fit(pixelsWide, pixelsHigh).scale);
        SDL_SetWindowMinimumSize(window_, 150, 200);
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        // The software renderer is asked for without vsync, which leaves the pacing to the delay
        // at the end of each frame in Run.
        if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!sdlRenderer_) {
            LogError(std::string("No renderer for the window: ") + SDL_GetError());
            return false;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) LogInfo(std::string("Renderer: ") + info.name);
        renderer_ = std::make_unique<SdlRenderer>(window_, sdlRenderer_, options_.assetFolder);
        textInput_ = std::make_unique<SdlTextInput>(window_, renderer_->Viewport());
        TextInputHost::Install(textInput_.get());
        // SDL starts with text input on; it should only be on while a field is being edited.
        SDL_StopTextInput();
    } else {
        LogInfo("No display: drawing off-screen at the reference size");
        renderer_ = SdlRenderer::CreateOffscreen(static_cast<int>(Scene::CANVAS_WIDTH),
                                                 static_cast<int>(Scene::CANVAS_HEIGHT), options_.assetFolder);
        if (!renderer_) return false;
    }
    services_ = std::make_unique<DesktopServices>(options_.dataDir, options_.clock, options_.assetFolder);
    // Only one running game may hold the lock. It is tested before the sound opens and before the
    // scene is built, so a second copy leaves without running any game code.
    if (!services_->lock.Held()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Wenlo",
                                 "Wenlo is already running. Close it before starting it again.", window_);
        return false;
    }
    if (options_.audio) audio_.Open();
    return true;
}

// Mouse positions come in window points, while the viewport counts output pixels, and on a
// high-density display these differ. With a window 450 points wide and an output of 900 pixels, sx
// is 2, so x = 100 becomes pixel 200 before the viewport maps it. Without a window size the factor
// is 1.
Vec2 SdlApp::WindowToCanvas(float x, float y) const {
    const CanvasViewport& v = renderer_->Viewport();
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    float sx = ww > 0 ? static_cast<float>(v.outputWidth) / ww : 1, sy = wh > 0 ? static_cast<float>(v.outputHeight) / wh : 1;
    return v.ToCanvas({x * sx, y * sy});
}

void SdlApp::ToggleFullscreen() {
    if (!window_) return;
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Minimizing and going to the background can both report the same change. The early return makes
// the mixer and the scene hear of each change once.
void SdlApp::SetPaused(Scene& scene, bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    audio_.SetPaused(paused);
    scene.SetApplicationPaused(paused);
    LogInfo(paused ? "The application went to the background" : "The application came back");
}

void SdlApp::HandleEvents(Scene& scene) {
    SDL_Event e;
    // While in the background, wait for something to happen instead of spinning.
    if (paused_ && !quit_ && SDL_WaitEventTimeout(&e, 100)) HandleEvent(scene, e);
    while (SDL_PollEvent(&e)) HandleEvent(scene, e);
}

// Input events are queued on the scene's Input rather than acted on here; quitting, pausing and
// fullscreen take effect at once.
void SdlApp::HandleEvent(Scene& scene, const SDL_Event& e) {
    Input& input = scene.Input();
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(scene, true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(scene, false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(scene, true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(scene, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL made from a touch are skipped, as the finger cases below
            // already handle that touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            input.QueueMouseButton(e.type == SDL_MOUSEBUTTONDOWN, WindowToCanvas(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.QueueMouseMove(WindowToCanvas(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports its values negated, so 1 is turned back into -1 and the game
            // sees one convention.
            input.QueueWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int ww = 0, wh = 0;
            if (window_) SDL_GetWindowSize(window_, &ww, &wh);
            // Finger positions are 0..1 across the window.
            Vec2 at = WindowToCanvas(e.tfinger.x * ww, e.tfinger.y * wh);
            // Only a finger going down passes true here. A negative slot means this finger has
            // none, and its event is dropped.
            int slot = fingers_.Slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            if (e.type == SDL_FINGERDOWN) input.QueueTouchDown(slot, at);
            else if (e.type == SDL_FINGERMOTION) input.QueueTouchMove(slot, at);
            else {
                input.QueueTouchUp(slot, at);
                // The slot is released after the touch-up is queued, so the game sees the end of
                // the touch under the same slot number as its start.
                fingers_.Release(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN: {
            Key key;
            if (!ToKey(e.key.keysym.sym, key) || (e.key.repeat && !Repeats(key))) break;
            // F11 toggles fullscreen here and is still queued for the game like other keys.
            if (key == Key::F11 && !e.key.repeat) ToggleFullscreen();
            input.QueueKeyDown(key);
            break;
        }
        case SDL_KEYUP: {
            Key key;
            if (ToKey(e.key.keysym.sym, key)) input.QueueKeyUp(key);
            break;
        }
        case SDL_TEXTINPUT:
            input.QueueText(e.text.text);
            // Committed text replaces what was being composed, so the composition is cleared or it
            // would show beside the final text.
            if (textInput_) textInput_->SetComposition({});
            break;
        case SDL_TEXTEDITING:
            if (textInput_) textInput_->SetComposition(e.edit.text);
            break;
        default: break;
    }
}

// Both callbacks may be empty. `build` is called once, after Start, so the renderer and services
// already exist when the scene is made.
int SdlApp::Run(const std::function<void(Scene&)>& build, const std::function<void(float)>& perFrame) {
    if (!Start()) return 1;
    Scene scene;
    if (build) build(scene);

    // Screenshots and runs without a display step fixed frames, so they come out the same.
    bool fixedSteps = !options_.screenshotPath.empty() || !window_;
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    int exitCode = 0;
    while (!quit_) {
        Uint64 frameStart = SDL_GetPerformanceCounter();
        HandleEvents(scene);
        // Leaves before another frame is stepped or drawn once the player has quit.
        if (quit_) break;
        if (paused_) {
            // Moves the clock along while paused, so the time spent in the background does not
            // count in the first frame after the return.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        float realDt = static_cast<float>(static_cast<double>(frameStart - last) / frequency);
        last = frameStart;
        // A stall of 2 s gives dt = 0.1, while the scene also receives the uncapped 2 s as its
        // second argument. With fixed steps both are 1/60 s.
        float dt = fixedSteps ? static_cast<float>(FRAME_SECONDS) : std::min(realDt, MAX_STEP);
        if (perFrame) perFrame(dt);
        scene.Step(dt, fixedSteps ? dt : realDt, [&] { renderer_->Draw(scene); });
        services_->screenCapture.FrameFinished(*renderer_);
        // What the first frame did not take is not wanted soon.
        if (++frames == 1) EarlyPictures::Release();

        // Tested before the frame limit, so if both fall on the same frame the picture is still
        // saved. With 90 frames it shows the game after 1.5 s of game time.
        if (!options_.screenshotPath.empty() && frames >= options_.screenshotFrames) {
            bool ok = renderer_->SaveScreenshot(options_.screenshotPath);
            if (ok) LogInfo("Saved a screenshot to " + options_.screenshotPath);
            exitCode = ok ? 0 : 1;
            break;
        }
        if (services_->app.QuitRequested() || (options_.maxFrames > 0 && frames >= options_.maxFrames)) break;

        // Vsync usually paces the loop already; this keeps it at 60 when it does not.
        if (window_) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
            // A frame that took 5 ms leaves 11.67 ms, cut to a delay of 11. The 1 ms margin skips
            // delays that would round down to 0.
            if (spent < FRAME_SECONDS - 0.001) SDL_Delay(static_cast<Uint32>((FRAME_SECONDS - spent) * 1000));
        }
    }
    // Leaving counts as going to the background, so the game saves as it would on a phone.
    if (!paused_) scene.SetApplicationPaused(true);
    return exitCode;
}

}  // namespace

int RunWindowed(const WindowOptions& options, const std::function<void(Scene&)>& buildScene,
                const std::function<void(float)>& perFrame) {
    // Lives on the stack, so SDL is shut down by the time this function returns the exit code.
    SdlApp app(options);
    return app.Run(buildScene, perFrame);
}

}  // namespace wenlo::engine::sdl
