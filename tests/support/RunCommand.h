#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace wenlo::test {

struct CommandResult {
    int exitCode = -1;
    std::string out;
};

// Runs a shell command (usually the game binary) and collects what it prints.
inline CommandResult RunCommand(const std::string& command) {
    CommandResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.out.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace wenlo::test
