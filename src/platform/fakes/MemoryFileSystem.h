/*
 * Keeps files as whole texts in a map by name, so nothing reaches the disk and a test can inspect
 * or plant content directly.
 */
#pragma once
#include <map>

#include "platform/FileSystem.h"

namespace wenlo::engine {

class MemoryFileSystem final : public FileSystem {
public:
    std::string DataPath() const override { return "memory:"; }
    // The map is keyed by the bare name without this prefix: after a write to a.txt, a.txt is
    // found and memory:a.txt is not.
    std::string FullPath(const std::string& name) const override { return "memory:" + name; }
    std::optional<std::string> ReadAllText(const std::string& name) override;
    bool WriteAllText(const std::string& name, std::string_view text) override;
    bool Copy(const std::string& from, const std::string& to) override;
    bool Delete(const std::string& name) override;
    bool Exists(const std::string& name) override { return files.count(name) > 0; }

    std::map<std::string, std::string> files;
    // Makes every write fail, to test a full disk.
    bool failWrites = false;
    int writeCount = 0;
};

}  // namespace wenlo::engine
