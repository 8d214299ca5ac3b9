#pragma once
#include <string>

namespace wenlo::engine {

// Holds the data folder for this run, so a second copy of the game cannot write into the
// files this one is saving. Released when the object dies or the process ends.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = ".lock";

    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another run holds the folder (or the lock file cannot be opened).
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace wenlo::engine
