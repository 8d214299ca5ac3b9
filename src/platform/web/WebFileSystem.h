#pragma once
#include "platform/LocalFileSystem.h"

namespace wenlo::engine::web {

// The data folder in the browser: files in a folder of the in-memory file system that is
// backed by IndexedDB. Each completed change (an atomic save, a copy, a delete) is written
// through to IndexedDB, so a reload or a closed tab keeps it.
class WebFileSystem final : public FileSystem {
public:
    explicit WebFileSystem(std::string folder) : local_(std::move(folder)) {}

    std::string DataPath() const override { return local_.DataPath(); }
    std::string FullPath(const std::string& name) const override { return local_.FullPath(name); }
    std::optional<std::string> ReadAllText(const std::string& name) override { return local_.ReadAllText(name); }
    bool WriteAllText(const std::string& name, std::string_view text) override;
    bool Copy(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& name) override;
    bool Exists(const std::string& name) override { return local_.Exists(name); }

    // Mounts IndexedDB at `folder` and loads what it holds, then calls `ready` (from JavaScript,
    // once the browser has answered). Call before the data folder is first read.
    static void MountThen(const std::string& folder, void (*ready)());
    // Writes the folder through to IndexedDB; a request while one runs is done after it.
    static void Persist();

private:
    LocalFileSystem local_;
};

}  // namespace wenlo::engine::web
