/*
 * Keeps integer settings in a map that is filled from a text file once, at construction, and
 * answers reads from memory. A change goes into the map first and then rewrites the whole file; if
 * that write fails, the error is logged and the map keeps the new value.
 */
#include "platform/FileSettingsStore.h"

#include <charconv>
#include <sstream>

#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace wenlo::engine {

FileSettingsStore::FileSettingsStore(FileSystem& files, std::string fileName)
    : files_(files), fileName_(std::move(fileName)) {
    Load();
}

bool FileSettingsStore::HasKey(const std::string& key) { return values_.count(key) > 0; }

int FileSettingsStore::GetInt(const std::string& key, int defaultValue) {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void FileSettingsStore::SetInt(const std::string& key, int value) {
    if (!CheckKey(key)) return;
    auto it = values_.find(key);
    // An unchanged value costs no write. A key not yet present is stored even when the value is 0,
    // so HasKey becomes true.
    if (it != values_.end() && it->second == value) return;
    values_[key] = value;
    Save();
}

void FileSettingsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) Save();
}

bool FileSettingsStore::CheckKey(const std::string& key) const {
    if (!key.empty() && key.find_first_of("=\r\n") == std::string::npos) return true;
    LogWarning("Refused the settings key \"" + key + "\": keys cannot be empty or hold '=' or a line break");
    return false;
}

void FileSettingsStore::Load() {
    auto text = files_.ReadAllText(fileName_);
    // With no text to read, the store starts empty.
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the '\r' of a CRLF line end, which would make the number fail to parse.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t eq = line.find('=');
        int value = 0;
        const char* begin = line.data() + (eq == std::string::npos ? 0 : eq + 1);
        const char* end = line.data() + line.size();
        auto parsed = std::from_chars(begin, end, value);
        // The whole rest of the line must be a number that fits an int: "a=5x" and "=5" are both
        // ignored.
        if (eq == std::string::npos || eq == 0 || parsed.ec != std::errc() || parsed.ptr != end) {
            LogWarning("Ignored line " + std::to_string(number) + " of " + fileName_ + ": not key=integer");
            continue;
        }
        // When a key is repeated, its last valid line wins.
        values_[line.substr(0, eq)] = value;
    }
}

void FileSettingsStore::Save() {
    std::string text;
    for (auto& [key, value] : values_) text += key + "=" + std::to_string(value) + "\n";
    if (!files_.WriteAllText(fileName_, text)) LogError("Could not save the settings to " + fileName_);
}

}  // namespace wenlo::engine
