#pragma once

namespace wenlo {

namespace engine {
class FakeApp;
class FakeSensors;
class RecordingAnalytics;
class ScriptRunner;
}  // namespace engine

// Script commands on the headless run's fake platform: `tilt X Y` sets the device's
// acceleration, `dump platform` prints the screen-sleep switch and the analytics events sent.
void RegisterServiceScriptCommands(engine::ScriptRunner& runner, engine::RecordingAnalytics& analytics,
                                   engine::FakeApp& app, engine::FakeSensors& sensors);

}  // namespace wenlo
