#pragma once
#include "config/PlantReadingDefinition.h"

namespace wenlo {

// The yes/no plant's texts.
struct PlantReadingGameDefinition {
    PlantReadingDefinition yesReadingDefinition;
    PlantReadingDefinition noReadingDefinition;

    // Parses the yes texts, then the no texts.
    void Initialize();
    // Nothing is read without a text; unknown keys and lines without "=" are skipped.
    static void ParseConfig(PlantReadingDefinition& readingDef);
};

}  // namespace wenlo
