#pragma once
#include <map>
#include <string>

#include "platform/SettingsStore.h"

namespace wenlo::engine {

class FileSystem;

// Integers by key in a small text file of the data folder, one "key=value" line each. Every
// change rewrites the file at once, atomically, so a crash never loses an earlier setting.
class FileSettingsStore final : public SettingsStore {
public:
    static constexpr const char* DEFAULT_FILE = "settings.txt";

    explicit FileSettingsStore(FileSystem& files, std::string fileName = DEFAULT_FILE);

    bool HasKey(const std::string& key) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    void SetInt(const std::string& key, int value) override;
    void DeleteKey(const std::string& key) override;

private:
    void Load();
    void Save();
    // A key must survive the line format: no '=', no line break, not empty.
    bool CheckKey(const std::string& key) const;

    FileSystem& files_;
    std::string fileName_;
    std::map<std::string, int> values_;
};

}  // namespace wenlo::engine
