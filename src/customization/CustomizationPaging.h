#pragma once

namespace wenlo {

// Which items one page of a customization list shows.
struct CustomizationPage {
    static constexpr int PAGE_SIZE = 4;

    // Index of the first item shown and how many are shown (0 to PAGE_SIZE); the other boxes
    // of the page are empty.
    int first = 0;
    int shown = 0;
    bool backEnabled = false;
    // More items follow the last one shown.
    bool forwardEnabled = false;

    // A negative page counts as page 0.
    static CustomizationPage Of(int itemCount, int pageIndex);
};

}  // namespace wenlo
