/*
 * Turns a text list of picture names and densities into a map and answers lookups from it. The
 * folder constructor just loads the text and hands it to Parse, so both follow the same rules.
 */
#include "platform/ArtDensities.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace wenlo::engine {

ArtDensities::ArtDensities(const std::string& assetFolder) {
    std::ifstream in(assetFolder + "/" + FILE_NAME);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    *this = Parse(text.str());
}

ArtDensities ArtDensities::Parse(const std::string& text) {
    ArtDensities list;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Blank lines are skipped silently but still counted, so a logged number matches the line
        // in the file.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream fields(line);
        // Anything read into rest spoils the line: "a b 2" and "a 2 x" are both refused.
        std::string name, rest;
        float density = 0;
        // Beyond 64 pixels a unit a picture could not be read in memory anyway.
        if (!(fields >> name >> density) || (fields >> rest) || !std::isfinite(density) || density <= 0 ||
            density > 64) {
            LogWarning(std::string(FILE_NAME) + ":" + std::to_string(number) + ": not a picture and its density");
            continue;
        }
        // A name listed twice keeps its last valid density.
        list.densities_[name] = density;
    }
    return list;
}

float ArtDensities::Of(const std::string& name) const {
    auto it = densities_.find(name);
    return it == densities_.end() ? DEFAULT : it->second;
}

}  // namespace wenlo::engine
