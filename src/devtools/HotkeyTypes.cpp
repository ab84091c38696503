#include "devtools/HotkeyTypes.h"

#include "devtools/CameraProjectionSwitcher.h"
#include "devtools/EnemyRemover.h"
#include "devtools/PlayerCheatController.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

void RegisterHotkeyTypes(TypeRegistry& r) {
  // The cheat's collider and flag are its own: scenes only place it.
  r.Add<PlayerCheatController>("PlayerCheatController");
  r.Add<EnemyRemover>("EnemyRemover").Field("enemiesToRemove", &EnemyRemover::enemiesToRemove);
  r.Add<CameraProjectionSwitcher>("CameraProjectionSwitcher")
      .Field("camera", &CameraProjectionSwitcher::camera);
}

}  // namespace shamble
