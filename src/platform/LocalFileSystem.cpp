#include "platform/LocalFileSystem.h"

#include <fcntl.h>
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

LocalFileSystem::LocalFileSystem(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) LogError("Cannot create the data folder " + folder_ + ": " + ec.message());
}

std::string LocalFileSystem::FullPath(const std::string& name) const { return (fs::path(folder_) / name).string(); }

bool LocalFileSystem::Check(const std::string& name) const {
    if (IsSafeName(name)) return true;
    LogError("Refused a file name outside the data folder: \"" + name + "\"");
    return false;
}

std::optional<std::string> LocalFileSystem::ReadAllText(const std::string& name) {
    if (!Check(name)) return std::nullopt;
    std::ifstream in(FullPath(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool LocalFileSystem::WriteAllText(const std::string& name, std::string_view text) {
    if (!Check(name)) return false;
    std::string target = FullPath(name);
    std::string temp = FullPath("." + name + ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogError("Cannot write " + temp + ": " + std::strerror(errno));
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false;
    if (!ok) {
        LogError("Cannot write " + target + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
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
    return fs::is_regular_file(FullPath(name), ec);
}

}  // namespace wenlo::engine
