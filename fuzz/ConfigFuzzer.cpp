// The configuration line parser and every definition parser, each given the same text.
#include <cstdint>
#include <string>

#include "config/AltarGameDefinition.h"
#include "config/ConfigLines.h"
#include "config/MelodyDefinition.h"
#include "config/TarotGameDefinition.h"
#include "config/VariableDefinition.h"
#include "config/WenloDefinition.h"
#include "config/WenloObjectDefinition.h"
#include "platform/Log.h"

using namespace wenlo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Made once and never freed, so the log is captured for all inputs; clearing it each time
    // keeps one input's messages from piling up on the next.
    static engine::LogCapture* quiet = new engine::LogCapture();
    quiet->Clear();
    // Built with its length, so zero bytes in the input stay part of the text.
    ConfigText text{"fuzz.txt", std::string(reinterpret_cast<const char*>(data), size)};

    // The parsed values are thrown away: nothing is compared here, and each parser only has to get
    // through whatever value it is given.
    for (const ConfigLine& line : SplitConfigLines(text.text)) {
        int32_t i = 0;
        float f = 0;
        bool b = false;
        ParseConfigInt(line.value, i);
        ParseConfigReal(line.value, f);
        ParseConfigBool(line.value, b);
    }
    SplitConfigPieces(text.text, ",;|");

    WenloObjectDefinition object;
    // A fixed ID, so that only the config text varies between inputs.
    object.ID = "fuzz";
    object.mainConfig = text;
    object.variablesConfig = text;
    object.tutorialConfig = text;
    object.effectConfigs.push_back(text);
    object.ParseConfigs();

    // Each definition is a fresh local, so nothing parsed from one input is left in it for the
    // next.
    WenloDefinition companion;
    companion.mainConfig = text;
    companion.variablesConfig = text;
    companion.ParseMainConfig();
    companion.ParseVariablesConfig();

    MelodyDefinition melodies;
    melodies.melodyConfig = text;
    melodies.ParseMelodyConfig();

    AltarThingDefinition thing;
    thing.thingDefinitionID = "fuzz";
    thing.config = text;
    AltarGameDefinition::ParseConfig(thing);

    TarotCardDefinition card;
    card.cardDefinitionID = "fuzz";
    card.config = text;
    TarotGameDefinition::ParseConfig(card);
    return 0;
}
