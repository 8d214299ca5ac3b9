/*
 * Checks the platform services against real temporary folders and fixed values: file storage, the
 * data folder lock, dates and random numbers. The storage tests often look past LocalFileSystem
 * with std::filesystem, since leftovers, links and permissions do not show through its own
 * interface. Tests that expect a logged error create a LogCapture before the calls that cause it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/DataFolderLock.h"
#include "platform/DateTime.h"
#include "platform/LocalFileSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "support/TempFolder.h"

using namespace wenlo::engine;

namespace {

using TempDir = wenlo::test::TempFolder;

}  // namespace

TEST(LocalFileSystem, WritesReplaceTheWholeFileAndLeaveNoTemporaryBehind) {
    TempDir dir;
    LocalFileSystem fs(dir.path);
    ASSERT_TRUE(fs.WriteAllText("a.dat", "first version, longer"));
    // Shorter than the first text on purpose: overwriting in place without truncating would leave
    // the old tail behind.
    ASSERT_TRUE(fs.WriteAllText("a.dat", "second"));
    EXPECT_EQ(fs.ReadAllText("a.dat").value(), "second");
    ASSERT_TRUE(fs.Copy("a.dat", "b.dat"));
    EXPECT_EQ(fs.ReadAllText("b.dat").value(), "second");
    EXPECT_TRUE(fs.Delete("a.dat"));
    EXPECT_FALSE(fs.Exists("a.dat"));
    EXPECT_FALSE(fs.ReadAllText("a.dat").has_value());
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) entries += e.is_regular_file();
    // Only b.dat may be left. A temporary file forgotten by a write or by the copy would raise the
    // count.
    EXPECT_EQ(entries, 1);
}

TEST(LocalFileSystem, RefusesNamesThatLeaveTheDataFolder) {
    TempDir dir;
    LocalFileSystem fs(dir.path);
    LogCapture log;
    // Covers a parent path, a subfolder, the parent itself, an empty name and a backslash, which
    // is an ordinary character in POSIX file names but is refused here too.
    for (const char* name : {"../escape", "sub/file", "..", "", "a\\b"}) {
        EXPECT_FALSE(fs.WriteAllText(name, "x")) << name;
        EXPECT_FALSE(fs.ReadAllText(name).has_value()) << name;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside the data folder"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path).parent_path() / "escape"));
}

TEST(LocalFileSystem, PlantedLinksAreNeverFollowed) {
    namespace fs = std::filesystem;
    TempDir dir, outside;
    // Lies outside the data folder and is the target of both links, so any write that followed one
    // would change its text.
    std::string victim = outside.path + "/victim";
    { std::ofstream(victim) << "keep me"; }
    LocalFileSystem files(dir.path);
    // The old fixed temporary name, the target and a name read from.
    fs::create_symlink(victim, dir.path + "/.a.dat.tmp");
    fs::create_symlink(victim, dir.path + "/b.dat");
    ASSERT_TRUE(files.WriteAllText("a.dat", "new"));
    // The link's target exists, yet the name counts as absent, for Exists as well as for reading.
    EXPECT_FALSE(files.Exists("b.dat"));
    EXPECT_FALSE(files.ReadAllText("b.dat").has_value());
    ASSERT_TRUE(files.WriteAllText("b.dat", "replaced"));
    // The write puts a regular file in place of the link itself, which is why the victim still has
    // its old text at the end.
    EXPECT_FALSE(fs::is_symlink(dir.path + "/b.dat"));
    EXPECT_EQ(files.ReadAllText("b.dat").value(), "replaced");
    std::ifstream in(victim);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "keep me");
}

TEST(LocalFileSystem, TheFolderAndItsFilesAreThePlayersAlone) {
    namespace fs = std::filesystem;
    TempDir dir;
    // Does not exist yet, so the file system has to create it, and the permissions checked below
    // are those it chose.
    std::string folder = dir.path + "/data";
    LocalFileSystem files(folder);
    ASSERT_TRUE(files.WriteAllText("a.dat", "private"));
    ASSERT_TRUE(files.Copy("a.dat", "b.dat"));
    // Compared for equality, so any extra group or other bit fails: the folder is rwx for its
    // owner and the files are rw.
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    for (const char* name : {"a.dat", "b.dat"})
        EXPECT_EQ(fs::status(folder + "/" + name).permissions(), fs::perms::owner_read | fs::perms::owner_write) << name;
}

TEST(LocalFileSystem, TemporaryFilesLeftByACrashAreRemovedAtTheNextStart) {
    TempDir dir;
    { std::ofstream(dir.path + "/.gameState.dat.a1B2c3") << "half"; }
    { std::ofstream(dir.path + "/.keep") << "not ours"; }
    // Construction alone does the cleaning. It goes by the shape of the name, so a dot file
    // without the temporary pattern, such as .keep, survives.
    LocalFileSystem files(dir.path);
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/.gameState.dat.a1B2c3"));
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/.keep"));
}

TEST(LocalFileSystem, AWriteKeepingThePreviousLeavesTheOldTextUnderTheSecondName) {
    TempDir dir;
    // Constructed before the stale link file is written, so the clean-up at the start cannot
    // remove it and the save itself has to cope.
    LocalFileSystem files(dir.path);
    // Nothing before: nothing is kept. A link left by a cut-off save is no obstacle.
    { std::ofstream(dir.path + "/.b.dat.linked") << "stale"; }
    ASSERT_TRUE(files.WriteKeepingPrevious("a.dat", "b.dat", "one"));
    EXPECT_FALSE(files.Exists("b.dat"));
    ASSERT_TRUE(files.WriteKeepingPrevious("a.dat", "b.dat", "two"));
    ASSERT_TRUE(files.WriteKeepingPrevious("a.dat", "b.dat", "three"));
    EXPECT_EQ(files.ReadAllText("a.dat").value(), "three");
    // One step of history is kept: after \"one\", \"two\" and \"three\" the second name holds
    // \"two\", and \"one\" is gone.
    EXPECT_EQ(files.ReadAllText("b.dat").value(), "two");
    // The two names are separate files: writing one never changes the other.
    ASSERT_TRUE(files.WriteAllText("a.dat", "four"));
    EXPECT_EQ(files.ReadAllText("b.dat").value(), "two");
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) entries += e.is_regular_file();
    // Only a.dat and b.dat are left, so the stale .b.dat.linked and all temporary files have been
    // cleared away.
    EXPECT_EQ(entries, 2);
}

TEST(DataFolderLock, OneRunAtATimeHoldsTheFolder) {
    TempDir dir;
    LogCapture log;
    {
        DataFolderLock first(dir.path);
        ASSERT_TRUE(first.Held());
        // The second lock is taken in the same process, so the lock must also exclude another
        // holder within one run.
        DataFolderLock second(dir.path);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Wenlo is already running with the data folder"));
    }
    // The first holder was released by its destructor at the end of the block, which makes the
    // folder free again.
    DataFolderLock again(dir.path);
    EXPECT_TRUE(again.Held());
}

TEST(DateTime, ConvertsCivilDatesBothWaysAcrossTheEras) {
    struct Case {
        int y, mo, d, h, mi, s;
        // Counted from Sunday as 0, so Thursday 1 January 1970 is 4.
        int dayOfWeek;
    };
    // The cases take in dates before the Unix epoch, the last second before it, and 29 February in
    // a century year that is a leap year.
    for (auto c : {Case{1601, 1, 1, 0, 0, 0, 1}, Case{1969, 12, 31, 23, 59, 59, 3}, Case{1970, 1, 1, 0, 0, 0, 4},
                   Case{2000, 2, 29, 12, 30, 0, 2}, Case{2026, 12, 22, 19, 52, 31, 2}, Case{9999, 12, 31, 0, 0, 0, 5}}) {
        DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
        EXPECT_EQ(static_cast<int>(t.DayOfWeek()), c.dayOfWeek) << t.ToIsoString();
    }
    EXPECT_EQ(DateTime(1601, 1, 1).Ticks(), DateTime::FILE_TIME_EPOCH_TICKS);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, ParsesIsoTimesAndRejectsNonsense) {
    DateTime t;
    ASSERT_TRUE(DateTime::TryParseIso("2026-03-01T09:00:00Z", t));
    EXPECT_EQ(t, DateTime(2026, 3, 1, 9));
    // A date without a time is accepted and means midnight.
    ASSERT_TRUE(DateTime::TryParseIso("2026-03-01", t));
    EXPECT_EQ(t, DateTime(2026, 3, 1));
    // The last three have the right shape, so the parser must also check ranges, including the
    // length of the month.
    for (const char* bad : {"", "yesterday", "2026-02-30", "2026-13-01T00:00:00", "2026-03-01T25:00:00"})
        EXPECT_FALSE(DateTime::TryParseIso(bad, t)) << bad;
}

TEST(Random, IntegerRangesExcludeTheTopAndRealRangesIncludeBothEnds) {
    Random r(7);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The argument types pick the overload: integers give 3, 4 or 5, while the floats below
        // may also give the upper bound.
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawLow |= v == 3;
        float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its start";
    Random a(42), b(42);
    // Equal seeds must give equal sequences, draw by draw.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}
