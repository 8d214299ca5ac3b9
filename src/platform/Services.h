#pragma once

namespace wenlo::engine {

class Clock;
class Random;
class FileSystem;
class SettingsStore;
class Analytics;
class ShareSheet;
class Browser;
class Network;
class App;
class Sensors;
class ScreenCapture;
class PictureLoader;

// The platform services the game reaches. Non-owning; whoever installs them keeps them alive
// (the desktop front end, the headless runner, or a test's FakeServices).
struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    FileSystem* fileSystem = nullptr;
    SettingsStore* settings = nullptr;
    Analytics* analytics = nullptr;
    ShareSheet* shareSheet = nullptr;
    Browser* browser = nullptr;
    Network* network = nullptr;
    App* app = nullptr;
    Sensors* sensors = nullptr;
    ScreenCapture* screenCapture = nullptr;
    PictureLoader* pictures = nullptr;

    static Services& Current();
    static void Install(const Services& services);
};

}  // namespace wenlo::engine
