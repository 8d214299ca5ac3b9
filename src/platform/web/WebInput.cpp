/*
 * Browser events are turned into queued calls on Input. The constructor registers the callbacks
 * with this object as their data pointer, and they use its public methods to convert positions and
 * number fingers. A callback's return value tells the browser whether the event is used up, which
 * also stops its default action. SetPixelRatio has to follow the canvas size, or positions land in
 * the wrong place.
 */
#include "platform/web/WebInput.h"

#include <emscripten/html5.h>

#include <cstring>

#include "platform/CanvasViewport.h"
#include "platform/Input.h"
#include "platform/web/WebTextInput.h"

namespace wenlo::engine::web {

namespace {

constexpr const char* CANVAS = "#canvas";

// key is written only when a name matches exactly, so it must not be read after a false result.
bool ToKey(const char* name, Key& key) {
    static const std::pair<const char*, Key> KEYS[] = {
        {"Escape", Key::Escape}, {"GoBack", Key::Escape}, {"F11", Key::F11}, {"Enter", Key::Return},
        {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right}, {"ArrowUp", Key::Up}, {"ArrowDown", Key::Down}, {"Home", Key::Home},
        {"End", Key::End}, {"Tab", Key::Tab}, {" ", Key::Space}};
    for (const auto& [n, k] : KEYS)
        if (std::strcmp(n, name) == 0) {
            key = k;
            return true;
        }
    return false;
}

// Editing keys repeat while held; the back key and the rest do not.
bool Repeats(Key key) {
    return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right ||
           key == Key::Up || key == Key::Down;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto* self = static_cast<WebInput*>(data);
    Vec2 at = self->ToCanvas(static_cast<float>(e->targetX), static_cast<float>(e->targetY));
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        self->Target().QueueMouseMove(at);
        return EM_FALSE;
    }
    if (e->button != 0) return EM_FALSE;
    self->Target().QueueMouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, at);
    return EM_TRUE;
}

// A pixel delta of 200 downward is two notches and is queued as -2.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* data) {
    auto* self = static_cast<WebInput*>(data);
    // Lines, pages or pixels, to the desktop's notches (one per line, about 100 pixels).
    double notches = e->deltaMode == DOM_DELTA_PIXEL ? e->deltaY / 100.0 : e->deltaMode == DOM_DELTA_LINE ? e->deltaY / 3.0 : e->deltaY;
    // The page's wheel runs down for positive numbers, the game's up.
    self->Target().QueueWheel(static_cast<float>(-notches));
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto* self = static_cast<WebInput*>(data);
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that did not change; handling them would queue repeats.
        if (!t.isChanged) continue;
        Vec2 at = self->ToCanvas(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
        int slot = self->Fingers().Slot(t.identifier, type == EMSCRIPTEN_EVENT_TOUCHSTART);
        if (slot < 0) continue;
        Input& input = self->Target();
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) input.QueueTouchDown(slot, at);
        else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) input.QueueTouchMove(slot, at);
        else {
            if (type == EMSCRIPTEN_EVENT_TOUCHEND) input.QueueTouchUp(slot, at);
            else input.QueueTouchCancel(slot);
            // An ended and a cancelled touch both come through here, so neither leaves its finger
            // registered.
            self->Fingers().Release(t.identifier);
        }
    }
    // The page must neither scroll nor zoom, nor make up mouse events from the fingers.
    return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    auto* self = static_cast<WebInput*>(data);
    Key key;
    // Named keys are handled before the text area check, so they are queued and consumed even
    // while a field is edited. A suppressed repeat is consumed too.
    if (ToKey(e->key, key)) {
        if (type == EMSCRIPTEN_EVENT_KEYUP) self->Target().QueueKeyUp(key);
        else if (!e->repeat || Repeats(key)) self->Target().QueueKeyDown(key);
        return EM_TRUE;
    }
    // A printable character (one code point, of up to four bytes) is typed text.
    size_t length = std::strlen(e->key);
    // Key names are told from text by their bytes: "Shift" is too long and "Alt" starts with 0x41,
    // below 0xC0, while "é" is two bytes starting with 0xC3 and passes.
    bool printable = length > 0 && length <= 4 && (length > 1 || static_cast<unsigned char>(e->key[0]) >= 0x20) &&
                     (length == 1 || static_cast<unsigned char>(e->key[0]) >= 0xC0);
    // While a field is edited, the page's text area receives the characters itself.
    if (self->TextAreaActive()) return EM_FALSE;
    // With Ctrl, Meta or Alt held, the key is left to the browser, so its shortcuts keep working.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && printable && !e->ctrlKey && !e->metaKey && !e->altKey) {
        self->Target().QueueText(e->key);
        return EM_TRUE;
    }
    return EM_FALSE;
}

}  // namespace

WebInput::WebInput(Input& input, const CanvasViewport& viewport) : input_(input), viewport_(viewport) {
    // The callbacks keep this raw pointer, so the object must stay alive until the destructor
    // removes them.
    emscripten_set_mousedown_callback(CANVAS, this, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(CANVAS, this, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(CANVAS, this, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(CANVAS, this, EM_TRUE, OnWheel);
    emscripten_set_touchstart_callback(CANVAS, this, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(CANVAS, this, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(CANVAS, this, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(CANVAS, this, EM_TRUE, OnTouch);
    // Keys are taken from the window, since a canvas receives them only while it has focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
}

WebInput::~WebInput() {
    // Removes every listener registered through Emscripten's HTML5 API, not just the ones set by
    // this constructor.
    emscripten_html5_remove_all_event_listeners();
}

bool WebInput::TextAreaActive() const { return textInput_ && textInput_->Active(); }

// At a ratio of 2, a CSS position of 100 becomes drawing-buffer pixel 200 before the viewport
// converts it.
Vec2 WebInput::ToCanvas(float cssX, float cssY) const { return viewport_.ToCanvas({cssX * ratio_, cssY * ratio_}); }

}  // namespace wenlo::engine::web
