#pragma once
#include <cstdint>
#include <string>

#include "platform/Analytics.h"

namespace wenlo::engine {

class Clock;
class FileSystem;

// Analytics for a desktop without a provider: each event becomes one line of JSON in
// "analytics.jsonl" in the data folder, and nothing leaves the machine. Nothing is written
// until the player consents. At about a megabyte the file moves to "analytics.1.jsonl"
// (replacing the older one), so the folder never holds more than two.
class JsonLinesAnalytics final : public Analytics {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* ROTATED_FILE_NAME = "analytics.1.jsonl";
    static constexpr uint64_t DEFAULT_ROTATE_BYTES = 1 << 20;
    // Present while the player has stopped the recording.
    static constexpr const char* OPT_OUT_FILE_NAME = "analytics-stopped.txt";
    // The personal data page: the game's own page about these files.
    static constexpr const char* DATA_PAGE_URL = "wenlo:data-settings";

    // `clock` may be null: lines then carry no time.
    JsonLinesAnalytics(FileSystem& files, Clock* clock, uint64_t rotateBytes = DEFAULT_ROTATE_BYTES);

    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    // Collection is disabled while consent is missing or the player stopped it.
    void FetchOptOutStatus(std::function<void(bool optedOut)> done) override;
    // Always DATA_PAGE_URL.
    void FetchPrivacyUrl(std::function<void(bool ok, std::string url)> done) override;
    void SetConsent(bool given) override;
    std::string RecordsLocation() const override;
    // Remembered in the data folder, so it holds on later starts.
    void SetOptOut(bool optedOut) override;
    // Both files; true when none is left.
    bool DeleteRecords() override;

    bool Consent() const { return consent_; }
    bool OptedOut() const { return optedOut_; }

private:
    void Append(const std::string& line);

    FileSystem& files_;
    Clock* clock_;
    uint64_t rotateBytes_;
    uint64_t size_ = 0;
    bool consent_ = false;
    bool optedOut_ = false;
    bool failed_ = false;
};

}  // namespace wenlo::engine
