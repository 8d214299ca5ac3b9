#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

namespace wenlo::test {

// A fresh folder under the system's temporary folder, removed with all it holds when this goes.
// `path` is empty when the folder could not be made.
struct TempFolder {
    std::string path;

    explicit TempFolder(const std::string& prefix = "wenlo-test") {
        std::string p = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(p.data())) path = p;
    }
    ~TempFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace wenlo::test
