/*
 * Runs the game in a browser page. RunWeb mounts the file system, then Start creates the WebGL 2
 * context, services, renderer, audio, scene and input, in that order, and has the caller build the
 * scene. From then on the browser's main loop calls Frame, which fits the canvas, steps and draws
 * the scene and reports to the page. Visibility changes and unloading both end in SetPaused, which
 * makes Frame return at once. The two exported functions read the same g_game, so they also answer
 * before it exists.
 */
#include "platform/web/WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebFileSystem.h"
#include "platform/web/WebInput.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebServices.h"
#include "platform/web/WebTextInput.h"

namespace wenlo::engine::web {

namespace {

constexpr const char* CANVAS = "#canvas";
// The step in fixed-step mode, however much time really passed.
constexpr double FRAME_SECONDS = 1.0 / 60.0;
// A stall (a background tab, a slow phone) must not become one giant step of game time.
constexpr float MAX_STEP = 0.1f;

// Tells the page how far the game is, for the loading screen and the browser tests.
// `spent` is the time the frame took on the main thread, for the figures.
EM_JS(void, wenlo_frame_done, (int frames, double spent), {
    Module.wenloFrames = frames;
    Module.wenloFrameMs = (Module.wenloFrameMs || 0) + spent;
    if (frames == 1 && Module.onFirstFrame) Module.onFirstFrame();
});

class WebGame {
public:
    WebGame(WebOptions options, std::function<void(Scene&)> build, std::function<void(float)> perFrame)
        : options_(std::move(options)), build_(std::move(build)), perFrame_(std::move(perFrame)) {}
    bool Start();
    void Frame();
    // Where the named object is on the page, in CSS pixels, as JSON; "null" when there is none.
    std::string Describe(const char* name) const;
    std::string TextOf(const char* name) const;

private:
    void FitCanvas();
    void SetPaused(bool paused);
    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self);
    static const char* OnUnload(int, const void*, void* self);

    WebOptions options_;
    std::function<void(Scene&)> build_;
    std::function<void(float)> perFrame_;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl_ = 0;
    // Members are destroyed in reverse order, so the input objects go before the scene and
    // renderer they were built from.
    std::unique_ptr<WebServices> services_;
    std::unique_ptr<WebRenderer> renderer_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<WebTextInput> textInput_;
    WebAudioDevice audio_;
    // Canvas buffer pixels per CSS pixel, renewed by FitCanvas.
    float cssRatio_ = 1;
    // When the last frame began, in milliseconds.
    double last_ = 0;
    int frames_ = 0;
    bool paused_ = false;
};

std::unique_ptr<WebGame> g_game;

bool WebGame::Start() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    gl_ = emscripten_webgl_create_context(CANVAS, &attributes);
    if (gl_ <= 0) {
        LogError("This browser has no WebGL 2; the game cannot draw");
        return false;
    }
    // GL calls go to the current context, so this comes before the renderer is built.
    emscripten_webgl_make_context_current(gl_);
    services_ = std::make_unique<WebServices>(options_.dataDir, options_.clock);
    // Pinned before build_ runs, so numbers drawn from this generator while building already
    // follow the seed.
    if (options_.seed) services_->random.PinSeed(*options_.seed);
    renderer_ = std::make_unique<WebRenderer>(options_.assetFolder);
    if (!renderer_->Ready()) return false;
    renderer_->letterboxColor = Color(options_.letterbox[0], options_.letterbox[1], options_.letterbox[2], 1);
    audio_.Open();
    scene_ = std::make_unique<Scene>();
    input_ = std::make_unique<WebInput>(scene_->Input(), renderer_->Viewport());
    textInput_ = std::make_unique<WebTextInput>(scene_->Input(), renderer_->Viewport());
    input_->SetTextInput(textInput_.get());
    // Installed before the scene is built, so TextInputHost::Current() is not null there.
    TextInputHost::Install(textInput_.get());
    if (build_) build_(*scene_);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebGame::OnVisibility);
    emscripten_set_beforeunload_callback(this, &WebGame::OnUnload);
    // Taken last, so loading time does not count towards the first frame.
    last_ = emscripten_get_now();
    return true;
}

void WebGame::FitCanvas() {
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size(CANVAS, &cssWidth, &cssHeight);
    // Sharp on the phone: one buffer pixel per device pixel.
    double ratio = std::max(emscripten_get_device_pixel_ratio(), 1.0);
    // At least 1, so a canvas without a layout size still gets a buffer.
    int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    int current = 0, currentHeight = 0;
    emscripten_get_canvas_element_size(CANVAS, &current, &currentHeight);
    // Setting a canvas size clears its contents even when the size is the same, so it is set only
    // on a change.
    if (current != width || currentHeight != height) emscripten_set_canvas_element_size(CANVAS, width, height);
    renderer_->SetOutputSize(width, height);
    // Uses the rounded width, not ratio, so positions match the real buffer: 333 CSS pixels at
    // ratio 1.5 make 499.5, rounded to 500, and 500 / 333 is about 1.5015.
    cssRatio_ = cssWidth > 0 ? static_cast<float>(width / cssWidth) : 1.0f;
    input_->SetPixelRatio(cssRatio_);
    textInput_->SetPixelRatio(cssRatio_);
}

void WebGame::SetPaused(bool paused) {
    // Hiding the page and then closing it asks for a pause twice; the scene hears of it once.
    if (paused == paused_) return;
    paused_ = paused;
    // The time away is not one long frame.
    if (!paused) last_ = emscripten_get_now();
    audio_.SetPaused(paused);
    scene_->SetApplicationPaused(paused);
    LogInfo(paused ? "The page went to the background" : "The page came back");
}

EM_BOOL WebGame::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
    static_cast<WebGame*>(self)->SetPaused(e->hidden);
    return EM_FALSE;
}

const char* WebGame::OnUnload(int, const void*, void* self) {
    // Closing the tab counts as going to the background, so the game saves as on a phone.
    static_cast<WebGame*>(self)->SetPaused(true);
    // Null lets the page close without a confirmation prompt.
    return nullptr;
}

void WebGame::Frame() {
    if (paused_) return;
    double now = emscripten_get_now();
    double begin = now;
    float realDt = static_cast<float>((now - last_) / 1000.0);
    last_ = now;
    // After a gap of 3 seconds dt is 0.1, while Step also receives the uncapped 3; in fixed-step
    // mode both are 1/60.
    float dt = options_.fixedSteps ? static_cast<float>(FRAME_SECONDS) : std::min(realDt, MAX_STEP);
    // Checked each frame, so a resized window or a turned phone takes effect before the next
    // drawing.
    FitCanvas();
    if (perFrame_) perFrame_(dt);
    scene_->Step(dt, options_.fixedSteps ? dt : realDt, [&] { renderer_->Draw(*scene_); });
    services_->screenCapture.FrameFinished(*renderer_);
    audio_.Pump();
    ++frames_;
    wenlo_frame_done(frames_, emscripten_get_now() - begin);
    // A maxFrames of 0 or less sets no limit.
    if (services_->app.QuitRequested() || (options_.maxFrames > 0 && frames_ >= options_.maxFrames))
        emscripten_cancel_main_loop();
}

std::string WebGame::Describe(const char* name) const {
    if (!scene_ || !name) return "null";
    SceneObject* o = scene_->FindObject(name, false);
    if (!o) o = scene_->FindObject(name, true);
    if (!o) return "null";
    const CanvasViewport& v = renderer_->Viewport();
    auto corners = o->Transform().WorldCorners();
    // The smallest and largest of all four corners are kept, so a rotated object is described by
    // the upright box around it.
    Vec2 low = v.ToOutput(corners[0]), high = v.ToOutput(corners[0]);
    for (Vec2 c : corners) {
        Vec2 p = v.ToOutput(c);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    auto css = [&](float x) { return std::to_string(x / cssRatio_); };
    // x and y are the centre, the point to tap. Output edges at 100 and 300 with a ratio of 2 give
    // x = 200 / 2 = 100 and width 200 / 2 = 100.
    return std::string("{\"active\":") + (o->ActiveInHierarchy() ? "true" : "false") + ",\"x\":" + css((low.x + high.x) / 2) +
           ",\"y\":" + css((low.y + high.y) / 2) + ",\"width\":" + css(high.x - low.x) + ",\"height\":" + css(high.y - low.y) +
           "}";
}

std::string WebGame::TextOf(const char* name) const {
    // Makes only the first of Describe's two searches, so it can answer with an empty string for
    // an object that Describe finds.
    SceneObject* o = scene_ && name ? scene_->FindObject(name, false) : nullptr;
    auto* text = o ? o->GetComponent<Text>() : nullptr;
    return text ? text->text : "";
}

}  // namespace

// For the browser tests, which tap objects where the player would and watch what opens.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wenlo_describe_object(const char* name) {
    // Static, so the returned pointer stays good after the return, until the next call overwrites
    // the answer.
    static std::string answer;
    answer = g_game ? g_game->Describe(name) : "null";
    return answer.c_str();
}

// The text of the named Text, for the browser tests' typing.
extern "C" EMSCRIPTEN_KEEPALIVE const char* wenlo_describe_text(const char* name) {
    static std::string answer;
    answer = g_game ? g_game->TextOf(name) : "";
    return answer.c_str();
}

void RunWeb(const WebOptions& options, std::function<void(Scene&)> buildScene, std::function<void(float)> perFrame) {
    // The game keeps its own copy of the options, so the caller's may go once this returns.
    g_game = std::make_unique<WebGame>(options, std::move(buildScene), std::move(perFrame));
    // Start waits for the callback because the services are given dataDir.
    WebFileSystem::MountThen(options.dataDir, [] {
        if (!g_game->Start()) return;
        // A rate of 0 follows the browser's animation frames, and false lets this call return
        // instead of unwinding the stack. The callback is a plain function pointer, so the lambda
        // captures nothing and reaches the game through g_game.
        emscripten_set_main_loop([] { g_game->Frame(); }, 0, false);
    });
}

}  // namespace wenlo::engine::web
