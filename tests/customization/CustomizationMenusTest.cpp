/*
 * Checks the customization menus, from the paging arithmetic up to the layout of the panels. The
 * list tests build a room whose definitions are filled before the menus are added, then call the
 * menus' click handlers directly and read back the flow's state, the boxes and the saved choice. A
 * choice travels from a box in a list to the info panel, and from there into the game state: a
 * duvet into the shared customization state, a glow through its action into the candle's own
 * record. The remaining tests check the look tables and how a mini-game's looks enter the
 * catalogue.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "customization/CustomizationCatalogue.h"
#include "customization/CustomizationInfoMenu.h"
#include "customization/CustomizationItemController.h"
#include "config/CustomizationItemDefinition.h"
#include "customization/CustomizationMenusScene.h"
#include "customization/CustomizationOptionsMenu.h"
#include "customization/CustomizationPaging.h"
#include "customization/InteractionLooks.h"
#include "customization/MiniGameLooks.h"
#include "config/StringHash.h"
#include "flow/FlowRoom.h"
#include "platform/ui/Button.h"
#include "state/GameState.h"

using namespace wenlo;
using namespace wenlo::test;

namespace {

TEST(CustomizationPaging, FillsAtMostFourBoxesAndEnablesThePageButtons) {
    struct Case {
        int items, page, first, shown;
        bool back, forward;
    };
    // Columns: item count, requested page from 0, index of the first item, boxes filled, back
    // enabled, forward enabled. With four boxes to a page, 6 items on page 1 start at index 4 and
    // fill 2 boxes. A page past the end fills none but keeps back enabled, and page -1 gives the
    // same result as page 0.
    const std::vector<Case> cases = {
        {0, 0, 0, 0, false, false}, {4, 0, 0, 4, false, false}, {4, 1, 4, 0, true, false},
        {5, 0, 0, 4, false, true},  {5, 1, 4, 1, true, false},  {6, 0, 0, 4, false, true},
        {6, 1, 4, 2, true, false},  {8, 0, 0, 4, false, true},  {8, 1, 4, 4, true, false},
        {8, 2, 8, 0, true, false},  {8, -1, 0, 4, false, true},
    };
    for (const Case& c : cases) {
        const CustomizationPage page = CustomizationPage::Of(c.items, c.page);
        SCOPED_TRACE(std::to_string(c.items) + " items, page " + std::to_string(c.page));
        EXPECT_EQ(page.first, c.first);
        EXPECT_EQ(page.shown, c.shown);
        EXPECT_EQ(page.backEnabled, c.back);
        EXPECT_EQ(page.forwardEnabled, c.forward);
    }
}

// The flow's room with the real lists, six duvets (the third is the default, the others in a
// shuffled sort order) and two candle glows that act on the candle's record.
struct ListsRoom : FlowRoom {
    // Borrowed pointers to components on the flow's canvases, set at the end of the constructor
    // once the menus exist.
    CustomizationOptionsMenu* roomList = nullptr;
    CustomizationInfoMenu* roomInfo = nullptr;
    CustomizationOptionsMenu* interactionList = nullptr;
    CustomizationInfoMenu* interactionInfo = nullptr;

    ListsRoom() {
        // Appends one definition and returns its address for further changes. The callers below
        // use that address before the next add, so growth of the list cannot leave them with a
        // stale one.
        auto add = [this](const std::string& id, CustomizationItemType type, int order, bool isDefault) {
            CustomizationItemDefinition& item = definitions->customizationItems.emplace_back();
            item.itemID = id;
            item.type = type;
            item.sortOrder = order;
            item.isDefault = isDefault;
            item.defaultName = id + " name";
            item.defaultDescription = id + " text";
            return &item;
        };
        // Indexed by duvet number, so sorting gives 2, 1, 4, 3, 5, 0: the first four make page
        // one, and 5 and 0 are left for page two.
        const int orders[] = {5, 1, 0, 3, 2, 4};
        for (int i = 0; i < 6; ++i) add("Duvet" + std::to_string(i), CustomizationItemType::BedroomDuvet, orders[i], i == 2);
        // A rug that shares its ID with a duvet. It must not appear among the duvets, so a list
        // that ignored the type would show seven items instead of six.
        add("Duvet0", CustomizationItemType::BedroomDuvet, 0, false)->type = CustomizationItemType::BedroomRug;
        for (const char* id : {"glow_a", "glow_b"}) {
            // glow_a is the default, so it carries the mark until the player chooses another.
            CustomizationItemDefinition* glow = add(id, CustomizationItemType::CandleGlow, 0, std::string(id) == "glow_a");
            CustomizationAction action;
            action.type = CustomizationActionType::Interaction;
            action.target = candleButton;
            action.customizationID = id;
            glow->actions.push_back(action);
        }
        // The last item added is glow_b, so glow_a stays without any address.
        definitions->customizationItems.back().instagram = "https://example.org/glow";
        AddCustomizationMenus(*flow, *ui);
        roomList = flow->roomCustomizationOptionsCanvas->GetComponent<CustomizationOptionsMenu>();
        roomInfo = flow->roomCustomizationInfoCanvas->GetComponent<CustomizationInfoMenu>();
        interactionList = flow->interactionCustomizationOptionsCanvas->GetComponent<CustomizationOptionsMenu>();
        interactionInfo = flow->interactionCustomizationOptionsInfoCanvas->GetComponent<CustomizationInfoMenu>();
        // The glow's choice is kept in the candle's record, so that record is registered before a
        // test chooses one.
        GameState::Instance().RegisterWenloObject("candle");
    }

    // The item IDs in box order. An empty box gives an empty string, so the result has one entry
    // per box even on a part-filled page.
    static std::vector<std::string> Shown(const CustomizationOptionsMenu& list) {
        std::vector<std::string> ids;
        for (auto* box : list.boxes) ids.push_back(box->itemID);
        return ids;
    }
    // Whether the selection mark is showing, in the same box order as Shown, so the two results
    // can be compared place by place.
    static std::vector<bool> Marked(const CustomizationOptionsMenu& list) {
        std::vector<bool> marks;
        for (auto* box : list.boxes) marks.push_back(box->selection->ActiveSelf());
        return marks;
    }
};

TEST(CustomizationLists, TheRoomListPagesSixItemsDefaultFirstAndMarksTheChosenOne) {
    ListsRoom r;
    // The room page of the main menu arrives with the menus; the flow's own operation stands in.
    r.flow->StartDuvetCustomizationOptions();
    r.Wait(0.5);
    ASSERT_TRUE(r.In(MenuState::RoomCustomizationOptions));
    EXPECT_EQ(r.roomList->title->text, "Duvet");
    EXPECT_EQ(ListsRoom::Shown(*r.roomList), (std::vector<std::string>{"duvet2", "duvet1", "duvet4", "duvet3"}));
    // Nothing has been chosen yet, so the mark falls on the default, duvet2. The IDs come out in
    // lower case although the definitions spell them with a capital.
    EXPECT_EQ(ListsRoom::Marked(*r.roomList), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(r.roomList->pageBack->interactable);
    EXPECT_TRUE(r.roomList->pageForward->interactable);
    EXPECT_EQ(r.roomList->boxes[1]->title->text, "Duvet1 name");

    r.roomList->OnPageForwardClicked();
    EXPECT_EQ(ListsRoom::Shown(*r.roomList), (std::vector<std::string>{"duvet5", "duvet0", "", ""}));
    EXPECT_EQ(r.roomList->pageNumber->text, "Page 2");
    EXPECT_TRUE(r.roomList->pageBack->interactable);
    EXPECT_FALSE(r.roomList->pageForward->interactable);
    EXPECT_FALSE(r.roomList->boxes[2]->button->interactable);
    EXPECT_EQ(r.roomList->boxes[2]->image->sprite.textureName, "customization/coming_soon");
    // Calling the handler directly goes past the disabled button, so the handler itself has to
    // refuse the step. The index counts from 0, which makes 1 the page titled \"Page 2\".
    r.roomList->OnPageForwardClicked();
    EXPECT_EQ(r.roomList->currentIndex, 1) << "no page after the last item";

    // An empty box opens nothing.
    r.roomList->boxes[3]->StartInfo();
    EXPECT_EQ(r.flow->roomCustomizationOptionsState, RoomCustomizationOptionsState::Base);

    r.roomList->boxes[1]->StartInfo();
    ASSERT_EQ(r.flow->roomCustomizationOptionsState, RoomCustomizationOptionsState::Info);
    EXPECT_EQ(r.roomInfo->title->text, "Duvet0 name");
    EXPECT_EQ(r.roomInfo->description->text, "Duvet0 text");
    r.roomInfo->OnClickItem();
    EXPECT_EQ(r.flow->roomCustomizationOptionsState, RoomCustomizationOptionsState::Base);
    EXPECT_EQ(GameState::Instance().customizationState.GetCustomization(CustomizationItemType::BedroomDuvet), "duvet0");
    EXPECT_EQ(ListsRoom::Marked(*r.roomList), (std::vector<bool>{false, true, false, false})) << "the mark moves at once";
    r.roomList->OnPageBackClicked();
    // duvet0 is on page two, so page one shows no mark at all: a saved choice takes the mark away
    // from the default.
    EXPECT_EQ(ListsRoom::Marked(*r.roomList), (std::vector<bool>{false, false, false, false}));

    r.roomList->OnCloseButton();
    r.Wait(0.5);
    EXPECT_TRUE(r.In(RoomState::Base));
    EXPECT_FALSE(r.flow->roomCustomizationOptionsCanvas->ActiveSelf());
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(CustomizationLists, ChoosingAGlowWritesTheCandlesRecordAndClosingRestartsTheRound) {
    ListsRoom r;
    r.OpenCandle();
    r.flow->StartInteractionCustomizationOptions(CustomizationItemType::CandleGlow, "Glow");
    r.Wait(0.5);
    ASSERT_EQ(r.flow->interactionMenuState, InteractionMenuState::CustomizationOptions);
    // The candle's game is held while the list is open; the end of the test checks that closing
    // the list lets it go.
    EXPECT_TRUE(r.host->_pauseMiniGame);
    EXPECT_EQ(ListsRoom::Shown(*r.interactionList), (std::vector<std::string>{"glow_a", "glow_b", "", ""}));
    EXPECT_EQ(ListsRoom::Marked(*r.interactionList), (std::vector<bool>{true, false, false, false}));

    r.interactionList->boxes[1]->StartInfo();
    // Only the item with an address shows a link button, and it opens in the browser.
    EXPECT_TRUE(r.interactionInfo->links[CustomizationInfoMenu::Instagram]->Owner()->ActiveSelf());
    EXPECT_FALSE(r.interactionInfo->links[CustomizationInfoMenu::Website]->Owner()->ActiveSelf());
    r.interactionInfo->OnClickLink(CustomizationInfoMenu::Instagram);
    EXPECT_EQ(r.services.browser.opened, (std::vector<std::string>{"https://example.org/glow"}));
    r.interactionInfo->OnClickItem();
    EXPECT_EQ(ListsRoom::Marked(*r.interactionList), (std::vector<bool>{false, true, false, false}));
    const WenloObjectState* candle = GameState::Instance().FindWenloObjectState(StringHash("candle"));
    ASSERT_NE(candle, nullptr);
    // The choice adds a single entry to the candle's record, holding the customizationID from the
    // glow's action.
    ASSERT_EQ(candle->customizations.size(), 1u);
    EXPECT_EQ(candle->customizations[0].customizationID, "glow_b");

    r.interactionList->OnCloseButton();
    r.Wait(0.6);
    EXPECT_TRUE(r.In(InteractionState::Base));
    EXPECT_FALSE(r.host->_pauseMiniGame);
    EXPECT_TRUE(r.Asserts().empty());
}

TEST(CustomizationLists, AnIdWithoutACatalogueItemShowsItselfAndChoosesNothing) {
    ListsRoom r;
    // The panel is filled directly, without opening a list, because no box could lead to an ID
    // that the catalogue lacks.
    r.interactionInfo->SetCustomization("missing");
    EXPECT_EQ(r.interactionInfo->title->text, "missing");
    EXPECT_EQ(r.interactionInfo->description->text, "missing");
    for (auto* link : r.interactionInfo->links) EXPECT_FALSE(link->Owner()->ActiveSelf());
    r.interactionInfo->OnClickItem();
    // Clicking the unknown item must leave no entry behind, not even one with an empty or unknown
    // ID.
    EXPECT_TRUE(GameState::Instance().customizationState.states.empty());
}

}  // namespace

namespace {

// The table's looks each have a unique lower-case ID, a name, a description and a preview
// picture that the build renders; the bedroom's types are not in it.
TEST(InteractionLooks, EveryLookIsNamedDescribedAndHasAPreview) {
    std::set<std::string> ids;
    // Undefined serves as the end of the range, so a new type has to be placed before it in the
    // enum to be checked here.
    for (int t = 0; t < static_cast<int>(CustomizationItemType::Undefined); ++t) {
        const auto type = static_cast<CustomizationItemType>(t);
        const auto& looks = InteractionLooks::Of(type);
        if (!InteractionLooks::CareObjectOf(type)) {
            EXPECT_TRUE(looks.empty()) << ToString(type) << " belongs to the bedroom";
            continue;
        }
        for (const InteractionLook& look : looks) {
            SCOPED_TRACE(std::string(ToString(type)) + " " + look.id);
            // The set lives outside the loop over types, so an ID must be unique across the whole
            // table and not just within its type.
            EXPECT_TRUE(ids.insert(look.id).second) << "the ID is used twice";
            EXPECT_EQ(CustomizationCatalogue::Lower(look.id), look.id) << "IDs are compared in lower case";
            EXPECT_NE(std::string(look.name), "");
            EXPECT_NE(std::string(look.description), "");
            EXPECT_TRUE(std::filesystem::exists(std::string(WENLO_ASSET_DIR) + "/" + look.preview + ".png"));
        }
    }
}

}  // namespace

namespace {

TEST(MiniGameLooks, AGamesOwnLooksReplaceTheStandInsOfItsTypeOnly) {
    ListsRoom r;
    CustomizationItemDefinition& standIn = r.definitions->customizationItems.emplace_back();
    standIn.itemID = "standin_pack";
    standIn.type = CustomizationItemType::CrystalsPack;
    AddMiniGameLooks(CustomizationItemType::CrystalsPack, "candle",
                     {{"crystals_own", "own", "Own", "Its own.", {}}, {"crystals_other", "other", "Other", "More.", {}}});
    AddMiniGameLooks(CustomizationItemType::CrystalsPack, "candle", {{"crystals_own", "own", "Own", "Its own.", {}}});
    std::vector<std::string> packs;
    for (const auto* item : CustomizationCatalogue::ItemsOfType(CustomizationItemType::CrystalsPack))
        packs.push_back(item->itemID);
    EXPECT_EQ(packs, std::vector<std::string>{"crystals_own"});
    // The six duvets show that replacing the crystal packs leaves other types alone.
    EXPECT_EQ(CustomizationCatalogue::ItemsOfType(CustomizationItemType::BedroomDuvet).size(), 6u);
}

TEST(MiniGameLooks, AddingThemAgainPointsThemAtTheNewCareObjectAndKeepsOneEntryEach) {
    ListsRoom r;
    engine::SceneObject before("Before"), after("After");
    const std::vector<MiniGameLook> looks = {{"scene_a", "a", "A", "First.", {}}, {"scene_b", "b", "B", "Second.", {}}};
    AddMiniGameLooks(CustomizationItemType::MassagerScene, &before, looks);
    // The same looks with a new target, as when the care object has been built again. Entries kept
    // from the first call would still point at the old object.
    AddMiniGameLooks(CustomizationItemType::MassagerScene, &after, looks);
    const auto items = CustomizationCatalogue::ItemsOfType(CustomizationItemType::MassagerScene);
    ASSERT_EQ(items.size(), 2u);
    for (const auto* item : items) {
        // Exactly one action each: a second one would mean the new target was added beside the old
        // one instead of taking its place.
        ASSERT_EQ(item->actions.size(), 1u);
        EXPECT_EQ(item->actions[0].target, &after) << item->itemID;
    }
    // The first look in the list becomes the default. Its action carries the short second field,
    // \"a\", while the catalogue knows the item by the first field, \"scene_a\".
    EXPECT_TRUE(items[0]->isDefault);
    EXPECT_EQ(items[0]->actions[0].customizationID, "a");
}

}  // namespace

// A look's details cover its list whole: the list behind shows only as the dimmed room does,
// with no second close button peeking out beside the panel's own.
TEST(CustomizationLists, TheDetailsPanelCoversTheListBehindIt) {
    ListsRoom r;
    for (const char* kind : {"RoomCustomization", "InteractionCustomization"}) {
        SCOPED_TRACE(kind);
        // The room's and the mini-game's panels differ only in this prefix, so renaming a panel in
        // the scene breaks the lookup and stops the test at the assertion below.
        engine::SceneObject* list = r.ui->FindDescendant(std::string(kind) + "OptionsPanel");
        engine::SceneObject* info = r.ui->FindDescendant(std::string(kind) + "InfoPanel");
        ASSERT_TRUE(list && info);
        const engine::RectTransform &l = list->Transform(), &i = info->Transform();
        // The details may be larger than the list but not smaller, and both must sit at the same
        // position, since a shift would uncover an edge of the list even at equal size.
        EXPECT_GE(i.sizeDelta.x, l.sizeDelta.x);
        EXPECT_GE(i.sizeDelta.y, l.sizeDelta.y);
        EXPECT_EQ(i.anchoredPosition.x, l.anchoredPosition.x);
        EXPECT_EQ(i.anchoredPosition.y, l.anchoredPosition.y);
    }
}
