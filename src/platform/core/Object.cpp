/*
 * Gives each Object a slot in one shared table and turns ids back into pointers. Construction
 * reuses a freed slot before growing the table; destruction empties the slot and raises its
 * generation. Nothing locks the table, so threads must not use it concurrently.
 */
#include "platform/core/Object.h"

#include <vector>

namespace shamble {

namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero id is always empty
  std::vector<uint32_t> freeSlots;
  uint32_t live = 0;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& table = Table();
  uint32_t slot;
  if (!table.freeSlots.empty()) {
    slot = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(table.slots.size());
    table.slots.push_back(Slot{});
  }
  // The id resolves from here on, although the derived part is not built yet.
  table.slots[slot].object = this;
  id_ = {slot, table.slots[slot].generation};
  ++table.live;
}

Object::~Object() {
  SlotTable& table = Table();
  Slot& slot = table.slots[id_.slot];
  slot.object = nullptr;
  // Zero means no object, so a wrapping counter skips to 1.
  if (++slot.generation == 0) slot.generation = 1;
  table.freeSlots.push_back(id_.slot);
  --table.live;
}

Object* Object::Resolve(ObjectId id) {
  if (id.generation == 0) return nullptr;
  SlotTable& table = Table();
  if (id.slot >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[id.slot];
  // After slot 3 is freed at generation 1, it holds 2, and the old id {3, 1} gives null.
  return slot.generation == id.generation ? slot.object : nullptr;
}

uint32_t Object::LiveCount() { return Table().live; }

}  // namespace shamble
