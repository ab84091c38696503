#include "ads/AdsTest.h"

#include "platform/core/World.h"
#include "state/LastLevelOutcomeState.h"

namespace shamble {

void AdsTest::OnCreate() {
  if (!finishLevel) return;
  const Ref<AdsTest> self(this);
  finishLevel->onClick.Add([self] {
    if (!self) return;
    LastLevelOutcomeState::Record(LevelOutcome::Finished, 1);
    self->world().LoadScene(self->world().activeScene().index);
  });
}

}  // namespace shamble
