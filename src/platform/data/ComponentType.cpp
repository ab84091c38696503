/*
 * Finds a component type's declared field by exact name, or returns null if none matches.
 */
#include "platform/data/ComponentType.h"

namespace shamble {

const DeclaredField* ComponentType::FindField(std::string_view name) const {
  for (const auto& field : fields_) {
    if (field->name() == name) return field.get();
  }
  return nullptr;
}

}  // namespace shamble
