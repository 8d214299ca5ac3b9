#pragma once
#include "platform/ShareSheet.h"

namespace wenlo::engine::sdl {

// Desktops have no share sheet: the request is logged with the file's place, so the player
// can find the picture; nothing is sent anywhere.
class DesktopShareSheet final : public ShareSheet {
public:
    void Share(const std::string& title, const std::string& text, const std::string& filePath,
               const std::string& mimeType) override;
};

}  // namespace wenlo::engine::sdl
