/*
 * Tests a dropdown's list and the placing of cells by a grid layout. The dropdown fixture records
 * each value change while taps open the list, choose from it or dismiss it. The grid tests build a
 * fixed 350 by 500 area at the canvas origin, run the layout directly or through a frame, and
 * compare cell corners with sums of padding, cell size and spacing.
 */
#include <gtest/gtest.h>

#include "platform/ui/Dropdown.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Text.h"
#include "TestScene.h"

using namespace uitest;

namespace {

struct DropdownFixture : UiScene {
    Dropdown* dropdown;
    Text* caption;
    std::vector<int> chosen;
    // Declared after the list its callback writes to, so it is destroyed first.
    Subscription sub;
    DropdownFixture() {
        SceneObject* o = Box("Prompt", {100, 800, 400, 60});
        dropdown = o->AddComponent<Dropdown>();
        caption = o->CreateChild("Label")->AddComponent<Text>();
        dropdown->captionText = caption;
        dropdown->AddOptions({"Meaning", "Gratitude", "Hope"});
        // The callback holds this fixture's address, so the fixture must not be copied or moved.
        sub = dropdown->onValueChanged.Subscribe([this](int v) { chosen.push_back(v); });
    }
    // The centre of list item i: items hang below the dropdown, each itemHeight high.
    Vec2 Item(int i) const { return {300, 800 - dropdown->itemHeight * (i + 0.5f)}; }
};

SceneObject* Cells(UiScene& ui, GridLayout*& grid, int n) {
    SceneObject* o = ui.Container("Grid");
    RectTransform& t = o->Transform();
    // Anchors and pivot at the lower left put the grid's world bounds at the origin, which the
    // corner helper relies on.
    t.anchorMin = t.anchorMax = {0, 0};
    t.pivot = {0, 0};
    t.anchoredPosition = {0, 0};
    t.sizeDelta = {350, 500};
    grid = o->AddComponent<GridLayout>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 20};
    // Left and right come first, then top and bottom.
    grid->padding = {5, 5, 10, 10};
    for (int i = 0; i < n; ++i) o->CreateChild("Cell" + std::to_string(i));
    return o;
}

// Upper-left corner of a cell, measured from the grid's top-left corner (x right, y down).
Vec2 TopLeft(SceneObject* grid, int i) {
    // World y runs upwards, so the cell's top is taken from the grid's height of 500: a cell at y
    // 440, 50 high, gives 500 - 490 = 10. This holds only while the grid keeps that height.
    Rect b = grid->Child(i)->Transform().WorldBounds();
    return {b.x, 500 - (b.y + b.height)};
}

}  // namespace

TEST(Dropdown, ATapOpensTheListAndChoosingAnItemSetsTheValue) {
    DropdownFixture f;
    // Adding options is enough to show the first one in the caption.
    EXPECT_EQ(f.caption->text, "Meaning");
    f.Tap({300, 830});
    ASSERT_TRUE(f.dropdown->IsExpanded());
    EXPECT_NE(f.dropdown->List()->Find("Item 2: Hope"), nullptr);
    f.Tap(f.Item(2));
    // Gives the scene a frame to remove the closed list, which is looked up by name below.
    f.Frame();
    EXPECT_FALSE(f.dropdown->IsExpanded());
    EXPECT_EQ(f.dropdown->Value(), 2);
    EXPECT_EQ(f.caption->text, "Hope");
    EXPECT_EQ(f.chosen, (std::vector<int>{2}));
    EXPECT_EQ(f.scene.FindObject("Dropdown List"), nullptr);
}

TEST(Dropdown, ATapOutsideTheOpenListClosesItUnchanged) {
    DropdownFixture f;
    // Covers the point of the second tap, so a tap that leaked through the list's surroundings
    // would be recorded.
    Recorder* behind = f.Record(f.Box("Behind", {0, 0, 750, 300}));
    (void)behind;
    f.Tap({300, 830});
    f.Tap({300, 100});
    f.Frame();
    EXPECT_FALSE(f.dropdown->IsExpanded());
    EXPECT_TRUE(f.chosen.empty());
    // The tap that closed the list did not reach what lies under it.
    EXPECT_TRUE(f.Only({"Click"}).empty());
    // An index past the end is held to the last of the three options, 2.
    f.dropdown->SetValue(7);
    EXPECT_EQ(f.dropdown->Value(), 2);
}

TEST(GridLayout, FixedColumnsFillRowsFromTheStartCorner) {
    UiScene ui;
    GridLayout* grid;
    SceneObject* o = Cells(ui, grid, 5);
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    grid->LayoutNow();
    // A step across is 100 + 10 and a step down 50 + 20. Cell 4 is in column 0 of row 2, so its
    // top is 10 + 2 * 70 = 150.
    EXPECT_EQ(TopLeft(o, 0), Vec2(5, 10));
    EXPECT_EQ(TopLeft(o, 1), Vec2(115, 10));
    EXPECT_EQ(TopLeft(o, 2), Vec2(5, 80));
    EXPECT_EQ(TopLeft(o, 4), Vec2(5, 150));
    EXPECT_EQ(o->Child(3)->Transform().Size(), Vec2(100, 50));
    EXPECT_EQ(grid->Rows(), 3);

    grid->startCorner = GridLayout::Corner::UpperRight;
    grid->LayoutNow();
    // Only the order within the row is mirrored. The two columns stay at the left; pushed against
    // the right padding, cell 0 would be at 350 - 5 - 100 = 245.
    EXPECT_EQ(TopLeft(o, 0), Vec2(115, 10));

    grid->startCorner = GridLayout::Corner::UpperLeft;
    grid->startAxis = GridLayout::Axis::Vertical;
    grid->LayoutNow();
    // Five cells in two columns make three rows, so filling downwards puts cells 0 to 2 in the
    // first column and cell 3 on top of the second.
    EXPECT_EQ(TopLeft(o, 1), Vec2(5, 80));
    EXPECT_EQ(TopLeft(o, 3), Vec2(115, 10));
}

TEST(GridLayout, InactiveChildrenTakeNoCellAndTheHeightCanFollowTheRows) {
    UiScene ui;
    GridLayout* grid;
    SceneObject* o = Cells(ui, grid, 7);
    o->Child(1)->SetActive(false);
    grid->fitHeightToContent = true;
    ui.Frame();
    // Flexible: three 100-wide cells fit in 350 - 10 of padding.
    EXPECT_EQ(grid->Columns(), 3);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_FLOAT_EQ(o->Transform().Size().y, 10 + 10 + 2 * 50 + 20);
    // Child 1 is inactive, so child 2 moves up into the second cell at 5 + 100 + 10.
    Rect second = o->Child(2)->Transform().WorldBounds();
    EXPECT_FLOAT_EQ(second.x, 115);
}
