/*
 * Copies the stored money into the game state and wires a button to a simulated level end.
 */
#include "ads/AdsTest.h"

#include "platform/core/World.h"
#include "platform/store/Preferences.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"

namespace shamble {

void AdsTest::OnCreate() {
  Game().mainMenu.MONEY = Preferences::ReadInt(PreferenceKeys::kMoney, PreferenceDefaults::kMoney);
  if (!finishLevel) return;
  const Ref<AdsTest> self(this);
  finishLevel->onClick.Add([self] {
    // A Ref, tested at click time, covers a click after the component is gone.
    if (!self) return;
    Game().lastLevelOutcome.Record(LevelOutcome::Finished, 1);
    self->world().LoadScene(self->world().activeScene().index);
  });
}

}  // namespace shamble
