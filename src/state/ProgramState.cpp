#include "state/ProgramState.h"

#include <cstdint>

#include "app/GameTypes.h"
#include "platform/data/StaticsSnapshot.h"
#include "state/DebugControllerState.h"
#include "state/EnemyState.h"
#include "state/LastLevelOutcomeState.h"
#include "state/LastLevelState.h"
#include "state/SceneControllerState.h"
#include "state/TextMeshManagerState.h"

namespace shamble {

namespace {

const StaticsSnapshot& AtProgramStart() {
  static const StaticsSnapshot snapshot(RegisterGameTypes);
  return snapshot;
}

// Bookkeeping that is no game field, so it is not registered: kept here as it was declared.
const int64_t kNoFlipFrame = EnemyState::playerDetectedFlipFrame;
const LevelOutcome kNoOutcome = LastLevelOutcomeState::outcome;
const int32_t kNoLevel = LastLevelOutcomeState::level;
const int32_t kNoSerial = LastLevelOutcomeState::serial;
const int32_t kNoMoneyAtStart = LastLevelState::moneyAtStart;
const bool kConsoleClosed = DebugControllerState::consoleOpen;

// Taken while the program's static objects are made, before main(), so before a test or the
// runner has changed a field.
[[maybe_unused]] const StaticsSnapshot& kTakenAtStart = AtProgramStart();

}  // namespace

const OrderedJson& ProgramStartValues() { return AtProgramStart().values(); }

void ResetProgramState() {
  AtProgramStart().Restore();
  EnemyState::playerDetectedFlipFrame = kNoFlipFrame;
  LastLevelOutcomeState::outcome = kNoOutcome;
  LastLevelOutcomeState::level = kNoLevel;
  LastLevelOutcomeState::serial = kNoSerial;
  LastLevelState::moneyAtStart = kNoMoneyAtStart;
  DebugControllerState::consoleOpen = kConsoleClosed;
  // References to surviving objects and console commands have no text form: they go.
  SceneControllerState::instance = {};
  TextMeshManagerState::Instance = {};
  DebugControllerState::QUZM.reset();
  DebugControllerState::MARBLEKNOT.reset();
}

}  // namespace shamble
