/*
 * Gives game code one abstract way to quit, learn the platform and control screen sleep.
 */
#pragma once

namespace wenlo::engine {

enum class PlatformKind { Desktop, Android, IPhone, Headless };

class App {
public:
    virtual ~App() = default;
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual PlatformKind Platform() const = 0;
    virtual void SetScreenSleep(bool allowed) = 0;
};

}  // namespace wenlo::engine
