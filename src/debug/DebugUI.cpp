#include "debug/DebugUI.h"

#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace wenlo {

DebugUI* DebugUI::Instance() { return engine::FindSceneInstance<DebugUI>(); }

bool DebugUI::Assert(bool condition, std::string_view description) {
    if (condition) return true;
    engine::LogError("WENLO ASSERT: " + std::string(description));
    return false;
}

void DebugUI::Print(std::string_view description) {
    DebugUI* ui = Instance();
    if (!ui || !ui->doOutput) return;
    engine::LogInfo("WENLO PRINT: " + std::string(description));
}

void DebugUI::ClearAndPrint(std::string_view description) {
    DebugUI* ui = Instance();
    if (!ui || !ui->doOutput) return;
    engine::LogInfo("WENLO CLEAR AND PRINT: " + std::string(description));
}

void DebugUI::Log(std::string_view msg) { engine::LogInfo(msg); }
void DebugUI::LogWarning(std::string_view msg) { engine::LogWarning(msg); }
void DebugUI::LogError(std::string_view msg) { engine::LogError(msg); }

void DebugUI::ShowBar(float, float, float, engine::Color) {}
void DebugUI::HideBar() {}

void DebugUI::SetOutputEnabled(bool enabled) { doOutput = enabled; }
void DebugUI::DEBUG_SHOW_DEBUG_TEXT() { SetOutputEnabled(!doOutput); }
void DebugUI::ShowFPS(float) {}

}  // namespace wenlo
