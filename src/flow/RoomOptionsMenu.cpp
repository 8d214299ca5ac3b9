/*
 * Passes the page's started, about-to-close and closed steps on to the game flow's calls for the
 * room page.
 */
#include "flow/RoomOptionsMenu.h"

#include "flow/GameFlowManager.h"

namespace wenlo {

void RoomOptionsMenu::PostStartPage(GameFlowManager& flow) { flow.PostStartRoomOptions(); }
void RoomOptionsMenu::PreClosePage(GameFlowManager& flow) { flow.PreCloseRoomOptions(); }
void RoomOptionsMenu::ClosePage(GameFlowManager& flow) { flow.CloseRoomOptions(); }

}  // namespace wenlo
