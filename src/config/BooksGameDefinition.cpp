/*
 * Turns the text of each word pack into phrase lists, one per mood level. ParseConfig matches a
 * line's key to a list, has BooksGameUtil split the phrase into two rows as a test of its length,
 * and stores the phrase whole. A fault is logged and remembered while the reading goes on, so one
 * run reports the later ones too.
 */
#include "config/BooksGameDefinition.h"

#include <array>

#include "config/BooksGameUtil.h"
#include "config/ConfigLines.h"
#include "platform/Log.h"
#include "platform/ui/Utf8.h"

namespace wenlo {

bool BooksGameDefinition::Initialize() {
    for (CustomizationDefinition& pack : customization) ParseConfig(pack);
    return true;
}

bool BooksGameDefinition::ParseConfig(CustomizationDefinition& pack) {
    if (!pack.config) {
        engine::LogError("ERROR: " + pack.customizationID + ": Missing config.");
        engine::LogError("ERROR: " + pack.customizationID + ": Validation failed.");
        return false;
    }
    MoodText& text = pack.phraseMoodText;
    // Each entry points into the pack's own lists, which are added to and not cleared, so parsing
    // the same pack twice would double its phrases.
    const std::array<PhraseBucket, 5> buckets = {{
        {&text.veryGoodMoodText, "Phrase_VeryGoodMood"},
        {&text.goodMoodText, "Phrase_GoodMood"},
        {&text.neutralMoodText, "Phrase_NeutralMood"},
        {&text.badMoodText, "Phrase_BadMood"},
        {&text.veryBadMoodText, "Phrase_VeryBadMood"},
    }};
    const std::string& n = pack.config->name;
    bool failed = false;
    for (const ConfigLine& line : SplitConfigLines(pack.config->text)) {
        const PhraseBucket* bucket = nullptr;
        for (const PhraseBucket& b : buckets)
            if (line.key == b.type) bucket = &b;
        if (!bucket) continue;
        const std::string where = "ERROR: " + n + "(line " + std::to_string(line.number) + "): ";
        // Shown on letter blocks, so broken bytes become replacement characters, as on screen.
        const std::string phrase = engine::SanitizeUtf8(line.value);
        if (phrase.empty()) {
            engine::LogError(where + "Empty phrase!");
            failed = true;
            continue;
        }
        // A row can come out too long because the split never cuts a word: "Extraordinarily calm"
        // gives a first row of 15 characters against the 12 allowed and is refused.
        std::string row0, row1;
        BooksGameUtil::SplitPhrase(phrase, ROW_LENGTH, ROW_LENGTH, row0, row1);
        if (engine::CountCodePoints(row0) <= ROW_LENGTH && engine::CountCodePoints(row1) <= ROW_LENGTH) {
            bucket->list->push_back(phrase);
        } else {
            engine::LogError(where + "Phrase too long!");
            failed = true;
        }
    }
    // Refused phrases were not stored, so a level that had nothing else is reported here as well.
    for (const PhraseBucket& b : buckets) {
        if (!b.list->empty()) continue;
        engine::LogError("ERROR: " + n + ": does not contain any " + b.type + " phrases.");
        failed = true;
    }
    if (failed) engine::LogError("ERROR: " + pack.customizationID + ": Validation failed.");
    return !failed;
}

}  // namespace wenlo
