/*
 * Checks the desktop services that stand between the game and the machine: stored settings, the
 * analytics file, opening pages, and telling whether there is a network. The file tests work in a
 * temporary folder and often create a second object on the same folder, which stands for a
 * restart, as it can know the earlier values only from disk. The browser and network tests mostly
 * call static functions with prepared text, so they start no browser and need no real network.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/FileSettingsStore.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/LocalFileSystem.h"
#include "platform/Log.h"
#include "platform/fakes/FakeClock.h"
#include "platform/sdl/DesktopNetwork.h"
#include "platform/sdl/SdlBrowser.h"
#include "support/TempFolder.h"

using namespace wenlo::engine;
namespace fs = std::filesystem;

namespace {

// Inside this struct its own name hides the helper's, so the helper is written with its full
// namespace. The path is copied from temp and must be declared after it.
struct TempFolder : ::testing::Test {
    wenlo::test::TempFolder temp{"wenlo-sdl"};
    std::string path = temp.path;

    // A missing file gives an empty list. A line that is not complete JSON makes parse throw and
    // fails the test, which is how the one-event-per-line rule is checked.
    std::vector<nlohmann::json> Lines(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(fs::path(path) / name);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

using SettingsFile = TempFolder;
using AnalyticsFile = TempFolder;

}  // namespace

TEST_F(SettingsFile, ValuesSurviveARestartAndDeletedKeysStayDeleted) {
    LocalFileSystem files(path);
    {
        // The block ends the first store before the second one opens the file.
        FileSettingsStore store(files);
        store.SetInt("PrivacyDialogAcceptedFlag", 1);
        store.SetInt("volume", -7);
        store.SetInt("gone", 3);
        store.DeleteKey("gone");
    }
    FileSettingsStore again(files);
    EXPECT_EQ(again.GetInt("PrivacyDialogAcceptedFlag"), 1);
    EXPECT_EQ(again.GetInt("volume"), -7);
    EXPECT_FALSE(again.HasKey("gone"));
    // The second argument is returned only because the key is missing.
    EXPECT_EQ(again.GetInt("gone", 42), 42);
}

TEST_F(SettingsFile, DamagedLinesAndUnsafeKeysAreLoggedAndSkipped) {
    LocalFileSystem files(path);
    // Four lines are faulty: one has no equals sign, one no key, one a number beyond the int range
    // and one a word. The \r after 5 is ignored, and the last line is read although no line break
    // ends it.
    files.WriteAllText(FileSettingsStore::DEFAULT_FILE, "good=5\r\nno equals\n=4\nbig=99999999999\nword=abc\nlast=2");
    LogCapture log;
    FileSettingsStore store(files);
    EXPECT_EQ(store.GetInt("good"), 5);
    EXPECT_EQ(store.GetInt("last"), 2);
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_FALSE(store.HasKey("word"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains("line 2"));

    // Such keys could not be read back: "a=b" with value 1 would be stored as "a=b=1" and return
    // as key "a". Each is refused with a warning, which brings the count from 4 to 7.
    for (const char* bad : {"", "a=b", "two\nlines"}) store.SetInt(bad, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
    FileSettingsStore reread(files);
    EXPECT_EQ(reread.GetInt("good"), 5);
    EXPECT_FALSE(reread.HasKey("a"));
}

TEST_F(AnalyticsFile, NothingIsRecordedBeforeConsentAndEachEventIsOneJsonLine) {
    LocalFileSystem files(path);
    FakeClock clock;
    JsonLinesAnalytics analytics(files, &clock);
    // This event is dropped, not held back until consent is given: the file later contains one
    // line, and it is not this one.
    analytics.CustomEvent("Early", {{"n", int64_t{1}}});
    EXPECT_FALSE(files.Exists(JsonLinesAnalytics::FILE_NAME));
    bool optedOut = false;
    // The callback has to run before the call returns, because the result is checked on the next
    // line. Without consent the status counts as opted out.
    analytics.FetchOptOutStatus([&](bool o) { optedOut = o; });
    EXPECT_TRUE(optedOut);

    analytics.SetConsent(true);
    analytics.CustomEvent("BedroomEnd", {{"seconds", 12.5}, {"name", std::string("caf\xc3\xa9 \xff")},
                                         {"ok", true}, {"count", int64_t{3}}, {"bad", std::nan("")}});
    analytics.FetchOptOutStatus([&](bool o) { optedOut = o; });
    EXPECT_FALSE(optedOut);

    auto lines = Lines(JsonLinesAnalytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 1u);
    // The file may be read and written by its owner alone.
    EXPECT_EQ(fs::status(files.FullPath(JsonLinesAnalytics::FILE_NAME)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(lines[0]["event"], "BedroomEnd");
    EXPECT_TRUE(lines[0].contains("time"));
    auto& p = lines[0]["parameters"];
    EXPECT_EQ(p["seconds"], 12.5);
    EXPECT_EQ(p["ok"], true);
    EXPECT_EQ(p["count"], 3);
    // JSON has no value for NaN, so it is written as null and the rest of the event is kept.
    EXPECT_TRUE(p["bad"].is_null());
    // The broken byte is replaced, the valid text kept.
    EXPECT_EQ(p["name"].get<std::string>().substr(0, 5), "caf\xc3\xa9");

    bool ok = false;
    std::string url;
    analytics.FetchPrivacyUrl([&](bool o, std::string u) {
        ok = o;
        url = std::move(u);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(url, JsonLinesAnalytics::DATA_PAGE_URL) << "the game's own page about the file";
    EXPECT_EQ(analytics.RecordsLocation(), files.FullPath(JsonLinesAnalytics::FILE_NAME));
}

TEST_F(AnalyticsFile, StoppingHoldsOnLaterStartsAndDeletingRemovesBothFiles) {
    LocalFileSystem files(path);
    {
        // With a limit of 200 bytes, ten events are enough to move a full file aside, so the
        // deletion below has two files to remove.
        JsonLinesAnalytics analytics(files, nullptr, 200);
        analytics.SetConsent(true);
        for (int i = 0; i < 10; ++i) analytics.CustomEvent("Tick", {{"i", int64_t{i}}});
        ASSERT_TRUE(files.Exists(JsonLinesAnalytics::ROTATED_FILE_NAME));
        analytics.SetOptOut(true);
        analytics.CustomEvent("After", {});
        bool disabled = false;
        analytics.FetchOptOutStatus([&](bool o) { disabled = o; });
        EXPECT_TRUE(disabled) << "consent given, but stopped";
        EXPECT_EQ(Lines(JsonLinesAnalytics::FILE_NAME).back()["event"], "Tick");
    }
    JsonLinesAnalytics later(files, nullptr);
    // Consent does not lift an earlier stop; only SetOptOut(false) does.
    later.SetConsent(true);
    EXPECT_TRUE(later.OptedOut()) << "remembered in the data folder";
    later.CustomEvent("Later", {});
    EXPECT_TRUE(later.DeleteRecords());
    EXPECT_FALSE(files.Exists(JsonLinesAnalytics::FILE_NAME));
    EXPECT_FALSE(files.Exists(JsonLinesAnalytics::ROTATED_FILE_NAME));
    later.SetOptOut(false);
    later.CustomEvent("Resumed", {});
    // One line shows that recording works again and that nothing from before the deletion came
    // back.
    ASSERT_EQ(Lines(JsonLinesAnalytics::FILE_NAME).size(), 1u);
    EXPECT_EQ(Lines(JsonLinesAnalytics::FILE_NAME)[0]["event"], "Resumed");
}

TEST_F(AnalyticsFile, AFullFileMovesAsideSoAtMostTwoRemain) {
    LocalFileSystem files(path);
    JsonLinesAnalytics analytics(files, nullptr, 1000);
    analytics.SetConsent(true);
    // A line takes well over 30 bytes, so a hundred events exceed what two files of 1000 bytes can
    // hold and older ones must go. The newest, number 99, has to be the last line of the current
    // file.
    for (int i = 0; i < 100; ++i) analytics.CustomEvent("Tick", {{"i", int64_t{i}}});
    EXPECT_LE(fs::file_size(fs::path(path) / JsonLinesAnalytics::FILE_NAME), 1000u);
    EXPECT_LE(fs::file_size(fs::path(path) / JsonLinesAnalytics::ROTATED_FILE_NAME), 1000u);
    auto current = Lines(JsonLinesAnalytics::FILE_NAME);
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back()["parameters"]["i"], 99);
    int files_ = 0;
    for (auto& e : fs::directory_iterator(path)) files_ += e.is_regular_file();
    EXPECT_EQ(files_, 2);
    // A restart keeps counting from the size already on disk.
    JsonLinesAnalytics later(files, nullptr, 1000);
    later.SetConsent(true);
    // If a restart counted from zero, a file already holding 900 bytes could pass the limit before
    // it was moved.
    for (int i = 0; i < 30; ++i) later.CustomEvent("Tock", {});
    EXPECT_LE(fs::file_size(fs::path(path) / JsonLinesAnalytics::FILE_NAME), 1000u);
}

TEST(DesktopBrowser, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    };
    // Upper and lower case in the scheme are equal. A scheme with nothing after it is refused, and
    // so is an address containing a space or a line break.
    for (Case c : {Case{"https://example.org/privacy", true}, Case{"HTTP://example.org", true},
                   Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"https://", false},
                   Case{"https://a b", false}, Case{"ftp://example.org", false}, Case{"", false},
                   Case{"https://x\n--flag", false}}) {
        EXPECT_EQ(sdl::SdlBrowser::IsWebAddress(c.url), c.web) << c.url;
    }
    LogCapture log;
    sdl::SdlBrowser browser;
    EXPECT_FALSE(browser.OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused to open"));
}

// The game's own pages go by path: one that is no file is refused before anything is started,
// and the address handed on escapes whatever a path may hold.
TEST(DesktopBrowser, ALocalPageMustBeAFileAndItsAddressIsEscaped) {
    LogCapture log;
    sdl::SdlBrowser browser;
    EXPECT_FALSE(browser.OpenLocalPage("/no/such/page.html"));
    // The folder exists but is no file, so existence alone is not enough.
    EXPECT_FALSE(browser.OpenLocalPage(fs::temp_directory_path().string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "there is no such file"));
    EXPECT_EQ(Browser::FileUrl("/a b/p%1 \"x\"&\n.html"), "file:///a%20b/p%251%20%22x%22%26%0A.html");
    EXPECT_EQ(Browser::FileUrl("/opt/wenlo/content/privacy/policy.html"),
              "file:///opt/wenlo/content/privacy/policy.html");
}

TEST(DesktopReachability, OnlyAnUpDefaultRouteCountsAsOnline) {
    const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
    using R = NetworkReachability;
    // A default route has destination 00000000, and the lowest bit of Flags says that it is up.
    // Flags 0003 has that bit and 0002 does not; the middle case is up but leads only to the local
    // network.
    EXPECT_EQ(sdl::DesktopNetwork::FromRouteTable(header + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\n"),
              R::ViaLocalArea);
    EXPECT_EQ(sdl::DesktopNetwork::FromRouteTable(header + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n"),
              R::NotReachable);
    EXPECT_EQ(sdl::DesktopNetwork::FromRouteTable(header + "eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\n"),
              R::NotReachable);
    EXPECT_EQ(sdl::DesktopNetwork::FromRouteTable(""), R::NotReachable);
    // A table that cannot be read counts as no network.
    EXPECT_EQ(sdl::DesktopNetwork("/nonexistent/route").Reachability(), R::NotReachable);
}
