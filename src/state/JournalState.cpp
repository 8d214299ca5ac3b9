/*
 * Drops null pages from a journal, erasing from the back so that indices still to be visited stay
 * valid.
 */
#include "state/JournalState.h"

namespace wenlo {

void JournalState::EnforceIntegrity() {
    for (size_t i = pages.size(); i-- > 0;)
        if (!pages[i]) pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(i));
}

}  // namespace wenlo
