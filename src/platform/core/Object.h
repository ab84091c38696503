#pragma once

#include <cstddef>
#include <cstdint>

namespace shamble {

// Identifies one engine object for as long as it lives; a slot is reused with a new generation
// after the object is gone, so an old id never resolves to a newcomer.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0: no object
  bool operator==(const ObjectId&) const = default;
};

// Base of everything a handle can point at: game objects and components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // The live object behind an id, or null once it has been removed.
  static Object* Resolve(ObjectId id);
  // How many objects are alive now (tests and leak checks).
  static uint32_t LiveCount();

 private:
  ObjectId id_;
};

// A generation-checked handle: reads as empty once its object is removed, so holding one
// across frames never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally as nullptr
  // Through Object, so a component's own member named `id` cannot hide it.
  Ref(T* object)
      : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {
  }                                                                 // NOLINT: from pointers freely
  Ref(T& object) : id_(static_cast<const Object&>(object).id()) {}  // NOLINT

  T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

}  // namespace shamble
