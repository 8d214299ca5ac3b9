#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/RunCommand.h"
#include "support/TempFolder.h"

using namespace wenlo::test;

// Without a sound card ALSA's library used to print a wall of lines; the game says it once.
TEST(NoSoundCard, TheGameSaysSoInOneLineAndPlaysOn) {
    TempFolder folder{"wenlo-nosound"};
    CommandResult run = RunCommand("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=alsa " +
                                   std::string(WENLO_BINARY) + " --data-dir " + folder.path + " --frames 10 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("ALSA lib"), std::string::npos) << run.out;
    std::istringstream lines(run.out);
    int sound = 0;
    for (std::string line; std::getline(lines, line);) sound += line.find("without sound") != std::string::npos;
    // A machine with a card plays, and says nothing about it.
    EXPECT_LE(sound, 1) << run.out;
}
