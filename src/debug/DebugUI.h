#pragma once
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace wenlo {

namespace engine {
class Text;
class Slider;
class Image;
}  // namespace engine

// The debug console, and the log and assertion functions every part of the game uses.
// The static functions work with or without the overlay in the scene.
class DebugUI : public engine::Component {
public:
    // Scene references, set by the builder.
    engine::SceneObject* debugOut = nullptr;
    engine::SceneObject* debugButton = nullptr;
    engine::Text* buttonLabel = nullptr;
    bool doOutput = false;
    engine::Text* label = nullptr;
    engine::Slider* slider = nullptr;
    engine::Image* sliderBG = nullptr;
    engine::Text* log = nullptr;
    engine::Text* fpsDisplay = nullptr;
    float timeSinceLastFPSUpdate = 0;

    // The console keeps only its newest lines.
    static constexpr int MAX_LOG_LINES = 300;
    // Seconds between frame-rate readouts.
    static constexpr float FPS_UPDATE_INTERVAL = 0.5f;

    // The instance in the current scene, or null.
    static DebugUI* Instance();

    // Writes "WENLO ASSERT: " + description as an error when the condition fails; returns it.
    static bool Assert(bool condition, std::string_view description);
    static void Print(std::string_view description);
    static void ClearAndPrint(std::string_view description);
    static void Log(std::string_view msg);
    static void LogWarning(std::string_view msg);
    static void LogError(std::string_view msg);
    static void ShowBar(float min, float max, float val, engine::Color clr);
    static void HideBar();

    void SetOutputEnabled(bool enabled);
    void DEBUG_SHOW_DEBUG_TEXT();
    // Counts the frame time; every half second shows the rate. A frame time of 0 (or a
    // broken one) is skipped.
    void ShowFPS(float frameTime);

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    void AppendToLog(std::string_view msg);
};

}  // namespace wenlo
