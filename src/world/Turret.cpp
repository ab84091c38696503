/*
 * Drives the turret each frame: Tick counts the cooldown down, searches, aims and, if there is a
 * target, fires. The order matters: Search fills the target that Aim turns to, and Shoot reads the
 * heading Aim has just set. LateTick moves the marker onto the same target.
 */
#include "world/Turret.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/MainMenuState.h"
#include "world/Bullet.h"

namespace shamble {

namespace {

constexpr float kVolleyVolume = 0.6f;

}  // namespace

void Turret::OnCreate() {
  audio = Get<SoundSource>();
  // Template errors are reported once here; the steps that need a missing piece skip it.
  const std::string who = "Turret \"" + gameObject().name() + "\": ";
  if (!Marker) Log::Error(who + "Marker is not set");
  if (!Bullet) Log::Error(who + "Bullet is not set; the turret cannot fire");
  if (!audio) Log::Error(who + "no sound source for the volley");
}

void Turret::Tick() {
  // Runs without a target too, so a turret that has waited long enough can fire on the frame it
  // first sees an enemy.
  if (cur_cooldown > 0.0f) cur_cooldown -= Time::FrameSeconds();
  Search();
  if (!Aim()) return;
  Fire();
}

void Turret::Search() {
  TargetSearch::Result found = search.Find(world(), transform().position(), maxdist);
  nearest = Ref<GameObject>(found.target);
  mindist = found.distance;
  hit = std::move(found.lastRay);
}

bool Turret::Aim() {
  GameObject* target = nearest.Get();
  HasTarget = target != nullptr;
  if (Marker) Marker->SetActive(HasTarget);
  if (!target) return false;
  const Vector3 v = target->transform().position() - transform().position();
  // The length is squared, so the limit is 0.00001 units; closer than that there is no usable
  // direction and the old heading stays.
  if (v.x * v.x + v.y * v.y + v.z * v.z >= 1e-10f) {
    // Zero degrees points along +x: a target straight to the right gives -90 + 90 = 0, one
    // straight up 0 + 90 = 90.
    transform().SetRotation(Quaternion::EulerZ(std::atan2(-v.x, v.y) * kTurnDegreesPerRadian + 90.0f));
  }
  return true;
}

void Turret::Fire() {
  if (cur_cooldown > 0.0f || ammo < 1) return;
  Shoot(shootpoint_1 ? *shootpoint_1 : gameObject());
  if (shootpoint_2) Shoot(*shootpoint_2);
  if (SoundSource* source = audio.Get()) source->PlayOneShot(shoot, kVolleyVolume * Game().mainMenu.volume);
  cur_cooldown = cooldown;
  ammo -= 1;
}

void Turret::Shoot(GameObject& pos) {
  if (!Bullet) return;  // reported at creation
  const Vector3 at = pos.transform().position();
  const float a = transform().eulerZ();
  // Drawn for each projectile, so two muzzles scatter separately: with heading 90 and accuracy 5,
  // each flies between 85 and 95.
  const float r = Random::Between(-accuracy, accuracy);
  GameObject* projectile = world().Spawn(*Bullet.Get(), {at.x, at.y, 0.0f}, Quaternion::EulerZ(a + r));
  // Inside Turret the plain name Bullet is the template field, so the class needs its namespace.
  shamble::Bullet* bullet = projectile ? projectile->Get<shamble::Bullet>() : nullptr;
  if (!bullet) {
    Log::Error("Turret \"" + gameObject().name() + "\": its Bullet template \"" + Bullet.Get()->name() +
               "\" has no Bullet component");
    return;
  }
  bullet->damage = Damage;
  bullet->bleeding = Bleeding;
  bullet->speed = Speed;
  bullet->repulsion = Repulsion;
}

void Turret::LateTick() {
  GameObject* target = nearest.Get();
  if (Marker && Marker->activeInTree() && target)
    Marker->transform().SetPosition(target->transform().position());
}

}  // namespace shamble
