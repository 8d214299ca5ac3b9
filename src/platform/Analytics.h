#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace wenlo::engine {

using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    // Answers arrive on the main thread, possibly in a later frame.
    virtual void FetchOptOutStatus(std::function<void(bool optedOut)> done) = 0;
    virtual void FetchPrivacyUrl(std::function<void(bool ok, std::string url)> done) = 0;
    // Events are recorded only after the player agreed.
    virtual void SetConsent(bool given) = 0;

    // A service that keeps its records on this device offers them to the player directly.
    // Where they are (empty when elsewhere).
    virtual std::string RecordsLocation() const { return {}; }
    // Stops (or resumes) recording for good, whatever the consent says; the opt-out status
    // then reports collection disabled.
    virtual void SetOptOut(bool) {}
    // Deletes what was recorded; false when nothing could be deleted.
    virtual bool DeleteRecords() { return false; }
};

}  // namespace wenlo::engine
