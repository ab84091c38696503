/*
 * Gives tests a log of component life-cycle calls: each Recorder hook appends one string through
 * Note to the list behind Calls, which all Recorders share, and CountOf and IndexOf search that
 * list by exact text.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace shamble::test {

// Every hook call of every Recorder, as "<label>.<hook>", in call order.
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

inline int CountOf(const std::string& call) {
  int n = 0;
  for (const std::string& c : Calls()) n += c == call;
  return n;
}

inline int IndexOf(const std::string& call) {
  // Finds the first match only; -1 means the call was never recorded, so check for it before
  // comparing two indexes for order.
  for (size_t i = 0; i < Calls().size(); ++i) {
    if (Calls()[i] == call) return static_cast<int>(i);
  }
  return -1;
}

// Records its life cycle; `label` defaults to the object's name.
class Recorder : public Component {
 public:
  std::string label;
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Tick() override { Note("tick"); }
  void LateTick() override { Note("late"); }
  void PhysicsTick() override { Note("physics"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const char* hook) {
    // The label is read at each call, so setting it later leaves earlier entries under the
    // object's name.
    Calls().push_back((label.empty() ? gameObject().name() : label) + "." + hook);
  }
};

}  // namespace shamble::test
