#pragma once
// The bedroom the benches measure: the screenshots' save (some days in, every introduction
// done), the welcome-back line closed, then some seconds of nothing.
#include <cstdint>
#include <sstream>
#include <string>

#include "app/GameScene.h"
#include "app/GameScriptCommands.h"
#include "flow/PrivacyDialog.h"
#include "platform/DateTime.h"
#include "platform/Scene.h"
#include "platform/fakes/FakeServices.h"
#include "platform/headless/FrameDriver.h"
#include "platform/headless/ScriptRunner.h"

namespace wenlo::bench {

inline std::string RoomSave(int64_t ticks) {
    std::string t = std::to_string(ticks);
    std::string done = "\"FirstWelcome\"";
    for (const char* n : {"Altar", "Books", "Bubbles", "Candle", "Cat", "Clothes", "Crystals", "Journal", "Massager",
                          "Moon", "Painting", "PlantBreathe", "PlantReading", "Tarot"})
        done += std::string(",\"") + n + "Introduction\"";
    return R"({"ver":13,"state":{"ver":2,"mood":50,"lastTimePlayedUtc":)" + t +
           R"(},"progressionState":{"ver":1,"lastCalendarTimeUtc":)" + t +
           R"(,"calendarState":{"ID":"CalendarProgression","day1":true,"day2":true,"skipDay":false,"wenloObjects":[)"
           R"({"wenloObject":"Tarot Button","needsFeedback":false},{"wenloObject":"Journal Button","needsFeedback":false},)"
           R"({"wenloObject":"Moon Button","needsFeedback":false},{"wenloObject":"Cat Button","needsFeedback":false}]},)"
           R"("objectCollectionStates":[],"objectMessStates":[]},"tutorialState":{"ver":1,"tutorialsDone":[)" +
           done + "]}}";
}

// Puts the save in the fake data folder at 10:00 on a spring morning, for a player who accepted
// the privacy dialog on an earlier start: the room as it is played, with nothing over it.
inline void PrepareRoomSave(engine::FakeServices& services) {
    services.settings.SetInt(PrivacyDialog::ACCEPTED_PREF_KEY, 1);
    engine::DateTime now;
    engine::DateTime::TryParseIso("2026-03-02T10:00:00Z", now);
    services.clock.SetUtcNow(now);
    services.files.files["gameState.dat"] = RoomSave(now.Ticks());
}

// Builds the game into `scene` and lets the room settle: the welcome-back line typed and
// closed, then `seconds` of nothing.
inline void SettleRoom(engine::Scene& scene, engine::FrameDriver& driver, double seconds) {
    BuildGameScene(scene);
    std::ostringstream out;
    engine::ScriptRunner runner(driver, out);
    RegisterGameScriptCommands(runner);
    runner.RunLine("wait 3");
    runner.RunLine("tap TutorialBubble");
    runner.RunLine("wait " + std::to_string(seconds));
}

}  // namespace wenlo::bench
