#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/Random.h"
#include "platform/Services.h"

namespace wenlo {

struct MoodText;
struct StringVariable;

// The choice of lines and the shuffles, with the game's one random generator.
class TextChoiceUtil {
public:
    // A uniformly chosen entry with its variables filled in; the empty text for an empty list.
    static std::string ChooseText(const std::vector<std::string>& textList,
                                  const std::vector<StringVariable>& variables);
    // The current mood level's list, with the companion's variables as last drawn.
    static std::string ChooseText(const MoodText& moodText);
    // With the companion's variables as last drawn.
    static std::string ChooseText(const std::vector<std::string>& textList);
    // Index i of `count` with weight (i + 1)², so later ones come up more often.
    static int ChooseWeightedIndex(int count);
    // Every order equally likely.
    template <class Range>
    static void ShuffleArray(Range& array) {
        engine::Random* random = engine::Services::Current().random;
        int n = static_cast<int>(std::size(array));
        if (!random) return;
        for (int i = 0; i < n; ++i) {
            using std::swap;
            swap(array[i], array[random->Range(i, n)]);
        }
    }
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        ShuffleArray(list);
    }
};

}  // namespace wenlo
