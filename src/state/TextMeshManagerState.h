#pragma once

#include "platform/core/Object.h"

namespace shamble {

class TextMeshManager;

struct TextMeshManagerState {
  static inline Ref<TextMeshManager> Instance;  // the one that survives scene loads
};

}  // namespace shamble
