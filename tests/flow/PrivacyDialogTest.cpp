/*
 * Follows the player's answer to the privacy dialog from the first start to the pages behind it.
 * Accepting has to reach the analytics consent, the settings store and the tutorial queue, and the
 * tests read all three from the room's services. A stored answer skips the dialog on a later
 * start. The remaining tests change the network state or the privacy address in those services,
 * step the scene, and watch the texts and buttons of the dialog and the pages follow.
 */
#include <gtest/gtest.h>

#include "analytics/Privacy.h"
#include "analytics/WenloAnalytics.h"
#include "flow/DataSettingsMenu.h"
#include "flow/PrivacyDialog.h"
#include "flow/PrivacyOptionsMenu.h"
#include "flow/PrivacyScene.h"
#include "FlowRoom.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/ui/Button.h"

namespace wenlo::test {
namespace {

// The flow room with the privacy dialog and page, as the game builds them; `accepted` is what
// the settings store remembers from an earlier start.
struct PrivacyRoom : FlowRoom {
    // The remembered answer is stored before AddPrivacy builds the dialog, so the dialog finds it
    // there from the beginning.
    explicit PrivacyRoom(bool accepted = false)
        : FlowRoom(false, [accepted](FlowRoom& r) {
              if (accepted) r.services.settings.SetInt(PrivacyDialog::ACCEPTED_PREF_KEY, 1);
              AddPrivacy(*r.flow, *r.ui);
          }) {}
    PrivacyDialog* Dialog() const { return flow->privacyDialog->GetComponent<PrivacyDialog>(); }
    int Accepts() const {
        int n = 0;
        // The comparison adds 1 for a matching event and 0 for others.
        for (const auto& e : services.analytics.events) n += e.name == "PrivacyAccept";
        return n;
    }
};

TEST(PrivacyDialog, AFirstStartWaitsForTheAnswerThenRecordsItOnceAndGoesOn) {
    PrivacyRoom r;
    ASSERT_NE(r.flow->privacyDialog, nullptr);
    EXPECT_TRUE(r.Dialog()->IsOpen());
    EXPECT_FALSE(r.services.analytics.consent);
    // A queued tutorial would normally start within a few steps, as the later-start test shows, so
    // staying in Base for two seconds means the open dialog holds it back.
    r.flow->tutorialQueue.push_back(MakeTutorial("welcome", {"Hello"}));
    r.Wait(2);
    EXPECT_TRUE(r.In(RoomState::Base)) << "no tutorial behind the dialog";
    r.PressEscape();
    EXPECT_TRUE(r.In(RoomState::Base)) << "nor the back key";

    r.Dialog()->Accept();
    // The second call arrives while the dialog is still fading and must not send a second event.
    r.Dialog()->Accept();
    EXPECT_EQ(r.Accepts(), 1);
    EXPECT_TRUE(r.services.analytics.consent);
    EXPECT_EQ(r.services.settings.GetInt(PrivacyDialog::ACCEPTED_PREF_KEY, 0), 1) << "written at once";
    r.Wait(0.3);
    EXPECT_TRUE(r.Dialog()->IsOpen()) << "still fading";
    // The two waits bracket the fade: still open after 0.3 seconds, closed by 0.35.
    r.Wait(0.05);
    EXPECT_FALSE(r.Dialog()->IsOpen());
    r.Step();
    EXPECT_TRUE(r.In(RoomState::Tutorial)) << "the game goes on";
}

TEST(PrivacyDialog, ALaterStartShowsNoDialogAndReportsNothing) {
    PrivacyRoom r(true);
    EXPECT_FALSE(r.Dialog()->IsOpen());
    EXPECT_TRUE(r.services.analytics.consent) << "the earlier answer still holds";
    r.flow->tutorialQueue.push_back(MakeTutorial("welcome", {"Hello"}));
    r.Step(2);
    EXPECT_TRUE(r.In(RoomState::Tutorial));
    EXPECT_EQ(r.Accepts(), 0);
}

TEST(PrivacyDialog, TheStatusLineAndDataButtonFollowTheSharedPoll) {
    PrivacyRoom r;
    r.services.network.reachability = engine::NetworkReachability::NotReachable;
    // The texts and the button change during a scene step and not when the network value is set,
    // so each change is followed by a Step.
    r.Step();
    EXPECT_EQ(r.Dialog()->optOutText->text, "No internet </3");
    EXPECT_FALSE(r.Dialog()->optOutButton->interactable);
    EXPECT_FLOAT_EQ(r.Dialog()->optOutButtonLabel->color.a, 0.5f);
    r.services.network.reachability = engine::NetworkReachability::ViaLocalArea;
    r.Step();
    EXPECT_EQ(r.Dialog()->optOutText->text, "Access may be blocked if you use a pop-up blocker.");
    EXPECT_TRUE(r.Dialog()->optOutButton->interactable);
    EXPECT_EQ(r.Dialog()->optOutButtonLabel->text, "Data Settings...");
    r.Dialog()->optOutButton->onClick.Raise();
    // Comparing the whole list also proves that the click opened one page and not several.
    EXPECT_EQ(r.services.browser.opened, (std::vector<std::string>{r.services.analytics.privacyUrl}));
}

TEST(PrivacyDialog, ThePrivacyPageHidesTheHeartExplanationEachTimeItOpens) {
    PrivacyRoom r(true);
    ASSERT_NE(r.flow->privacyOptionsCanvas, nullptr);
    auto* page = r.flow->privacyOptionsCanvas->GetComponent<PrivacyOptionsMenu>();
    r.flow->StartMainMenu();
    r.Wait(0.4);
    r.flow->StartPrivacyOptions();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(MenuState::PrivacyOptions));
    EXPECT_FALSE(page->heartInfo->Owner()->ActiveSelf());
    EXPECT_EQ(page->heartButtonLabel->text, "Heart Rate Info...");
    page->heartButton->onClick.Raise();
    EXPECT_TRUE(page->heartInfo->Owner()->ActiveSelf());
    EXPECT_TRUE(page->heartUnderline->Owner()->ActiveSelf());
    EXPECT_EQ(page->heartButtonLabel->text, "Heart Rate Info");
    page->heartInfo->onClick.Raise();
    EXPECT_FALSE(page->heartInfo->Owner()->ActiveSelf()) << "the text itself hides it again";
    // Leaves the explanation open on purpose. It had just been hidden, so without this toggle the
    // check after reopening would pass even if opening the page reset nothing.
    page->OnHeartInfoToggle();

    page->closeButton->onClick.Raise();
    r.Wait(0.4);
    EXPECT_TRUE(r.In(RoomState::Base));
    r.flow->StartMainMenu();
    r.Wait(0.4);
    r.flow->StartPrivacyOptions();
    r.Step();
    EXPECT_FALSE(page->heartInfo->Owner()->ActiveSelf());
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(r.Asserts().empty()) << r.Asserts().front();
}

TEST(PrivacyDialog, TheLocalDataPageStopsTheRecordingAndDeletesIt) {
    PrivacyRoom r(true);
    // With this address the opt-out button leads to the game's own data page. With others, as in
    // the status line test, it opens the browser.
    r.services.analytics.privacyUrl = engine::JsonLinesAnalytics::DATA_PAGE_URL;
    r.services.analytics.recordsLocation = "/data/analytics.jsonl";
    r.services.network.reachability = engine::NetworkReachability::ViaLocalArea;
    auto* page = r.flow->privacyOptionsCanvas->GetComponent<PrivacyOptionsMenu>();
    r.flow->StartMainMenu();
    r.Wait(0.4);
    r.flow->StartPrivacyOptions();
    r.Wait(0.4);
    r.services.analytics.events.clear();
    page->optOutButton->onClick.Raise();
    EXPECT_TRUE(r.services.browser.opened.empty()) << "no browser for the game's own page";
    engine::SceneObject* data = r.ui->FindDescendant("DataSettingsCanvas");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->ActiveSelf());
    auto* menu = data->GetComponent<DataSettingsMenu>();
    EXPECT_EQ(menu->whereText->text, "It is kept in /data/analytics.jsonl");

    // Gives the delete button something to remove. The list was cleared above, so without this
    // event the empty check would prove nothing.
    WenloAnalytics::SendEvent("Before");
    menu->OnDeleteButton();
    EXPECT_TRUE(r.services.analytics.events.empty());
    EXPECT_EQ(menu->resultText->text, "Deleted.");
    menu->OnStopButton();
    EXPECT_TRUE(r.services.analytics.optedOut);
    // The privacy page underneath picks up the opt-out on the next step, even while the data page
    // is still open over it.
    r.Step();
    EXPECT_EQ(page->optOutText->text, "Data collection is disabled <3");
    menu->OnCloseButton();
    EXPECT_FALSE(data->ActiveSelf());
    EXPECT_TRUE(r.In(MenuState::PrivacyOptions)) << "back on the privacy page";
}

}  // namespace
}  // namespace wenlo::test
