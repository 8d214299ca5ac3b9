/*
 * Gives scripts a way to set the fake sensors and to print what the game did to the fake platform.
 * The handlers hold references to the fakes passed at registration, so those must live as long as
 * the runner can run commands. The volumes and the accessibility settings are read from the
 * engine's own static state instead.
 */
#include "app/ServiceScriptCommands.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/Motion.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/fakes/RecordingServices.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Contrast.h"
#include "platform/ui/TextScale.h"

namespace wenlo {

namespace {

// The whole text has to be one finite number. For "1.5g" stof stops after 3 of 4 characters, so it
// is refused, though value has by then been set to 1.5. stof accepts "nan" and "inf", which the
// finite test turns away, and it throws on text with no number or one out of range.
bool ParseFloat(const std::string& text, float& value) {
    try {
        size_t used = 0;
        value = std::stof(text, &used);
        return used == text.size() && std::isfinite(value);
    } catch (...) {
        return false;
    }
}

}  // namespace

void RegisterServiceScriptCommands(engine::ScriptRunner& runner, engine::RecordingAnalytics& analytics,
                                   engine::FakeApp& app, engine::FakeSensors& sensors) {
    runner.Register("tilt", "tilt X Y (the acceleration in the screen plane, in g)",
                    [&sensors](engine::ScriptRunner&, const std::vector<std::string>& a) {
                        float x = 0, y = 0;
                        // Both numbers are parsed before the sensors are touched, so a bad Y
                        // leaves the earlier acceleration as it was.
                        if (a.size() != 2 || !ParseFloat(a[0], x) || !ParseFloat(a[1], y)) return std::string("usage");
                        sensors.acceleration = {x, y, 0};
                        return std::string();
                    });
    runner.Register("dump platform", "dump platform",
                    [&analytics, &app](engine::ScriptRunner& r, const std::vector<std::string>& a) {
                        if (!a.empty()) return std::string("usage");
                        nlohmann::json events = nlohmann::json::array();
                        for (const auto& event : analytics.events) {
                            // Started as an object so that an event without parameters prints {}
                            // and not null.
                            nlohmann::json parameters = nlohmann::json::object();
                            // Named, not a structured binding: clang before 16 cannot capture one.
                            for (const auto& entry : event.parameters) {
                                const std::string& key = entry.first;
                                // The visit stores the value under its actual type, so a number
                                // stays a number in the JSON.
                                std::visit([&](const auto& v) { parameters[key] = v; }, entry.second);
                            }
                            events.push_back({{"name", event.name}, {"parameters", parameters}});
                        }
                        // This json type sorts its keys, so the printed line begins with
                        // "analytics", whatever the order here.
                        nlohmann::json j = {{"screenSleepAllowed", app.screenSleepAllowed},
                                            {"analyticsConsent", analytics.consent},
                                            {"quitRequested", app.quitRequested},
                                            {"musicVolume", engine::AudioMixer::GroupVolume(engine::AudioGroup::Music)},
                                            {"soundVolume", engine::AudioMixer::GroupVolume(engine::AudioGroup::Sound)},
                                            {"reducedMotion", engine::Motion::Reduced()},
                                            {"textScale", engine::TextScale::Factor()},
                                            {"highContrast", engine::Contrast::High()},
                                            {"analytics", events}};
                        r.Out() << j.dump() << std::endl;
                        return std::string();
                    });
}

}  // namespace wenlo
