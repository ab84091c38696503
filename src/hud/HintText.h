#pragma once

#include "hud/HudLayout.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/locale/LocalizedString.h"

namespace shamble {

// A hint that speaks to the way the level is played: it shows, in the selected language, the
// entry for touch, keys and mouse or the gamepad (one left empty falls back to `touch`; all
// empty keep the hint's neutral text), and follows a switch of the mode (M) or a pad plugged
// in or out. A LocalizeTextMesh on the hint is pointed at the chosen entry; without one the hint
// binds it itself. TEXTS still sizes it.
class HintText : public Component {
 public:
  StringRef touch;
  StringRef mouse;
  StringRef gamepad;

  void OnCreate() override;
  void LateTick() override;
  // The entry a level started in `mode` shows.
  const StringRef& Choose(HudMode mode) const;

 private:
  void Show(HudMode mode);

  HudMode mode_ = HudMode::Touch;
  const StringRef* showing_ = nullptr;
  LocalizedString shown_;
  StringBinding binding_;
};

}  // namespace shamble
