#pragma once

#include <cstdint>
#include <list>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace shamble {

class GameObject;
class Transform;
class World;
class Collider;  // physics module
class Contact;   // physics module

// Which hooks a component type overrides; only those are called, from per-hook lists.
enum Hook : uint32_t {
  kHookCreate = 1u << 0,
  kHookStart = 1u << 1,
  kHookEnable = 1u << 2,
  kHookDisable = 1u << 3,
  kHookTick = 1u << 4,
  kHookLateTick = 1u << 5,
  kHookPhysicsTick = 1u << 6,
  kHookGui = 1u << 7,
  kHookOverlapBegin = 1u << 8,
  kHookContactBegin = 1u << 9,
  kHookContactHeld = 1u << 10,
  kHookPointerOver = 1u << 11,
  kHookDestroy = 1u << 12,
};

// No place in a list.
inline constexpr uint32_t kNoSlot = ~0u;

// A behaviour attached to a game object. Subclasses override the hooks they need (public, so
// the engine can see which ones); the engine calls nothing else.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Tick() {}
  virtual void LateTick() {}
  virtual void PhysicsTick() {}
  virtual void OnGui() {}
  virtual void OnOverlapBegin(Collider&) {}
  virtual void OnContactBegin(Contact&) {}
  virtual void OnContactHeld(Contact&) {}
  virtual void OnPointerOver() {}
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool IsActiveAndEnabled() const;
  uint32_t hooks() const { return hooks_; }
  bool started() const { return started_; }

  // Runs `sequence` up to its first wait; it then lives as long as this component and stops
  // when the component is destroyed or its object deactivated.
  void StartSequence(Sequence sequence);
  void StopAllSequences();

  template <class T>
  T* Get() const;

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool created_ = false;  // OnCreate has run
  bool running_ = false;  // OnEnable seen last, not yet OnDisable
  bool started_ = false;
  bool removed_ = false;  // destroyed; waiting for the end of the frame
  // Where the world's per-frame lists hold this component (the four tick lists, then the list
  // waiting to start), so taking it out costs the same however long the lists are.
  uint32_t listSlots_[5] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot};
  std::list<Sequence> sequences_;
};

template <class T>
constexpr uint32_t HooksOf() {
  static_assert(std::is_base_of_v<Component, T>);
  uint32_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnCreate), void (Component::*)()>) mask |= kHookCreate;
  if constexpr (!std::is_same_v<decltype(&T::OnStart), void (Component::*)()>) mask |= kHookStart;
  if constexpr (!std::is_same_v<decltype(&T::OnEnable), void (Component::*)()>) mask |= kHookEnable;
  if constexpr (!std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>) mask |= kHookDisable;
  if constexpr (!std::is_same_v<decltype(&T::Tick), void (Component::*)()>) mask |= kHookTick;
  if constexpr (!std::is_same_v<decltype(&T::LateTick), void (Component::*)()>) mask |= kHookLateTick;
  if constexpr (!std::is_same_v<decltype(&T::PhysicsTick), void (Component::*)()>) mask |= kHookPhysicsTick;
  if constexpr (!std::is_same_v<decltype(&T::OnGui), void (Component::*)()>) mask |= kHookGui;
  if constexpr (!std::is_same_v<decltype(&T::OnOverlapBegin), void (Component::*)(Collider&)>)
    mask |= kHookOverlapBegin;
  if constexpr (!std::is_same_v<decltype(&T::OnContactBegin), void (Component::*)(Contact&)>)
    mask |= kHookContactBegin;
  if constexpr (!std::is_same_v<decltype(&T::OnContactHeld), void (Component::*)(Contact&)>)
    mask |= kHookContactHeld;
  if constexpr (!std::is_same_v<decltype(&T::OnPointerOver), void (Component::*)()>) mask |= kHookPointerOver;
  if constexpr (!std::is_same_v<decltype(&T::OnDestroy), void (Component::*)()>) mask |= kHookDestroy;
  return mask;
}

}  // namespace shamble
