/*
 * Keeps integer settings in a public map that lives only as long as the object, so a test can
 * preset or inspect them.
 */
#pragma once
#include <map>

#include "platform/SettingsStore.h"

namespace wenlo::engine {

class MemorySettingsStore final : public SettingsStore {
public:
    bool HasKey(const std::string& key) override { return values.count(key) > 0; }
    int GetInt(const std::string& key, int defaultValue) override {
        auto it = values.find(key);
        // The default is returned but not stored, so HasKey stays false.
        return it == values.end() ? defaultValue : it->second;
    }
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void DeleteKey(const std::string& key) override { values.erase(key); }

    std::map<std::string, int> values;
};

}  // namespace wenlo::engine
