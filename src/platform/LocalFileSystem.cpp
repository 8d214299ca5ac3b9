#include "platform/LocalFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace wenlo::engine {

namespace fs = std::filesystem;

bool FileSystem::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool FileSystem::WriteKeepingPrevious(const std::string& name, const std::string& previous, std::string_view text) {
    if (Exists(name) && !Copy(name, previous)) LogWarning("Could not keep the previous " + name + " as " + previous);
    return WriteAllText(name, text);
}

LocalFileSystem::LocalFileSystem(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    bool created = fs::create_directories(folder_, ec);
    if (ec) {
        LogError("Cannot create the data folder " + folder_ + ": " + ec.message());
        return;
    }
    // It holds the player's journal and candle texts.
    if (created) fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::replace, ec);
    RemoveStaleTemporaryFiles();
}

void LocalFileSystem::RemoveStaleTemporaryFiles() {
    // A write cut off by a crash leaves ".<name>.XXXXXX" behind; only one game uses the folder.
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, ec)) {
        std::string file = entry.path().filename().string();
        size_t dot = file.rfind('.');
        if (file.size() < 9 || file[0] != '.' || dot == 0 || dot + 7 != file.size()) continue;
        std::error_code statusError;
        if (!fs::is_regular_file(entry.symlink_status(statusError))) continue;
        std::error_code removeError;
        fs::remove(entry.path(), removeError);
    }
}

std::string LocalFileSystem::FullPath(const std::string& name) const { return (fs::path(folder_) / name).string(); }

bool LocalFileSystem::Check(const std::string& name) const {
    if (IsSafeName(name)) return true;
    LogError("Refused a file name outside the data folder: \"" + name + "\"");
    return false;
}

std::optional<std::string> LocalFileSystem::ReadAllText(const std::string& name) {
    if (!Check(name)) return std::nullopt;
    // A link planted in the data folder is never followed.
    int fd = ::open(FullPath(name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string text;
    char buffer[16384];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return text;
}

std::string LocalFileSystem::WriteTemporary(const std::string& target, const std::string& name, std::string_view text) {
    // A fresh name created exclusively: nothing planted at it can be followed or overwritten.
    // mkstemp makes it readable by the player alone.
    std::string temp = FullPath("." + name + ".XXXXXX");
    int fd = Fails(WriteStep::Create) ? -1 : ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        LogError("Cannot write " + target + ": " + std::strerror(errno));
        return {};
    }
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = Fails(WriteStep::Write) ? -1 : ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && (Fails(WriteStep::Sync) || ::fsync(fd) != 0)) ok = false;
    if (::close(fd) != 0 || Fails(WriteStep::Close)) ok = false;
    if (!ok) {
        LogError("Cannot write " + target + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return {};
    }
    return temp;
}

void LocalFileSystem::SyncFolder() {
    // Makes the renames themselves durable.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool LocalFileSystem::WriteAllText(const std::string& name, std::string_view text) {
    if (!Check(name)) return false;
    std::string target = FullPath(name);
    std::string temp = WriteTemporary(target, name, text);
    return !temp.empty() && Publish(temp, target);
}

bool LocalFileSystem::Publish(const std::string& temp, const std::string& target) {
    if (Fails(WriteStep::Rename) || std::rename(temp.c_str(), target.c_str()) != 0) {
        LogError("Cannot write " + target + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    SyncFolder();
    return true;
}

bool LocalFileSystem::WriteKeepingPrevious(const std::string& name, const std::string& previous, std::string_view text) {
    if (!Check(name) || !Check(previous)) return false;
    std::string target = FullPath(name), kept = FullPath(previous);
    std::string temp = WriteTemporary(target, name, text);
    if (temp.empty()) return false;
    // The old file gets a second name, which then replaces the previous copy: the backup never
    // stops being whole, and the old bytes are never read or written again. The second name
    // looks like a temporary file, so a crash leaves nothing that outlives the next start.
    bool keepOld = Exists(name);
    bool linked = false;
    if (keepOld) {
        std::string link = FullPath("." + previous + ".linked");
        ::unlink(link.c_str());
        if (::link(target.c_str(), link.c_str()) == 0) {
            linked = true;
            if (Fails(WriteStep::Rename) || std::rename(link.c_str(), kept.c_str()) != 0) {
                LogError("Cannot write " + target + ": " + std::strerror(errno));
                ::unlink(link.c_str());
                std::remove(temp.c_str());
                return false;
            }
        }
    }
    // A folder without hard links keeps the previous file by copying it.
    if (keepOld && !linked && !Copy(name, previous))
        LogWarning("Could not keep the previous " + name + " as " + previous);
    return Publish(temp, target);
}

bool LocalFileSystem::Fails(WriteStep step) {
    if (failingStep != step) return false;
    // What a full disk or a read-only folder reports.
    errno = ENOSPC;
    return true;
}

bool LocalFileSystem::Copy(const std::string& from, const std::string& to) {
    if (!Check(from) || !Check(to)) return false;
    auto text = ReadAllText(from);
    if (!text) return false;
    return WriteAllText(to, *text);
}

bool LocalFileSystem::Delete(const std::string& name) {
    if (!Check(name)) return false;
    std::error_code ec;
    return fs::remove(FullPath(name), ec);
}

bool LocalFileSystem::Exists(const std::string& name) {
    if (!Check(name)) return false;
    std::error_code ec;
    // A link is not one of the game's files.
    return fs::is_regular_file(fs::symlink_status(FullPath(name), ec));
}

}  // namespace wenlo::engine
