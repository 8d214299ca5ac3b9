#pragma once
#include "config/AltarGameDefinition.h"
#include "config/JournalGameDefinition.h"
#include "config/MoonGameDefinition.h"
#include "config/PlantReadingGameDefinition.h"
#include "config/BooksGameDefinition.h"
#include "config/BubblesGameDefinition.h"
#include "config/TarotGameDefinition.h"

namespace wenlo {

// One definition per mini-game. Each mini-game's definition joins this record when its game
// arrives; those with texts are initialized here in the order books, tarot, moon, altar, plant
// reading, journal.
struct InteractionDefinitions {
    TarotGameDefinition tarotGameDefinition;
    MoonGameDefinition moonGameDefinition;
    AltarGameDefinition altarGameDefinition;
    PlantReadingGameDefinition plantReadingGameDefinition;
    BooksGameDefinition booksGameDefinition;
    BubblesGameDefinition bubblesGameDefinition;
    JournalGameDefinition journalGameDefinition;

    // False when a text held a value that does not parse. A faulty card does not keep the
    // altar's things from being read.
    bool Initialize() {
        const bool booksOk = booksGameDefinition.Initialize();
        const bool tarotOk = tarotGameDefinition.Initialize();
        moonGameDefinition.Initialize();
        const bool altarOk = altarGameDefinition.Initialize();
        plantReadingGameDefinition.Initialize();
        journalGameDefinition.Initialize();
        return altarOk && tarotOk && booksOk;
    }
};

}  // namespace wenlo
