#include "games/handson/books/BooksPuzzle.h"

#include <algorithm>

#include "care/WenloUtil.h"

namespace wenlo {

int BooksPuzzle::ScatterCount(int uses, int eligible) {
    const float n = std::min(std::max(0.03f * static_cast<float>(uses) * static_cast<float>(eligible), 2.0f),
                             static_cast<float>(eligible));
    return std::max(0, static_cast<int>(n));
}

std::string BooksPuzzle::ChoosePhrase(const std::vector<std::string>& phrases, std::vector<std::string>& lastPhrases) {
    auto seen = [&](const std::string& p) { return std::find(lastPhrases.begin(), lastPhrases.end(), p) != lastPhrases.end(); };
    std::string phrase = WenloUtil::ChooseText(phrases);
    for (int i = 0; i < PHRASE_MEMORY && seen(phrase); ++i) phrase = WenloUtil::ChooseText(phrases);
    lastPhrases.push_back(phrase);
    if (lastPhrases.size() > static_cast<size_t>(PHRASE_MEMORY)) lastPhrases.erase(lastPhrases.begin());
    return phrase;
}

}  // namespace wenlo
