/*
 * Null-tolerant shortcuts for the game flow code that switch scene objects, find a component below
 * a canvas and look up the state belonging to a mini-game, plus a queue pop and a string
 * conversion for building messages.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "config/StringHash.h"
#include "config/Tutorial.h"
#include "minigame/WenloMiniGame.h"
#include "platform/SceneObject.h"
#include "state/GameState.h"

// Small helpers shared by the files of GameFlowManager; included by those files only.
namespace wenlo::gameflow {

inline void SetActive(engine::SceneObject* o, bool active) {
    if (o) o->SetActive(active);
}

template <class T>
T* ComponentOn(engine::SceneObject* o) {
    return o ? o->GetComponentInChildren<T>(true) : nullptr;
}

inline std::string S(const char* text) { return text; }

// The queue must not be empty, because front() on an empty vector is undefined.
inline Tutorial PopFront(std::vector<Tutorial>& queue) {
    Tutorial t = std::move(queue.front());
    queue.erase(queue.begin());
    return t;
}

inline WenloObjectState* CareStateOf(const WenloMiniGame* miniGame) {
    return miniGame ? GameState::Instance().FindWenloObjectState(StringHash(miniGame->definitionID)) : nullptr;
}

}  // namespace wenlo::gameflow
