/*
 * Checks where the desktop save folder lies and how files of the older nested folder are brought
 * into it, with real files in temporary folders. One test goes through DefaultDataFolder, which
 * both names the folder and makes the move, and so needs DataHome in place first. The other hands
 * both paths to MoveOldDataFolder and leaves the environment alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/sdl/DesktopServices.h"
#include "support/TempFolder.h"

using wenlo::engine::sdl::DesktopServices;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary that closes at the end of its statement, so the text is on disk before
// the caller goes on.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A missing file reads as an empty string, so a failed move shows up as a text mismatch.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Points the per-user data folder at a temporary one for the test's length.
struct DataHome {
    wenlo::test::TempFolder temp{"wenlo-xdg"};
    std::optional<std::string> previous;
    DataHome() {
        // Copied into a string, because the pointer from getenv may not outlast the setenv below.
        // An empty optional means the variable was unset, and the destructor then unsets it again.
        if (const char* p = std::getenv("XDG_DATA_HOME")) previous = p;
        setenv("XDG_DATA_HOME", temp.path.c_str(), 1);
    }
    ~DataHome() {
        if (previous) setenv("XDG_DATA_HOME", previous->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }
};

}  // namespace

// The save lives in ~/.local/share/Wenlo; a save in the old doubled folder moves there once.
TEST(SaveFolder, IsNamedOnceAndTakesTheOldDoubledFolderAlong) {
    DataHome home;
    const fs::path folder = fs::path(home.temp.path) / "Wenlo";
    Write(folder / "Wenlo" / "gameState.dat", "old save");
    Write(folder / "Wenlo" / "backups" / "gameState.1.dat", "old backup");

    EXPECT_EQ(DesktopServices::DefaultDataFolder(), folder.string());
    EXPECT_EQ(Read(folder / "gameState.dat"), "old save");
    EXPECT_EQ(Read(folder / "backups" / "gameState.1.dat"), "old backup");
    EXPECT_FALSE(fs::exists(folder / "Wenlo")) << "the emptied old folder goes";

    Write(folder / "gameState.dat", "newer save");
    EXPECT_EQ(DesktopServices::DefaultDataFolder(), folder.string());
    EXPECT_EQ(Read(folder / "gameState.dat"), "newer save") << "a second start moves nothing";
}

TEST(SaveFolder, AFileInBothPlacesStaysInBoth) {
    wenlo::test::TempFolder temp{"wenlo-move"};
    const fs::path folder = temp.path, old = folder / "Wenlo";
    Write(old / "gameState.dat", "old save");
    Write(old / "settings.json", "old settings");
    Write(folder / "gameState.dat", "new save");

    // The choice is made file by file: gameState.dat exists on both sides and stays, while
    // settings.json exists only in the old folder and moves.
    DesktopServices::MoveOldDataFolder(old.string(), folder.string());
    EXPECT_EQ(Read(folder / "gameState.dat"), "new save");
    EXPECT_EQ(Read(old / "gameState.dat"), "old save") << "never overwritten, never deleted";
    EXPECT_EQ(Read(folder / "settings.json"), "old settings");
    EXPECT_FALSE(fs::exists(old / "settings.json"));

    DesktopServices::MoveOldDataFolder((folder / "missing").string(), folder.string());
    EXPECT_EQ(Read(folder / "gameState.dat"), "new save") << "no old folder: nothing happens";
}
