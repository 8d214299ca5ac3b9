#pragma once
#include <string>
#include <vector>

namespace wenlo {

// The books' rules that need no scene: how many letters fall out and which phrase comes next.
class BooksPuzzle {
public:
    // Phrases remembered so that none comes back too soon.
    static constexpr int PHRASE_MEMORY = 10;

    // Letters dealt out of `eligible` ones after `uses` recent uses: 3 in a hundred of them per
    // use, at least 2 and at most all.
    static int ScatterCount(int uses, int eligible);

    // A phrase of the list (with the companion's variables filled in), drawn again up to 10
    // times while it is among `lastPhrases`, and then taken from the unseen ones if any are
    // left; then remembered, the oldest forgotten beyond 10.
    static std::string ChoosePhrase(const std::vector<std::string>& phrases, std::vector<std::string>& lastPhrases);
};

}  // namespace wenlo
