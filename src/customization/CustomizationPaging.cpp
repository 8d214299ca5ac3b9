/*
 * Works out which slice of a list a page shows and which way paging can go.
 */
#include "customization/CustomizationPaging.h"

#include <algorithm>

namespace wenlo {

CustomizationPage CustomizationPage::Of(int itemCount, int pageIndex) {
    CustomizationPage page;
    pageIndex = std::max(pageIndex, 0);
    page.first = pageIndex * PAGE_SIZE;
    // With 10 items, page 2 starts at 8 and shows 2; page 3 starts at 12, and the clamp turns -2
    // into 0.
    page.shown = std::clamp(itemCount - page.first, 0, PAGE_SIZE);
    page.backEnabled = pageIndex > 0;
    page.forwardEnabled = page.first + page.shown < itemCount;
    return page;
}

}  // namespace wenlo
