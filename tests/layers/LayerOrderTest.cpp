/*
 * Guards the order of the source folders by comparing ranks. LAYERS becomes a map from folder to
 * row number, and CheckTree walks one tree, comparing the rank of each file's folder with that of
 * the folder it includes from. Breaches come back as a list of findings instead of failing at
 * once, which lets one test run the check on the real repository and the other compare its
 * findings on small trees written for the purpose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// Reads every quoted `#include "folder/..."` under src/ and examples/ and fails on any include that
// reaches a higher layer. docs/architecture.md gives the same order in words.

namespace {

namespace fs = std::filesystem;

// From the bottom; folders in one row are one layer and may include each other.
const std::vector<std::vector<std::string>> LAYERS = {
    {"platform"},
    {"debug"},
    {"config"},
    {"state"},
    {"analytics"},
    {"care", "audio"},
    {"minigame"},
    {"flow", "voice"},
    {"progression", "altar", "customization", "sharing"},
    {"readings", "journal", "planner", "games"},
    {"bedroom"},
    {"app", "showcase"},
};

// The row number is the rank: state is 3 and bedroom 10. A row inserted into the table shifts all
// those above it without further edits.
std::map<std::string, int> LayerOfFolder() {
    std::map<std::string, int> layer;
    for (int i = 0; i < static_cast<int>(LAYERS.size()); ++i)
        for (const std::string& folder : LAYERS[i]) layer[folder] = i;
    return layer;
}

struct Finding {
    std::string where;  // file:line
    std::string message;
};

bool IsSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".inl";
}

// `root` is a folder whose children are layer folders (src/, examples/).
std::vector<Finding> CheckTree(const fs::path& repo, const std::string& root) {
    // Static, so the patterns are built once and not for each tree. They are anchored to the start
    // of the line: blanks before and after # are accepted, while a line that begins with // does
    // not match.
    static const std::regex QUOTED_INCLUDE(R"(^\s*#\s*include\s*"([^"]*)\")");
    static const std::regex SDL_INCLUDE(R"(^\s*#\s*include\s*<SDL)");
    static const std::regex BROWSER_INCLUDE(R"(^\s*#\s*include\s*<(emscripten|GLES|AL/))");
    const std::map<std::string, int> layer = LayerOfFolder();
    std::vector<Finding> findings;
    // An absent tree has nothing to report. The directory iterator would throw on it, and the
    // small trees below hold either src or examples, not both.
    if (!fs::exists(repo / root)) return findings;
    for (const auto& entry : fs::recursive_directory_iterator(repo / root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const fs::path rel = fs::relative(entry.path(), repo);
        // The second part of the relative path: src/games/calm/candle/A.cpp gives games, so deeper
        // folders take the rank of their top one. A source lying directly in the root gives its
        // own file name and is reported as having no place.
        const std::string folder = *std::next(rel.begin());
        const bool inSdl = rel.string().starts_with("src/platform/sdl/");
        const bool inWeb = rel.string().starts_with("src/platform/web/");
        const auto own = layer.find(folder);
        if (own == layer.end()) {
            // Without a rank there is nothing to compare, so the file gets this one finding, with
            // no line number, and its includes are not read.
            findings.push_back({rel.string(), "folder \"" + folder + "\" has no place in the layer order"});
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string where = rel.string() + ":" + std::to_string(number);
            // This rule and the next hold whatever the rank: even platform may reach SDL only from
            // its sdl folder.
            if (!inSdl && std::regex_search(line, SDL_INCLUDE)) {
                findings.push_back({where, "SDL is included only under src/platform/sdl: " + line});
                continue;
            }
            if (!inWeb && std::regex_search(line, BROWSER_INCLUDE)) {
                findings.push_back({where, "the browser's headers are included only under src/platform/web: " + line});
                continue;
            }
            std::smatch match;
            if (!std::regex_search(line, match, QUOTED_INCLUDE)) continue;
            const std::string target = match[1];
            const size_t slash = target.find('/');
            if (slash == std::string::npos) continue;  // a file of the same folder
            const std::string targetFolder = target.substr(0, slash);
            const auto other = layer.find(targetFolder);
            if (other == layer.end()) {
                findings.push_back({where, "includes \"" + target + "\" from a folder outside the layer order"});
            } else if (other->second > own->second) {
                // Only a strictly higher rank is reported: flow (7) may include voice (7) and care
                // (5), while minigame (6) may not include flow.
                findings.push_back(
                    {where, "includes \"" + target + "\": " + targetFolder + " is a higher layer than " + folder});
            }
        }
    }
    return findings;
}

}  // namespace

TEST(LayerOrder, NoFolderIncludesAHigherLayer) {
    // The build must define this macro as the root of the repository.
    const fs::path repo = WENLO_SOURCE_DIR;
    std::vector<Finding> findings = CheckTree(repo, "src");
    for (Finding& f : CheckTree(repo, "examples")) findings.push_back(std::move(f));
    // All findings go into one message, so a single run shows every breach.
    std::ostringstream report;
    for (const Finding& f : findings) report << f.where << ": " << f.message << "\n";
    EXPECT_TRUE(findings.empty()) << "A lower layer reaches a higher one only through a hook, an interface or an "
                                     "event it owns (docs/architecture.md, \"Layers\"):\n"
                                  << report.str();
}

// The check itself, on a small tree of its own: what it must name and what it must let pass.
TEST(LayerOrder, TheCheckNamesEveryUpwardIncludeByFileAndLineAndNothingElse) {
    struct Case {
        const char* file;
        const char* text;
        const char* finding;  // empty: none
    };
    const Case cases[] = {
        {"src/state/A.h", "#pragma once\n#include \"bedroom/B.h\"\n",
         "src/state/A.h:2: includes \"bedroom/B.h\": bedroom is a higher layer than state"},
        {"src/flow/A.cpp", "#include \"voice/B.h\"\n#include \"care/C.h\"\n#include \"A.h\"\n", ""},
        {"src/games/calm/candle/A.cpp", "#include \"altar/B.h\"\n", ""},
        {"src/minigame/A.cpp", "  #  include \"flow/B.h\"\n", "src/minigame/A.cpp:1: includes \"flow/B.h\""},
        {"src/care/A.cpp", "#include \"nowhere/B.h\"\n", "from a folder outside the layer order"},
        {"src/gadgets/A.cpp", "\n", "folder \"gadgets\" has no place in the layer order"},
        {"src/audio/A.cpp", "#include <SDL2/SDL.h>\n", "src/audio/A.cpp:1: SDL is included only under"},
        {"src/platform/sdl/A.cpp", "#include <SDL2/SDL.h>\n", ""},
        {"src/app/A.cpp", "#include <emscripten/html5.h>\n", "src/app/A.cpp:1: the browser's headers are included only"},
        {"src/platform/web/A.cpp", "#include <GLES3/gl3.h>\n#include <AL/al.h>\n", ""},
        {"examples/showcase/A.cpp", "#include \"bedroom/B.h\"\n#include \"app/C.h\"\n", ""},
    };
    for (const Case& c : cases) {
        // A new tree for each case, since a file left over from another would add its own
        // findings.
        wenlo::test::TempFolder repo("wenlo-layers");
        const fs::path file = fs::path(repo.path) / c.file;
        fs::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is written out
        // before the check reads it.
        std::ofstream(file) << c.text;
        std::vector<Finding> findings = CheckTree(repo.path, "src");
        for (Finding& f : CheckTree(repo.path, "examples")) findings.push_back(std::move(f));
        if (std::string(c.finding).empty()) {
            EXPECT_TRUE(findings.empty()) << c.file << ": " << (findings.empty() ? "" : findings[0].message);
            continue;
        }
        // Exactly one, so that a line reported twice or an additional false report fails too.
        ASSERT_EQ(findings.size(), 1u) << c.file;
        // The expected text need only be a part of "where: message", so a case can leave out the
        // wording it does not test.
        EXPECT_NE((findings[0].where + ": " + findings[0].message).find(c.finding), std::string::npos)
            << findings[0].where << ": " << findings[0].message;
    }
}
