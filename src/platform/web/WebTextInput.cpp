/*
 * Routes the page's text events to the current WebTextInput. The listeners call exported C
 * functions, these call the static Typed and Deleted, and those queue on that object's Input only
 * while it is active. StartTextInput places the text area and opens this gate; StopTextInput hides
 * the area and closes it.
 */
#include "platform/web/WebTextInput.h"

#include <emscripten.h>

#include "platform/CanvasViewport.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace wenlo::engine::web {

namespace {

// The newest object takes this over, and only the object it points at clears it, so destroying an
// older one leaves the newer connected.
WebTextInput* g_current = nullptr;

// A space stays in the area so that a deletion has something to delete and is reported.
EM_JS(void, wenlo_keyboard_listen, (), {
    var area = document.getElementById("keyboard");
    if (!area || area.wenloListening) return;
    area.wenloListening = true;
    area.value = " ";
    area.addEventListener("input", function(e) {
        var type = e.inputType || "";
        if (type.indexOf("delete") == 0) Module.ccall("wenlo_keyboard_deleted", null, [], []);
        else if (type != "insertCompositionText" && e.data) Module.ccall("wenlo_keyboard_typed", null, ["string"], [e.data]);
        // Writing to the area in the middle of a composition would disturb it, so the reset waits
        // for compositionend, which also sends the finished text.
        if (type != "insertCompositionText") area.value = " ";
    });
    area.addEventListener("compositionend", function(e) {
        if (e.data) Module.ccall("wenlo_keyboard_typed", null, ["string"], [e.data]);
        area.value = " ";
    });
});

EM_JS(void, wenlo_keyboard_show, (double x, double y, double w, double h), {
    var area = document.getElementById("keyboard");
    if (!area) return;
    var canvas = document.getElementById("canvas").getBoundingClientRect();
    area.style.left = (canvas.left + x) + "px";
    area.style.top = (canvas.top + y) + "px";
    area.style.width = Math.max(w, 1) + "px";
    area.style.height = Math.max(h, 1) + "px";
    area.style.display = "block";
    area.value = " ";
    area.focus({preventScroll : true});
});

EM_JS(void, wenlo_keyboard_hide, (), {
    var area = document.getElementById("keyboard");
    if (!area) return;
    area.blur();
    area.style.display = "none";
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void wenlo_keyboard_typed(const char* utf8) { WebTextInput::Typed(utf8); }
extern "C" EMSCRIPTEN_KEEPALIVE void wenlo_keyboard_deleted() { WebTextInput::Deleted(); }

WebTextInput::WebTextInput(Input& input, const CanvasViewport& viewport) : input_(input), viewport_(viewport) {
    g_current = this;
    // The listeners are added to the page once and outlive this object, which is why they reach it
    // through g_current.
    wenlo_keyboard_listen();
}

WebTextInput::~WebTextInput() {
    if (g_current == this) g_current = nullptr;
}

void WebTextInput::StartTextInput(Rect area, bool) {
    // Canvas y runs up and output y runs down, so the top left corner lies at y + height. Dividing
    // by the ratio gives CSS pixels: at ratio 2, an output x of 300 becomes 150.
    Vec2 tl = viewport_.ToOutput({area.x, area.y + area.height});
    Vec2 br = viewport_.ToOutput({area.x + area.width, area.y});
    float r = ratio_ > 0 ? ratio_ : 1;
    wenlo_keyboard_show(tl.x / r, tl.y / r, (br.x - tl.x) / r, (br.y - tl.y) / r);
    active_ = true;
}

void WebTextInput::StopTextInput() {
    if (active_) wenlo_keyboard_hide();
    active_ = false;
}

void WebTextInput::Typed(const char* utf8) {
    if (g_current && g_current->active_ && utf8) g_current->input_.QueueText(utf8);
}

void WebTextInput::Deleted() {
    if (!g_current || !g_current->active_) return;
    // Down and up are queued together so that the key is not left held.
    g_current->input_.QueueKeyDown(Key::Backspace);
    g_current->input_.QueueKeyUp(Key::Backspace);
}

}  // namespace wenlo::engine::web
