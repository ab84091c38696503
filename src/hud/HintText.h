#pragma once

#include "hud/HudLayout.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/locale/LocalizedString.h"

namespace shamble {

// A hint that speaks to the way the level is played: when the level starts it shows, in the
// selected language, the entry for touch, keys and mouse or the gamepad (one left empty falls
// back to `touch`; all empty keep the hint's neutral text). A LocalizeTextMesh on the hint is
// pointed at the chosen entry; without one the hint binds it itself. TEXTS still sizes it.
class HintText : public Component {
 public:
  StringRef touch;
  StringRef mouse;
  StringRef gamepad;

  void OnCreate() override;
  // The entry a level started in `mode` shows.
  const StringRef& Choose(HudMode mode) const;

 private:
  LocalizedString shown_;
  StringBinding binding_;
};

}  // namespace shamble
