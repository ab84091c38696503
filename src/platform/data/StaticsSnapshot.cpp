/*
 * Fills a private registry through the given callback and at once dumps its class-wide fields to
 * JSON; Restore() later sets those values through the same registry, which writes straight to the
 * bound static variables.
 */
#include "platform/data/StaticsSnapshot.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

StaticsSnapshot::StaticsSnapshot(void (*registerTypes)(TypeRegistry&))
    : registry_(std::make_unique<TypeRegistry>()) {
  registerTypes(*registry_);
  values_ = registry_->DumpStatics();
}

// Defined here, where TypeRegistry is a complete type, as the unique_ptr needs to delete it.
StaticsSnapshot::~StaticsSnapshot() = default;

void StaticsSnapshot::Restore() const {
  for (const auto& [name, value] : values_.items()) {
    std::string error;
    if (!registry_->SetStatic(name, value, error))
      Log::Error("Cannot restore the program-start value of " + name + ": " + error);
  }
}

}  // namespace shamble
