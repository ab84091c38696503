#pragma once

#include "platform/core/Object.h"

namespace shamble {

class TextMeshManager;

struct TextMeshManagerState {
  Ref<TextMeshManager> Instance;  // the one that survives scene loads
  bool operator==(const TextMeshManagerState&) const = default;
};

}  // namespace shamble
