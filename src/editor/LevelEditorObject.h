#pragma once

#include "platform/core/Component.h"

namespace shamble {

// Marks a game object as an item the level editor placed, so the save file writes it.
class LevelEditorObject : public Component {};

}  // namespace shamble
