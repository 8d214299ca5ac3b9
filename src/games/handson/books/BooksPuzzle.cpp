#include "games/handson/books/BooksPuzzle.h"

#include <algorithm>

#include "care/WenloUtil.h"

namespace wenlo {

int BooksPuzzle::ScatterCount(int uses, int eligible) {
    // In whole hundredths, so that 3 in a hundred of 200 is 6 and not 5.99.
    const long long hundredths = 3LL * std::max(uses, 0) * std::max(eligible, 0);
    const long long n = std::min(std::max(hundredths / 100, 2LL), static_cast<long long>(std::max(eligible, 0)));
    return static_cast<int>(n);
}

std::string BooksPuzzle::ChoosePhrase(const std::vector<std::string>& phrases, std::vector<std::string>& lastPhrases) {
    auto seen = [&](const std::string& p) { return std::find(lastPhrases.begin(), lastPhrases.end(), p) != lastPhrases.end(); };
    std::string phrase = WenloUtil::ChooseText(phrases);
    for (int i = 0; i < PHRASE_MEMORY && seen(phrase); ++i) phrase = WenloUtil::ChooseText(phrases);
    if (seen(phrase)) {
        // Ten unlucky draws must not bring a phrase back while others wait unseen.
        std::vector<std::string> unseen;
        for (const std::string& p : phrases)
            if (!seen(p)) unseen.push_back(p);
        if (!unseen.empty()) phrase = WenloUtil::ChooseText(unseen);
    }
    lastPhrases.push_back(phrase);
    if (lastPhrases.size() > static_cast<size_t>(PHRASE_MEMORY)) lastPhrases.erase(lastPhrases.begin());
    return phrase;
}

}  // namespace wenlo
