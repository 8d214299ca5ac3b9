#pragma once
#include "platform/App.h"

namespace wenlo::engine::sdl {

// The application as the game sees it on the desktop: quit asks the window loop to end after
// the current frame; screen sleep is SDL's screen saver switch.
class SdlAppControl final : public App {
public:
    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    PlatformKind Platform() const override { return PlatformKind::Desktop; }
    void SetScreenSleep(bool allowed) override;

private:
    bool quitRequested_ = false;
};

}  // namespace wenlo::engine::sdl
