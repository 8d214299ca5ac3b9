/*
 * Takes an exclusive flock on a file in the data folder, without waiting, and keeps its descriptor
 * open for as long as the lock must last.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/Log.h"

namespace wenlo::engine {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, which would hold
    // the lock after this process ends.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        LogError("Cannot lock the data folder " + folder + ": " + std::strerror(errno));
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            LogError("Wenlo is already running with the data folder " + folder + "; close it first");
        } else {
            LogError("Cannot lock the data folder " + folder + ": " + std::strerror(errno));
        }
        ::close(fd);
        return;
    }
    fd_ = fd;
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the lock; the file stays.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace wenlo::engine
