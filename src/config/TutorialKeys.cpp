/*
 * Applies one configuration line to a tutorial, for parsers that mix tutorial keys with their own.
 * The result tells whether the key was recognised, not whether anything was stored: with a null
 * tutorial, known keys are still consumed. Line order matters, because each TutorialText opens a
 * new text and the keys after it change that one.
 */
#include "config/TutorialKeys.h"

#include "config/Tutorial.h"

namespace wenlo {

bool ApplyTutorialKey(const ConfigLine& line, Tutorial* tutorial, ConfigValueReader& reader) {
    const std::string_view key = line.key;
    // substr shortens itself for keys under 8 characters, so these simply compare unequal.
    if (key.substr(0, 8) != "Tutorial") return false;

    // Keys of the tutorial itself.
    if (key == "TutorialID") {
        if (tutorial) tutorial->tutorialID = std::string(line.value);
        return true;
    }
    if (key == "TutorialPlayAlways") {
        if (tutorial) reader.Bool(line, tutorial->playAlways);
        return true;
    }
    if (key == "TutorialCondition") {
        // Other condition values add nothing, yet the key still counts as recognised.
        if (tutorial && line.value == "OnlyIfMiniGameTutorialNeeded")
            tutorial->tutorialConditions.push_back(TutorialCondition::OnlyIfMiniGameTutorialNeeded);
        return true;
    }
    if (key == "TutorialText") {
        if (tutorial) tutorial->tutorialTexts.emplace_back().tutorialText = std::string(line.value);
        return true;
    }

    // Keys of the text opened last.
    TutorialText* text = tutorial && !tutorial->tutorialTexts.empty() ? &tutorial->tutorialTexts.back() : nullptr;
    struct BoolKey {
        std::string_view key;
        bool TutorialText::*field;
    };
    // Pairs each key with the member it sets, so a further switch needs only a row here.
    static const BoolKey BOOL_KEYS[] = {
        {"TutorialShowTopLevel", &TutorialText::showTopLevel},
        {"TutorialPauseIntroductions", &TutorialText::pauseIntroductionTutorials},
        {"TutorialUnpauseIntroductions", &TutorialText::unpauseIntroductionTutorials},
        {"TutorialShowObjectsA", &TutorialText::showObjectsA},
        {"TutorialHideObjectsA", &TutorialText::hideObjectsA},
        {"TutorialShowObjectsB", &TutorialText::showObjectsB},
        {"TutorialHideObjectsB", &TutorialText::hideObjectsB},
        {"TutorialPauseMoodManager", &TutorialText::pauseMoodManager},
        {"TutorialUnpauseMoodManager", &TutorialText::unpauseMoodManager},
        {"TutorialFinishStory", &TutorialText::finishStory},
    };
    for (auto& entry : BOOL_KEYS) {
        if (key == entry.key) {
            if (text) reader.Bool(line, text->*entry.field);
            return true;
        }
    }
    struct RealKey {
        std::string_view key;
        engine::Vec3 TutorialText::*vector;
        float engine::Vec3::*component;
    };
    static const RealKey REAL_KEYS[] = {
        {"TutorialArrowX", &TutorialText::arrowPosition, &engine::Vec3::x},
        {"TutorialArrowY", &TutorialText::arrowPosition, &engine::Vec3::y},
        {"TutorialScrollX", &TutorialText::scrollPosition, &engine::Vec3::x},
        {"TutorialScrollY", &TutorialText::scrollPosition, &engine::Vec3::y},
    };
    for (auto& entry : REAL_KEYS) {
        if (key == entry.key) {
            // Two member pointers in a row: TutorialScrollY picks scrollPosition, then its y.
            if (text) reader.Real(line, (text->*entry.vector).*entry.component);
            return true;
        }
    }
    if (key == "TutorialArrow") {
        if (text) reader.Int(line, text->arrowIndex);
        return true;
    }
    // Has the prefix but matches no key, so the caller has to deal with the line.
    return false;
}

}  // namespace wenlo
