#pragma once
#include "flow/MainMenuPage.h"

namespace wenlo {

// The room page: its buttons open the duvet, rug, walls and footwear lists.
class RoomOptionsMenu : public MainMenuPage {
protected:
    void PostStartPage(GameFlowManager& flow) override;
    void PreClosePage(GameFlowManager& flow) override;
    void ClosePage(GameFlowManager& flow) override;
};

}  // namespace wenlo
