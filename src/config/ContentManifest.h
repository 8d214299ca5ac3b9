#pragma once
#include <string>
#include <vector>

#include "config/ConfigText.h"

namespace wenlo {

class DefinitionManager;

// Ties each definition to its texts under the content folder. Paths are relative to the
// content root and use "/".
class ContentManifest {
public:
    struct CareObject {
        std::string id;
        std::string mainConfig;
        std::string variablesConfig;
        std::string tutorialConfig;
        std::vector<std::string> effectConfigs;
    };

    // A thing that can be found for the altar: one text each.
    struct AltarThing {
        std::string id;
        std::string config;
    };

    // A tarot card: its texts, and its altar thing of the same ID. Every deck holds every card.
    struct TarotCard {
        std::string id;
        std::string title;
        std::string config;
    };

    // One phase of the moon: its text and the picture of the same name.
    struct MoonPhase {
        std::string id;
        std::string config;
        std::string sprite;
    };

    // A word pack of the books' puzzle: its customization item ID, its phrases and its look.
    struct BookPack {
        std::string id;
        std::string config;
        unsigned background = 0xFFFFFF;
    };

    static constexpr const char* WENLO_MAIN_CONFIG = "wenlo/main.txt";
    static constexpr const char* WENLO_VARIABLES_CONFIG = "wenlo/variables.txt";
    static constexpr const char* MELODY_CONFIG = "melodies/melodies.txt";
    static constexpr const char* PLANT_YES_CONFIG = "plantreading/Yes.txt";
    static constexpr const char* PLANT_NO_CONFIG = "plantreading/No.txt";
    // The bubbles' kaleidoscope: its cycle, wedges, petal counts and flocks.
    static constexpr const char* BUBBLES_CONFIG = "bubbles/kaleidoscope.txt";
    // The local pages the privacy views open in the browser.
    static constexpr const char* PRIVACY_POLICY_PAGE = "privacy/policy.html";
    static constexpr const char* TERMS_OF_USE_PAGE = "privacy/terms.html";

    // The content folder: the run-time override when set, else the environment variable
    // WENLO_CONTENT_DIR, else the folder the game was built with.
    static std::string Root();
    // An empty path clears the override.
    static void SetRoot(std::string path);
    // False when there is no content folder at all: the game cannot start without it.
    static bool RootExists();

    static const std::vector<CareObject>& CareObjects();
    // The found things, tarot cards among them.
    static const std::vector<AltarThing>& AltarThings();
    // Texts that a mini-game reads itself when it is built (its paces, words...).
    static const std::vector<std::string>& GameConfigs();
    // The 78 cards: the major arcana in order, then wands, cups, swords and pentacles, each
    // from ace to king.
    static const std::vector<TarotCard>& TarotCards();
    // In cycle order, starting with the phase at the cycle's reference date.
    static const std::vector<MoonPhase>& MoonPhases();
    // In menu order; the first is the default.
    static const std::vector<BookPack>& BookPacks();
    // Every file the manifest names, each once.
    static std::vector<std::string> AllFiles();

    // Reads a text under the root. A file the manifest names but the folder lacks is a
    // shipping fault: logged, and the slot stays empty.
    static OptionalConfigText Load(const std::string& relativePath);
    // Fills the definitions' text slots and adds a definition per care object (texts only; the
    // mini-game templates are the scene's). Returns false when a named file was missing.
    static bool Apply(DefinitionManager& definitions);
};

}  // namespace wenlo
