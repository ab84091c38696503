#pragma once

namespace shamble {

class TypeRegistry;

// The class-wide fields whose owner classes the game does not have yet (GameManager,
// SceneController); each moves to its owner's folder with the owner.
void RegisterStateTypes(TypeRegistry& registry);

}  // namespace shamble
