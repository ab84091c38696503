#pragma once

namespace shamble {

class TypeRegistry;

// What the world holds besides the player: pass cards, device boxes, bullets, explosions,
// mines, enemies, turrets and the short-lived effects; and Enemy's class-wide field.
void RegisterWorldTypes(TypeRegistry& registry);

}  // namespace shamble
