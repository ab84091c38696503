/*
 * Gathers the registration calls of the game's folders in one place, all filling the registry the
 * caller passes in. RegisterAllTypes reaches the game's types through here, so a folder left out
 * of this list would be unknown to the registry.
 */
#include "app/GameTypes.h"

#include "ads/AdsTypes.h"
#include "devtools/DevtoolsTypes.h"
#include "devtools/HotkeyTypes.h"
#include "editor/EditorTypes.h"
#include "hud/HudTypes.h"
#include "level/LevelTypes.h"
#include "menus/MenuTypes.h"
#include "pause/PauseTypes.h"
#include "player/PlayerTypes.h"
#include "settings/SettingsTypes.h"
#include "uikit/UiUtilTypes.h"
#include "world/WorldTypes.h"

namespace shamble {

// Each game folder registers its own component types and the class-wide fields of its classes.
void RegisterGameTypes(TypeRegistry& registry) {
  RegisterPlayerTypes(registry);
  RegisterWorldTypes(registry);
  RegisterMenuTypes(registry);
  RegisterHudTypes(registry);
  RegisterPauseTypes(registry);
  RegisterLevelTypes(registry);
  RegisterDevtoolsTypes(registry);
  RegisterAdsTypes(registry);
  RegisterEditorTypes(registry);
  RegisterSettingsTypes(registry);
  RegisterHotkeyTypes(registry);
  RegisterUiUtilityTypes(registry);
}

}  // namespace shamble
