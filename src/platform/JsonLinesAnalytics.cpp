/*
 * Records game events as lines of JSON in a local file and keeps the player's choices about that
 * recording. An event passes the consent and opt-out checks in CustomEvent, is built into one line
 * there and goes to Append, which moves a full file aside before it writes. The size of the
 * current file is tracked in size_ rather than asked from the disk for each event. Consent lives
 * in memory and starts as false, so it has to be given again after each start, while the opt-out
 * is read back from a marker file.
 */
#include "platform/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/DateTime.h"
#include "platform/FileSystem.h"
#include "platform/Log.h"

namespace wenlo::engine {

namespace fs = std::filesystem;

JsonLinesAnalytics::JsonLinesAnalytics(FileSystem& files, Clock* clock, uint64_t rotateBytes)
    : files_(files), clock_(clock), rotateBytes_(rotateBytes) {
    // The error_code overload does not throw. Where there is no file yet, as on a first start,
    // size_ stays 0.
    std::error_code ec;
    auto size = fs::file_size(files_.FullPath(FILE_NAME), ec);
    if (!ec) size_ = size;
    optedOut_ = files_.Exists(OPT_OUT_FILE_NAME);
}

// Without consent, or after an opt-out, the event is dropped, not held for later. dump escapes
// line breaks inside strings, so one event stays one line whatever the player typed.
void JsonLinesAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!consent_ || optedOut_) return;
    // The ordered variant keeps insertion order, so a line reads time, event, parameters.
    nlohmann::ordered_json line;
    if (clock_) line["time"] = DateTime(clock_->UtcNowTicks()).ToIsoString() + "Z";
    line["event"] = name;
    // Starting from object() makes an event without parameters write {} instead of null.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& entry : parameters) {
        // Named, not a structured binding: clang before 16 cannot capture one in a lambda.
        const auto& key = entry.first;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // JSON has no NaN or infinity; such a value is recorded as null.
                if constexpr (std::is_same_v<V, double>) {
                    if (std::isfinite(v)) params[key] = v;
                    else params[key] = nullptr;
                } else {
                    params[key] = v;
                }
            },
            entry.second);
    }
    line["parameters"] = std::move(params);
    // Text the player typed may be broken UTF-8; replace such bytes instead of failing.
    Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

void JsonLinesAnalytics::Append(const std::string& line) {
    std::string path = files_.FullPath(FILE_NAME);
    // A line that just fits stays: with a limit of 1000 and size_ 900, 100 bytes are appended and
    // 101 rotate first. The size_ > 0 test lets a line longer than the limit go into an empty
    // file.
    if (size_ > 0 && size_ + line.size() > rotateBytes_) {
        std::error_code ec;
        fs::rename(path, files_.FullPath(ROTATED_FILE_NAME), ec);
        if (ec) LogWarning("Could not rotate " + path + ": " + ec.message());
        size_ = 0;
    }
    // The player's alone, and never through a planted link.
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    // write may take only part of the line: if 100 of 300 bytes go out, the next round offers the
    // other 200. An interrupted call is repeated, and a result of 0 ends the loop as a failure
    // instead of spinning.
    for (size_t done = 0; written && done < line.size();) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // close can be the first call to report a failed write, so its result counts too.
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        // Once is enough: a full disk would otherwise log on every event.
        if (!failed_) LogError("Could not write analytics to " + path);
        failed_ = true;
        return;
    }
    // A success rearms the error message for the next failure.
    failed_ = false;
    size_ += line.size();
}

// The callback runs before this returns, so the caller must be ready for it at once.
void JsonLinesAnalytics::FetchOptOutStatus(std::function<void(bool)> done) {
    if (done) done(!consent_ || optedOut_);
}

void JsonLinesAnalytics::FetchPrivacyUrl(std::function<void(bool, std::string)> done) {
    if (done) done(true, DATA_PAGE_URL);
}

std::string JsonLinesAnalytics::RecordsLocation() const { return files_.FullPath(FILE_NAME); }

void JsonLinesAnalytics::SetOptOut(bool optedOut) {
    if (optedOut == optedOut_) return;
    bool stored = optedOut ? files_.WriteAllText(OPT_OUT_FILE_NAME, "Recording stopped by the player.\n")
                           : files_.Delete(OPT_OUT_FILE_NAME);
    if (!stored) LogWarning("Could not remember the analytics opt-out in the data folder");
    LogInfo(optedOut ? "Analytics recording stopped" : "Analytics recording resumed");
    // Set even when the marker could not be stored, so the choice holds at least for this run.
    optedOut_ = optedOut;
}

bool JsonLinesAnalytics::DeleteRecords() {
    for (const char* name : {FILE_NAME, ROTATED_FILE_NAME})
        if (files_.Exists(name) && !files_.Delete(name)) LogWarning(std::string("Could not delete ") + name);
    size_ = 0;
    // Asks what is left instead of adding up the delete results, so files that were absent from
    // the start count as success.
    return !files_.Exists(FILE_NAME) && !files_.Exists(ROTATED_FILE_NAME);
}

void JsonLinesAnalytics::SetConsent(bool given) {
    if (given != consent_) LogInfo(given ? "Analytics consent given" : "Analytics consent withdrawn");
    consent_ = given;
}

}  // namespace wenlo::engine
