/*
 * Moves and turns the demo scene's objects each tick, scaled by the frame's time, and registers
 * their fields so that a run can steer and dump them.
 */
#include "app/Demo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/data/TypeRegistry.h"
#include "platform/input/Input.h"

namespace shamble {

void DemoWalker::Tick() {
  Vector2 direction;
  const struct {
    Key key;
    Vector2 step;
  } keys[] = {{Key::W, {0, 1}}, {Key::A, {-1, 0}}, {Key::S, {0, -1}}, {Key::D, {1, 0}}};
  for (const auto& k : keys) {
    if (Input::GetKey(k.key)) direction += k.step;
    if (Input::GetKeyDown(k.key)) ++keyPresses;
  }
  // W and D together give (1, 1), scaled to length 1, so a diagonal is no faster than a straight
  // walk.
  Vector2 step = direction.Normalized() * (speed * Time::DeltaTime());
  transform().Translate(step);
  distance += step.Length();
}

void DemoSpinner::Tick() { transform().RotateZ(degreesPerSecond * Time::DeltaTime()); }

void RegisterDemoTypes(TypeRegistry& registry) {
  registry.Add<DemoWalker>("DemoWalker").Field("distance", &DemoWalker::distance);
  registry.Add<DemoSpinner>("DemoSpinner").Field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
  // DemoWalker inherits these from DemoState, so they carry its name.
  registry.Static("DemoWalker.speed", &DemoState::speed);
  registry.Static("DemoWalker.keyPresses", &DemoState::keyPresses);
}

}  // namespace shamble
