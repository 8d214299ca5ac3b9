/*
 * Holds the shipped content to rules that go beyond parsing, such as enough lines for each mood,
 * unique IDs and placeholders that can be filled. The Content suite loads everything once into a
 * single DefinitionManager, and its tests share the outcome through static members. Two of them
 * also go to the folder itself, to compare file names and to read the raw lines. The last test
 * stands apart: it points the content root at a temporary folder with damaged files and sets it
 * again before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "config/ConfigLines.h"
#include "config/ContentManifest.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "support/TempFolder.h"

using namespace wenlo;
namespace fs = std::filesystem;

namespace {

// The longest default melody a mini-game asks for.
constexpr size_t LONGEST_MELODY = 24;
// Least number of lines per mood level: for the companion's affirmations here, then for an
// object's wait lines and for each effect's own lines.
constexpr size_t MIN_AFFIRMATIONS = 8;
constexpr size_t MIN_WAIT_LINES = 4;
constexpr size_t MIN_VOICE_LINES = 4;

// Unset is left out because it has no list of its own and gives the neutral one.
const MoodLevel LEVELS[] = {MoodLevel::VeryGoodMood, MoodLevel::GoodMood, MoodLevel::NeutralMood, MoodLevel::BadMood,
                            MoodLevel::VeryBadMood};

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, so its absence has to be caught by the manifest test.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::set<std::string> VariableNames(const std::vector<VariableDefinition>& variables) {
    std::set<std::string> names;
    for (auto& v : variables) names.insert(v.name);
    return names;
}

// Every "[name]" of a line.
std::vector<std::string> Placeholders(const std::string& line) {
    // Takes everything up to the next "]": "[a] and [b]" gives "a" and "b", and "[]" gives an
    // empty name. A "[" that is never closed gives nothing.
    static const std::regex pattern(R"(\[([^\]]*)\])");
    std::vector<std::string> names;
    for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it) names.push_back((*it)[1]);
    return names;
}

// The shipped content, parsed the way the game parses it.
class Content : public ::testing::Test {
protected:
    // Runs once for the suite. It only records results, so that a load failure shows up in the
    // tests that check them.
    static void SetUpTestSuite() {
        scene = new engine::Scene();
        auto owner = std::make_unique<engine::SceneObject>("Definitions");
        definitions = owner->AddComponent<DefinitionManager>();
        scene->Add(std::move(owner));
        // Opened before both steps below, so the error count covers reading the files as well as
        // parsing them.
        engine::LogCapture log(true);
        // Has to come before Initialize, which parses the texts the definitions hold at that
        // moment.
        filesComplete = ContentManifest::Apply(*definitions);
        initialized = definitions->Initialize();
        errors = log.Count(engine::LogLevel::Error);
    }
    static void TearDownTestSuite() {
        // The scene owns the object with the manager, so definitions must not be used after this.
        delete scene;
        scene = nullptr;
    }

    // Static because GoogleTest builds a new fixture object for each test, and ordinary members
    // would lose what the suite setup stored.
    static inline engine::Scene* scene = nullptr;
    static inline DefinitionManager* definitions = nullptr;
    static inline bool filesComplete = false;
    static inline bool initialized = false;
    static inline int errors = 0;
};

}  // namespace

// Compares both ways: a listed file that is absent would leave a definition without its text, and
// an unlisted one would never be read.
TEST_F(Content, TheManifestAndTheContentFolderNameTheSameFiles) {
    std::set<std::string> named;
    for (auto& f : ContentManifest::AllFiles()) named.insert(f);
    std::set<std::string> present;
    fs::path root = ContentManifest::Root();
    for (auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        // Forward slashes on every platform, to match the way the manifest writes its names.
        std::string relative = fs::relative(e.path(), root).generic_string();
        // Compared by path from the root, so just the README at the top is exempt; one in a
        // subfolder counts as a stray file.
        if (relative != "README.md") present.insert(relative);
    }
    for (auto& f : named) EXPECT_TRUE(present.count(f)) << f << " is in the manifest but not in the folder";
    for (auto& f : present) EXPECT_TRUE(named.count(f)) << f << " is in the folder but no definition reads it";
    EXPECT_TRUE(filesComplete);
}

TEST_F(Content, EveryShippedTextParsesWithoutAFault) {
    EXPECT_TRUE(initialized);
    // Unknown keys are logged as warnings and so do not count here; the next test looks for those.
    EXPECT_EQ(errors, 0);
}

TEST_F(Content, EveryLineIsAKnownKeyInItsRecordOrAComment) {
    // These key lists are kept by hand, apart from the parser. A key added to the parser has to be
    // added here as well before content can use it.
    const std::set<std::string> TUTORIAL_TEXT_KEYS = {
        "TutorialShowTopLevel", "TutorialArrow", "TutorialArrowX", "TutorialArrowY", "TutorialPauseIntroductions",
        "TutorialUnpauseIntroductions", "TutorialShowObjectsA", "TutorialHideObjectsA", "TutorialShowObjectsB",
        "TutorialHideObjectsB", "TutorialPauseMoodManager", "TutorialUnpauseMoodManager", "TutorialScrollX",
        "TutorialScrollY", "TutorialFinishStory"};
    const std::set<std::string> TUTORIAL_KEYS = {"TutorialID", "TutorialPlayAlways", "TutorialCondition"};
    const std::set<std::string> AFFIRMATION_KEYS = {"AffirmationVeryGoodMoodText", "AffirmationGoodMoodText",
                                                    "AffirmationNeutralMoodText", "AffirmationBadMoodText",
                                                    "AffirmationVeryBadMoodText",  "WelcomeBackHourText",
                                                    "WelcomeBackDayText",          "WelcomeBackWeekText",
                                                    "WelcomeBackMonthText",        "WelcomeBackYearText"};
    const std::set<std::string> MAIN_KEYS = {
        "DisplayName", "Chooser", "TimeBetweenUses", "IsDisabled", "WaitText", "VeryGoodMoodWaitText",
        "GoodMoodWaitText", "NeutralMoodWaitText", "BadMoodWaitText", "VeryBadMoodWaitText",
        "VeryGoodMoodWaitStoryChance", "GoodMoodWaitStoryChance", "NeutralMoodWaitStoryChance",
        "BadMoodWaitStoryChance", "VeryBadMoodWaitStoryChance"};
    const std::set<std::string> EFFECT_KEYS = {"Name", "Strength", "RandomFactor", "NumEffectiveUses",
                                               "TimeEffectiveUses", "UsesToNextUpgrade", "CanRepeat",
                                               "VeryGoodMoodText", "GoodMoodText", "NeutralMoodText", "BadMoodText",
                                               "VeryBadMoodText"};
    const std::set<std::string> TUTORIAL_CHOICES = {"Introduction", "Interaction", "MidInteraction", "PostInteraction",
                                                    "Story"};
    const std::set<std::string> MELODY_KEYS = {"VeryGoodMoodDefaultMelody", "GoodMoodDefaultMelody",
                                               "NeutralMoodDefaultMelody", "BadMoodDefaultMelody",
                                               "VeryBadMoodDefaultMelody"};

    // Decides which keys a file may hold and whether a record must be opened before they count.
    enum class Kind { CompanionMain, Variables, ObjectMain, Effects, Tutorials, Melodies };
    std::vector<std::pair<std::string, Kind>> files = {{ContentManifest::WENLO_MAIN_CONFIG, Kind::CompanionMain},
                                                       {ContentManifest::WENLO_VARIABLES_CONFIG, Kind::Variables},
                                                       {ContentManifest::MELODY_CONFIG, Kind::Melodies}};
    for (auto& o : ContentManifest::CareObjects()) {
        files.push_back({o.mainConfig, Kind::ObjectMain});
        files.push_back({o.variablesConfig, Kind::Variables});
        files.push_back({o.tutorialConfig, Kind::Tutorials});
        for (auto& e : o.effectConfigs) files.push_back({e, Kind::Effects});
    }

    for (auto& [file, kind] : files) {
        std::string text = ReadFile(ContentManifest::Root() + "/" + file);
        // A line that lost its "=" would be dropped without a word.
        std::istringstream raw(text);
        std::string rawLine;
        for (int n = 1; std::getline(raw, rawLine); ++n) {
            // std::getline splits at "\n" alone, so a file with "\r\n" ends leaves a "\r" on each
            // line.
            if (!rawLine.empty() && rawLine.back() == '\r') rawLine.pop_back();
            if (rawLine.find('=') == std::string::npos) {
                // The "#" must be the first character: " # note" fails. The blank check comes
                // first, so rawLine[0] is not used on an empty line.
                EXPECT_TRUE(TrimWhiteSpace(rawLine).empty() || rawLine[0] == '#') << file << ":" << n << ": " << rawLine;
            }
        }
        // Main and melody files can be filled from their first line. The other kinds start closed
        // and wait for a VariableKey, an EffectID or a valid Tutorial choice.
        bool recordOpen = kind == Kind::CompanionMain || kind == Kind::ObjectMain || kind == Kind::Melodies;
        bool textOpen = false;
        for (const ConfigLine& line : SplitConfigLines(text)) {
            std::string key(line.key);
            std::string where = file + ":" + std::to_string(line.number) + ": " + key;
            bool known = false;
            switch (kind) {
                case Kind::Variables:
                    // Opened before the check below and not closed again, so a value is wrong just
                    // when it comes ahead of the file's first key.
                    if (key == "VariableKey") recordOpen = true;
                    known = key == "VariableKey" || (key == "VariableValue" && recordOpen);
                    break;
                case Kind::Melodies: known = MELODY_KEYS.count(key) > 0; break;
                case Kind::ObjectMain: known = MAIN_KEYS.count(key) > 0; break;
                case Kind::Effects:
                    if (key == "EffectID") recordOpen = true;
                    known = key == "EffectID" || (EFFECT_KEYS.count(key) && recordOpen);
                    break;
                case Kind::CompanionMain:
                case Kind::Tutorials:
                    if (kind == Kind::Tutorials && key == "Tutorial") {
                        // An unknown choice fails on its own line but does not close a tutorial
                        // chosen earlier, which spares the lines after it from failing too.
                        known = TUTORIAL_CHOICES.count(std::string(line.value)) > 0;
                        recordOpen = recordOpen || known;
                        // A new choice closes the text. After "Tutorial=Story", a TutorialArrow
                        // fails until the next TutorialText opens one.
                        textOpen = false;
                        break;
                    }
                    // Without a chosen tutorial there is nothing to hold a text, so it stays
                    // closed and the keys after it fail as well.
                    if (key == "TutorialText") textOpen = recordOpen;
                    // Affirmation keys belong to the companion's main file alone; in a tutorial
                    // file they count as unknown.
                    known = AFFIRMATION_KEYS.count(key) && kind == Kind::CompanionMain;
                    known = known || ((TUTORIAL_KEYS.count(key) || key == "TutorialText") && recordOpen);
                    known = known || (TUTORIAL_TEXT_KEYS.count(key) && textOpen);
                    break;
            }
            EXPECT_TRUE(known) << where << " is not a key there, or comes before its record";
        }
    }
}

TEST_F(Content, EveryCareObjectHasAnEffectAndAUniqueIdAndHash) {
    // Equal counts show that Initialize removed none of the listed objects; asking again must find
    // nothing to reject either.
    EXPECT_EQ(definitions->wenloObjects.size(), ContentManifest::CareObjects().size());
    EXPECT_EQ(definitions->RejectInvalidCareObjects(), 0);
    std::set<int32_t> hashes;
    for (auto& d : definitions->wenloObjects) {
        EXPECT_FALSE(d.configValues.effects.empty()) << d.ID;
        // The insert fails on a repeated value. Equal IDs have equal hashes, so this one check
        // covers both.
        EXPECT_TRUE(hashes.insert(StringHash(d.ID)).second) << d.ID;
    }
}

TEST_F(Content, EveryLevelOfEveryListHasLines) {
    for (MoodLevel level : LEVELS) {
        EXPECT_GE(definitions->wenloDefinition.affirmationText.GetText(level).size(), MIN_AFFIRMATIONS) << ToString(level);
        for (auto& d : definitions->wenloObjects) {
            // A plain WaitText line goes to every level and so counts toward each minimum.
            EXPECT_GE(d.configValues.waitText.GetText(level).size(), MIN_WAIT_LINES) << d.ID << " " << ToString(level);
            for (auto& e : d.configValues.effects)
                EXPECT_GE(e.GetText(level).size(), MIN_VOICE_LINES) << d.ID << " " << e.name << " " << ToString(level);
        }
    }
}

TEST_F(Content, EveryLineNamesOnlyVariablesItsOwnerDraws) {
    // The names passed in are those of one owner, so a placeholder that just another care object
    // defines is reported.
    auto check = [](const std::vector<std::string>& lines, const std::set<std::string>& names, const std::string& who) {
        for (auto& line : lines)
            for (auto& name : Placeholders(line)) EXPECT_TRUE(names.count(name)) << who << ": [" << name << "] in " << line;
    };
    const WenloDefinition& wenlo = definitions->wenloDefinition;
    for (MoodLevel level : LEVELS) check(wenlo.affirmationText.GetText(level), VariableNames(wenlo.variables), "companion");
    for (auto& d : definitions->wenloObjects) {
        auto names = VariableNames(d.configValues.variables);
        for (MoodLevel level : LEVELS) {
            check(d.configValues.waitText.GetText(level), names, d.ID);
            for (auto& e : d.configValues.effects) check(e.GetText(level), names, d.ID);
        }
    }
}

TEST_F(Content, VariablesHaveValuesThatDifferWithinTheirOwner) {
    // Holds pointers so that the lists are not copied; the definitions stay in place for the whole
    // loop.
    std::vector<std::pair<std::string, const std::vector<VariableDefinition>*>> owners = {
        {"companion", &definitions->wenloDefinition.variables}};
    for (auto& d : definitions->wenloObjects) owners.push_back({d.ID, &d.configValues.variables});
    for (auto& [who, variables] : owners) {
        // One set for all variables of an owner, new for the next owner. The same value under two
        // variables of one object fails, while two objects may share it.
        std::set<std::string> values;
        for (auto& v : *variables) {
            EXPECT_FALSE(v.possibleValues.empty()) << who << " " << v.name;
            for (auto& value : v.possibleValues) EXPECT_TRUE(values.insert(value).second) << who << ": " << value;
        }
    }
}

TEST_F(Content, EveryTutorialHasAUniqueIdAndTextsAndEveryStoryFinishes) {
    // Maps each tutorial ID to the place where it was first met. It spans the companion and all
    // objects, so IDs must be unique across the whole content.
    std::map<std::string, std::string> seen;
    auto check = [&](const Tutorial& t, const std::string& who, bool required) {
        // An optional tutorial may be missing altogether. With just an ID or just texts it is half
        // written and goes through the checks below.
        if (!required && t.tutorialID.empty() && t.tutorialTexts.empty()) return;
        EXPECT_FALSE(t.tutorialID.empty()) << who;
        EXPECT_FALSE(t.tutorialTexts.empty()) << who << " " << t.tutorialID;
        // On a repeated ID, emplace leaves the first entry alone, so the message can name both
        // places.
        auto [it, fresh] = seen.emplace(t.tutorialID, who);
        EXPECT_TRUE(fresh) << t.tutorialID << " in " << who << " and " << it->second;
        for (auto& text : t.tutorialTexts) {
            EXPECT_FALSE(text.tutorialText.empty()) << t.tutorialID;
            // Tutorial texts may not contain a bracketed name at all, unlike the lines checked
            // against variables above.
            EXPECT_TRUE(Placeholders(text.tutorialText).empty()) << t.tutorialID << ": " << text.tutorialText;
        }
    };
    check(definitions->wenloDefinition.tutorial, "companion", true);
    for (auto& d : definitions->wenloObjects) {
        const ConfigValues& v = d.configValues;
        check(v.introductionTutorial, d.ID + " introduction", true);
        check(v.interactionTutorial, d.ID + " interaction", true);
        // The one tutorial a care object may leave out.
        check(v.midInteractionTutorial, d.ID + " mid-interaction", false);
        check(v.postInteractionTutorial, d.ID + " post-interaction", true);
        for (auto& story : v.storyTutorials) {
            check(story, d.ID + " story", true);
            // Calling back() on an empty list is undefined, and a story without texts has already
            // been reported by check. Only the last text has to finish the story.
            if (!story.tutorialTexts.empty()) {
                EXPECT_TRUE(story.tutorialTexts.back().finishStory) << story.tutorialID;
            }
        }
    }
}

TEST_F(Content, EveryLevelHasADefaultMelodyOfEveryLengthTheGamesAskFor) {
    for (MoodLevel level : LEVELS) {
        const auto& melodies = definitions->melodyDefinition.defaultMelodies.GetMelodies(level);
        // Together with the length check below, this gives lengths 1 to 24 without a gap.
        EXPECT_GE(melodies.size(), LONGEST_MELODY) << ToString(level);
        for (size_t i = 0; i < melodies.size(); ++i) {
            // The position in the file fixes the length: the first line has one note, the 24th has
            // 24. A line inserted in the middle shifts all those after it.
            EXPECT_EQ(melodies[i].notes.size(), i + 1) << ToString(level) << " line " << i + 1;
            for (auto& note : melodies[i].notes) {
                // The parser takes negative notes too, so the range of 0 to 21 is enforced here.
                EXPECT_GE(note.note, 0) << ToString(level) << " line " << i + 1;
                EXPECT_LE(note.note, 21) << ToString(level) << " line " << i + 1;
            }
        }
    }
}

TEST(ContentDamage, AFolderWhereAFileBelongsAndAnEmptyFileAreNamed) {
    const test::TempFolder folder("wenlo-content");
    const std::string& root = folder.path;
    // Creates main.txt itself as a directory, so the path exists but cannot be read as a file.
    fs::create_directories(root + "/objects/moon/main.txt");
    // Holds nothing but blanks and line ends. The temporary stream closes at the end of the
    // statement, so the text is written out before Load reads it.
    std::ofstream(root + "/objects/moon/effects.txt") << "\n  \n";
    ContentManifest::SetRoot(root);
    engine::LogCapture log;
    EXPECT_FALSE(ContentManifest::Load("objects/moon/main.txt").has_value());
    // A blank file still loads and draws just a warning, while the folder above gives no value and
    // an error.
    EXPECT_TRUE(ContentManifest::Load("objects/moon/effects.txt").has_value());
    EXPECT_TRUE(ContentManifest::RootExists());
    ContentManifest::SetRoot(root + "/gone");
    EXPECT_FALSE(ContentManifest::RootExists());
    // The root is shared by the whole process, so the temporary path must not stay set for tests
    // that run later.
    ContentManifest::SetRoot("");
    // The messages were logged while root was set, so they carry that path and not the "/gone"
    // one.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Content file objects/moon/main.txt under " + root +
                                                           " is a folder, not a file"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Content file objects/moon/effects.txt under " + root +
                                                             " is empty"));
}
