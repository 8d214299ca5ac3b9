/*
 * Builds the journal's fixed data and reads the level texts into a tree of factors, strengths and
 * prompts. Shipped lays out the levels, factor colours and stickers; each level's text must then
 * be placed in its config slot before Initialize parses it. The parser remembers the current
 * factor and prompt set, so what a line adds to depends on the lines above it. Parsing appends to
 * the level's lists, so it is meant to run once per level.
 */
#include "config/JournalGameDefinition.h"

#include "config/ConfigLines.h"

namespace wenlo {

namespace {

// Indexed by the StrengthLevel number. Each entry serves as both the level's definition ID and its
// file name, so the order has to follow the enum.
constexpr const char* LEVEL_IDS[] = {"safety", "care", "context", "epiphany", "celebration"};

struct FactorColor {
    StrengthFactor factor;
    unsigned rgb;
};

// Soft paper colours, one per factor, light enough for dark ink.
constexpr FactorColor FACTOR_COLORS[] = {
    {StrengthFactor::Wisdom, 0xBFD7F2},     {StrengthFactor::Courage, 0xF6C39B},
    {StrengthFactor::Humanity, 0xF4B8C8},   {StrengthFactor::Justice, 0xC9E3B5},
    {StrengthFactor::Temperance, 0xD9CCF0}, {StrengthFactor::Trancendence, 0xF7E3A1},
};

// Gives the list a mood key belongs to, or null for any other key, so the parser can use it both
// to recognise a mood line and to find where its value goes.
std::vector<std::string>* MoodList(MoodText& text, std::string_view key) {
    if (key == "VeryGoodMoodText") return &text.veryGoodMoodText;
    if (key == "GoodMoodText") return &text.goodMoodText;
    if (key == "NeutralMoodText") return &text.neutralMoodText;
    if (key == "BadMoodText") return &text.badMoodText;
    if (key == "VeryBadMoodText") return &text.veryBadMoodText;
    return nullptr;
}

}  // namespace

std::string JournalGameDefinition::LevelConfigPath(StrengthLevel level) {
    const int n = static_cast<int>(level);
    // Level 2 gives "journal/context.txt"; a number outside 0 to 4 falls back to the first level's
    // file.
    return std::string("journal/") + (n >= 0 && n < 5 ? LEVEL_IDS[n] : LEVEL_IDS[0]) + ".txt";
}

JournalGameDefinition JournalGameDefinition::Shipped() {
    JournalGameDefinition definition;
    for (int n = 0; n < 5; ++n) {
        JournalStrengthLevelDefinition& level = definition.levelDefinitions.emplace_back();
        level.strengthLevelDefinitionID = LEVEL_IDS[n];
        level.strengthLevel = static_cast<StrengthLevel>(n);
    }
    for (const FactorColor& c : FACTOR_COLORS)
        definition.factorColorDefinitions.push_back({c.factor, engine::Color::Hex(c.rgb)});
    for (int n = 0; n < STRENGTH_COUNT; ++n) {
        JournalStickerDefinition& sticker = definition.stickerDefinitions.emplace_back();
        sticker.stickerId = n;
        sticker.strength = static_cast<StrengthType>(n);
        // Picture names are built from ToString, so renaming a strength there also changes which
        // sprites are asked for.
        const std::string name = std::string("journal/sticker_") + ToString(sticker.strength);
        sticker.sprite = engine::Sprite::Named(name);
        sticker.spriteLineArt = engine::Sprite::Named(name + "_line");
        // Sticker 8 (zest) is a raised hand, drawn in the player's skin colour.
        if (n == 8) {
            sticker.colorLayer = engine::Sprite::Named(name + "_skin");
            sticker.brightenLayer = engine::Sprite::Named(name + "_bright");
        }
    }
    return definition;
}

void JournalGameDefinition::Initialize() {
    for (JournalStrengthLevelDefinition& level : levelDefinitions) ParseConfig(level);
}

// Writes to out only on a match, which lets ParseConfig carry on with the strength it already had.
bool JournalGameDefinition::ParseStrengthName(std::string_view name, StrengthType& out) {
    for (int n = 0; n < STRENGTH_COUNT; ++n) {
        if (name == ToString(static_cast<StrengthType>(n))) {
            out = static_cast<StrengthType>(n);
            return true;
        }
    }
    return false;
}

bool JournalGameDefinition::ParseFactorName(std::string_view name, StrengthFactor& out) {
    // The texts spell the last factor in full.
    if (name == "Transcendence") {
        out = StrengthFactor::Trancendence;
        return true;
    }
    // Stops before the last factor, whose one accepted name is tested above.
    for (int n = 0; n < static_cast<int>(StrengthFactor::Trancendence); ++n) {
        if (name == ToString(static_cast<StrengthFactor>(n))) {
            out = static_cast<StrengthFactor>(n);
            return true;
        }
    }
    return false;
}

// For the lines Factor, Strength, Prompt, Prompt, Factor, Prompt, the first factor gets one set of
// two prompts, and the last prompt is skipped because the second factor has no set yet.
void JournalGameDefinition::ParseConfig(JournalStrengthLevelDefinition& levelDef) {
    if (!levelDef.config) return;
    ConfigValueReader reader(*levelDef.config);
    // Indices rather than pointers: appending moves the lists.
    int factor = -1;
    int promptSet = -1;
    // Lives outside the loop, so an unknown name can reuse a strength from an earlier factor;
    // until a known name is read it is Undefined.
    StrengthType strength = StrengthType::Undefined;
    for (const ConfigLine& line : SplitConfigLines(levelDef.config->text)) {
        if (line.key == "Factor") {
            JournalStrengthFactorDefinition& def = levelDef.factorDefinitions.emplace_back();
            ParseFactorName(line.value, def.strengthFactor);
            factor = static_cast<int>(levelDef.factorDefinitions.size()) - 1;
            // The new factor has no prompt sets, so the old index would point past the end of its
            // empty list.
            promptSet = -1;
        } else if (line.key == "Strength") {
            if (factor < 0) continue;
            ParseStrengthName(line.value, strength);
            auto& sets = levelDef.factorDefinitions[static_cast<size_t>(factor)].strengthPrompts;
            // A set is added for every Strength line, so a repeated name gives the factor a second
            // set rather than extending the first.
            sets.push_back({strength, {}});
            promptSet = static_cast<int>(sets.size()) - 1;
        } else if (line.key == "Prompt") {
            if (factor < 0 || promptSet < 0) continue;
            levelDef.factorDefinitions[static_cast<size_t>(factor)]
                .strengthPrompts[static_cast<size_t>(promptSet)]
                .prompts.push_back({std::string(line.value)});
        } else if (MoodText scratch; MoodList(scratch, line.key)) {
            if (factor < 0) continue;
            // The scratch object only served to recognise the key; the same lookup on the current
            // factor finds the real list and cannot be null here.
            MoodList(levelDef.factorDefinitions[static_cast<size_t>(factor)].moodText, line.key)
                ->push_back(std::string(line.value));
        } else {
            reader.Unknown(line);
        }
    }
}

}  // namespace wenlo
