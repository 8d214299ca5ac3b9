#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// Reads every quoted `#include "folder/..."` under src/ and examples/ and fails on any include that
// reaches a higher layer. docs/architecture.md gives the same order in words.

namespace {

namespace fs = std::filesystem;

// From the bottom; folders in one row are one layer and may include each other.
const std::vector<std::vector<std::string>> kLayers = {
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

std::map<std::string, int> LayerOfFolder() {
    std::map<std::string, int> layer;
    for (int i = 0; i < static_cast<int>(kLayers.size()); ++i)
        for (const std::string& folder : kLayers[i]) layer[folder] = i;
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
    static const std::regex kQuoted(R"(^\s*#\s*include\s*"([^"]*)\")");
    static const std::regex kSdl(R"(^\s*#\s*include\s*<SDL)");
    const std::map<std::string, int> layer = LayerOfFolder();
    std::vector<Finding> findings;
    if (!fs::exists(repo / root)) return findings;
    for (const auto& entry : fs::recursive_directory_iterator(repo / root)) {
        if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
        const fs::path rel = fs::relative(entry.path(), repo);
        const std::string folder = *std::next(rel.begin());
        const bool inSdl = rel.string().starts_with("src/platform/sdl/");
        const auto own = layer.find(folder);
        if (own == layer.end()) {
            findings.push_back({rel.string(), "folder \"" + folder + "\" has no place in the layer order"});
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string where = rel.string() + ":" + std::to_string(number);
            if (!inSdl && std::regex_search(line, kSdl)) {
                findings.push_back({where, "SDL is included only under src/platform/sdl: " + line});
                continue;
            }
            std::smatch match;
            if (!std::regex_search(line, match, kQuoted)) continue;
            const std::string target = match[1];
            const size_t slash = target.find('/');
            if (slash == std::string::npos) continue;  // a file of the same folder
            const std::string targetFolder = target.substr(0, slash);
            const auto other = layer.find(targetFolder);
            if (other == layer.end()) {
                findings.push_back({where, "includes \"" + target + "\" from a folder outside the layer order"});
            } else if (other->second > own->second) {
                findings.push_back({where, "includes \"" + target + "\": " + targetFolder + " is a higher layer than " +
                                               folder});
            }
        }
    }
    return findings;
}

}  // namespace

TEST(LayerOrder, NoFolderIncludesAHigherLayer) {
    const fs::path repo = WENLO_SOURCE_DIR;
    std::vector<Finding> findings = CheckTree(repo, "src");
    for (Finding& f : CheckTree(repo, "examples")) findings.push_back(std::move(f));
    std::ostringstream report;
    for (const Finding& f : findings) report << f.where << ": " << f.message << "\n";
    EXPECT_TRUE(findings.empty()) << "A lower layer reaches a higher one only through a hook, an interface or an "
                                     "event it owns (docs/architecture.md, \"Layers\"):\n"
                                  << report.str();
}
