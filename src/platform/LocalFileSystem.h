#pragma once
#include "platform/FileSystem.h"

namespace wenlo::engine {

// The data folder on a real disk. Writes go to a temporary file in the same folder, are
// flushed to disk, then renamed over the target, so a crash leaves the old file or the new one.
// The folder and its files are the player's alone, and links planted in it are never followed.
class LocalFileSystem final : public FileSystem {
public:
    explicit LocalFileSystem(std::string folder);

    std::string DataPath() const override { return folder_; }
    std::string FullPath(const std::string& name) const override;
    std::optional<std::string> ReadAllText(const std::string& name) override;
    bool WriteAllText(const std::string& name, std::string_view text) override;
    bool Copy(const std::string& from, const std::string& to) override;
    // The previous file is kept by a hard link, not a copy: one file and one folder flush.
    bool WriteKeepingPrevious(const std::string& name, const std::string& previous, std::string_view text) override;
    bool Delete(const std::string& name) override;
    bool Exists(const std::string& name) override;

    // The steps of a write, for tests that make one of them fail as a full disk would.
    enum class WriteStep { None, Create, Write, Sync, Close, Rename };
    WriteStep failingStep = WriteStep::None;

private:
    bool Check(const std::string& name) const;
    void RemoveStaleTemporaryFiles();
    bool Fails(WriteStep step);
    // Writes and flushes a fresh temporary file beside `target`; its path, or empty after a log line.
    std::string WriteTemporary(const std::string& target, const std::string& name, std::string_view text);
    void SyncFolder();
    // Renames the finished temporary file over the target and flushes the folder.
    bool Publish(const std::string& temp, const std::string& target);
    std::string folder_;
};

}  // namespace wenlo::engine
