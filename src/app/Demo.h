#pragma once

#include "platform/core/Component.h"

namespace shamble {

class TypeRegistry;

// The demo scene's class-wide state, so runs can be steered with --set and read in the dump.
struct DemoState {
  static inline float speed = 2.0f;        // world units a second
  static inline int32_t keyPresses = 0;    // movement keys pressed since the program started
};

// Walks with W/A/S/D: the demo scene stands in for the main menu until the game's scenes exist.
class DemoWalker : public Component, public DemoState {
 public:
  float distance = 0.0f;  // walked so far
  void Tick() override;
};

// Turns about z at a steady rate.
class DemoSpinner : public Component {
 public:
  float degreesPerSecond = 90.0f;
  void Tick() override;
};

void RegisterDemoTypes(TypeRegistry& registry);

}  // namespace shamble
