/*
 * Checks how many decorations appear in the journal for the stickers the player has. The first
 * test covers the arithmetic alone; the second switches a real object off and on, because that is
 * when the controller updates the stickers and picks decorations anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "journal/JournalFillStateController.h"
#include "journal/JournalFixture.h"
#include "journal/JournalStateUtil.h"
#include "platform/SceneObject.h"

using namespace wenlo;
using wenlo::testing::JournalFixture;

namespace {

TEST(JournalFillState, OneDecorationPerThreeStickersAtMostAllAndNoneForAZeroRate) {
    struct Case {
        int stickers, per, available, shown;
    };
    // 24 stickers at 3 per decoration make 8, capped to 5 when only 5 exist. 8 / 3 rounds down to
    // 2, and a rate of 0 or below gives none instead of a division.
    const std::vector<Case> cases = {{24, 3, 10, 8}, {24, 3, 5, 5}, {8, 3, 10, 2},  {2, 3, 10, 0},
                                     {0, 3, 10, 0},  {24, 0, 10, 0}, {24, -1, 10, 0}, {24, 3, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(JournalFillStateController::FillCount(c.stickers, c.per, c.available), c.shown)
            << c.stickers << " stickers, " << c.per << " per decoration, " << c.available << " decorations";
}

// Looks at each object's own switch, so the result does not depend on whether its parent is on.
int CountShown(const std::vector<engine::SceneObject*>& objects) {
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](auto* o) { return o->ActiveSelf(); }));
}

TEST(JournalFillState, SwitchingOnUpdatesTheStickersAndShowsThatManyDistinctDecorations) {
    JournalFixture fixture;
    auto owner = std::make_unique<engine::SceneObject>("Journal");
    engine::SceneObject* journal = owner.get();
    std::vector<engine::SceneObject*> decorations;
    for (int i = 0; i < 10; ++i) decorations.push_back(journal->CreateChild("Decoration"));
    // Switched off before the controller is added, so that its list of decorations is filled
    // before it first wakes.
    journal->SetActive(false);
    auto* fill = journal->AddComponent<JournalFillStateController>();
    fill->fillObjects = decorations;
    fixture.scene.Add(std::move(owner));

    // A fresh game has no stickers yet: switching on hands every strength its first one.
    ASSERT_TRUE(JournalStateUtil::State().stickers.empty());
    journal->SetActive(true);
    EXPECT_EQ(JournalStateUtil::GetStickerCount(), 24);
    EXPECT_EQ(CountShown(decorations), 8);

    // Stickers whose pictures are gone no longer count, and everything shown before is hidden.
    auto& defs = fixture.Journal().stickerDefinitions;
    // Five definitions remain, so five stickers count and 5 / 3 shows one decoration. The journal
    // must go off and on again for this to take effect.
    defs.erase(defs.begin() + 5, defs.end());
    journal->SetActive(false);
    journal->SetActive(true);
    EXPECT_EQ(JournalStateUtil::GetStickerCount(), 5);
    EXPECT_EQ(CountShown(decorations), 1);
}

}  // namespace
