#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace shamble::test {

// The component a test goes on to use: Need<Sprite>(object).color. When the object or its
// component is missing, the test fails at the caller's line, naming the object, and ends there
// instead of reading through a null pointer (a fatal assertion cannot return a reference).
template <class T>
T& Need(const GameObject* object, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  T* found = object ? object->Get<T>() : nullptr;
  if (!found) {
    ADD_FAILURE_AT(file, line) << (object ? "\"" + object->name() + "\" lacks the component the test needs"
                                          : std::string("no object where the test needs one"));
    std::abort();
  }
  return *found;
}

template <class T>
T& Need(const GameObject& object, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  return Need<T>(&object, file, line);
}

// The component beside `component`, on the same object.
template <class T>
T& Need(const Component& component, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  return Need<T>(&component.gameObject(), file, line);
}

template <class T>
T& Need(const Component* component, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  return Need<T>(component ? &component->gameObject() : nullptr, file, line);
}

template <class T>
T& Need(const Ref<GameObject>& object, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  return Need<T>(object.Get(), file, line);
}

// The first component of its kind on the object or below it (inactive children too when asked).
template <class T>
T& NeedInChildren(const GameObject& object, bool includeInactive = false, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
  T* found = object.FindInChildren<T>(includeInactive);
  if (!found) {
    ADD_FAILURE_AT(file, line) << "nothing under \"" << object.name()
                               << "\" has the component the test needs";
    std::abort();
  }
  return *found;
}

template <class T>
T& NeedInChildren(const GameObject* object, bool includeInactive = false, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
  if (!object) {
    ADD_FAILURE_AT(file, line) << "no object where the test needs one";
    std::abort();
  }
  return NeedInChildren<T>(*object, includeInactive, file, line);
}

// The first active component of its kind in the world.
template <class T>
T& NeedFirst(const World& world, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
  T* found = world.FindFirst<T>();
  if (!found) {
    ADD_FAILURE_AT(file, line) << "no active object has the component the test needs";
    std::abort();
  }
  return *found;
}

}  // namespace shamble::test
