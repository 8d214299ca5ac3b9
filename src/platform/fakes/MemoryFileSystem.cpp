/*
 * Serves file calls from the in-memory map, where a write replaces the whole text and a missing
 * name is reported by the return value.
 */
#include "platform/fakes/MemoryFileSystem.h"

namespace wenlo::engine {

std::optional<std::string> MemoryFileSystem::ReadAllText(const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

bool MemoryFileSystem::WriteAllText(const std::string& name, std::string_view text) {
    if (failWrites || !IsSafeName(name)) return false;
    // Counts only text writes that succeed; Copy and refused writes leave it alone.
    ++writeCount;
    files[name] = std::string(text);
    return true;
}

bool MemoryFileSystem::Copy(const std::string& from, const std::string& to) {
    auto it = files.find(from);
    if (it == files.end() || failWrites) return false;
    files[to] = it->second;
    return true;
}

bool MemoryFileSystem::Delete(const std::string& name) { return files.erase(name) > 0; }

}  // namespace wenlo::engine
