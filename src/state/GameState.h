#pragma once

#include <vector>

#include "state/AdsManagerState.h"
#include "state/ConfigState.h"
#include "state/DebugControllerState.h"
#include "state/EnemyState.h"
#include "state/FinishState.h"
#include "state/GameManagerState.h"
#include "state/LastLevelOutcomeState.h"
#include "state/LastLevelState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "state/RenderResolutionManagerState.h"
#include "state/SceneControllerState.h"
#include "state/ScreenState.h"
#include "state/TextMeshManagerState.h"

namespace shamble {

// Everything the game keeps across scene loads, one object of each kind. A freshly constructed
// GameState is the program-start state: the defaults are the member initialisers, written once.
struct GameState {
  // One element per player; the game has one. Never empty.
  std::vector<PlayerState> players = std::vector<PlayerState>(1);
  MainMenuState mainMenu;
  GameManagerState gameManager;
  EnemyState enemies;
  FinishState finish;
  LastLevelState lastLevel;
  LastLevelOutcomeState lastLevelOutcome;
  AdsManagerState ads;
  ConfigState config;
  DebugControllerState console;
  SceneControllerState sceneController;
  TextMeshManagerState textMeshManager;
  RenderResolutionManagerState renderResolution;
  MenuFocusState menuFocus;
  LevelOutcomeBannerState outcomeBanner;
  PauseState pause;
  LevelEditorState levelEditor;

  bool operator==(const GameState&) const = default;
};

// The program's state. Made on first use, so a reader before main() (a test's static) finds it
// constructed.
inline GameState& Game() {
  static GameState state;
  return state;
}

// The player the rules mean when they say "the player": the first one.
inline PlayerState& ThePlayer() { return Game().players.front(); }

// Registry bindings ("Class.field" to a member of the program's state). The member is found
// afresh at every access, so a binding survives the reset that replaces the whole state.
template <class S, class V>
auto GameField(S GameState::*part, V S::*field) {
  return [part, field]() -> V& { return (Game().*part).*field; };
}
template <class V>
auto PlayerField(V PlayerState::*field) {
  return [field]() -> V& { return ThePlayer().*field; };
}
template <class S, class V>
auto PlayerField(S PlayerState::*part, V S::*field) {
  return [part, field]() -> V& { return (ThePlayer().*part).*field; };
}

}  // namespace shamble
