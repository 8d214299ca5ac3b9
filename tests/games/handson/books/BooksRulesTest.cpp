/*
 * Checks the rules of the books page without running the game: how a phrase is split over two
 * rows, how many letters are scattered, which phrase comes next and how a phrase pack is parsed.
 * The first two are tables of inputs and expected results. The phrase choice is tested over many
 * calls that share one list of recent phrases. The pack tests feed text from memory to the parser
 * and compare the captured error lines as a whole, so wording, order and number of the messages
 * all count.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/BooksGameDefinition.h"
#include "config/BooksGameUtil.h"
#include "games/handson/books/BooksPuzzle.h"
#include "platform/Log.h"
#include "platform/fakes/FakeServices.h"
#include "state/GameState.h"

using namespace wenlo;

TEST(SplitPhrase, PutsTheWordsBeforeTheMiddleOnTheFirstRow) {
    struct Case {
        const char* phrase;
        const char* row0;
        const char* row1;
    };
    // In the seven-word case "one two three" would take 13 characters, one more than the 12 given
    // for a row, so "three" goes down. "three four five" would take 15, so "five" and the rest are
    // lost.
    for (auto c : {
             Case{"Hello", "Hello", ""},
             Case{"Hello world", "Hello", "world"},
             // One or two words give one to each row, however long.
             Case{"Extraordinarily calm", "Extraordinarily", "calm"},
             // 13 characters, the middle at 6: "ccc" lies mostly after it.
             Case{"a bb ccc dddd", "a bb", "ccc dddd"},
             // Only six words are used; what does not fit is dropped.
             Case{"one two three four five six seven", "one two", "three four"},
             // A long seventh word moves the middle past every kept word.
             Case{"a b c d e f gggggggggggggggggggggg", "a b c d e f", ""},
             // Two spaces make an empty word, which keeps its space.
             Case{"hello  world", "hello", " world"},
             // Characters, not bytes, are counted.
             Case{"ééééé ééééé éé", "ééééé", "ééééé éé"},
         }) {
        // Both rows start with a filler, so a row expected to be empty passes only if the call
        // really clears it.
        std::string row0 = "x", row1 = "x";
        BooksGameUtil::SplitPhrase(c.phrase, 12, 12, row0, row1);
        EXPECT_EQ(row0, c.row0) << c.phrase;
        EXPECT_EQ(row1, c.row1) << c.phrase;
    }
}

TEST(BooksScatter, TwoLettersAtFirstAndMoreWithUseUpToAll) {
    struct Case {
        int uses, eligible, scattered;
    };
    // The minimum of two gives way when fewer letters are eligible: one gives one, none gives
    // none. With 20 eligible, 10 uses scatter 6 and 50 uses scatter them all.
    for (auto c : {Case{0, 20, 2}, Case{1, 20, 2}, Case{10, 20, 6}, Case{50, 20, 20}, Case{6, 11, 2}, Case{0, 1, 1},
                   Case{0, 0, 0}})
        EXPECT_EQ(BooksPuzzle::ScatterCount(c.uses, c.eligible), c.scattered) << c.uses << " uses, " << c.eligible;
}

TEST(BooksPhraseChoice, NoPhraseComesBackWithinTenPuzzlesWhileOthersWait) {
    engine::FakeServices services;
    // The game state is one shared instance, so it is reset to keep earlier tests from leaking
    // into this one.
    GameState::ResetInstance();
    std::vector<std::string> phrases;
    // Eleven is the tightest list for a memory of ten: once ten are remembered, a single phrase is
    // left to choose.
    for (int i = 0; i < 11; ++i) phrases.push_back("phrase " + std::to_string(i));
    // The call updates the list of recent phrases itself, newest at the back, so the same one has
    // to be passed each time.
    std::vector<std::string> last, shown;
    for (int puzzle = 0; puzzle < 300; ++puzzle) shown.push_back(BooksPuzzle::ChoosePhrase(phrases, last));
    // Slides a window of 11 over the 300 results, 290 windows in all. A phrase that came back too
    // early would shrink the set below 11.
    for (size_t i = 0; i + 11 <= shown.size(); ++i) {
        std::set<std::string> window(shown.begin() + static_cast<long>(i), shown.begin() + static_cast<long>(i) + 11);
        ASSERT_EQ(window.size(), 11u) << "puzzles " << i << " to " << i + 10;
    }
    // The memory stays at ten entries even after 300 calls.
    EXPECT_EQ(last.size(), 10u);
    EXPECT_EQ(last.back(), shown.back());
}

// With a single phrase the rule of ten puzzles cannot be kept, and the phrase must be given again
// instead of an empty one.
TEST(BooksPhraseChoice, AShortListRepeatsRatherThanShowingNothing) {
    engine::FakeServices services;
    GameState::ResetInstance();
    std::vector<std::string> last;
    for (int puzzle = 0; puzzle < 5; ++puzzle) EXPECT_EQ(BooksPuzzle::ChoosePhrase({"only one"}, last), "only one");
}

namespace {

// The path and the ID given here are the ones the expected error messages start with.
BooksGameDefinition::CustomizationDefinition Pack(const std::string& text) {
    BooksGameDefinition::CustomizationDefinition pack;
    pack.customizationID = "books_test";
    pack.config = ConfigText{"books/test.txt", text};
    return pack;
}

// Keeps the order of logging, so comparing the result also checks which error came first.
std::vector<std::string> ErrorLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
}

}  // namespace

TEST(BooksPackValidation, KeepsThePhrasesThatPassAndNamesEveryFaultByLine) {
    auto pack = Pack(
        "Phrase_VeryGoodMood=Joy fits in a teacup\n"
        "Phrase_GoodMood=   \r\n"
        "Phrase_NeutralMood=Antidisestablishment rules\r"
        "Phrase_NeutralMood=  Turn the page  \n"
        "phrase_BadMood=the key is matched exactly\n"
        "Phrase_BadMood=Rest is allowed\n"
        "no separator on this line\n"
        "Other=ignored\n");
    engine::LogCapture log;
    EXPECT_FALSE(BooksGameDefinition::ParseConfig(pack));
    EXPECT_EQ(ErrorLines(log), (std::vector<std::string>{
                                   "ERROR: books/test.txt(line 2): Empty phrase!",
                                   "ERROR: books/test.txt(line 3): Phrase too long!",
                                   "ERROR: books/test.txt: does not contain any Phrase_GoodMood phrases.",
                                   "ERROR: books/test.txt: does not contain any Phrase_VeryBadMood phrases.",
                                   "ERROR: books_test: Validation failed.",
                               }));
    EXPECT_EQ(pack.phraseMoodText.veryGoodMoodText, (std::vector<std::string>{"Joy fits in a teacup"}));
    EXPECT_EQ(pack.phraseMoodText.neutralMoodText, (std::vector<std::string>{"Turn the page"}));
    EXPECT_EQ(pack.phraseMoodText.badMoodText, (std::vector<std::string>{"Rest is allowed"}));
}

TEST(BooksPackValidation, APackWithoutTextFailsAndAWholeOnePasses) {
    {
        // The inner block ends this log capture before the next one begins, so the errors of the
        // two packs stay apart.
        BooksGameDefinition::CustomizationDefinition pack;
        pack.customizationID = "books_missing";
        engine::LogCapture log;
        EXPECT_FALSE(BooksGameDefinition::ParseConfig(pack));
        EXPECT_EQ(ErrorLines(log), (std::vector<std::string>{"ERROR: books_missing: Missing config.",
                                                             "ERROR: books_missing: Validation failed."}));
    }
    auto pack = Pack(
        "Phrase_VeryGoodMood=a\nPhrase_GoodMood=b\nPhrase_NeutralMood=c\nPhrase_BadMood=d\nPhrase_VeryBadMood=e\n");
    engine::LogCapture log;
    EXPECT_TRUE(BooksGameDefinition::ParseConfig(pack));
    EXPECT_TRUE(ErrorLines(log).empty());
    BooksGameDefinition definition;
    // Lacks four of the five moods, so this pack fails its validation while the definition still
    // initialises.
    definition.customization.push_back(Pack("Phrase_GoodMood=only good\n"));
    EXPECT_TRUE(definition.Initialize()) << "a failed pack never stops the loading";
}
