/*
 * Ties the text names of the level components and their public fields to the C++ types and member
 * pointers. Values a component works out for itself, such as a door's slide length or its unlocked
 * state, are private and not registered here. A renamed member needs its pointer changed here,
 * while the quoted name is a separate key.
 */
#include "level/LevelTypes.h"

#include "level/Door.h"
#include "level/Finish.h"
#include "level/FlashlightControl.h"
#include "level/FlashlightTrigger.h"
#include "level/InvisibleWallTrigger.h"
#include "level/PlaySound.h"
#include "level/PlaySoundOnTrigger.h"
#include "level/SoundBox.h"
#include "level/SpawnerPoint.h"
#include "level/TeleportPlayer.h"
#include "level/TeleportTrigger.h"
#include "platform/data/TypeRegistry.h"
#include "state/GameState.h"

namespace shamble {

void RegisterLevelTypes(TypeRegistry& r) {
  // The kill count lives in the shared game state rather than in a Finish object, hence a static
  // entry; Finish sets it to 0 at creation.
  r.Static("Finish.currentKills", GameField(&GameState::finish, &FinishState::currentKills));
  // Finish adds each spawner's limit to its target: 3 placed enemies and limits of 4 and 5 make 12
  // kills.
  r.Add<SpawnerPoint>("SpawnerPoint")
      .Field("delay", &SpawnerPoint::delay)
      .Field("spawn_time", &SpawnerPoint::spawn_time)
      .Field("limit", &SpawnerPoint::limit)
      .Field("trigger", &SpawnerPoint::trigger)
      .Field("Enemy", &SpawnerPoint::Enemy);
  // With KillAll true, OnCreate overwrites Kills with its own count, so a registered value matters
  // only when KillAll is false.
  r.Add<Finish>("Finish")
      .Field("KillAll", &Finish::KillAll)
      .Field("Kills", &Finish::Kills)
      .Field("text", &Finish::text);
  r.Add<Door>("Door")
      .Field("trigger", &Door::trigger)
      .Field("Pass", &Door::Pass)
      .Field("openingSpeed", &Door::openingSpeed)
      .Field("dist", &Door::dist)
      .Field("door1", &Door::door1)
      .Field("door2", &Door::door2)
      .Field("PassColor", &Door::PassColor)
      .Field("L1", &Door::L1)
      .Field("L2", &Door::L2);
  r.Add<TeleportPlayer>("TeleportPlayer").Field("teleportTarget", &TeleportPlayer::teleportTarget);
  r.Add<TeleportTrigger>("TeleportTrigger")
      .Field("teleportDestination", &TeleportTrigger::teleportDestination)
      .Field("playerLayerName", &TeleportTrigger::playerLayerName);
  r.Add<FlashlightTrigger>("FlashlightTrigger").Field("flashlight", &FlashlightTrigger::flashlight);
  // coneAngle and numberOfRays together set the spacing of the rays: 45 degrees over 10 rays is
  // 4.5 degrees.
  r.Add<FlashlightControl>("FlashlightControl")
      .Field("flashlight", &FlashlightControl::flashlight)
      .Field("detectionRadius", &FlashlightControl::detectionRadius)
      .Field("coneAngle", &FlashlightControl::coneAngle)
      .Field("numberOfRays", &FlashlightControl::numberOfRays)
      .Field("wallSceneNodes", &FlashlightControl::wallSceneNodes);
  r.Add<InvisibleWallTrigger>("InvisibleWallTrigger")
      .Field("invisibleWallTemplate", &InvisibleWallTrigger::invisibleWallTemplate)
      .Field("wallSpawnLocation", &InvisibleWallTrigger::wallSpawnLocation);
  r.Add<SoundBox>("SoundBox")
      .Field("soundBox", &SoundBox::soundBox)
      .Field("player", &SoundBox::player)
      .Field("maxDistance", &SoundBox::maxDistance)
      .Field("backgroundClip", &SoundBox::backgroundClip)
      .Field("musicTrigger", &SoundBox::musicTrigger);
  r.Add<PlaySoundOnTrigger>("PlaySoundOnTrigger").Field("soundClip", &PlaySoundOnTrigger::soundClip);
  r.Add<PlaySound>("PlaySound").Field("volume", &PlaySound::volume).Field("sound", &PlaySound::sound);
}

}  // namespace shamble
