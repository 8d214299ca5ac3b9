/*
 * Maps a care object's ID to the function that builds its game, handing back the function itself
 * so that nothing is built until the template is called.
 */
#include "bedroom/BedroomMiniGames.h"

#include <memory>

#include "altar/AltarGameScene.h"
#include "games/calm/candle/CandleGameScene.h"
#include "games/calm/crystals/CrystalsGameScene.h"
#include "games/calm/plantbreathe/PlantBreatheGameScene.h"
#include "games/handson/books/BooksGameScene.h"
#include "games/handson/bubbles/BubblesGameScene.h"
#include "games/handson/cat/CatGameScene.h"
#include "games/handson/clothes/ClothesGameScene.h"
#include "games/handson/massager/MassagerGameScene.h"
#include "games/handson/painting/PaintingGameScene.h"
#include "journal/JournalGameScene.h"
#include "platform/SceneObject.h"
#include "readings/moon/MoonGameScene.h"
#include "readings/plantreading/PlantReadingGameScene.h"
#include "readings/tarot/TarotGameScene.h"

namespace wenlo {

namespace {

// The builder is a plain function pointer whose result passes ownership of a new scene to the
// caller. A lambda fits as long as it captures nothing, as in the bubbles row.
struct BedroomMiniGame {
    std::string_view objectId;
    std::unique_ptr<engine::SceneObject> (*build)();
};

// One line per mini-game that has arrived, by the care object's ID.
constexpr BedroomMiniGame kMiniGames[] = {
    {"plantbreathe", BuildPlantBreatheGame},
    {"crystals", BuildCrystalsGame},
    {"tarot", &BuildTarotGame},
    {"journal", &BuildJournalGame},
    {"cat", BuildCatGame},
    {"clothes", BuildClothesGame},
    {"painting", BuildPaintingGame},
    {"massager", BuildMassagerGame},
    {"moon", BuildMoonGame},
    {"plantreading", BuildPlantReadingGame},
    {"altar", BuildAltarGame},
    {"candle", BuildCandleGame},
    {"books", BuildBooksGame},
    {"bubbles", [] { return BuildBubblesGame(); }},
};

}  // namespace

WenloObjectDefinition::MiniGameTemplate FindBedroomMiniGame(std::string_view objectId) {
    // The match is exact, including case, and the first one wins, so a second row with the same ID
    // would never be reached.
    for (const BedroomMiniGame& game : kMiniGames) {
        if (game.objectId == objectId) return game.build;
    }
    // An empty template tests as false, which is how GiveMiniGame notices that an ID has no
    // builder.
    return {};
}

}  // namespace wenlo
