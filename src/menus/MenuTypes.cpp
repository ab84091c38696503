#include "menus/MenuTypes.h"

#include "menus/StartScreen.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

void RegisterMenuTypes(TypeRegistry& registry) {
  registry.Add<StartScreen>("StartScreen")
      .Field("moneyText", &StartScreen::moneyText)
      .Field("levelsText", &StartScreen::levelsText)
      .Field("play", &StartScreen::play)
      .Field("controls", &StartScreen::controls)
      .Field("controlsText", &StartScreen::controlsText);
}

}  // namespace shamble
