#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace wenlo::engine {

// The application's data folder. Names are plain file names inside it; a name that could
// leave the folder (a separator, "..") is refused.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Where the files live, for log lines and for handing a file to the platform.
    virtual std::string DataPath() const = 0;
    virtual std::string FullPath(const std::string& name) const = 0;
    virtual std::optional<std::string> ReadAllText(const std::string& name) = 0;
    // Atomic: the old file stays whole until the new one is complete.
    virtual bool WriteAllText(const std::string& name, std::string_view text) = 0;
    virtual bool Copy(const std::string& from, const std::string& to) = 0;
    // Writes `name` as WriteAllText does, and leaves what it held before as `previous` (when it
    // held anything). At every instant both names hold a whole file. False when `name` could not
    // be written; a previous copy that could not be kept is only logged.
    virtual bool WriteKeepingPrevious(const std::string& name, const std::string& previous, std::string_view text);
    virtual bool Delete(const std::string& name) = 0;
    virtual bool Exists(const std::string& name) = 0;

    static bool IsSafeName(std::string_view name);
};

}  // namespace wenlo::engine
