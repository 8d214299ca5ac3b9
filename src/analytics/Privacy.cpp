/*
 * Keeps one shared record, optOut, of what the analytics service last answered, and turns it into
 * texts and actions for the privacy views. Update drives it: it polls the collection status on a
 * timer and moves the address state from None or NoInternet through FetchingUrl to UrlValid.
 * Answers come back through callbacks into SetOptOutStatus and the two OptOutUrlFetch methods,
 * while GetUi and OpenOptOut read the result.
 */
#include "analytics/Privacy.h"

#include "platform/Analytics.h"
#include "platform/Browser.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Log.h"
#include "platform/Network.h"
#include "platform/Services.h"

namespace wenlo {

const char* ToString(PrivacyOptOutState state) {
    switch (state) {
        case PrivacyOptOutState::None: return "None";
        case PrivacyOptOutState::NoInternet: return "NoInternet";
        case PrivacyOptOutState::FetchingUrl: return "FetchingUrl";
        case PrivacyOptOutState::UrlValid: return "UrlValid";
    }
    return "None";
}

const char* ToString(PrivacyOptOutStatus status) {
    switch (status) {
        case PrivacyOptOutStatus::None: return "None";
        case PrivacyOptOutStatus::CollectionDisabled: return "CollectionDisabled";
        case PrivacyOptOutStatus::CollectionEnabled: return "CollectionEnabled";
    }
    return "None";
}

namespace {

void Open(const std::string& url) {
    if (url.empty()) return;
    if (auto* browser = engine::Services::Current().browser) browser->OpenURL(url);
}

void OpenPage(const std::string& path) {
    if (path.empty()) return;
    if (auto* browser = engine::Services::Current().browser) browser->OpenLocalPage(path);
}

}  // namespace

void Privacy::OpenPolicy() { OpenPage(POLICY_PAGE); }

void Privacy::OpenTermsOfUse() { OpenPage(TERMS_PAGE); }

void Privacy::OpenOptOut() {
    // The same condition enables the button in GetUi. In other states the url may be empty or date
    // from before the connection dropped.
    if (optOut.state != PrivacyOptOutState::UrlValid) return;
    if (optOut.url.empty()) {
        engine::LogWarning("WARNING: Opt-out URL is empty.");
        return;
    }
    if (optOut.url == engine::JsonLinesAnalytics::DATA_PAGE_URL) {
        if (openLocalDataPage) openLocalDataPage();
        return;
    }
    Open(optOut.url);
}

void Privacy::Update(float dt) {
    auto& services = engine::Services::Current();
    // Both callbacks capture this number by value. Reset raises generation_, so an answer to an
    // older request no longer matches and is dropped without touching the fresh state.
    const int generation = generation_;

    if (!optOut.statusFetching) {
        optOut.statusFetchDelay -= dt;
        if (optOut.statusFetchDelay <= 0) {
            // Rearmed whether or not a service is installed, so a missing one is looked for again
            // every five seconds. The delay starts at 0, which makes the first call ask at once.
            optOut.statusFetchDelay = STATUS_POLL_SECONDS;
            if (services.analytics) {
                // Set before the request, because the callback clears it and may run before
                // FetchOptOutStatus returns.
                optOut.statusFetching = true;
                services.analytics->FetchOptOutStatus([generation](bool disabled) {
                    if (generation != generation_) return;
                    optOut.statusFetching = false;
                    SetOptOutStatus(disabled);
                });
            }
        }
    }

    const bool reachable =
        services.network && services.network->Reachability() != engine::NetworkReachability::NotReachable;
    // Being offline replaces every state, UrlValid included, so the address is fetched again once
    // the network is back. Returning here also pauses the retry delay.
    if (!reachable) {
        optOut.state = PrivacyOptOutState::NoInternet;
        return;
    }
    if (optOut.urlFetchDelay > 0) optOut.urlFetchDelay -= dt;
    // FetchingUrl is left out to keep a second request from starting while one is pending, and
    // UrlValid because the address is already known.
    const bool waiting = optOut.state == PrivacyOptOutState::None || optOut.state == PrivacyOptOutState::NoInternet;
    if (!waiting || optOut.urlFetchDelay > 0 || !services.analytics) return;
    // Set before asking: an answer given at once must not be overwritten by it.
    optOut.state = PrivacyOptOutState::FetchingUrl;
    services.analytics->FetchPrivacyUrl([generation](bool ok, std::string url) {
        if (generation != generation_) return;
        // The second argument holds the address on success and an error text on failure.
        if (ok) OptOutUrlFetchSuccess(url);
        else OptOutUrlFetchFailure(url);
    });
}

PrivacyUi Privacy::GetUi() {
    PrivacyUi ui;
    ui.label = "Data Settings...";
    // The first match wins: connection states come before the collection status, and a disabled
    // collection hides the pop-up hint.
    if (optOut.state == PrivacyOptOutState::FetchingUrl) ui.msg = "Connecting...";
    else if (optOut.state == PrivacyOptOutState::NoInternet) ui.msg = "No internet </3";
    else if (optOut.status == PrivacyOptOutStatus::CollectionDisabled) ui.msg = "Data collection is disabled <3";
    else if (optOut.state == PrivacyOptOutState::UrlValid) ui.msg = "Access may be blocked if you use a pop-up blocker.";
    ui.buttonEnabled = optOut.state == PrivacyOptOutState::UrlValid;
    return ui;
}

void Privacy::SetOptOutStatus(bool collection_disabled) {
    optOut.status = collection_disabled ? PrivacyOptOutStatus::CollectionDisabled : PrivacyOptOutStatus::CollectionEnabled;
}

void Privacy::OptOutUrlFetchSuccess(const std::string& privacy_url) {
    // An empty address counts as no answer rather than as a lost connection: the state goes back
    // to None, and Update asks again when the delay has run out.
    if (privacy_url.empty()) {
        optOut.state = PrivacyOptOutState::None;
        optOut.urlFetchDelay = STATUS_POLL_SECONDS;
        return;
    }
    optOut.url = privacy_url;
    optOut.state = PrivacyOptOutState::UrlValid;
}

void Privacy::OptOutUrlFetchFailure(const std::string& err) {
    if (!err.empty()) engine::LogInfo("Privacy: the personal data page is unavailable: " + err);
    optOut.state = PrivacyOptOutState::NoInternet;
    optOut.urlFetchDelay = STATUS_POLL_SECONDS;
}

void Privacy::StopCollection() {
    if (auto* analytics = engine::Services::Current().analytics) analytics->SetOptOut(true);
    SetOptOutStatus(true);
}

void Privacy::Reset() {
    optOut = {};
    openLocalDataPage = nullptr;
    ++generation_;
}

}  // namespace wenlo
