#pragma once

#include "platform/core/Object.h"

namespace shamble {

class SceneController;

struct SceneControllerState {
  Ref<SceneController> instance;  // the one that survives scene loads
  bool hasVisitedLanguages = false;
  bool operator==(const SceneControllerState&) const = default;
};

}  // namespace shamble
