#pragma once

#include <string>

#include "platform/core/Component.h"
#include "state/ConfigState.h"
#include "state/GameState.h"
#include "uikit/ButtonBindings.h"

namespace shamble {

// A button's action: opens the community forum (or any `url`) in the system's browser; the web
// build opens a new tab. The platform refuses, and reports, anything but http, https and mailto.
class OpenUrlOnClick : public Component {
 public:
  std::string url = Game().config.communityUrl;  // data/config.json's "communityUrl"

  // Binds OpenWebUrl to the Button of its own object, when it has one.
  void OnCreate() override;
  void OnDestroy() override { bindings.RemoveAll(); }
  void OpenWebUrl();

 private:
  ButtonBindings bindings;
};

}  // namespace shamble
