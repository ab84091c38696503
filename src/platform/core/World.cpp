/*
 * Owns the objects of a running game and takes their components from creation through the
 * per-frame hooks to deletion. Register files a new component in the tick lists and the start
 * list; inside an open build, OnCreate and OnEnable wait for EndBuild. Destruction has two steps:
 * marking sets flags and queues the target, and ProcessDestruction later runs the farewell hooks,
 * clears the stored pointers and deletes. Objects and components remember their slot in each list,
 * so code that moves an entry must rewrite its slot too. EndFrame finishes destruction before it
 * performs a requested scene load.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace shamble {

namespace {

// A list is compacted once its holes outnumber its entries, so each removal pays O(1) on average.
bool WorthCompacting(size_t holes, size_t size) { return holes >= 16 && holes * 2 > size; }

}  // namespace

// Opens no build of its own. Spawn wraps the call in BeginBuild and EndBuild; without an open
// build, Register would run OnCreate as each component is added, before the rest of the object
// exists.
GameObject* CodeTemplate::Build(World& world) const {
  GameObject& root = world.CreateObject(name());
  if (fill_) fill_(root);
  return &root;
}

World::World() = default;

World::~World() {
  // Everything goes, survivors included, with the usual OnDisable / OnDestroy calls.
  for (const auto& object : objects_) {
    // Roots are enough, since MarkDestroying descends into the children.
    if (object && !object->transform_.parent()) MarkDestroying(*object);
  }
  ProcessDestruction();
}

// ---- objects ------------------------------------------------------------------------------

GameObject& World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  // The slot must equal the index in `objects_`: DeleteObjects resets the entry through it and
  // sorts by it.
  object.objectSlot_ = static_cast<uint32_t>(objects_.size() - 1);
  std::vector<GameObject*>& tagged = tagIndex_[object.tag_].objects;
  object.tagSlot_ = static_cast<uint32_t>(tagged.size());
  tagged.push_back(&object);
  if (parent) object.transform_.SetParent(parent, false);
  return object;
}

// Parenting comes before placement because the position and rotation are meant in world space,
// whatever the parent's own placement. EndBuild runs even when the template yields no root, since
// the list that BeginBuild pushed has to be popped.
GameObject* World::Spawn(const Template& tmpl, Vector3 position, Quaternion rotation, Transform* parent) {
  BeginBuild();
  GameObject* root = tmpl.Build(*this);
  if (root) {
    root->SetName(tmpl.name() + "");
    if (parent) root->transform_.SetParent(parent, false);
    root->transform_.SetPositionAndRotation(position, rotation);
  }
  EndBuild();
  return root;
}

void World::KeepAcrossScenes(GameObject& object) {
  // The flag goes on the root because PerformSceneLoad looks at roots only; a flag on a child
  // would not be read there.
  GameObject& root = object.transform_.root()->gameObject();
  root.persistent_ = true;
}

void World::Destroy(GameObject* object, double delaySeconds) {
  if (!object || object->destroying_) return;
  if (delaySeconds > 0.0) {
    // The object is not marked yet, so it goes on running until EndFrame finds the entry due. It
    // is held by Ref, and EndFrame checks for null because the object may be gone by then.
    delayed_.push_back({Time::Now() + delaySeconds, Ref<GameObject>(object)});
    return;
  }
  MarkDestroying(*object);
}

// The flag stops further hooks at once, as Runs tests it, while the memory stays until
// ProcessDestruction. It also keeps the component from being queued twice, which ForgetRemoved
// relies on.
void World::Destroy(Component* component) {
  if (!component || component->removed_) return;
  component->removed_ = true;
  doomedComponents_.push_back(component);
}

void World::MarkDestroying(GameObject& object) {
  // An object already marked is in `doomed_` or in the round being processed; queuing it again
  // would have DeleteObjects handle it twice.
  if (object.destroying_) return;
  object.destroying_ = true;
  doomed_.push_back(&object);
  for (Transform* child : object.transform_.children()) MarkDestroying(child->gameObject());
}

void World::SayFarewell(const std::vector<GameObject*>& objects, const std::vector<Component*>& components) {
  // `created_` is cleared so a component whose object follows it into destruction is not
  // bid farewell twice.
  auto farewell = [](Component* c) {
    // `running_` is cleared before the hook, so OnDisable already sees the component as stopped. A
    // component that was not running gets no OnDisable, and one whose OnCreate never ran gets no
    // OnDestroy.
    if (c->running_) {
      c->running_ = false;
      if (c->hooks_ & kHookDisable) c->OnDisable();
    }
    if (c->created_ && (c->hooks_ & kHookDestroy)) c->OnDestroy();
    c->created_ = false;
    c->StopAllSequences();
  };
  for (Component* c : components) {
    // A component whose owner is being destroyed too is left to the object loop, so it leaves
    // together with its siblings.
    if (!c->owner_->destroying_) farewell(c);
  }
  for (GameObject* object : objects) {
    object->reaped_ = true;
    for (size_t i = 0; i < object->components_.size(); ++i) {
      Component* c = object->components_[i].get();
      // ForgetRemoved filters the open builds by this flag, so the farewell has to come first.
      c->removed_ = true;
      farewell(c);
    }
  }
}

// Nothing may point at a removed component or object after this.
void World::ForgetRemoved(const std::vector<GameObject*>& objects,
                          const std::vector<Component*>& components) {
  for (Component* c : components) Unlist(c);
  for (GameObject* object : objects) {
    for (const auto& c : object->components_) Unlist(c.get());
  }
  auto gone = [](Component* c) { return c->removed_; };
  for (auto& build : builds_) build.erase(std::remove_if(build.begin(), build.end(), gone), build.end());

  for (Component* c : components) {
    if (c->owner_->destroying_) continue;  // goes with its object
    auto& owned = c->owner_->components_;
    // Erasing the owning pointer deletes the component. The search must succeed, since erase may
    // not be given end(); it does because a component is queued once only.
    owned.erase(std::find_if(owned.begin(), owned.end(), [c](const auto& p) { return p.get() == c; }));
  }
}

void World::DeleteObjects(std::vector<GameObject*>& objects) {
  for (GameObject* object : objects) {
    Untag(*object, object->tag_);
    Transform* parent = object->transform_.parent();
    // Only a parent that stays needs its child list edited; one marked for destruction takes its
    // list with it.
    if (parent && !parent->gameObject().destroying_) {
      auto& siblings = parent->children_;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform_), siblings.end());
    }
  }
  // Deleted in creation order, as ever: the ids that deletion frees are handed out again in
  // that order, and what the physics does with them depends on it.
  std::sort(objects.begin(), objects.end(),
            [](const GameObject* a, const GameObject* b) { return a->objectSlot_ < b->objectSlot_; });
  for (GameObject* object : objects) {
    // Resetting leaves a null entry, so the slots of the objects not yet reached in this loop stay
    // correct.
    objects_[object->objectSlot_].reset();
    ++objectHoles_;
  }
  // With 16 holes, a vector of 31 entries is compacted (32 > 31) and one of 32 is not (32 > 32
  // fails).
  if (WorthCompacting(objectHoles_, objects_.size())) CompactObjects();
}

void World::ProcessDestruction() {
  // OnDestroy may destroy more; each round takes what the last one added.
  while (!doomed_.empty() || !doomedComponents_.empty()) {
    std::vector<GameObject*> objects;
    // Swapping leaves the member vectors empty, so hooks can queue more without changing the
    // vectors being walked. The three steps keep their order: hooks need living objects, and
    // pointers must be cleared before anything is deleted.
    objects.swap(doomed_);
    std::vector<Component*> components;
    components.swap(doomedComponents_);
    SayFarewell(objects, components);
    ForgetRemoved(objects, components);
    if (!objects.empty()) DeleteObjects(objects);
  }
  // Tick lists are compacted once, after the last round, rather than in each.
  for (int list = 0; list < kListCount; ++list) {
    if (WorthCompacting(listHoles_[list], lists_[list].size())) CompactList(static_cast<TickList>(list));
  }
}

// Can be called again for the same component: a slot set to kNoSlot is skipped, so no hole is
// counted twice. The start list has no hole counter because RunPendingStarts closes its gaps
// itself.
void World::Unlist(Component* c) {
  for (int list = 0; list < kListCount; ++list) {
    uint32_t& slot = c->listSlots_[list];
    if (slot == kNoSlot) continue;
    lists_[list][slot] = nullptr;
    ++listHoles_[list];
    slot = kNoSlot;
  }
  uint32_t& pending = c->listSlots_[kPendingStartSlot];
  if (pending != kNoSlot) {
    pendingStart_[pending] = nullptr;
    pending = kNoSlot;
  }
}

// Works in place and keeps the order, as `kept` never passes the entry being read. [A, null, B]
// becomes [A, B], with B's slot going from 2 to 1.
void World::CompactList(TickList which) {
  std::vector<Component*>& list = lists_[which];
  size_t kept = 0;
  for (Component* c : list) {
    if (!c) continue;
    c->listSlots_[which] = static_cast<uint32_t>(kept);
    list[kept++] = c;
  }
  list.resize(kept);
  listHoles_[which] = 0;
}

void World::CompactObjects() const {
  size_t kept = 0;
  for (auto& object : objects_) {
    if (!object) continue;
    object->objectSlot_ = static_cast<uint32_t>(kept);
    // Before the first hole an entry is moved onto itself, which unique_ptr survives because it
    // releases before it resets. The method is const so that objects() can call it; the members it
    // changes are mutable.
    objects_[kept++] = std::move(object);
  }
  objects_.resize(kept);
  objectHoles_ = 0;
}

void World::Untag(GameObject& object, std::string_view tag) {
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return;
  TagList& list = it->second;
  // `tagSlot_` must still be the index in the list of `tag`; with another tag this would clear
  // some other object's entry.
  list.objects[object.tagSlot_] = nullptr;
  if (!WorthCompacting(++list.holes, list.objects.size())) return;
  size_t kept = 0;
  for (GameObject* tagged : list.objects) {
    if (!tagged) continue;
    tagged->tagSlot_ = static_cast<uint32_t>(kept);
    list.objects[kept++] = tagged;
  }
  list.objects.resize(kept);
  list.holes = 0;
}

// ---- finding ------------------------------------------------------------------------------

GameObject* World::FindTagged(std::string_view tag) const {
  // The map compares with std::less<>, so a string_view is looked up without building a string.
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return nullptr;
  for (GameObject* object : it->second.objects) {
    if (object && Findable(*object, false)) return object;
  }
  return nullptr;
}

std::vector<GameObject*> World::FindAllTagged(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> found;
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return found;
  for (GameObject* object : it->second.objects) {
    if (object && Findable(*object, includeInactive)) found.push_back(object);
  }
  return found;
}

GameObject* World::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view rootName = path.substr(0, slash);
  // "HUD/Health" gives root "HUD" and rest "Health"; "HUD" alone gives an empty rest.
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (const auto& object : objects_) {
    // Several roots may share a name, so a path missing under one of them is tried under the next.
    if (!object || object->transform_.parent() || object->name_ != rootName) continue;
    Transform* found = object->transform_.Find(rest);
    if (found && Findable(found->gameObject(), false)) return &found->gameObject();
  }
  if (slash != std::string_view::npos) return nullptr;
  // Only a plain name gets here. Roots had the first chance; now an object at any depth will do,
  // the earliest created first.
  for (const auto& object : objects_) {
    if (object && object->name_ == path && Findable(*object, false)) return object.get();
  }
  return nullptr;
}

// Expects `tag_` to hold the new tag already. The old list is cleared first, while `tagSlot_`
// still refers to it.
void World::Retag(GameObject& object, const std::string& oldTag) {
  Untag(object, oldTag);
  std::vector<GameObject*>& tagged = tagIndex_[object.tag_].objects;
  object.tagSlot_ = static_cast<uint32_t>(tagged.size());
  tagged.push_back(&object);
}

// ---- the component life cycle -------------------------------------------------------------

void World::Register(Component* c) {
  // In the order of the TickList enum, because the same index picks the hook bit, the list and the
  // slot.
  constexpr uint32_t kListHooks[kListCount] = {kHookTick, kHookLateTick, kHookPhysicsTick, kHookGui};
  for (int list = 0; list < kListCount; ++list) {
    if (!(c->hooks_ & kListHooks[list])) continue;
    c->listSlots_[list] = static_cast<uint32_t>(lists_[list].size());
    lists_[list].push_back(c);
  }
  // Components without OnStart are queued as well: `started_` is set only by RunPendingStarts, and
  // Runs demands it before any tick or contact hook.
  c->listSlots_[kPendingStartSlot] = static_cast<uint32_t>(pendingStart_.size());
  pendingStart_.push_back(c);
  if (!builds_.empty()) {
    builds_.back().push_back(c);
    return;
  }
  c->created_ = true;
  if (c->hooks_ & kHookCreate) c->OnCreate();
  UpdateRunning(c);
}

void World::BeginBuild() { builds_.emplace_back(); }

void World::EndBuild() {
  // The list is taken off the stack before any hook runs, so a Spawn inside OnCreate opens and
  // closes a build of its own.
  std::vector<Component*> built = std::move(builds_.back());
  builds_.pop_back();
  // A component destroyed by an earlier one's OnCreate is taken out of `built` by the
  // destruction pass only at the end of the frame, so check the flag here.
  for (Component* c : built) {
    if (c->removed_ || c->owner_->destroying_) continue;
    c->created_ = true;
    if (c->hooks_ & kHookCreate) c->OnCreate();
  }
  // A second loop, so that each OnEnable finds the whole build created.
  for (Component* c : built) {
    if (!c->removed_ && !c->owner_->destroying_) UpdateRunning(c);
  }
}

// Safe to call after any change to its inputs: it acts only when the result differs from
// `running_`. The flag is stored before the hook, so a nested call that finds nothing new returns
// at once. Disabling a component alone leaves its sequences going; an inactive tree stops them.
void World::UpdateRunning(Component* c) {
  const bool run = c->created_ && c->enabled_ && !c->removed_ && c->owner_->activeInTree_;
  if (run == c->running_) return;
  c->running_ = run;
  if (run) {
    if (c->hooks_ & kHookEnable) c->OnEnable();
  } else {
    if (c->hooks_ & kHookDisable) c->OnDisable();
    if (!c->owner_->activeInTree_) c->StopAllSequences();
  }
}

void World::RunPendingStarts() {
  // Starts may create components that also start now; the list is re-read by index.
  bool any = false;
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    // A component that is not running keeps its place and starts in a later call, once it is
    // enabled and active.
    if (!c || !c->running_ || c->owner_->destroying_) continue;
    // Entry and slot are cleared before OnStart, so Unlist will not touch a place that compaction
    // may give to another component.
    pendingStart_[i] = nullptr;
    c->listSlots_[kPendingStartSlot] = kNoSlot;
    any = true;
    c->started_ = true;
    if (c->hooks_ & kHookStart) c->OnStart();
  }
  if (!any) return;
  size_t kept = 0;
  for (Component* c : pendingStart_) {
    if (!c) continue;
    c->listSlots_[kPendingStartSlot] = static_cast<uint32_t>(kept);
    pendingStart_[kept++] = c;
  }
  pendingStart_.resize(kept);
}

void World::RunList(TickList which, void (Component::*hook)()) {
  // Components added during the pass have not started, so a snapshot of the length suffices.
  std::vector<Component*>& list = lists_[which];
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    // Read by index through the vector, because a hook may add components and so reallocate it.
    // Runs also skips the null entries.
    Component* c = list[i];
    if (Runs(c)) (c->*hook)();
  }
}

void World::RunPhysicsTick() { RunList(kPhysicsTickList, &Component::PhysicsTick); }
void World::RunTick() { RunList(kTickList, &Component::Tick); }
void World::RunLateTick() { RunList(kLateTickList, &Component::LateTick); }
void World::RunGui() { RunList(kGuiList, &Component::OnGui); }
void World::RunSequences() {
  sequences_.Resume();
  // Cleared only after Resume has returned, when no sequence it resumed is still executing.
  // EndFrame clears again for those stopped by destruction.
  retiredSequences_.clear();
}

// The hook bit is tested first, so components that do not override the event cost one comparison.
// The four Send methods share this pattern and walk by index, which holds up if a hook adds a
// component.
void World::SendOverlapBegin(GameObject& object, Collider& other) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if ((c->hooks_ & kHookOverlapBegin) && Runs(c)) c->OnOverlapBegin(other);
  }
}

void World::SendContactBegin(GameObject& object, Contact& collision) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if ((c->hooks_ & kHookContactBegin) && Runs(c)) c->OnContactBegin(collision);
  }
}

void World::SendContactHeld(GameObject& object, Contact& collision) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if ((c->hooks_ & kHookContactHeld) && Runs(c)) c->OnContactHeld(collision);
  }
}

void World::SendPointerOver(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if ((c->hooks_ & kHookPointerOver) && Runs(c)) c->OnPointerOver();
  }
}

// ---- end of frame and scenes --------------------------------------------------------------

void World::EndFrame(double frameEndTime) {
  ProcessDestruction();
  retiredSequences_.clear();
  if (!delayed_.empty()) {
    std::vector<Delayed> waiting;
    std::vector<Delayed> due;
    // The small tolerance absorbs rounding: an entry due at 2.0 still goes in a frame ending at
    // 1.9999999995.
    for (Delayed& d : delayed_) (d.due <= frameEndTime + 1e-9 ? due : waiting).push_back(d);
    // Swapped before any hook runs, so a delayed Destroy made from OnDestroy lands in the list
    // that is kept.
    delayed_.swap(waiting);
    for (Delayed& d : due) {
      if (GameObject* object = d.object.Get()) MarkDestroying(*object);
    }
    ProcessDestruction();
  }
  if (requestedScene_ >= 0) {
    int index = requestedScene_;
    // Reset before loading, so a LoadScene called from the new scene's hooks stays pending for the
    // next EndFrame.
    requestedScene_ = -1;
    PerformSceneLoad(index);
  }
}

void World::LoadScene(int index) {
  if (!scenes_.At(index)) {
    Log::Error("Scene " + std::to_string(index) + " is not in the scene list (" +
               std::to_string(scenes_.size()) + " scenes)");
    return;
  }
  // Only the number is stored, so the last valid request of a frame wins; an unknown scene leaves
  // an earlier request standing.
  requestedScene_ = index;
}

void World::LoadScene(std::string_view name) {
  int index = scenes_.IndexOf(name);
  if (index < 0) {
    Log::Error("Scene \"" + std::string(name) + "\" is not in the scene list");
    return;
  }
  requestedScene_ = index;
}

bool World::LoadSceneNow(int index) {
  if (!scenes_.At(index)) {
    Log::Error("Scene " + std::to_string(index) + " is not in the scene list (" +
               std::to_string(scenes_.size()) + " scenes)");
    return false;
  }
  // Leaves `requestedScene_` alone, so a pending request is still carried out by EndFrame.
  return PerformSceneLoad(index);
}

bool World::PerformSceneLoad(int index) {
  const SceneList::Entry* entry = scenes_.At(index);
  std::string error;
  // The content is loaded before anything is destroyed, so a failure leaves the current scene as
  // it was.
  std::unique_ptr<SceneContent> content = entry->loader(error);
  if (!content) {
    Log::Error("Scene \"" + entry->name + "\" could not be loaded: " + error);
    return false;
  }
  // The old scene goes first; survivors stay.
  for (const auto& object : objects_) {
    if (object && !object->transform_.parent() && !object->persistent_) MarkDestroying(*object);
  }
  ProcessDestruction();

  BeginBuild();
  content->Build(*this);
  EndBuild();
  activeScene_ = {entry->name, index};

  auto listeners = sceneLoadedListeners_;  // a listener may unsubscribe itself
  // The copy also means that a listener removed during this loop is still called this time.
  for (auto& [id, listener] : listeners) listener(activeScene_);
  ProcessDestruction();
  return true;
}

int World::AddSceneLoadedListener(std::function<void(const SceneInfo&)> listener) {
  sceneLoadedListeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

// An unknown id removes nothing. Ids count up from 1 and are not reused.
void World::RemoveSceneLoadedListener(int id) {
  sceneLoadedListeners_.erase(std::remove_if(sceneLoadedListeners_.begin(), sceneLoadedListeners_.end(),
                                             [id](const auto& entry) { return entry.first == id; }),
                              sceneLoadedListeners_.end());
}

}  // namespace shamble
