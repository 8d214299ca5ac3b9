/*
 * Stands in for platform services without reaching the platform. Requests are appended to public
 * lists or set public flags that a test reads back, and answers come from public fields that a
 * test can set beforehand. Callbacks run before the call that takes them returns, so a result
 * needs no waiting.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Analytics.h"
#include "platform/App.h"
#include "platform/Browser.h"
#include "platform/Network.h"
#include "platform/ScreenCapture.h"
#include "platform/Sensors.h"
#include "platform/ShareSheet.h"

namespace wenlo::engine {

// Fakes that remember what the game asked of the platform.

class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };
    void CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // With the switch off, events are kept whatever the consent. With it on, an event needs
        // consent given and no opt-out; one that fails is dropped, not queued, so later consent
        // does not bring it back.
        if (recordOnlyWithConsent && (!consent || optedOut)) return;
        events.push_back({name, parameters});
    }
    void FetchOptOutStatus(std::function<void(bool)> done) override { done(optedOut); }
    void FetchPrivacyUrl(std::function<void(bool, std::string)> done) override { done(privacyUrlOk, privacyUrl); }
    void SetConsent(bool given) override { consent = given; }
    std::string RecordsLocation() const override { return recordsLocation; }
    void SetOptOut(bool o) override { optedOut = o; }
    // Empties the list but leaves consent and opt-out as they are, so recording goes on under the
    // same rules.
    bool DeleteRecords() override {
        events.clear();
        return true;
    }

    std::vector<Event> events;
    std::string recordsLocation;
    bool optedOut = false;
    bool privacyUrlOk = true;
    std::string privacyUrl = "https://example.invalid/privacy";
    bool consent = false;
    // As a real service would: nothing is kept before the player consents (the headless runner).
    bool recordOnlyWithConsent = false;
};

class RecordingShareSheet final : public ShareSheet {
public:
    struct Request {
        std::string title, text, filePath, mimeType;
    };
    void Share(const std::string& title, const std::string& text, const std::string& filePath,
               const std::string& mimeType) override {
        requests.push_back({title, text, filePath, mimeType});
    }
    std::vector<Request> requests;
};

class RecordingBrowser final : public Browser {
public:
    // Web addresses and local pages go into one list in the order they were opened.
    bool OpenURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    bool OpenLocalPage(const std::string& path) override {
        opened.push_back(path);
        return true;
    }
    std::vector<std::string> opened;
};

class FakeNetwork final : public Network {
public:
    NetworkReachability Reachability() override { return reachability; }
    // Starts offline, so a test of online behaviour must set this first.
    NetworkReachability reachability = NetworkReachability::NotReachable;
};

class FakeApp final : public App {
public:
    // Only raises a flag that nothing here lowers; whoever runs the frames has to look at
    // QuitRequested and stop.
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    PlatformKind Platform() const override { return platform; }
    void SetScreenSleep(bool allowed) override { screenSleepAllowed = allowed; }

    bool quitRequested = false;
    PlatformKind platform = PlatformKind::Headless;
    bool screenSleepAllowed = true;
};

class FakeSensors final : public Sensors {
public:
    Vec3 Acceleration() override { return acceleration; }
    Vec3 acceleration{};
};

// Records the request; the test or runner decides when the picture is "taken".
class FakeScreenCapture final : public ScreenCapture {
public:
    void CaptureToFile(const std::string& path, std::function<void(bool)> done) override {
        // The path is stored before the callback runs, so a callback that looks at the list finds
        // its own request there. An empty callback is allowed.
        paths.push_back(path);
        if (done) done(succeed);
    }
    std::vector<std::string> paths;
    bool succeed = true;
};

}  // namespace wenlo::engine
