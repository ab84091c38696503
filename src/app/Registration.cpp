/*
 * Fills one registry with the platform's, the demo's and the game's types in turn.
 */
#include "app/Registration.h"

#include "app/GameTypes.h"
#include "demo/Demo.h"
#include "platform/audio/AudioTypes.h"
#include "platform/locale/LocaleTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"

namespace shamble {

void RegisterAllTypes(TypeRegistry& registry) {
  // RunGame skips this function once the registry knows "Body", so a second run in one process
  // registers nothing twice.
  RegisterPhysicsTypes(registry);
  RegisterRenderTypes(registry);
  RegisterAudioTypes(registry);
  RegisterLocaleTypes(registry);
  RegisterUiTypes(registry);
  RegisterDemoTypes(registry);
  RegisterGameTypes(registry);
}

}  // namespace shamble
