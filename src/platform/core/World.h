#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"

namespace shamble {

class Template;

// The live objects of the running game, the scene list and the component life cycle.
// One thread; the frame loop calls the Run* phases in its order.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // ---- objects -------------------------------------------------------------------------
  // A new, empty, active object (at the root, or under `parent`).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Builds an instance of `tmpl` at a world placement; its components get OnCreate and OnEnable
  // before this returns, OnStart later, so the caller may still set their fields.
  GameObject* Spawn(const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  // Marks the object (and its children) at once and removes it at the end of the frame, or at the
  // end of the first frame that reaches `delaySeconds` of game time from now.
  void Destroy(GameObject* object, double delaySeconds = 0.0);
  void Destroy(Component* component);
  // Keeps the object's whole tree alive across scene loads.
  void KeepAcrossScenes(GameObject& object);

  // Every object, destroyed ones awaiting removal included, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const {
    if (objectHoles_) CompactObjects();
    return objects_;
  }
  // The first active object with the tag, in a stable order.
  GameObject* FindTagged(std::string_view tag) const;
  std::vector<GameObject*> FindAllTagged(std::string_view tag, bool includeInactive = false) const;
  // An active object by name, or by a path from a root ("HUD/Health").
  GameObject* Find(std::string_view path) const;

  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (const auto& object : objects_) {
      if (!object || !Findable(*object, includeInactive)) continue;
      for (const auto& c : object->components_) {
        if (auto* typed = dynamic_cast<T*>(c.get());
            typed && !c->removed_ && (includeInactive || c->enabled_))
          return typed;
      }
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (!object || !Findable(*object, includeInactive)) continue;
      for (const auto& c : object->components_) {
        if (auto* typed = dynamic_cast<T*>(c.get());
            typed && !c->removed_ && (includeInactive || c->enabled_))
          found.push_back(typed);
      }
    }
    return found;
  }

  // ---- scenes --------------------------------------------------------------------------
  SceneList& scenes() { return scenes_; }
  const SceneList& scenes() const { return scenes_; }
  // Ask for a scene; it loads at the end of the frame. An unknown scene is an error line.
  void LoadScene(int index);
  void LoadScene(std::string_view name);
  // Loads at once: the first scene at start-up, and tests.
  bool LoadSceneNow(int index);
  bool SceneLoadPending() const { return requestedScene_ >= 0; }
  const SceneInfo& activeScene() const { return activeScene_; }
  // Called after every scene load, once the new scene's objects are created and enabled.
  int AddSceneLoadedListener(std::function<void(const SceneInfo&)> listener);
  void RemoveSceneLoadedListener(int id);

  // ---- the frame loop's phases ----------------------------------------------------------
  void RunPendingStarts();
  void RunPhysicsTick();
  void RunTick();
  void RunSequences();
  void RunLateTick();
  void RunGui();
  // Deferred and due delayed destructions, then a requested scene load. `frameEndTime` is the game
  // time at the end of this frame.
  void EndFrame(double frameEndTime);
  SequenceScheduler& sequences() { return sequences_; }

  // Calls `hook` on the object's running components that override it: contacts and pointer
  // events from the physics and input modules come in here.
  void SendOverlapBegin(GameObject& object, Collider& other);
  void SendContactBegin(GameObject& object, Contact& collision);
  void SendContactHeld(GameObject& object, Contact& collision);
  void SendPointerOver(GameObject& object);

  // Objects made between Begin and End get OnCreate (in order) and then OnEnable only at End.
  void BeginBuild();
  void EndBuild();

 private:
  friend class GameObject;
  friend class Component;
  enum TickList { kTickList, kLateTickList, kPhysicsTickList, kGuiList, kListCount };
  static constexpr int kPendingStartSlot = kListCount;  // the slot of `pendingStart_` in listSlots_

  // Objects of one tag in the order they took it. Removal leaves a hole (null) that a later
  // compaction closes, so destruction and retagging cost O(1) per object and the order stays.
  struct TagList {
    std::vector<GameObject*> objects;
    size_t holes = 0;
  };

  static bool Findable(const GameObject& object, bool includeInactive) {
    return !object.destroying_ && (includeInactive || object.activeInTree_);
  }
  static bool Runs(const Component* c) {
    return c && c->running_ && c->started_ && !c->removed_ && !c->owner_->destroying_;
  }
  void Register(Component* component);
  void UpdateRunning(Component* component);
  void RunList(TickList list, void (Component::*hook)());
  void MarkDestroying(GameObject& object);
  void ProcessDestruction();
  // One round of ProcessDestruction, step by step: OnDisable and OnDestroy; no list, build or
  // owner left pointing at what goes; the objects out of their tags and parents, then deleted.
  static void SayFarewell(const std::vector<GameObject*>& objects, const std::vector<Component*>& components);
  void ForgetRemoved(const std::vector<GameObject*>& objects, const std::vector<Component*>& components);
  void DeleteObjects(std::vector<GameObject*>& objects);
  bool PerformSceneLoad(int index);
  // Stopped sequences wait here until no sequence is running, since one may stop itself.
  void Retire(Sequence sequence) { retiredSequences_.push_back(std::move(sequence)); }
  void Retag(GameObject& object, const std::string& oldTag);
  void Untag(GameObject& object, std::string_view tag);
  // Takes the component out of the tick lists and the start list (a hole each).
  void Unlist(Component* component);
  void CompactList(TickList which);
  void CompactObjects() const;

  // Destroyed objects leave holes (null) here until a compaction; objects() never shows one.
  mutable std::vector<std::unique_ptr<GameObject>> objects_;
  mutable size_t objectHoles_ = 0;
  std::map<std::string, TagList, std::less<>> tagIndex_;
  std::vector<Component*> lists_[kListCount];
  size_t listHoles_[kListCount] = {};
  std::vector<Component*> pendingStart_;
  std::vector<std::vector<Component*>> builds_;
  std::vector<GameObject*> doomed_;
  std::vector<Component*> doomedComponents_;
  struct Delayed {
    double due;
    Ref<GameObject> object;
  };
  std::vector<Delayed> delayed_;
  SequenceScheduler sequences_;
  SceneList scenes_;
  SceneInfo activeScene_;
  int requestedScene_ = -1;
  std::vector<std::pair<int, std::function<void(const SceneInfo&)>>> sceneLoadedListeners_;
  int nextListenerId_ = 1;
  std::vector<Sequence> retiredSequences_;
};

}  // namespace shamble
