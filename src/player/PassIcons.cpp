#include "player/PassIcons.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "player/Player.h"

namespace shamble {

void PassIcons::OnCreate() {
  Player* player = world().FindFirst<Player>(true);
  if (!player) {
    Log::Warning("PassIcons on \"" + gameObject().name() +
                 "\": no Player in the level; the pass-card icons stay hidden");
    return;
  }
  // Icons the player's own scene already names are the scene's choice and stay.
  if (!player->Pass1) player->Pass1 = Pass1;
  if (!player->Pass2) player->Pass2 = Pass2;
  if (!player->Pass3) player->Pass3 = Pass3;
}

}  // namespace shamble
