#pragma once

#include <memory>

#include "platform/data/Field.h"

namespace shamble {

class TypeRegistry;

// The class-wide fields that `registerTypes` registers, with the values they held when the
// snapshot was taken; Restore() puts every one of them back. Taken before anything has changed a
// field, it holds the declarations' own values, so they are written nowhere else.
class StaticsSnapshot {
 public:
  explicit StaticsSnapshot(void (*registerTypes)(TypeRegistry&));
  ~StaticsSnapshot();
  StaticsSnapshot(const StaticsSnapshot&) = delete;
  StaticsSnapshot& operator=(const StaticsSnapshot&) = delete;

  // {"Class.field": value, ...} in name order, as TypeRegistry::DumpStatics writes them.
  const OrderedJson& values() const { return values_; }
  // A field that does not take its value back is named in an error line; the others still do.
  void Restore() const;

 private:
  std::unique_ptr<TypeRegistry> registry_;
  OrderedJson values_;
};

}  // namespace shamble
