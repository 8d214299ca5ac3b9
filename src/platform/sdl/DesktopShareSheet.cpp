/*
 * Answers a share request with one log line giving the title, MIME type and file path; the text
 * argument is ignored.
 */
#include "platform/sdl/DesktopShareSheet.h"

#include "platform/Log.h"

namespace wenlo::engine::sdl {

void DesktopShareSheet::Share(const std::string& title, const std::string&, const std::string& filePath,
                              const std::string& mimeType) {
    LogInfo("Sharing \"" + title + "\" is not available on the desktop; the file (" + mimeType + ") is at " +
            filePath);
}

}  // namespace wenlo::engine::sdl
