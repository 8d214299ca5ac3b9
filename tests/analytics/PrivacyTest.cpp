/*
 * Drives the static Privacy state by hand through simulated frames and checks the requests it
 * makes, the line it shows and the pages it opens. Update asks the analytics service for the
 * opt-out status and the settings address; LateAnalytics keeps the callbacks, so a test decides
 * when and how each is answered. GetUi then turns state and status into text and a button flag.
 * The state outlives a single test, so it is reset around each one that uses the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "analytics/Privacy.h"
#include "platform/Log.h"
#include "platform/fakes/FakeServices.h"

namespace wenlo {
namespace {

// A privacy facility that answers only when the test says so.
class LateAnalytics final : public engine::Analytics {
public:
    void CustomEvent(const std::string&, const engine::AnalyticsParameters&) override {}
    // The callback is stored, not called, so the request stays open until a test calls the stored
    // entry. The vector's size doubles as the count of requests made.
    void FetchOptOutStatus(std::function<void(bool)> done) override { statusRequests.push_back(std::move(done)); }
    void FetchPrivacyUrl(std::function<void(bool, std::string)> done) override { urlRequests.push_back(std::move(done)); }
    void SetConsent(bool) override {}

    std::vector<std::function<void(bool)>> statusRequests;
    std::vector<std::function<void(bool, std::string)>> urlRequests;
};

// The members are built before the constructor body runs, so the body can replace the analytics
// service with the late one. A test that wants another network state must set it before its first
// Update.
struct PrivacyFixture : ::testing::Test {
    engine::FakeServices services;
    LateAnalytics late;
    PrivacyFixture() {
        Privacy::Reset();
        engine::Services::Current().analytics = &late;
        services.network.reachability = engine::NetworkReachability::ViaLocalArea;
    }
    ~PrivacyFixture() override { Privacy::Reset(); }
};

TEST(PrivacyUi, EveryStatusLineOfTheViewModel) {
    using S = PrivacyOptOutState;
    using C = PrivacyOptOutStatus;
    struct Case {
        S state;
        C status;
        const char* msg;
        bool button;
    };
    // The rows show the order of precedence: fetching and no internet beat the status, then a
    // disabled collection beats the pop-up hint, and the hint needs a valid address. The button
    // depends on the address alone.
    const Case cases[] = {
        {S::FetchingUrl, C::CollectionDisabled, "Connecting...", false},
        {S::NoInternet, C::CollectionDisabled, "No internet </3", false},
        {S::UrlValid, C::CollectionDisabled, "Data collection is disabled <3", true},
        {S::None, C::CollectionDisabled, "Data collection is disabled <3", false},
        {S::UrlValid, C::CollectionEnabled, "Access may be blocked if you use a pop-up blocker.", true},
        {S::UrlValid, C::None, "Access may be blocked if you use a pop-up blocker.", true},
        {S::None, C::CollectionEnabled, "", false},
        {S::None, C::None, "", false},
    };
    for (const Case& c : cases) {
        Privacy::Reset();
        Privacy::optOut.state = c.state;
        Privacy::optOut.status = c.status;
        PrivacyUi ui = Privacy::GetUi();
        EXPECT_EQ(ui.msg, c.msg) << ToString(c.state) << " " << ToString(c.status);
        EXPECT_EQ(ui.label, "Data Settings...");
        EXPECT_EQ(ui.buttonEnabled, c.button) << ToString(c.state);
    }
    Privacy::Reset();
}

TEST_F(PrivacyFixture, TheStatusIsAskedAtOnceThenEveryFiveSecondsNeverTwiceAtATime) {
    Privacy::Update(1.0f / 60);
    ASSERT_EQ(late.statusRequests.size(), 1u) << "the first update asks";
    // 600 steps of 1/60 second are ten seconds, twice the interval, and still no second request
    // goes out while the first is unanswered.
    for (int i = 0; i < 600; ++i) Privacy::Update(1.0f / 60);
    EXPECT_EQ(late.statusRequests.size(), 1u) << "no second request while the first is out";
    late.statusRequests[0](true);
    // An answer of true means opted out, which reads as collection disabled.
    EXPECT_EQ(Privacy::optOut.status, PrivacyOptOutStatus::CollectionDisabled);
    // 298 steps are about 4.97 seconds and the four below bring it to about 5.03, so rounding in
    // the summed steps cannot tip either check. The count starts at the answer: ten seconds had
    // already passed since the request.
    for (int i = 0; i < 60 * 5 - 2; ++i) Privacy::Update(1.0f / 60);
    EXPECT_EQ(late.statusRequests.size(), 1u) << "not before five seconds";
    for (int i = 0; i < 4; ++i) Privacy::Update(1.0f / 60);
    ASSERT_EQ(late.statusRequests.size(), 2u);
    late.statusRequests[1](false);
    EXPECT_EQ(Privacy::optOut.status, PrivacyOptOutStatus::CollectionEnabled);
}

TEST_F(PrivacyFixture, TheAddressIsFetchingBeforeTheRequestAndArrivesAsTheBlockerHint) {
    Privacy::Update(0.016f);
    ASSERT_EQ(late.urlRequests.size(), 1u);
    // The state changes as soon as the request is out, before any answer.
    EXPECT_EQ(Privacy::GetUi().msg, "Connecting...");
    Privacy::Update(0.016f);
    EXPECT_EQ(late.urlRequests.size(), 1u) << "one request at a time";
    late.urlRequests[0](true, "file:///data/page.html");
    EXPECT_EQ(Privacy::GetUi().msg, "Access may be blocked if you use a pop-up blocker.");
    Privacy::OpenOptOut();
    EXPECT_EQ(services.browser.opened, (std::vector<std::string>{"file:///data/page.html"}));
    // The address is still valid here, but the disabled status takes the line over from the hint.
    late.statusRequests[0](true);
    EXPECT_EQ(Privacy::GetUi().msg, "Data collection is disabled <3");
}

TEST_F(PrivacyFixture, AFailedOrEmptyAddressIsAskedAgainOnlyAfterFiveSeconds) {
    // An empty address with a success flag must be retried like a failure, though the two show
    // different lines. Resetting and clearing the list lets the second round count from one
    // request again.
    for (bool fail : {true, false}) {
        Privacy::Reset();
        late.urlRequests.clear();
        Privacy::Update(0.016f);
        ASSERT_EQ(late.urlRequests.size(), 1u);
        if (fail) late.urlRequests[0](false, "offline");
        else late.urlRequests[0](true, "");
        EXPECT_EQ(Privacy::GetUi().msg, fail ? "No internet </3" : "");
        EXPECT_FALSE(Privacy::GetUi().buttonEnabled);
        Privacy::OpenOptOut();
        EXPECT_TRUE(services.browser.opened.empty()) << "the data button does nothing without an address";
        for (int i = 0; i < 60 * 4; ++i) Privacy::Update(1.0f / 60);
        EXPECT_EQ(late.urlRequests.size(), 1u) << (fail ? "failed" : "empty") << ": not on every frame";
        // 240 steps are four seconds; these 62 bring the total to about 5.03, just past the
        // interval.
        for (int i = 0; i < 62; ++i) Privacy::Update(1.0f / 60);
        EXPECT_EQ(late.urlRequests.size(), 2u) << (fail ? "failed" : "empty");
    }
}

TEST_F(PrivacyFixture, WithoutNetworkTheLineSaysSoAndNothingIsAsked) {
    services.network.reachability = engine::NetworkReachability::NotReachable;
    Privacy::Update(0.016f);
    EXPECT_TRUE(late.urlRequests.empty());
    EXPECT_EQ(Privacy::GetUi().msg, "No internet </3");
    services.network.reachability = engine::NetworkReachability::ViaCarrier;
    // A single frame is enough after the network returns: being unreachable does not start the
    // five-second wait.
    Privacy::Update(0.016f);
    EXPECT_EQ(late.urlRequests.size(), 1u) << "the network came back";
}

TEST_F(PrivacyFixture, AnAnswerFromBeforeAResetChangesNothing) {
    Privacy::Update(0.016f);
    Privacy::Reset();
    // The old callbacks can still be called after the reset, so Privacy itself has to ignore them;
    // otherwise a late answer would fill the fresh state.
    late.statusRequests[0](true);
    late.urlRequests[0](true, "file:///old");
    EXPECT_EQ(Privacy::optOut.status, PrivacyOptOutStatus::None);
    EXPECT_EQ(Privacy::optOut.state, PrivacyOptOutState::None);
}

TEST_F(PrivacyFixture, PolicyAndTermsOpenTheirPages) {
    Privacy::POLICY_PAGE = "/p.html";
    Privacy::TERMS_PAGE = "/t.html";
    // Neither page needs an Update or a fetched address first, unlike OpenOptOut.
    Privacy::OpenPolicy();
    Privacy::OpenTermsOfUse();
    EXPECT_EQ(services.browser.opened, (std::vector<std::string>{"/p.html", "/t.html"}));
}

}  // namespace
}  // namespace wenlo
