#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace shamble {

// Says on the main menu how the last level ended, once per end and for `seconds`: "Level
// complete: +135, Kill Frenzy unlocked" after the exit, "You died in Tutorial. Money kept: 40"
// after a death, the level's name in the selected language (LevelNames.h). Leaving with Escape
// is the player's own choice and is not remarked on. While a full-screen ad is up, or the menu
// waits for the one it shows after a finished level, the banner holds back (hidden, its time not
// running), so it is read after the ad, not under it.
class LevelOutcomeBanner : public Component {
 public:
  Ref<GameObject> banner;
  Ref<Label> text;
  float seconds = 4.0f;

  void OnCreate() override;
  void Tick() override;

  // The line for the last level's end in the selected language; empty when there is nothing to
  // say.
  static std::string Message();

 private:
  // A full-screen ad covers the menu, or one is about to.
  bool AdInTheWay() const;

  float left_ = 0.0f;
};

}  // namespace shamble
