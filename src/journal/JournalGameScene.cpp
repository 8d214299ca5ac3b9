/*
 * Builds the object tree of the journal game in code and wires it to one JournalGame component.
 * The component is created first; the helpers then add the closed book, the open page and the
 * delete question, and store each part the game needs in its public fields. Control runs the other
 * way through the buttons, whose handlers hold a plain pointer to the game, and through the cards,
 * note, cover and writing area, which get the same pointer. Stickers are built apart from the
 * tree, by a function the cover is given.
 */
#include "journal/JournalGameScene.h"

#include <functional>
#include <string>

#include "flow/FlowSceneParts.h"
#include "games/MiniGameSceneParts.h"
#include "journal/JournalCover.h"
#include "journal/JournalGame.h"
#include "journal/JournalStickerController.h"
#include "journal/JournalTextField.h"
#include "journal/PromptController.h"
#include "journal/StickyNote.h"
#include "minigame/MiniGameFrame.h"
#include "platform/SceneObject.h"
#include "platform/audio/SynthLibrary.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace wenlo {

namespace {

constexpr engine::Color INK = engine::Color::Hex(0x3A2D52);
constexpr engine::Color SOFT_INK = engine::Color::Hex(0x6F5A88);
constexpr engine::Color VEIL = engine::Color::Hex(0x2A2140, 0.55f);
// Shared by the page image and the info layer on it, so positions in either are measured over the
// same area.
constexpr engine::Vec2 PAGE_SIZE{600, 960};
constexpr int PROMPT_CARDS = 5;

engine::SceneObject* AddObject(engine::SceneObject& parent, const std::string& name, engine::Vec2 position,
                               engine::Vec2 size) {
    engine::SceneObject* o = parent.CreateChild(name);
    o->Transform().anchoredPosition = position;
    o->Transform().SetSize(size);
    return o;
}

// Gives the text an object of its own under the parent and returns the component, so a caller can
// set the string on the result. The string is not set here.
engine::Text* AddText(engine::SceneObject& parent, const std::string& name, engine::Vec2 position, engine::Vec2 size,
                      float fontSize, engine::TextAnchor alignment, engine::Color color = INK) {
    auto* text = AddObject(parent, name, position, size)->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    return text;
}

engine::Button* AddButton(engine::SceneObject& parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 position, engine::Vec2 size, std::function<void()> onClick) {
    engine::Image* image = flowscene::MakeSprite(parent, name, sprite, position, size);
    image->raycastTarget = true;
    auto* button = image->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // The handler is moved in, so onClick must not be used after this. Subscribe's result is a
    // temporary that ends with the statement; Detach keeps the handler from being tied to it.
    button->onClick.Subscribe(std::move(onClick)).Detach();
    return button;
}

engine::Button* AddTextButton(engine::SceneObject& parent, const std::string& name, const std::string& label,
                              engine::Vec2 position, std::function<void()> onClick) {
    engine::Button* button = AddButton(parent, name, "ui/button", position, {220, 90}, std::move(onClick));
    // The label is a child of the button with the same 220 by 90 size, so centring the text
    // centres it on the button.
    engine::Text* text = AddText(*button->Owner(), name + "Text", {0, 0}, {220, 90}, 34, engine::TextAnchor::MiddleCenter);
    text->text = label;
    return button;
}

// The index goes into the object's name only. Cards all start at the same spot, so spreading them
// out is left to whoever places them later.
PromptController* AddPromptCard(engine::SceneObject& page, JournalGame& game, int index) {
    engine::SceneObject* card = AddObject(page, "JournalPrompt" + std::to_string(index), {0, 320}, {120, 160});
    auto* controller = card->AddComponent<PromptController>();
    controller->journalGame = &game;
    controller->paper = flowscene::MakeSprite(*card, "Paper", "journal/prompt_card", {0, 0}, {120, 160});
    // The paper is as large as the card and is the one layer here marked to take touches, so the
    // whole card can be picked up, not just its emblem.
    controller->paper->raycastTarget = true;
    controller->emoji = flowscene::MakeSprite(*card, "Emblem", "", {0, 22}, {96, 96});
    controller->scribble = flowscene::MakeSprite(*card, "Scribble", "journal/prompt_scribble", {0, 0}, {120, 160});
    return controller;
}

StickyNote* AddStickyNote(engine::SceneObject& page, JournalGame& game) {
    engine::SceneObject* note = AddObject(page, "JournalStickyNote", {142, 193}, {236, 224});
    auto* sticky = note->AddComponent<StickyNote>();
    sticky->journalGame = &game;
    sticky->paper = flowscene::MakeSprite(*note, "Paper", "journal/sticky_note", {0, 0}, {236, 224});
    sticky->paper->raycastTarget = true;
    // At 196 wide on paper 236 wide, the text keeps 20 units free on either side.
    sticky->text = AddText(*note, "Text", {0, 4}, {196, 200}, 21, engine::TextAnchor::MiddleCenter);
    sticky->stickSound = engine::SynthLibrary::Get("pop");
    sticky->unstickSound = engine::SynthLibrary::Get("paper_rustle");
    // Starts switched off, since a new page has no prompt stuck to it until one is chosen.
    note->SetActive(false);
    return sticky;
}

// Fills in the game's page fields. The writing and day lines go under the info layer and its
// canvas group; the discard area, note and cards hang on the page itself, outside that group, so
// changing the group's alpha is not meant to reach them.
void BuildPage(engine::SceneObject& open, JournalGame& game) {
    engine::Image* pageImage = flowscene::MakeSprite(open, "JournalPage", "journal/page", {40, 30}, PAGE_SIZE);
    engine::SceneObject* page = pageImage->Owner();
    game.page = page;
    engine::SceneObject* info = AddObject(*page, "JournalPageInfo", {0, 0}, PAGE_SIZE);
    game.pageInfo = info->AddComponent<engine::CanvasGroup>();

    const auto left = engine::TextAnchor::UpperLeft;
    // Positions are centres, so the x values differ to line up the left edges: the date starts at
    // -120 - 160 = -280, and the moon line below at -100 - 180 = -280. The date ends at 40 and the
    // time starts at 160 - 110 = 50, which keeps them apart.
    game.date = AddText(*info, "JournalDate", {-120, 425}, {320, 50}, 34, left);
    game.time = AddText(*info, "JournalTime", {160, 425}, {220, 50}, 30, engine::TextAnchor::UpperRight, SOFT_INK);
    game.moon = AddText(*info, "JournalMoon", {-100, 360}, {360, 40}, 26, left, SOFT_INK);
    game.tarot = AddText(*info, "JournalTarot", {-100, 322}, {360, 40}, 26, left, SOFT_INK);
    game.intention = AddText(*info, "JournalIntention", {-100, 260}, {360, 84}, 24, left, SOFT_INK);
    game.stickerWatermark = flowscene::MakeSprite(*info, "JournalWatermark", "", {0, -190}, {300, 300});
    game.instruction = AddText(*info, "JournalInstruction", {0, 120}, {520, 120}, 34, engine::TextAnchor::MiddleCenter,
                               SOFT_INK);
    game.instruction->text = JournalGame::INSTRUCTION_TEXT;

    // The writing area catches taps and clips what does not fit.
    engine::Image* area = flowscene::MakeSprite(*info, "JournalEntryArea", "", {0, -200}, {540, 460});
    // The image is see-through but has to stay, because it is what carries the raycast flag for
    // taps on the page.
    area->color = engine::Color::Clear();
    area->raycastTarget = true;
    area->Owner()->AddComponent<engine::RectMask2D>();
    area->Owner()->AddComponent<JournalTextField>()->journalGame = &game;
    // A child of the masked area, which is what gets it clipped. It is 20 units smaller each way,
    // leaving a 10 unit margin. The hint below uses the same box, size and alignment, so it sits
    // just where the writing will begin.
    game.entry = AddText(*area->Owner(), "JournalEntryText", {0, 0}, {520, 440}, 30, left);
    // Softer than the writing, and still 4.5:1 on the page.
    game.entryHint = AddText(*area->Owner(), "JournalEntryHint", {0, 0}, {520, 440}, 30, left, SOFT_INK);
    game.entryHint->text = JournalGame::WRITE_HINT_TEXT;
    game.pageNumber = AddText(*info, "JournalPageNumber", {0, -448}, {200, 40}, 26, engine::TextAnchor::MiddleCenter,
                              SOFT_INK);

    // Counted twice its size each way, so this covers the strip where the cards lie.
    engine::SceneObject* discard = AddObject(*page, "JournalDiscardArea", {0, 320}, {300, 60});
    game.discardPromptArea = &discard->Transform();
    game.stickyNote = AddStickyNote(*page, game);
    // Pushed in index order, so prompts[0] is JournalPrompt0 and the last is JournalPrompt4.
    for (int i = 0; i < PROMPT_CARDS; ++i) game.prompts.push_back(AddPromptCard(*page, game, i));
}

// Builds the question but does not hide it; the game gets the canvas group and controls its
// showing from there.
void BuildConfirmation(engine::SceneObject& open, JournalGame& game) {
    engine::SceneObject* panel = AddObject(open, "JournalDeleteConfirm", {0, 0}, {750, 1334});
    game.confirmPageDelete = panel->AddComponent<engine::CanvasGroup>();
    engine::Image* veil = flowscene::MakeSprite(*panel, "Veil", "", {0, 0}, {750, 1334});
    veil->color = VEIL;
    // The veil spans the full 750 by 1334 panel and takes touches, so that a tap beside the box
    // lands on it.
    veil->raycastTarget = true;
    flowscene::MakeSprite(*panel, "Box", "ui/panel", {0, 0}, {560, 360});
    AddText(*panel, "Question", {0, 70}, {480, 120}, 38, engine::TextAnchor::MiddleCenter)->text = "Delete this page?";
    // At 220 wide and centred on -120 and 120, the buttons end at -10 and start at 10, a 20 unit
    // gap inside the 560 wide box. The handlers copy the game's address, so the game must outlive
    // the buttons.
    AddTextButton(*panel, "JournalDeleteYes", "Yes", {-120, -80}, [g = &game] { g->ConfirmDelete(); });
    AddTextButton(*panel, "JournalDeleteCancel", "Cancel", {120, -80}, [g = &game] { g->CancelDelete(); });
}

}  // namespace

// Returns a sticker with no parent, owned by the caller. The three layers share one size so that
// they lie exactly over each other, and the background alone is marked here to take touches. Which
// sticker it shows is not set here.
std::unique_ptr<engine::SceneObject> BuildJournalSticker() {
    auto sticker = std::make_unique<engine::SceneObject>("JournalSticker");
    sticker->Transform().SetSize({200, 200});
    auto* controller = sticker->AddComponent<JournalStickerController>();
    controller->background = flowscene::MakeSprite(*sticker, "Background", "", {0, 0}, {200, 200});
    controller->background->raycastTarget = true;
    controller->colorLayer = flowscene::MakeSprite(*sticker, "ColorLayer", "", {0, 0}, {200, 200});
    controller->brightenLayer = flowscene::MakeSprite(*sticker, "BrightenLayer", "", {0, 0}, {200, 200});
    controller->stickSound = engine::SynthLibrary::Get("pop");
    controller->unstickSound = engine::SynthLibrary::Get("paper_rustle");
    return sticker;
}

std::unique_ptr<engine::SceneObject> BuildJournalGame() {
    MiniGameFrame frame =
        BuildMiniGameFrame("JournalGame", "Journal", WenloMiniGameId::Journal, {.sprite = "journal/desk"});
    engine::SceneObject* interaction = frame.interaction;
    engine::SceneObject* panel = frame.panel;
    // Created before any part, because the handlers below copy this pointer and BuildPage takes
    // the game by reference.
    auto* game = interaction->AddComponent<JournalGame>();
    game->host = frame.host;

    engine::SceneObject* book = AddObject(*panel, "JournalBook", {0, 0}, {750, 1334});
    game->book = book;

    engine::SceneObject* closed = AddObject(*book, "JournalClosed", {0, 0}, {750, 1334});
    game->closedJournal = closed->AddComponent<engine::CanvasGroup>();
    AddButton(*closed, "JournalCover", "journal/cover", {0, 20}, {566, 786}, [game] { game->OnJournalOpen(); });
    // Smaller than the cover and moved 10 to the left of its centre: it spans x from -210 to 190,
    // while the cover spans -283 to 283.
    engine::SceneObject* stickerArea = AddObject(*closed, "JournalStickerArea", {-10, 20}, {400, 600});
    auto* cover = closed->AddComponent<JournalCover>();
    cover->journalGame = game;
    cover->stickerArea = stickerArea;
    // A function rather than a finished object, so each call yields a fresh sticker with its own
    // owner.
    cover->stickerTemplate = [] { return BuildJournalSticker(); };
    game->cover = cover;
    // Equal bounds leave no spread in height, so the cards lie in one row, at the same 320 they
    // are created with. This replaces the header's default of 375.
    game->promptMinY = game->promptMaxY = 320;
    // A card is 120 wide, so at -232 its left edge is at -292, still on the page, whose edge is at
    // -300. The right side mirrors this.
    game->promptMinX = -232;
    game->promptMaxX = 232;
    AddText(*closed, "JournalOpenHint", {0, -450}, {600, 60}, 32, engine::TextAnchor::MiddleCenter, INK)->text =
        "Tap the cover to open it. Drag the stickers about.";

    // A sibling of the closed book with the same position and size, so the game can fade between
    // the two through their canvas groups.
    engine::SceneObject* open = AddObject(*book, "JournalOpen", {0, 0}, {750, 1334});
    game->openJournal = open->AddComponent<engine::CanvasGroup>();
    BuildPage(*open, *game);
    // These buttons hang on the open book, not the page, so their positions are in the book's
    // units. The page is centred at y 30 and 960 high, so it ends at -450; the buttons' tops are
    // at -520 + 45 = -475, just below it.
    game->previousPageButton =
        AddButton(*open, "JournalPrevButton", "journal/button_prev", {-200, -520}, {90, 90}, [game] { game->GoToPrevPage(); });
    game->deletePageButton = AddButton(*open, "JournalDeleteButton", "journal/button_delete", {0, -520}, {90, 90},
                                       [game] { game->DeleteCurrentPage(); });
    game->nextPageButton =
        AddButton(*open, "JournalNextButton", "journal/button_next", {200, -520}, {90, 90}, [game] { game->GoToNextPage(); });
    BuildConfirmation(*open, *game);

    AddLeaveButton(*panel, "JournalCloseButton");

    game->successClip = engine::SynthLibrary::Get("chime");
    game->openJournalClip = engine::SynthLibrary::Get("whoosh");
    game->pageTurnSounds = {engine::SynthLibrary::Get("page_turn"), engine::SynthLibrary::Get("paper_rustle")};
    // Switched off last, when every field is filled in. Whoever shows the game has to switch it
    // on.
    interaction->SetActive(false);
    // The move is needed because root is a member of a local, which return does not move by
    // itself. Only ownership passes on; the objects stay where they are, so the pointers stored
    // above remain good.
    return std::move(frame.root);
}

}  // namespace wenlo
