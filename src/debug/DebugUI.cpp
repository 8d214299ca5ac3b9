/*
 * Writes messages, assertions, a value bar and the frame rate to an on-screen overlay, and the
 * messages to the engine log too. The static functions look up the scene's instance on each call
 * and leave the overlay alone when there is none. doOutput is the shared switch: SetOutputEnabled
 * sets it together with the panels' visibility, while printing, showing the bar and the frame-rate
 * readout stop early when it is off. Awake has to find the named texts before Start applies the
 * initial switch state.
 */
#include "debug/DebugUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

constexpr engine::Color FPS_GOOD{0, 1, 0, 1};
constexpr engine::Color FPS_FAIR{1, 0.92f, 0.016f, 1};
constexpr engine::Color FPS_POOR{1, 0, 0, 1};

// Halves go to the even neighbour: 40.5 -> 40, 41.5 -> 42.
long long RoundHalfToEven(double x) {
    // Rounding down first makes negatives work too: -1.5 gives down = -2 and frac = 0.5, and the
    // even -2 is kept. The value must fit a long long, which the caller's cap ensures.
    double down = std::floor(x);
    double frac = x - down;
    long long n = static_cast<long long>(down);
    if (frac > 0.5) return n + 1;
    if (frac < 0.5) return n;
    return n % 2 == 0 ? n : n + 1;
}

engine::Text* FindText(engine::Scene* scene, const char* name) {
    engine::SceneObject* o = scene ? scene->FindObject(name, true) : nullptr;
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

DebugUI* DebugUI::Instance() { return engine::FindSceneInstance<DebugUI>(); }

void DebugUI::Awake() {
    // Replaces any reference set earlier, with null if the named object or its text is not found.
    log = FindText(Owner()->GetScene(), "__DebugLog");
    if (log)
        log->text = "#Wenlo Debug Console";
    else
        engine::LogWarning("DebugUI: no scene object named \"__DebugLog\" with a text");
    fpsDisplay = FindText(Owner()->GetScene(), "__FPSDisplay");
    if (fpsDisplay)
        fpsDisplay->text.clear();
    else
        engine::LogWarning("DebugUI: no scene object named \"__FPSDisplay\" with a text");
}

void DebugUI::Start() {
    if (debugButton) buttonLabel = debugButton->GetComponentInChildren<engine::Text>(true);
    // Passes doOutput back in so that the panels and the button's label match the starting value.
    // The label must be looked up before this.
    SetOutputEnabled(doOutput);
}

void DebugUI::Update(float dt) { ShowFPS(dt); }

bool DebugUI::Assert(bool condition, std::string_view description) {
    if (condition) return true;
    // Logged whatever doOutput says; the switch only governs the copy on screen. The false result
    // lets callers leave early.
    engine::LogError("WENLO ASSERT: " + std::string(description));
    DebugUI* ui = Instance();
    if (ui && ui->doOutput) {
        if (ui->label) ui->label->text = "ASSERT: " + std::string(description);
        if (ui->debugOut) ui->debugOut->SetActive(true);
    }
    return false;
}

void DebugUI::Print(std::string_view description) {
    DebugUI* ui = Instance();
    // Unlike Log, this writes nothing to the engine log either when output is off.
    if (!ui || !ui->doOutput) return;
    if (ui->label) {
        ui->label->text += '\n';
        ui->label->text += description;
    }
    if (ui->debugOut) ui->debugOut->SetActive(true);
    engine::LogInfo(std::string("WENLO PRINT: ").append(description));
}

void DebugUI::ClearAndPrint(std::string_view description) {
    DebugUI* ui = Instance();
    if (!ui || !ui->doOutput) return;
    if (ui->label) ui->label->text = std::string(description);
    if (ui->debugOut) ui->debugOut->SetActive(true);
    engine::LogInfo("WENLO CLEAR AND PRINT: " + std::string(description));
}

void DebugUI::Log(std::string_view msg) {
    engine::LogInfo(msg);
    if (DebugUI* ui = Instance()) ui->AppendToLog(msg);
}

void DebugUI::AppendToLog(std::string_view msg) {
    // doOutput is not checked, so the console keeps collecting lines while it is hidden.
    if (!log) return;
    std::string& text = log->text;
    if (!text.empty()) text += '\n';
    text += msg;
    // Drops the oldest lines once there are too many, so the console never grows without end.
    size_t lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    if (lines <= static_cast<size_t>(MAX_LOG_LINES)) return;
    // With 302 lines drop is 2: cut moves just past the second newline, and erasing up to there
    // leaves 300.
    size_t drop = lines - MAX_LOG_LINES, cut = 0;
    while (drop > 0 && cut < text.size()) {
        cut = text.find('\n', cut);
        if (cut == std::string::npos) break;
        ++cut;
        --drop;
    }
    text.erase(0, cut);
}

void DebugUI::LogWarning(std::string_view msg) { engine::LogWarning(msg); }
void DebugUI::LogError(std::string_view msg) { engine::LogError(msg); }

void DebugUI::ShowBar(float min, float max, float val, engine::Color clr) {
    DebugUI* ui = Instance();
    if (!ui || !ui->doOutput || !ui->slider) return;
    ui->slider->Owner()->SetActive(true);
    ui->slider->SetMinValue(min);
    ui->slider->SetMaxValue(max);
    ui->slider->SetValue(val);
    if (ui->sliderBG) ui->sliderBG->color = clr;
}

void DebugUI::HideBar() {
    DebugUI* ui = Instance();
    // Works with output off as well, so a bar shown earlier can still be put away.
    if (ui && ui->slider) ui->slider->Owner()->SetActive(false);
}

void DebugUI::SetOutputEnabled(bool enabled) {
    doOutput = enabled;
    if (buttonLabel) buttonLabel->text = enabled ? "HIDE DEBUG" : "SHOW DEBUG";
    if (debugOut) debugOut->SetActive(enabled);
    if (log) log->Owner()->SetActive(enabled);
    // The text's parent is switched, which hides the whole readout and not just its text.
    if (fpsDisplay && fpsDisplay->Owner()->Parent()) fpsDisplay->Owner()->Parent()->SetActive(enabled);
}

void DebugUI::DEBUG_SHOW_DEBUG_TEXT() { SetOutputEnabled(!doOutput); }

void DebugUI::ShowFPS(float frameTime) {
    if (!doOutput || !fpsDisplay) return;
    // The negated test also rejects NaN, which fails every comparison.
    if (!(frameTime > 0) || !std::isfinite(frameTime)) return;
    timeSinceLastFPSUpdate += frameTime;
    if (timeSinceLastFPSUpdate < FPS_UPDATE_INTERVAL) return;
    timeSinceLastFPSUpdate = 0;
    // Capped so an absurdly short frame cannot overflow the count.
    long long rate = RoundHalfToEven(std::min(1.0 / frameTime, 1e9));
    fpsDisplay->text = "FPS: " + std::to_string(rate);
    // The rate comes from this one frame and is no average. A frame of 0.025 s gives 40, which is
    // not above 40 and so gets FPS_FAIR.
    fpsDisplay->color = rate > 40 ? FPS_GOOD : rate > 20 ? FPS_FAIR : FPS_POOR;
}

}  // namespace wenlo
