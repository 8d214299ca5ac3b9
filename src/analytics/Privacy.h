#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace wenlo {

enum class PrivacyOptOutState { None = 0, NoInternet = 1, FetchingUrl = 2, UrlValid = 3 };
enum class PrivacyOptOutStatus { None = 0, CollectionDisabled = 1, CollectionEnabled = 2 };

const char* ToString(PrivacyOptOutState state);
const char* ToString(PrivacyOptOutStatus status);

// What the privacy facility last told us; lives for the run, never saved.
struct PrivacyOptOut {
    PrivacyOptOutState state = PrivacyOptOutState::None;
    // The personal data page the analytics service supplied.
    std::string url;
    PrivacyOptOutStatus status = PrivacyOptOutStatus::None;
    // A status request is out; no second one goes until it answers.
    bool statusFetching = false;
    float statusFetchDelay = 0;
    // A failed or empty address is asked for again only after this many seconds.
    float urlFetchDelay = 0;
};

// What a privacy view shows: the status line, the data button's label and whether it works.
// The texts are the game's own constants, so a view reads them every frame without copying.
struct PrivacyUi {
    std::string_view msg;
    std::string_view label;
    bool buttonEnabled = false;
};

// The privacy logic the first-start dialog and the privacy page share: polls the analytics
// service's opt-out status, fetches the personal data page's address, and opens the pages.
class Privacy {
public:
    static constexpr float STATUS_POLL_SECONDS = 5;

    // The privacy-policy and terms-of-use pages shipped with the game, as file paths; set at
    // start.
    static inline std::string POLICY_PAGE;
    static inline std::string TERMS_PAGE;

    static inline PrivacyOptOut optOut;
    // Opens the game's own page about the records kept on this device, when the service's
    // personal data page is that page (it is no address a browser could open).
    static inline std::function<void()> openLocalDataPage;

    static void OpenPolicy();
    static void OpenTermsOfUse();
    static void OpenOptOut();
    // Run each frame by whichever privacy view is showing.
    static void Update(float dt);
    static PrivacyUi GetUi();

    // The service's answers.
    static void SetOptOutStatus(bool collection_disabled);
    static void OptOutUrlFetchSuccess(const std::string& privacy_url);
    static void OptOutUrlFetchFailure(const std::string& err);

    // The player stops the recording from the local page: the service is told, and the status
    // line says so at once instead of at the next poll.
    static void StopCollection();

    // Forgets every answer, and ignores the ones still on their way, as a new run would.
    static void Reset();

private:
    static inline int generation_ = 0;
};

}  // namespace wenlo
