/*
 * Fills a scrolling grid with one cell per saved altar thing that is off the altar, and reports
 * which one the player picks. Show builds the cells and opens the nested menu; a tap reaches
 * OnThingClick, which stores the record index and hands over to Hide. Hide removes the cells,
 * closes the menu and raises OnExit, so choosing and closing share one way out.
 */
#include "altar/AltarThingGrid.h"

#include "altar/AltarGameDefinitionUtil.h"
#include "altar/AltarThingGridElement.h"
#include "config/StringHash.h"
#include "flow/GameFlowManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace wenlo {

void AltarThingGrid::Show() {
    if (auto* grid = scrollableContent ? scrollableContent->GetComponent<engine::GridLayout>() : nullptr) {
        // Three square columns across the container.
        const float width = scrollableContent->Transform().Size().x;
        // Padding and the two gaps between three columns come off first: a width of 320 with
        // padding of 10 on each side and gaps of 15 leaves 270, so each cell is 90 square.
        const float side = (width - grid->padding.left - grid->padding.right - 2 * grid->spacing.x) / 3;
        grid->cellSize = {side, side};
    }
    const auto& things = GameState::Instance().state.altarState.altarThings;
    for (size_t i = 0; i < things.size(); ++i) {
        if (things[i].onAltar || !thingTemplate || !scrollableContent) continue;
        engine::SceneObject* cell = scrollableContent->AddChild(thingTemplate());
        cell->Transform().localScale = {1, 1};
        auto* element = cell->GetComponent<AltarThingGridElement>();
        if (!element) continue;
        // The index counts skipped records too: if only records 0 and 2 are off the altar, the
        // second cell carries 2, not 1. The saved list must therefore keep its order while the
        // grid is open.
        element->AssociateThing(i, AltarGameDefinitionUtil::FindThingDefinition(StringHash(things[i].definitionID)));
        clicks_.push_back(element->OnThingClick.Subscribe([this](size_t record) { OnThingClick(record); }));
        elements.push_back(element);
    }
    if (auto* grid = scrollableContent ? scrollableContent->GetComponent<engine::GridLayout>() : nullptr)
        grid->LayoutNow();
    const bool any = !elements.empty();
    if (scrollView) scrollView->SetActive(any);
    if (thingsText) thingsText->Owner()->SetActive(any);
    if (closeButton) closeButton->Owner()->SetActive(true);
    if (emptyInvText) emptyInvText->Owner()->SetActive(!any);
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->StartNestedMenu(Owner());
        flow->PostStartNestedMenu();
    } else {
        Owner()->SetActive(true);
    }
}

void AltarThingGrid::OnThingClick(size_t recordIndex) {
    selectedThing = static_cast<int>(recordIndex);
    Hide();
}

void AltarThingGrid::OnCloseButtonClick() { Hide(); }

void AltarThingGrid::Hide() {
    if (!Owner()->ActiveSelf()) return;
    // Copied before the reset, so listeners get this choice while the next opening starts from -1.
    const int chosen = selectedThing;
    selectedThing = -1;
    clicks_.clear();
    for (AltarThingGridElement* element : elements) element->Owner()->Destroy();
    elements.clear();
    if (GameFlowManager* flow = GameFlowManager::Instance()) {
        flow->PreCloseNestedMenu(true);
        flow->CloseNestedMenu(Owner());
    } else {
        Owner()->SetActive(false);
    }
    // Raised last, when the cells are gone and the menu has been told to close, so a listener
    // finds the grid empty.
    OnExit.Raise(chosen);
}

}  // namespace wenlo
