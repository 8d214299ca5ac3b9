#pragma once
#include <string>
#include <unordered_map>

namespace wenlo::engine {

// Pixels per canvas unit of each rendered picture. The art is rendered at DEFAULT; the soft,
// screen-filling gradients are rendered thinner and drawn stretched, and the asset build lists
// them in "<assets>/densities.txt", one "name density" a line ("overlay/day 0.5").
class ArtDensities {
public:
    static constexpr float DEFAULT = 2;
    static constexpr const char* FILE_NAME = "densities.txt";

    ArtDensities() = default;
    // Reads the list in the folder; a missing list leaves every picture at DEFAULT, and a bad
    // line is logged and skipped.
    explicit ArtDensities(const std::string& assetFolder);
    // From the text of a list (tests).
    static ArtDensities Parse(const std::string& text);

    float Of(const std::string& name) const;

private:
    std::unordered_map<std::string, float> densities_;
};

}  // namespace wenlo::engine
