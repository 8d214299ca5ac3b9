/*
 * Runs a daily card draw: the deck lies shuffled on a table, a tap turns one card over, and a tap
 * on the open card queues its reading. OnEnable rebuilds the table each time; if today's reading
 * already exists, its card is shown at once instead of the deck. Otherwise the state goes from
 * ChooseCard through FlipCard to ShowCard, and Update times only the turn. customizationIndex
 * picks the deck and must be set before cards are made, while currentReading_ carries the draw to
 * the text. Closing finishes the game once a card is drawn and cancels it before that.
 */
#include "readings/tarot/TarotGame.h"

#include <cctype>

#include "audio/AudioManager.h"
#include "care/WenloUtil.h"
#include "config/DefinitionManager.h"
#include "config/StringHash.h"
#include "customization/MiniGameCustomization.h"
#include "flow/GameFlowManager.h"
#include "flow/InteractionMenu.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "readings/tarot/TarotCardController.h"
#include "config/TarotGameDefinition.h"
#include "readings/tarot/TarotGameDefinitionUtil.h"
#include "readings/tarot/TarotStateUtil.h"
#include "sharing/ImageShareController.h"
#include "state/GameState.h"

namespace wenlo {

namespace {

std::string UpperCase(std::string text) {
    // Works byte by byte. The cast matters because toupper does not accept the negative values a
    // plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void Show(engine::Graphic* graphic, bool shown) {
    if (graphic) graphic->Owner()->SetActive(shown);
}

float RandomRange(float min, float max) {
    engine::Random* random = engine::Services::Current().random;
    // Without a random service the result is min, so LayOutDeck would stack the cards at (-maxX,
    // -maxY), all at angle 0.
    return random ? random->Range(min, max) : min;
}

int RandomIndex(int count) {
    engine::Random* random = engine::Services::Current().random;
    // The result is used as a vector index, so count must be at least 1. Without a random service
    // the first entry is taken each time, which keeps the deck in its defined order.
    return random ? random->Range(0, count) : 0;
}

TutorialText ReadingText(std::string text) {
    TutorialText entry;
    entry.tutorialText = std::move(text);
    entry.showTopLevel = true;
    entry.displayType = TextDisplayType::Fade;
    return entry;
}

}  // namespace

const char* TarotGame::ToString(State state) {
    switch (state) {
        case State::Initialize: return "Initialize";
        case State::ChooseCard: return "ChooseCard";
        case State::FlipCard: return "FlipCard";
        case State::ShowCard: return "ShowCard";
        case State::Success: return "Success";
        case State::Cancel: return "Cancel";
        case State::Wait: return "Wait";
    }
    return "Initialize";
}

std::string TarotGame::GetReversalsOption() {
    const OptionsItemState* option = GameState::Instance().optionsState.Find(OptionsItemType::TarotReversals);
    // A player who never touched the option has no stored item and gets "Off". The spelling must
    // match the choices in OnReversalsOptions and the "On" that StartFlipCard compares with.
    return option ? option->option : "Off";
}

void TarotGame::CalculateTargetRotation(const TarotCardController& card, bool reversals, float& target,
                                        bool& reversed) {
    CalculateTargetRotation(card.Owner()->Transform().rotation, reversals, target, reversed);
}

// Picks the resting angle and tells whether the card lies upside down. 360 is used beside 0 so
// that the card turns the short way: 80 goes to 0, while 300 goes up to 360. Between 90 and 270
// the option decides: with reversals 200 goes to 180 and counts as reversed, without them it goes
// to 360 and 100 goes to 0.
void TarotGame::CalculateTargetRotation(float angle, bool reversals, float& target, bool& reversed) {
    while (angle < 0) angle += 360;
    reversed = false;
    if (angle <= 90) {
        target = 0;
    } else if (angle >= 270) {
        target = 360;
    } else if (reversals) {
        target = 180;
        reversed = true;
    } else {
        target = angle < 180 ? 0 : 360;
    }
}

void TarotGame::Start() {
    // Start may find the host missing, and the flag keeps the provider from being added to it
    // twice.
    if (host && !settingsProviderAdded_) {
        host->AddCustomizationSettingsProvider([this] { return GetCustomizationSettings(); });
        settingsProviderAdded_ = true;
    }
}

void TarotGame::OnEnable() {
    // chosenCard points to one of the spawned cards, so it is dropped before ClearCards destroys
    // them; otherwise it would outlive its card.
    if (chosenCard) {
        chosenCard->Owner()->SetActive(false);
        chosenCard = nullptr;
    }
    ClearCards();
    GameFlowManager* flow = GameFlowManager::Instance();
    if (flow) {
        flow->ClearCurrentInteraction();
        closeSubscription_ = flow->OnCloseInteraction.Subscribe([this] { OnCloseButton(); });
    }
    if (InteractionMenu* menu = InteractionMenu::Instance()) {
        // The menu is emptied before this game's entries go in. Their indexes, 0 for decks and 1
        // for reversals, are the ones OnCustomizationButton tests.
        menu->Clear();
        customizationSubscription_ =
            menu->OnInteractionCustomization.Subscribe([this](int index) { OnCustomizationButton(index); });
        tutorialSubscription_ = menu->OnInteractionTutorial.Subscribe([this] {
            if (host) host->ShowTutorial();
        });
        menu->SetCustomization(1, "Reversals");
        // The menu stays paused behind the deck list, so without one the button would strand it.
        if (flow && flow->interactionCustomizationOptionsCanvas) menu->SetCustomization(0, "Decks");
    }
    if (host) PointDeckItemsAt(host->wenloObject);
    // A round restarted by an options menu belongs to the same use as the draw before it.
    if (!host || host->_firstRound) drewThisUse_ = false;
    state = State::Initialize;
    // Called directly so that the table is filled within OnEnable rather than at the next Update.
    UpdateInitialize();
}

void TarotGame::OnDisable() {
    // The callbacks capture this, so they are cancelled here and taken out anew by the next
    // OnEnable; a disabled game then no longer reacts to the close button or the menu.
    closeSubscription_.Cancel();
    customizationSubscription_.Cancel();
    tutorialSubscription_.Cancel();
    activeCard = nullptr;
}

void TarotGame::Update(float dt) {
    // A pause freezes the turning card with its timer, but does not hold back the laying out.
    if (IsPaused() && state != State::Initialize) return;
    switch (state) {
        case State::Initialize: UpdateInitialize(); break;
        case State::FlipCard: UpdateFlipCard(dt); break;
        default: break;
    }
}

void TarotGame::UpdateInitialize() {
    const TarotGameDefinition* definition = TarotGameDefinitionUtil::Current();
    if (!definition || definition->customization.empty()) {
        engine::LogWarning("TarotGame: there is no deck to lay out");
        // With no deck the table stays empty, and the state still moves on so that the close
        // button can cancel the game.
        state = State::ChooseCard;
        return;
    }
    const std::string definitionID = host ? host->definitionID : std::string();
    // Has to be set before the branches below, since both LayOutDeck and FindCard choose the deck
    // by it.
    customizationIndex = MiniGameCustomization::GetCustomizationIndex(definitionID, CustomizationItemType::TarotDeck,
                                                                      definition->customization);
    moodIncreaseFactor = 1;
    // Cleared first, so that a reading from an earlier day cannot be queued when today has none.
    currentReading_.reset();
    if (const TarotState::TarotReading* reading = TarotStateUtil::CheckTodaysReading()) {
        // Only a later visit counts a tenth; changing an option after drawing keeps the draw whole.
        moodIncreaseFactor = drewThisUse_ ? 1.0f : 0.1f;
        currentReading_ = *reading;
        ShowTodaysCard(*definition, *reading);
        return;
    }
    if (darkBackground) darkBackground->Owner()->SetActive(false);
    LayOutDeck(*definition);
    state = State::ChooseCard;
}

void TarotGame::LayOutDeck(const TarotGameDefinition& definition) {
    const auto& deck = definition.customization[static_cast<size_t>(customizationIndex)];
    std::vector<const TarotCardDefinition*> remaining;
    remaining.reserve(deck.cardDefinitions.size());
    for (const TarotCardDefinition& card : deck.cardDefinitions) remaining.push_back(&card);
    spawnedCards.reserve(remaining.size());
    // Drawn without putting back: every card once, in a shuffled order, later ones on top.
    while (!remaining.empty()) {
        const int index = RandomIndex(static_cast<int>(remaining.size()));
        const TarotCardDefinition* card = remaining[static_cast<size_t>(index)];
        // Taking the entry out is what prevents repeats: from A, B, C an index of 1 draws B and
        // leaves A, C for the next round.
        remaining.erase(remaining.begin() + index);
        TarotCardController* controller = MakeCard(card->cardDefinitionID);
        // The template and the table are the same for every card, so once one cannot be made the
        // rest are not tried.
        if (!controller) return;
        engine::RectTransform& transform = controller->Owner()->Transform();
        transform.anchoredPosition = {RandomRange(-maxX, maxX), RandomRange(-maxY, maxY)};
        transform.rotation = RandomRange(0, 360);
        controller->back->sprite = deck.cardBack;
        controller->back->color = deck.cardBackColor;
        controller->backImage->sprite = deck.cardBackImage;
        controller->backImage->color = deck.cardBackImageColor;
        for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(controller->back),
                                         static_cast<engine::Graphic*>(controller->backOutline),
                                         static_cast<engine::Graphic*>(controller->backImage)})
            WenloUtil::FadeGraphic(*this, graphic, 0.01f, 1, FADE_IN_TIME, 0, false);
        Show(controller->front, false);
        Show(controller->frontImage, false);
        Show(controller->frontText, false);
    }
}

// Puts the card drawn earlier today straight into the pose that UpdateFlipCard ends in: centred,
// at full scale, and at 180 degrees if reversed. If no deck has the card any more, the state still
// becomes ShowCard with chosenCard null, so closing counts as a finished game.
void TarotGame::ShowTodaysCard(const TarotGameDefinition& definition, const TarotState::TarotReading& reading) {
    const TarotCardDefinition* card = FindCard(definition, reading.cardDefinitionID);
    if (darkBackground) {
        darkBackground->Owner()->SetActive(true);
        WenloUtil::SetAlpha(darkBackground, DARK_BACKGROUND_ALPHA);
    }
    TarotCardController* controller = card ? MakeCard(reading.cardDefinitionID) : nullptr;
    if (controller) {
        engine::RectTransform& transform = controller->Owner()->Transform();
        transform.anchoredPosition = {0, 0};
        transform.rotation = reading.reversed ? 180.0f : 0.0f;
        transform.localScale = {maxScale, maxScale};
        Show(controller->back, false);
        Show(controller->backImage, false);
        Show(controller->backOutline, false);
        ShowFront(*controller, *card, 0);
        controller->Owner()->SetAsLastSibling();
        // Must be set before StartShowCard, which switches off every spawned card except the
        // chosen one.
        chosenCard = controller;
    }
    StartShowCard();
}

// Makes a card as a child of the table and records it in spawnedCards, which ClearCards later uses
// to destroy it. Returns null if the template or table is missing or the template lacks the
// controller.
TarotCardController* TarotGame::MakeCard(const std::string& cardDefinitionID) {
    if (!cardTemplate || !table) return nullptr;
    engine::SceneObject* object = table->AddChild(cardTemplate());
    object->SetName(cardDefinitionID);
    auto* card = object->GetComponent<TarotCardController>();
    if (!card) {
        engine::LogError("TarotGame: the card template has no TarotCardController");
        // This object never reached spawnedCards, so ClearCards would not find it; it has to be
        // destroyed here.
        object->Destroy();
        return nullptr;
    }
    card->tarotGame = this;
    card->cardDefinitionID = cardDefinitionID;
    spawnedCards.push_back(card);
    return card;
}

// Fills in and reveals the face of a card. A fadeTime of 0 starts the fade at full alpha, so
// today's card appears at once, while the turning card starts at 0.01.
void TarotGame::ShowFront(TarotCardController& card, const TarotCardDefinition& definition, float fadeTime) {
    Show(card.front, true);
    Show(card.frontImage, true);
    Show(card.frontText, true);
    card.frontImage->sprite = definition.cardSprite;
    card.frontText->text = UpperCase(definition.cardTitle);
    for (engine::Graphic* graphic : {static_cast<engine::Graphic*>(card.front),
                                     static_cast<engine::Graphic*>(card.frontImage),
                                     static_cast<engine::Graphic*>(card.frontText)})
        WenloUtil::FadeGraphic(*this, graphic, fadeTime > 0 ? 0.01f : 1, 1, fadeTime, 0, false);
}

// Looks in the current deck first and then in the first one, so a card drawn before a change of
// deck can still be shown. Returns null when neither has it, which callers must check. The last
// missing ID is remembered, so repeated lookups of the same card log once.
const TarotCardDefinition* TarotGame::FindCard(const TarotGameDefinition& definition,
                                               const std::string& cardDefinitionID) {
    const int32_t id = StringHash(cardDefinitionID);
    if (const TarotCardDefinition* card =
            TarotGameDefinitionUtil::FindCardDefinitionByCustomizationIndex(definition, customizationIndex, id))
        return card;
    const TarotCardDefinition* fallback =
        TarotGameDefinitionUtil::FindCardDefinitionByCustomizationIndex(definition, 0, id);
    if (warnedMissingCard_ != cardDefinitionID) {
        engine::LogWarning("TarotGame: the current deck has no card " + cardDefinitionID +
                           (fallback ? "; showing the first deck's" : "; no deck has it"));
        warnedMissingCard_ = cardDefinitionID;
    }
    return fallback;
}

void TarotGame::OnClickCard(TarotCardController* card) {
    if (!card || IsPaused()) return;
    // While choosing, any card will do; once one is open, only that card answers, and each tap
    // queues its reading again. Taps during the turn do nothing.
    if (state == State::ChooseCard) {
        StartFlipCard(card);
    } else if (state == State::ShowCard && card == chosenCard) {
        QueueReading();
    }
}

// Commits the draw. The reading is stored before the turn begins, so closing the game halfway
// through keeps the card and it is shown again on the next visit that day. A card without a
// definition returns before anything is changed or stored.
void TarotGame::StartFlipCard(TarotCardController* card) {
    const TarotGameDefinition* definition = TarotGameDefinitionUtil::Current();
    const TarotCardDefinition* cardDefinition = definition ? FindCard(*definition, card->cardDefinitionID) : nullptr;
    if (!cardDefinition) return;
    chosenCard = card;
    activeCard = nullptr;
    bool reversed = false;
    // The result is fixed here from the angle at which the card was lying, so the way the player
    // dragged it decides whether it counts as reversed.
    CalculateTargetRotation(*card, GetReversalsOption() == "On", targetRotation, reversed);
    TarotState::TarotReading reading;
    reading.timeUtc = WenloUtil::UtcTimeNow();
    reading.cardDefinitionID = card->cardDefinitionID;
    reading.reversed = reversed;
    GameState::Instance().state.tarotState.tarotReadings.push_back(reading);
    currentReading_ = reading;
    drewThisUse_ = true;

    for (TarotCardController* other : spawnedCards) {
        if (other == card) continue;
        other->buttonEnabled = false;
        other->state = TarotCardController::State::Idle;
        for (engine::Image* image : {other->back, other->backOutline, other->backImage}) {
            // The fading cards stop catching the pointer at once, and the fade starts from their
            // present alpha because the fade-in of LayOutDeck may still be running.
            image->raycastTarget = false;
            WenloUtil::FadeGraphic(*this, image, image->color.a, 0, FADE_OUT_TIME, 0, false);
        }
    }
    card->state = TarotCardController::State::Idle;
    ShowFront(*card, *cardDefinition, FADE_OUT_TIME);
    // Only the outline fades on the chosen card. Its back stays under the incoming front until
    // StartShowCard hides it.
    WenloUtil::FadeGraphic(*this, card->backOutline, 1, 0, FADE_OUT_TIME, 0, false);
    if (darkBackground) {
        darkBackground->Owner()->SetActive(true);
        WenloUtil::FadeGraphic(*this, darkBackground, 0.01f, DARK_BACKGROUND_ALPHA, FADE_OUT_TIME, 0, false);
    }
    card->Owner()->SetAsLastSibling();
    PlaySound(flipSound, reversed ? 0.9f : 1.0f);

    state = State::FlipCard;
    flipCardTimer = FADE_OUT_TIME;
    TryAwardTarotCard(card->cardDefinitionID, reversed);
}

void TarotGame::UpdateFlipCard(float dt) {
    if (!chosenCard) return;
    engine::RectTransform& transform = chosenCard->Owner()->Transform();
    flipCardTimer -= dt;
    if (flipCardTimer >= 0) {
        // The share of the remaining way to cover in this frame. With dt 0.1 and 0.4 s left it is
        // 0.25, and it grows to 1 as the timer runs out; the max keeps it from going beyond 1 and
        // overshooting.
        const float k = dt / std::max(flipCardTimer, dt);
        const float angle = chosenCard->CurrentAngle();
        transform.rotation = angle + (targetRotation - angle) * k;
        const float scale = transform.localScale.x + (maxScale - transform.localScale.x) * k;
        transform.localScale = {scale, scale};
        transform.anchoredPosition = transform.anchoredPosition + (engine::Vec2{0, 0} - transform.anchoredPosition) * k;
        return;
    }
    // The timer seldom ends exactly on a frame, so the final pose is set outright.
    transform.rotation = targetRotation;
    transform.localScale = {maxScale, maxScale};
    transform.anchoredPosition = {0, 0};
    StartShowCard();
}

// Reached both at the end of a turn and directly from ShowTodaysCard, so it hides the backs and
// the other cards itself rather than relying on the fades.
void TarotGame::StartShowCard() {
    for (TarotCardController* card : spawnedCards)
        if (card != chosenCard) card->Owner()->SetActive(false);
    if (chosenCard) {
        Show(chosenCard->back, false);
        Show(chosenCard->backImage, false);
        Show(chosenCard->backOutline, false);
    }
    if (ImageShareController* share = ImageShareController::Instance())
        share->ShowButton(SHARE_TITLE, SHARE_DESCRIPTION, ImageShare::Tarot);
    state = State::ShowCard;
}

// Builds the text from currentReading_ rather than from the tapped card, so a card drawn just now
// and one restored from the save read alike. The reversed flag chooses between the two sets of
// texts.
void TarotGame::QueueReading() {
    const TarotGameDefinition* definition = TarotGameDefinitionUtil::Current();
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!definition || !flow || !currentReading_) return;
    const TarotCardDefinition* card = FindCard(*definition, currentReading_->cardDefinitionID);
    if (!card) return;
    const bool reversed = currentReading_->reversed;
    Tutorial reading;
    reading.tutorialID = "TarotReading";
    reading.playAlways = true;
    reading.shareable = true;
    reading.shareTitle = SHARE_TITLE;
    reading.shareDescription = SHARE_DESCRIPTION;
    reading.shareType = ImageShare::Tarot;
    for (std::string text : {WenloUtil::ChooseText(reversed ? card->themesReversed : card->themes),
                             WenloUtil::ChooseText(reversed ? card->cardMoodTextReversed : card->cardMoodText)})
        if (!text.empty()) reading.tutorialTexts.push_back(ReadingText(std::move(text)));
    // Empty texts were skipped above; if none is left, nothing is queued, and the warning is
    // logged once for the card instead of at each tap.
    if (reading.tutorialTexts.empty()) {
        if (warnedSilentCard_ != card->cardDefinitionID)
            engine::LogWarning("TarotGame: card " + card->cardDefinitionID + " has nothing to say");
        warnedSilentCard_ = card->cardDefinitionID;
        return;
    }
    flow->interactionTutorialQueue.push_back(std::move(reading));
}

void TarotGame::OnCloseButton() {
    // A card that is still turning counts as drawn. After Success or Cancel neither branch
    // applies, so a second close does not report to the host again.
    if (state == State::FlipCard || state == State::ShowCard) StartSuccess();
    else if (state == State::ChooseCard) StartCancel();
    if (ImageShareController* share = ImageShareController::Instance()) share->HideButton();
}

void TarotGame::StartSuccess() {
    // The state changes before the host is called, so a close that arrives during the call finds
    // the game already finished.
    state = State::Success;
    if (host) host->FinishMiniGame(false, false, moodIncreaseFactor);
}

void TarotGame::StartCancel() {
    state = State::Cancel;
    if (host) host->CancelMiniGame();
}

void TarotGame::OnCustomizationButton(int index) {
    ImageShareController* share = ImageShareController::Instance();
    if (share) share->HideButton();
    GameFlowManager* flow = GameFlowManager::Instance();
    if (!flow) return;
    if (index == 0) {
        if (flow->interactionCustomizationOptionsCanvas) {
            flow->StartInteractionCustomizationOptions(CustomizationItemType::TarotDeck, "Decks");
            return;
        }
        engine::LogWarning("TarotGame: there is no customization list to choose a deck in");
        // No list has opened, so the share button hidden above is put back, but only if a card is
        // being shown.
        if (share && state == State::ShowCard) share->ShowButton(SHARE_TITLE, SHARE_DESCRIPTION, ImageShare::Tarot);
    } else if (index == 1) {
        OnReversalsOptions();
    }
}

void TarotGame::OnReversalsOptions() {
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartToggleOptions(OptionsItemType::TarotReversals, "Reversals", {"On", "Off"}, GetReversalsOption());
}

WenloMiniGame::CustomizationSettings TarotGame::GetCustomizationSettings() const {
    std::string deck;
    // The index is checked because this can be asked for when there is no definition or the deck
    // list is shorter than the index; the deck is then reported as an empty ID.
    if (const TarotGameDefinition* definition = TarotGameDefinitionUtil::Current();
        definition && customizationIndex >= 0 && static_cast<size_t>(customizationIndex) < definition->customization.size())
        deck = definition->customization[static_cast<size_t>(customizationIndex)].customizationID;
    return {{"tarotReversals", GetReversalsOption()}, {"tarotDeck", deck}};
}

void TarotGame::TryAwardTarotCard(const std::string& cardDefinitionID, bool reversed) {
    if (GameFlowManager* flow = GameFlowManager::Instance())
        flow->StartFoundSpecificThing(Owner(), cardDefinitionID, false, true, reversed);
}

// Varies the pitch between 0.9 and 1.1, so picking up card after card does not sound the same each
// time.
void TarotGame::OnCardPickedUp() { PlaySound(pickUpSound, 0.9f + RandomRange(0, 0.2f)); }

// Destroys the card objects before dropping the pointers to them. chosenCard is not reset here;
// OnEnable does that beforehand.
void TarotGame::ClearCards() {
    for (TarotCardController* card : spawnedCards) card->Owner()->Destroy();
    spawnedCards.clear();
    activeCard = nullptr;
}

void TarotGame::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip, float pitch) {
    if (!clip) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayInteractionSoundsA(clip, 0.6f, pitch);
}

// Writes the host's object into the shared deck definitions, so their Interaction actions act on
// the object now in use. It is repeated at every OnEnable because the target belongs to the
// current host, not to the definitions.
void TarotGame::PointDeckItemsAt(engine::SceneObject* careObject) {
    if (!careObject) return;
    DefinitionManager* definitions = DefinitionManager::Instance();
    if (!definitions) return;
    for (CustomizationItemDefinition& item : definitions->customizationItems) {
        if (item.type != CustomizationItemType::TarotDeck) continue;
        for (CustomizationAction& action : item.actions)
            if (action.type == CustomizationActionType::Interaction) action.target = careObject;
    }
}

}  // namespace wenlo
