#pragma once

#include <functional>

#include "platform/audio/SoundSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Body.h"
#include "state/PlayerState.h"

namespace shamble {

class Collider;
class Contact;

// The player character: walks by keys or the touch joystick, keeps its health, collects
// pick-ups, refills at supply boxes, plays the level's music and ends the run at death.
class Player : public Component {
 public:
  SoundRef backgroundMusic1;
  SoundRef backgroundMusic2;
  SoundRef backgroundMusic3;
  Ref<shamble::Body> Body;
  TemplateRef Blood1;
  TemplateRef BloodParticle;
  SoundRef bonus;
  Ref<GameObject> Pass1;  // HUD icon of a "Red" card
  Ref<GameObject> Pass2;  // "Blue"
  Ref<GameObject> Pass3;  // "Green"
  Ref<GameObject> Move_Arrow;
  float regen = 1.0f;  // health a second

  void OnCreate() override;
  void Tick() override;
  void LateTick() override;
  void PhysicsTick() override;
  void OnOverlapBegin(Collider& other) override;
  void OnContactBegin(Contact& collision) override;

  // Stores the money, drops the cards and returns to the main menu; where a revive is set (the
  // level editor), the player gets its full health back and `revive` says what else happens.
  void Death();
  void SetReviveInstead(std::function<void(Player&)> revive) { revive_ = std::move(revive); }

  // The joystick's offset from its centre in pixels (for the HUD and tests).
  Vector2 joystickDirection() const { return direction; }

 private:
  void Regenerate(float dt);
  void KeyboardMovement(float dt);
  void TouchJoystick();
  void EnemyBullet(GameObject& bullet);
  void PickUp(GameObject& bonusObject);
  void SupplyBox(GameObject& box);
  void PlayBonus();
  void ShowPassIcons();
  void Spawn(const TemplateRef& which, const char* field, Vector3 position, float degrees);

  Ref<SoundSource> soundEmitter1;
  Ref<SoundSource> soundEmitter2;
  Ref<SoundSource> soundEmitter3;
  Ref<SoundSource> audio;
  Vector2 direction{};
  std::function<void(Player&)> revive_;
};

}  // namespace shamble
