#include "level/Finish.h"

#include <string>

#include "level/SpawnerPoint.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/locale/Localization.h"
#include "platform/physics/Collider.h"
#include "platform/store/Preferences.h"
#include "state/GameState.h"
#include "state/PreferenceKeys.h"
#include "state/SceneNames.h"
#include "state/Tags.h"

namespace shamble {

void Finish::OnCreate() {
  Game().finish.currentKills = 0;
  const std::string who = "Finish \"" + gameObject().name() + "\": ";
  if (!text) Log::Error(who + "text is not set; the remaining kills are not shown");
  if (!KillAll) return;
  // Counted at creation, when the spawners have made nothing yet: their full limits count.
  Kills = static_cast<int32_t>(world().FindAllTagged(Tags::kEnemy).size());
  for (GameObject* spawner : world().FindAllTagged(Tags::kSpawnerPoint)) {
    if (const SpawnerPoint* point = spawner->Get<SpawnerPoint>()) {
      Kills += point->limit;
    } else {
      Log::Error(who + "\"" + spawner->name() +
                 "\" is tagged SpawnerPoint but has no SpawnerPoint; it is not counted");
    }
  }
}

void Finish::Tick() {
  TextMesh* shown = text.Get();
  if (!shown) return;  // reported at creation
  const int32_t remaining = Kills - Game().finish.currentKills;
  if (remaining <= 0) {
    shown->text.clear();
    return;
  }
  // The English words stay when no language is loaded (a bare test world).
  std::string words =
      Localization::FindText({"Story", "remaining_enemies"}).value_or("remaining enemies: {0}");
  const size_t at = words.find("{0}");
  if (at != std::string::npos) words.replace(at, 3, std::to_string(remaining));
  shown->text = std::move(words);
}

void Finish::OnOverlapBegin(Collider& other) {
  if (!other.gameObject().HasTag(Tags::kPlayer) || Game().finish.currentKills < Kills) return;
  Preferences::WriteInt(PreferenceKeys::kMoney, Game().mainMenu.MONEY);
  // A level's number is its scene index; finishing an earlier level again unlocks nothing.
  const int32_t finished = world().activeScene().index;
  const bool unlocks = finished >= Game().mainMenu.LEVELS;
  if (unlocks) {
    Game().mainMenu.LEVELS = finished + 1;
    Preferences::WriteInt(PreferenceKeys::kLevels, finished + 1);
  }
  Game().lastLevel.End(LevelOutcome::Finished, finished, Game().mainMenu.MONEY, unlocks,
                       Game().lastLevelOutcome);
  ThePlayer().PassCards.clear();
  world().LoadScene(SceneNames::kMainMenuIndex);
}

}  // namespace shamble
