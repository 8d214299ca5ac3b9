/*
 * Finds the art and content folders from the running binary's own path, with a build-time folder
 * as the fallback for art.
 */
#include "app/InstallPaths.h"

#include <filesystem>
#include <system_error>

namespace wenlo {

namespace {

namespace fs = std::filesystem;

// `share/wenlo/<name>` next to the running binary's `bin`, if it exists.
std::string Installed(const char* name) {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error || exe.empty()) return {};
    // Two parents drop the file name and its folder: /opt/bin/game leads to
    // /opt/share/wenlo/assets.
    const fs::path folder = exe.parent_path().parent_path() / "share" / "wenlo" / name;
    return fs::is_directory(folder, error) ? folder.string() : std::string();
}

}  // namespace

const std::string& AssetFolder() {
    // Worked out once, on the first call.
    static const std::string folder = [] {
        std::string installed = Installed("assets");
        return installed.empty() ? std::string(WENLO_ASSET_DIR) : installed;
    }();
    return folder;
}

std::string InstalledContentFolder() { return Installed("content"); }

}  // namespace wenlo
