/*
 * Lists the content files the game ships and loads them into the definitions. The lists are built
 * on first use and then kept, and file paths and art names are derived from the IDs in them, so
 * renaming an ID also renames its files. Apply walks the lists, reads each text through Load and
 * puts it in its definition's slot; it parses nothing. AllFiles walks the same lists to name the
 * files without reading them. SetRoot has to come before the loading it should affect, since Load
 * asks for the root each time.
 */
#include "config/ContentManifest.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "config/DefinitionManager.h"
#include "platform/Log.h"

#ifndef WENLO_CONTENT_DIR
// Used when the build does not set a folder. It is a relative path, so it depends on the directory
// the game is started from.
#define WENLO_CONTENT_DIR "content"
#endif

namespace wenlo {

namespace {

// Shared by Root and SetRoot. As a static inside a function it is created at the first call, so it
// exists even when another file's static set-up asks for it.
std::string& RootOverride() {
    static std::string root;
    return root;
}

// An object's four texts lie in a folder named after its ID: "cat" gives "objects/cat/main.txt"
// and, beside it, variables.txt, tutorials.txt and effects.txt.
ContentManifest::CareObject Object(const std::string& id) {
    const std::string folder = "objects/" + id + "/";
    return {id, folder + "main.txt", folder + "variables.txt", folder + "tutorials.txt", {folder + "effects.txt"}};
}

// The pictures are drawn as seen from the north; the south sees them mirrored.
template <class Load>
void ApplyMoon(MoonGameDefinition& moon, Load& load) {
    // Phase and image get the same ID and the same place in their lists, so a phase can be matched
    // to its picture either way.
    for (const ContentManifest::MoonPhase& p : ContentManifest::MoonPhases()) {
        MoonPhaseDefinition& phase = moon.phaseDefinitions.emplace_back();
        phase.phaseDefinitionID = p.id;
        phase.config = load(p.config);
        MoonImageDefinition& image = moon.imageDefinitions.emplace_back();
        image.imageDefinitionID = p.id;
        image.sprite = engine::Sprite::Named(p.sprite);
    }
    moon.hemisphereDefinitions.push_back({"Southern", -1, 1, "Southern hemisphere"});
    moon.hemisphereDefinitions.push_back({"Northern", 1, 1, "Northern hemisphere"});
}

}  // namespace

std::string ContentManifest::Root() {
    // A folder given to SetRoot wins, then the environment variable, then the built-in one. An
    // empty string counts as not set at each of the first two, so SetRoot("") gives the choice
    // back to the others.
    if (!RootOverride().empty()) return RootOverride();
    if (const char* env = std::getenv("WENLO_CONTENT_DIR"); env && *env) return env;
    return WENLO_CONTENT_DIR;
}

void ContentManifest::SetRoot(std::string path) { RootOverride() = std::move(path); }

// Apply adds the objects to the definitions in this order.
const std::vector<ContentManifest::CareObject>& ContentManifest::CareObjects() {
    static const std::vector<CareObject> objects = {
        Object("tarot"),    Object("moon"),  Object("plantreading"), Object("plantbreathe"), Object("candle"),
        Object("crystals"), Object("journal"), Object("books"),      Object("cat"),          Object("clothes"),
        Object("massager"), Object("painting"), Object("bubbles"),   Object("altar"),
    };
    return objects;
}

const std::vector<ContentManifest::AltarThing>& ContentManifest::AltarThings() {
    // The 40 finds come first and the 78 tarot cards after them, 118 things in all. Each ID also
    // names the thing's text and its picture, as in "altar/Altar_Bell.txt" and
    // "things/Altar_Bell".
    static const std::vector<AltarThing> things = [] {
        std::vector<AltarThing> list;
        for (const char* id :
             {"Altar_Moonstone_New", "Altar_Moonstone_WaxingCrescent", "Altar_Moonstone_FirstQuarter",
              "Altar_Moonstone_WaxingGibbous", "Altar_Moonstone_Full", "Altar_Moonstone_WaningGibbous",
              "Altar_Moonstone_LastQuarter", "Altar_Moonstone_WaningCrescent", "Altar_Feather", "Altar_Shell",
              "Altar_Acorn", "Altar_PressedFlower", "Altar_Pebble", "Altar_Key", "Altar_Button", "Altar_Ribbon",
              "Altar_PineCone", "Altar_Conker", "Altar_SeaGlass", "Altar_Marble", "Altar_Thimble", "Altar_Teacup",
              "Altar_Clover", "Altar_AutumnLeaf", "Altar_Bell", "Altar_Spool", "Altar_Stamp", "Altar_PaperCrane",
              "Altar_PaperStar", "Altar_HoneyJar", "Altar_Mushroom", "Altar_Dandelion", "Altar_Coin", "Altar_HairClip",
              "Altar_Cork", "Altar_Pencil", "Altar_Locket", "Altar_Starfish", "Altar_Cinnamon", "Altar_Lavender"})
            list.push_back({id, std::string("altar/") + id + ".txt"});
        // A card has two texts, one here for its place on the altar and one under "tarot/" for the
        // card itself. Both use the card's ID, which ties the thing to the card.
        for (const TarotCard& card : TarotCards()) list.push_back({card.id, "altar/" + card.id + ".txt"});
        return list;
    }();
    return things;
}

// Named for AllFiles only: Apply does not load these two, so its result says nothing about them.
const std::vector<std::string>& ContentManifest::GameConfigs() {
    static const std::vector<std::string> files = {
        "objects/plantbreathe/breathing.txt",
        BUBBLES_CONFIG,
    };
    return files;
}

const std::vector<ContentManifest::TarotCard>& ContentManifest::TarotCards() {
    static const std::vector<TarotCard> cards = [] {
        std::vector<std::string> titles = {
            "The Fool",     "The Magician", "The High Priestess", "The Empress",     "The Emperor", "The Hierophant",
            "The Lovers",   "The Chariot",  "Strength",           "The Hermit",      "Wheel of Fortune", "Justice",
            "The Hanged Man", "Death",      "Temperance",         "The Devil",       "The Tower",   "The Star",
            "The Moon",     "The Sun",      "Judgement",          "The World"};
        // Four suits of 14 ranks add 56 titles to the 22 above, which makes 78 cards, suit by suit
        // from ace to king.
        for (const char* suit : {"Wands", "Cups", "Swords", "Pentacles"})
            for (const char* rank : {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
                                     "Page", "Knight", "Queen", "King"})
                titles.push_back(std::string(rank) + " of " + suit);
        std::vector<TarotCard> list;
        for (const std::string& title : titles) {
            // "Wheel of Fortune" becomes "Tarot_WheelOfFortune".
            std::string id = "Tarot_";
            // Starts true so the first letter is covered too. Each space is dropped and sets it
            // again for the letter that follows.
            bool wordStart = true;
            for (char c : title) {
                if (c == ' ') {
                    wordStart = true;
                    continue;
                }
                // The cast to unsigned char is needed because toupper is undefined for negative
                // values, which a plain char can hold.
                id += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
                wordStart = false;
            }
            list.push_back({id, title, "tarot/" + id + ".txt"});
        }
        return list;
    }();
    return cards;
}

const std::vector<ContentManifest::MoonPhase>& ContentManifest::MoonPhases() {
    static const std::vector<MoonPhase> phases = [] {
        std::vector<MoonPhase> list;
        // From "Moon_Full" come the text "moonphases/Moon_Full.txt" and the picture
        // "moon/Moon_Full".
        for (const char* id : {"Moon_New", "Moon_WaxingCrescent", "Moon_FirstQuarter", "Moon_WaxingGibbous",
                               "Moon_Full", "Moon_WaningGibbous", "Moon_LastQuarter", "Moon_WaningCrescent"})
            list.push_back({id, std::string("moonphases/") + id + ".txt", std::string("moon/") + id});
        return list;
    }();
    return phases;
}

// The last value is the pack's background colour, which Apply turns into a Color.
const std::vector<ContentManifest::BookPack>& ContentManifest::BookPacks() {
    static const std::vector<BookPack> packs = {
        {"books_cosy", "books/cosy.txt", 0xFFF6E8},
        {"books_garden", "books/garden.txt", 0xF1F8EA},
        {"books_stars", "books/stars.txt", 0xE9EAF8},
    };
    return packs;
}

std::vector<std::string> ContentManifest::AllFiles() {
    // Starts with the files that belong to no list. The two pages at the end are named here
    // although Apply does not load them.
    std::vector<std::string> files = {WENLO_MAIN_CONFIG, WENLO_VARIABLES_CONFIG, MELODY_CONFIG, PLANT_YES_CONFIG,
                                      PLANT_NO_CONFIG, PRIVACY_POLICY_PAGE, TERMS_OF_USE_PAGE};
    files.insert(files.end(), GameConfigs().begin(), GameConfigs().end());
    for (const CareObject& o : CareObjects()) {
        files.push_back(o.mainConfig);
        files.push_back(o.variablesConfig);
        files.push_back(o.tutorialConfig);
        files.insert(files.end(), o.effectConfigs.begin(), o.effectConfigs.end());
    }
    for (const AltarThing& t : AltarThings()) files.push_back(t.config);
    for (const TarotCard& c : TarotCards()) files.push_back(c.config);
    for (const MoonPhase& p : MoonPhases()) files.push_back(p.config);
    for (const BookPack& p : BookPacks()) files.push_back(p.config);
    for (int level = 0; level < 5; ++level)
        files.push_back(JournalGameDefinition::LevelConfigPath(static_cast<StrengthLevel>(level)));
    // The set only tells whether a path was seen; the vector keeps the order of first appearance.
    // Empty paths, which stand for a text an object does not have, are left out.
    std::set<std::string> seen;
    std::vector<std::string> unique;
    for (auto& f : files)
        if (!f.empty() && seen.insert(f).second) unique.push_back(f);
    return unique;
}

bool ContentManifest::RootExists() {
    std::error_code ec;
    // With an error code passed in, a missing or unreadable folder gives false instead of an
    // exception.
    return std::filesystem::is_directory(Root(), ec);
}

// Gives the text with its path relative to the root as its name, which is what later messages
// show. A file that cannot be opened and a folder both give nullopt after an error in the log.
OptionalConfigText ContentManifest::Load(const std::string& relativePath) {
    const std::string path = Root() + "/" + relativePath;
    // Read with one open, stat and read each: some 270 texts are read at every start, and a
    // stream's set-up (its locale and buffers) cost more than reading them.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // The order matters: fstat runs only on a file that was opened. Opening a folder for reading
    // succeeds, so the folder test is needed to keep one from being read as a text.
    if (fd < 0 || ::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        const bool folder = fd >= 0 && S_ISDIR(info.st_mode);
        // This early return has to close the file itself, as nothing else owns the descriptor.
        if (fd >= 0) ::close(fd);
        if (folder)
            engine::LogError("Content file " + relativePath + " under " + Root() + " is a folder, not a file");
        else
            engine::LogError("Missing content file " + relativePath + " under " + Root());
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(info.st_size), '\0');
    // A read may deliver less than was asked for, so the loop goes on from where the last one
    // ended until the text is full.
    size_t filled = 0;
    // The size it had when opened: shipped texts do not change while the game starts.
    while (filled < text.size()) {
        const ssize_t n = ::read(fd, text.data() + filled, text.size() - filled);
        // 0 is the end of the file and a negative value an error; either ends the loop.
        if (n <= 0) break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    // Cuts off the zero characters left over when fewer bytes came than the size promised.
    text.resize(filled);
    // Loaded, so the game still runs, but nothing in it will be found.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        engine::LogWarning("Content file " + relativePath + " under " + Root() + " is empty");
    return ConfigText{relativePath, std::move(text)};
}

// Fills the definitions from the content folder. Most lists are added to, so it expects fresh
// definitions: a second call would add the care objects and altar things again. False means at
// least one text was missing; the rest is loaded all the same.
bool ContentManifest::Apply(DefinitionManager& definitions) {
    bool complete = true;
    // Every text below goes through this, so a single missing file is enough to make the result
    // false while its slot stays empty.
    auto load = [&](const std::string& path) {
        OptionalConfigText text = Load(path);
        if (!text) complete = false;
        return text;
    };
    definitions.wenloDefinition.mainConfig = load(WENLO_MAIN_CONFIG);
    definitions.wenloDefinition.variablesConfig = load(WENLO_VARIABLES_CONFIG);
    definitions.melodyDefinition.melodyConfig = load(MELODY_CONFIG);
    for (const CareObject& o : CareObjects()) {
        // The reference holds only until the next emplace_back, which may move the list, so each
        // object is filled completely within its own turn.
        WenloObjectDefinition& d = definitions.wenloObjects.emplace_back();
        d.ID = o.id;
        // An empty path means the object has no such text and does not count as missing.
        if (!o.mainConfig.empty()) d.mainConfig = load(o.mainConfig);
        if (!o.variablesConfig.empty()) d.variablesConfig = load(o.variablesConfig);
        if (!o.tutorialConfig.empty()) d.tutorialConfig = load(o.tutorialConfig);
        // Effect texts are a plain list without empty slots, so a missing one is left out and
        // those after it move up.
        for (const std::string& path : o.effectConfigs)
            if (OptionalConfigText text = load(path)) d.effectConfigs.push_back(std::move(*text));
    }
    for (const AltarThing& t : AltarThings()) {
        AltarThingDefinition& d = definitions.interactionDefinitions.altarGameDefinition.thingDefinitions.emplace_back();
        d.thingDefinitionID = t.id;
        d.config = load(t.config);
        // The picture is the art file of the same name.
        d.sprite = engine::Sprite::Named("things/" + t.id);
    }
    TarotGameDefinition& tarot = definitions.interactionDefinitions.tarotGameDefinition;
    // The decks are put in before the loop adds the cards to them. Each card's text is read once
    // and handed over for all decks.
    tarot.customization = TarotGameDefinition::ShippedDecks();
    for (const TarotCard& c : TarotCards()) tarot.AddCardToEveryDeck(c.id, c.title, load(c.config));
    ApplyMoon(definitions.interactionDefinitions.moonGameDefinition, load);
    PlantReadingGameDefinition& plant = definitions.interactionDefinitions.plantReadingGameDefinition;
    plant.yesReadingDefinition.readingDefinitionID = "Yes";
    plant.yesReadingDefinition.config = load(PLANT_YES_CONFIG);
    plant.noReadingDefinition.readingDefinitionID = "No";
    plant.noReadingDefinition.config = load(PLANT_NO_CONFIG);
    // The packs differ in ID, colour and phrases, and share the two mood pictures.
    for (const BookPack& p : BookPacks()) {
        auto& pack = definitions.interactionDefinitions.booksGameDefinition.customization.emplace_back();
        pack.customizationID = p.id;
        pack.background = engine::Color::Hex(p.background);
        pack.mood = engine::Sprite::Named("books/mood");
        pack.boostMood = engine::Sprite::Named("books/mood_boost");
        pack.config = load(p.config);
    }
    JournalGameDefinition& journal = definitions.interactionDefinitions.journalGameDefinition;
    // This replaces the whole journal definition, so it has to come before the level texts are
    // loaded, or they would be lost. The loop then takes each text's path from the level itself
    // and not from its place in the list.
    journal = JournalGameDefinition::Shipped();
    for (JournalStrengthLevelDefinition& level : journal.levelDefinitions)
        level.config = load(JournalGameDefinition::LevelConfigPath(level.strengthLevel));
    // The companion grows through the phases, one step per three pages, and settles into
    // celebrating before it starts over.
    definitions.companionDefinition.narrative = {StrengthLevel::Safety, StrengthLevel::Care, StrengthLevel::Context,
                                                 StrengthLevel::Epiphany, StrengthLevel::Celebration};
    return complete;
}

}  // namespace wenlo
