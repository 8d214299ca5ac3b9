#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"

using namespace wenlo::test;

namespace {

// The welcome-back line moved on with Return: once to finish its typing, once to close it.
const std::string WELCOME_BACK = "wait 1\nkey return\nwait 0.5\nkey return\nwait 1.5\n";

struct SubPage {
    const char* name;
    // Keys only, from the room to the open page, whose first stop is its close button.
    std::string open;
    // Where the close button leads: the flow's state and sub-state after it.
    const char* stateKey;
    const char* state;
};

}  // namespace

// A page opened from a menu closes the same way by the back key as by its close button: back to
// the room or the game, with nothing else closed or opened on the way.
TEST(KeyboardSubPageRunner, TheBackKeyOnAPageOpenedFromAMenuDoesWhatItsCloseButtonDoes) {
    const SubPage pages[] = {
        {"skin colour from the main menu", "key escape\nwait 1\nkey tab\nkey tab\nkey return\nwait 1\n", "state",
         "Room"},
        {"the books' first list from their menu",
         "key tab\nkey tab\nkey return\nwait 3\nkey escape\nwait 1\nkey tab\nkey tab\nkey tab\nkey tab\nkey return\n"
         "wait 1\n",
         "interactionState", "Base"},
    };
    for (const SubPage& page : pages) {
        SCOPED_TRACE(page.name);
        nlohmann::json after[2];
        for (int byBackKey = 0; byBackKey < 2; ++byBackKey) {
            GameRun game;
            game.Save(60);
            const std::string close = byBackKey ? "key escape\n" : "key tab\nkey return\n";
            auto d = game.Run(WELCOME_BACK + page.open + "dump flow\n" + close + "wait 1.5\ndump flow\n");
            ASSERT_EQ(d.size(), 2u) << game.output.substr(0, 3000);
            EXPECT_TRUE(d[0]["menuState"] != "Undefined" || d[0]["interactionMenuState"] != "Undefined")
                << "the page is open: " << d[0].dump();
            after[byBackKey] = d[1];
        }
        EXPECT_EQ(after[0][page.stateKey], page.state) << after[0].dump();
        EXPECT_EQ(after[0], after[1]) << "by its close button: " << after[0].dump()
                                      << "\nby the back key: " << after[1].dump();
    }
}
