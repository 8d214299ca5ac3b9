/*
 * Builds the object tree for the books puzzle and returns its root with the interaction layer
 * switched off. Small helpers create one image, glyph, letter or gap each, and BuildBooksGame
 * places them and hands the raw pointers to BooksGame. Each gap is paired with its own letter, and
 * both get a pointer back to the game. The tree owns its objects, so those pointers hold only as
 * long as the returned root lives.
 */
#include "games/handson/books/BooksGameScene.h"

#include <string>

#include "games/handson/books/BooksGame.h"
#include "games/handson/books/BooksKeyboardPlay.h"
#include "games/handson/books/BooksSounds.h"
#include "games/handson/books/LetterController.h"
#include "games/handson/books/LetterSlotController.h"
#include "minigame/MiniGameFrame.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardPointer.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

using engine::Vec2;


// Both rows get this many gaps and as many letters, 24 pairs in all, created once whatever the
// length of the phrase.
constexpr int SLOTS_PER_ROW = 12;
// Centre to centre: gaps 50 wide leave 6 units between them. The start x comes to -56 * 11 / 2 =
// -308, so the twelfth gap lies at -308 + 616 = 308 and the row is symmetric about 0.
constexpr int SLOT_SPACING = 56;
// The first slot's x centres a full row on the book.
constexpr int SLOT_START_X = -SLOT_SPACING * (SLOTS_PER_ROW - 1) / 2;
// Close together, so that letters dealt 80 units above or below the middle clear the rows.
constexpr float ROW_Y[2] = {32, -32};
// The row centres are 64 apart, so a height of 58 keeps 6 units between the rows.
constexpr Vec2 SLOT_SIZE{50, 58};
// Smaller than a gap, so a placed block leaves a rim of 1 unit at the sides and 2 above and below.
constexpr Vec2 LETTER_SIZE{48, 54};
constexpr float LETTER_FONT_SIZE = 36;
constexpr engine::Color HINT_COLOR = engine::Color::Hex(0x6F5A88, 0.45f);

// Tap targets are opt-in: the flag is written either way, so decoration such as the glow stays out
// of the way of pointer events.
engine::Image* AddImage(engine::SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
                        Vec2 size, bool tapTarget = false) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::Named(sprite);
    image->raycastTarget = tapTarget;
    return image;
}

engine::Text* AddGlyph(engine::SceneObject& parent, const std::string& name, Vec2 size, engine::Color color) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().SetSize(size);
    auto* text = o->AddComponent<engine::Text>();
    text->fontSize = LETTER_FONT_SIZE;
    text->fontStyle = engine::FontStyle::Bold;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wrap = false;
    text->color = color;
    return text;
}

// The letter starts inactive, with its dissolve effect hidden separately, so activating the letter
// shows only block and glyph.
LetterController* AddLetter(engine::SceneObject& letters, const std::string& name, BooksGame* game) {
    engine::SceneObject* o = letters.CreateChild(name);
    o->Transform().SetSize(LETTER_SIZE);
    auto* letter = o->AddComponent<LetterController>();
    letter->game = game;
    // The block is kept as an object, because LetterController hides it whole and looks up the
    // Image on that same object to turn pointer events on and off.
    letter->block = AddImage(*o, "Block", "books/letter_block", {0, 0}, LETTER_SIZE, true)->Owner();
    letter->letter = AddGlyph(*o, "Glyph", LETTER_SIZE, LetterController::WAITING_COLOR);
    letter->dissolveEffect = AddImage(*o, "Dissolve", "books/letter_dissolve", {0, 0}, {96, 96});
    letter->dissolveEffect->Owner()->SetActive(false);
    o->SetActive(false);
    return letter;
}

LetterSlotController* AddSlot(engine::SceneObject& row, const std::string& name, LetterController* letter,
                              BooksGame* game) {
    engine::SceneObject* o = row.CreateChild(name);
    o->Transform().SetSize(SLOT_SIZE);
    auto* slot = o->AddComponent<LetterSlotController>();
    slot->game = game;
    slot->primaryTargetLetter = letter;
    // The gap's image has to be a tap target to be found under the finger when a letter is let go.
    slot->slotImage = AddImage(*o, "SlotImage", "books/slot", {0, 0}, SLOT_SIZE, true);
    slot->hintText = AddGlyph(*o, "Hint", SLOT_SIZE, HINT_COLOR);
    slot->successImage = AddImage(*o, "Glow", "fx/glow", {0, 0}, SLOT_SIZE * 1.6f);
    slot->successImage->Owner()->SetActive(false);
    slot->successClip = BooksSounds::Success();
    slot->successVolume = 0.7f;
    slot->failClip = BooksSounds::Failure();
    slot->failVolume = 0.8f;
    return slot;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildBooksGame() {
    MiniGameFrame frame = BuildMiniGameFrame("BooksGame", "Books", WenloMiniGameId::Books, {.drawn = false});

    engine::SceneObject* backgroundPanelObject = frame.backdrop;
    engine::Image* desk = AddImage(*backgroundPanelObject, "Desk", "books/desk", {0, 0}, {750, 1334});

    engine::SceneObject* interaction = frame.interaction;
    engine::SceneObject* panelObject = frame.panel;

    WenloMiniGame* host = frame.host;
    host->hideTopLevelUserInterface = false;

    auto* game = interaction->AddComponent<BooksGame>();
    game->host = host;
    game->background = desk;
    game->slotStartX = SLOT_START_X;
    game->slotSpacingX = SLOT_SPACING;

    AddImage(*panelObject, "Spread", "books/spread", {0, 0}, {740, 420});
    game->moodFeedback = AddImage(*panelObject, "MoodFeedback", "books/mood", {0, 300}, {300, 120});
    game->boostMoodFeedback = AddImage(*panelObject, "BoostMoodFeedback", "books/mood_boost", {0, 300}, {300, 120});
    // The mood images start transparent but active, so raising their alpha is enough to show them.
    game->moodFeedback->color.a = 0;
    game->boostMoodFeedback->color.a = 0;

    engine::SceneObject* rows[2];
    for (int r = 0; r < 2; ++r) {
        rows[r] = panelObject->CreateChild("BooksRow" + std::to_string(r));
        rows[r]->Transform().anchoredPosition = {0, ROW_Y[r]};
        rows[r]->Transform().SetSize({750, SLOT_SIZE.y});
    }
    // Letters lie above both rows and move over the whole screen.
    engine::SceneObject* letters = panelObject->CreateChild("BooksLetters");
    letters->Transform().Stretch();
    // The letter is made before its gap because AddSlot stores it as the gap's primary target.
    // Slots and images are pushed together, so the same index in both lists means the same gap.
    for (int r = 0; r < 2; ++r) {
        auto& slots = r == 0 ? game->slots0 : game->slots1;
        auto& images = r == 0 ? game->slotImages0 : game->slotImages1;
        for (int i = 0; i < SLOTS_PER_ROW; ++i) {
            const std::string suffix = std::to_string(r) + "_" + std::to_string(i);
            LetterController* letter = AddLetter(*letters, "BooksLetter" + suffix, game);
            LetterSlotController* slot = AddSlot(*rows[r], "BooksSlot" + suffix, letter, game);
            slot->Owner()->Transform().anchoredPosition = {static_cast<float>(SLOT_START_X + i * SLOT_SPACING), 0};
            slots.push_back(slot);
            images.push_back(slot->slotImage);
        }
    }
    // The keyboard player and its pointer sit on the interaction object beside BooksGame, so all
    // three go on and off together.
    auto* keys = interaction->AddComponent<BooksKeyboardPlay>();
    keys->game = game;
    keys->pointer = interaction->AddComponent<engine::KeyboardPointer>();
    keys->pointer->hint = BooksKeyboardPlay::HINT;
    interaction->SetActive(false);
    // The root is a member of frame, so it needs an explicit move. Only ownership changes hands;
    // the objects stay where they are and the pointers wired above remain valid.
    return std::move(frame.root);
}

}  // namespace wenlo
