/*
 * Picks lines and weighted indexes with the shared random generator. The shorter ChooseText
 * overloads take the variables from the game state and end in the two-argument one, which picks a
 * line first and then fills it in.
 */
#include "state/TextChoiceUtil.h"

#include <cstdint>

#include "config/MoodText.h"
#include "debug/DebugUI.h"
#include "state/GameState.h"
#include "state/StringVariable.h"

namespace wenlo {

std::string TextChoiceUtil::ChooseText(const std::vector<std::string>& textList,
                                       const std::vector<StringVariable>& variables) {
    engine::Random* random = engine::Services::Current().random;
    if (textList.empty() || !random) {
        DebugUI::Print("ChooseText Empty List");
        return {};
    }
    // The upper bound has to be exclusive for the result to stay a valid index.
    int i = random->Range(0, static_cast<int>(textList.size()));
    return StringVariable::FormatText(textList[i], variables);
}

std::string TextChoiceUtil::ChooseText(const MoodText& moodText) {
    WenloState& state = GameState::Instance().state;
    return ChooseText(moodText.GetText(state.CalculateCurrentMoodLevel()), state.currentVariables);
}

std::string TextChoiceUtil::ChooseText(const std::vector<std::string>& textList) {
    return ChooseText(textList, GameState::Instance().state.currentVariables);
}

int TextChoiceUtil::ChooseWeightedIndex(int count) {
    engine::Random* random = engine::Services::Current().random;
    int64_t total = 0;
    for (int64_t i = 1; i <= count; ++i) total += i * i;
    // The first running sum above the draw wins: for a count of 3 the weights are 1, 4 and 9, so
    // of the draws 0 to 13, 0 gives index 0, 1 to 4 give 1 and 5 to 13 give 2.
    if (count > 0 && random) {
        // Beyond int range the draw is scaled; the game asks for a handful of entries.
        int64_t r = total <= INT32_MAX ? random->Range(0, static_cast<int>(total))
                                       : static_cast<int64_t>(random->Value() * static_cast<double>(total - 1));
        int64_t sum = 0;
        for (int i = 0; i < count; ++i) {
            sum += static_cast<int64_t>(i + 1) * (i + 1);
            if (r < sum) return i;
        }
    }
    DebugUI::Log("ERROR: ChooseWeightedIndex didn't find an index.");
    return 0;
}

}  // namespace wenlo
