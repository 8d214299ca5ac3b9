/*
 * Measures shipped content lines in the text boxes of the real bubbles and notes, and fails for
 * each one that needs more height than its box has. ShippedLines gathers the text with its
 * variables filled in, or the altar test pairs up meanings itself; Overflowing then puts each line
 * into the box and counts the wrapped rows. Measuring goes through the globally installed
 * FontMetrics, so a RealFont has to be alive before any box is built or measured.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "altar/AltarGameScene.h"
#include "flow/FoundThingControllerScene.h"
#include "journal/JournalGameScene.h"
#include "platform/SceneObject.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Text.h"
#include "voice/TutorialControllerScene.h"
#include "voice/VoiceControllerScene.h"

using namespace wenlo;
namespace fs = std::filesystem;

namespace {

const fs::path CONTENT = fs::path(WENLO_SOURCE_DIR) / "content";

// Text is laid out with the shipped font's own widths, as on the screen.
struct RealFont {
    std::unique_ptr<engine::sdl::SdlFonts> fonts;
    RealFont() {
        // A failed start leaves `fonts` null, which each test asserts on before it measures
        // anything.
        if (TTF_Init() != 0) return;
        fonts = std::make_unique<engine::sdl::SdlFonts>();
        engine::FontMetrics::Install(fonts.get());
    }
    ~RealFont() {
        // Uninstalled first so the global metrics never point at a destroyed object; the fonts
        // then go before TTF_Quit, since SDL_ttf fonts must not be closed after it.
        engine::FontMetrics::Install(nullptr);
        fonts.reset();
        if (TTF_WasInit()) TTF_Quit();
    }
};

struct Line {
    std::string file, text;
};

// Every value of the keys (the part after "=") in the content's files whose path matches,
// with each [variable] replaced by its longest value.
std::vector<Line> ShippedLines(const std::regex& keys, const std::regex& files) {
    // Filled from every .txt file, whatever `files` selects, because a line may use a variable
    // that is defined in another folder. Longest means most bytes, not widest on screen.
    std::map<std::string, std::string> longest;
    std::vector<Line> lines;
    for (const auto& entry : fs::recursive_directory_iterator(CONTENT)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path());
        std::string line, key;
        while (std::getline(in, line)) {
            const size_t eq = line.find('=');
            if (line.starts_with("#") || eq == std::string::npos) continue;
            const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
            // The values that follow a VariableKey belong to it until the next key or the end of
            // the file.
            if (name == "VariableKey") key = value;
            if (name == "VariableValue" && value.size() > longest[key].size()) longest[key] = value;
            const std::string file = fs::relative(entry.path(), CONTENT).string();
            // regex_match needs the whole name to match: "MoodText" takes only that key, while
            // ".*MoodText" also takes keys that end in it.
            if (std::regex_match(name, keys) && std::regex_match(file, files)) lines.push_back({file, value});
        }
    }
    // Filled in only after the walk, when the longest values are final. The 2 covers the brackets:
    // for a variable "pet", "[pet]" is 5 characters. A bracketed name that no file defines stays
    // as it is.
    for (Line& l : lines)
        for (const auto& [name, value] : longest)
            for (size_t at; (at = l.text.find("[" + name + "]")) != std::string::npos;)
                l.text.replace(at, name.size() + 2, value);
    return lines;
}

// The lines that need more height than the text's box.
std::vector<std::string> Overflowing(engine::Text& box, const std::vector<Line>& lines) {
    std::vector<std::string> over;
    const float height = box.Owner()->Transform().sizeDelta.y;
    for (const Line& l : lines) {
        box.text = l.text;
        // Wrapped rows times row height at the size really drawn: 3 rows of 40 need 120, which
        // still fits a box 120 high because only more than the height counts.
        const float needed = box.Lines().size() * engine::FontMetrics::Current().LineHeight(box.DrawnSize());
        if (needed > height) over.push_back(l.file + ": " + l.text);
    }
    return over;
}

// Null both when no object has the name and when the object has no Text.
engine::Text* TextIn(engine::SceneObject& canvas, const std::string& name) {
    engine::SceneObject* o = canvas.FindDescendant(name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Every line the companion can say, every tutorial and reading, and every found thing's words
// fit their box at the normal text size: none runs over a bubble's hint or out of its frame.
TEST(BubbleTextFit, EveryShippedLineFitsItsBubble) {
    // Declared first so it is destroyed last, after the canvases laid out with its metrics.
    RealFont font;
    ASSERT_NE(font.fonts, nullptr) << TTF_GetError();
    auto tutorialCanvas = BuildTutorialCanvas(0);
    auto voiceCanvas = BuildVoiceCanvas(nullptr, 0);
    auto foundCanvas = BuildFoundThingCanvas(0);
    auto journal = BuildJournalGame();
    engine::Text* tutorial = TextIn(*tutorialCanvas, "TutorialText");
    engine::Text* voice = TextIn(*voiceCanvas, "VoiceText");
    engine::Text* found = TextIn(*foundCanvas, "FoundThingText");
    // "Text" is too common a name to look up in the whole journal, so the search starts at the
    // sticky note.
    engine::SceneObject* note = journal->FindDescendant("JournalStickyNote");
    engine::Text* sticky = note ? TextIn(*note, "Text") : nullptr;
    ASSERT_TRUE(tutorial && voice && found && sticky);

    struct Case {
        const char* what;
        engine::Text* box;
        std::regex keys, files;
    };
    // Each row pairs a box with the keys and folders whose lines are checked in it. Journal
    // prompts appear twice because they have to fit both the tutorial bubble and the sticky note.
    const Case cases[] = {
        {"tutorials and welcomes", tutorial, std::regex("TutorialText|Affirmation.*|WelcomeBack.*"), std::regex(".*")},
        {"readings", tutorial, std::regex(".*MoodText|Reading"), std::regex("(tarot|moonphases|plantreading)/.*")},
        {"voice lines", voice, std::regex(".*MoodText|.*WaitText"), std::regex("objects/.*")},
        {"found things", found, std::regex("MoodText"), std::regex("altar/.*")},
        {"journal prompts in a bubble", tutorial, std::regex("Prompt"), std::regex("journal/.*")},
        {"journal prompts on a sticky note", sticky, std::regex("Prompt"), std::regex("journal/.*")},
    };
    for (const Case& c : cases) {
        const std::vector<Line> lines = ShippedLines(c.keys, c.files);
        // Without a minimum, a renamed key or folder would match no lines and the case would pass
        // without checking any.
        ASSERT_GT(lines.size(), 50u) << c.what;
        for (const std::string& line : Overflowing(*c.box, lines)) ADD_FAILURE() << c.what << ": " << line;
    }
}

// A found thing's meaning, as the shelf's detail view writes it into its note (a meaning with
// one of its longer lines; a reversed card's with " Reversed"), fits the note's box.
TEST(BubbleTextFit, EveryFoundThingsMeaningFitsItsNote) {
    RealFont font;
    ASSERT_NE(font.fonts, nullptr) << TTF_GetError();
    auto altar = BuildAltarGame();
    engine::Text* note = TextIn(*altar, "AltarDetailNoteText");
    ASSERT_NE(note, nullptr);
    std::vector<Line> meanings;
    for (const auto& entry : fs::directory_iterator(CONTENT / "altar")) {
        std::ifstream in(entry.path());
        std::vector<std::string> meaning, extended, secondary;
        bool tarot = false;
        // The whole file is read before lines are combined, so the Type line may stand anywhere in
        // it.
        for (std::string line; std::getline(in, line);) {
            const size_t eq = line.find('=');
            if (line.starts_with("#") || eq == std::string::npos) continue;
            const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
            if (key == "Meaning") meaning.push_back(value);
            if (key == "ExtendedMeaning") extended.push_back(value);
            if (key == "SecondaryMeaning") secondary.push_back(value);
            if (key == "Type" && value == "Tarot") tarot = true;
        }
        const std::string file = entry.path().filename().string();
        for (const std::string& m : meaning) {
            for (const std::string& e : extended) meanings.push_back({file, m + " " + e});
            // Secondary meanings count for a tarot card, or where there is no extended meaning to
            // use. A card with 2 meanings, 3 extended and 2 secondary gives 2 x 3 + 2 x 2 = 10
            // lines; a file of another type with the same entries gives 6.
            if (extended.empty() || tarot)
                for (const std::string& sec : secondary)
                    meanings.push_back({file, (tarot ? m + " Reversed" : m) + " " + sec});
        }
    }
    ASSERT_GT(meanings.size(), 90u);
    for (const std::string& line : Overflowing(*note, meanings)) ADD_FAILURE() << line;
}
