#pragma once

#include "platform/core/Object.h"

namespace shamble {

class SceneController;

struct SceneControllerState {
  static inline Ref<SceneController> instance;  // the one that survives scene loads
  static inline bool hasVisitedLanguages = false;
};

}  // namespace shamble
