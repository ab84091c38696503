/*
 * Registers LocalizedLabel with the type registry, under its own name, with its entry and text
 * members as fields.
 */
#include "platform/locale/LocaleTypes.h"

#include "platform/data/TypeRegistry.h"
#include "platform/locale/LocalizedLabel.h"

namespace shamble {

void RegisterLocaleTypes(TypeRegistry& registry) {
  registry.Add<LocalizedLabel>("LocalizedLabel")
      .Field("entry", &LocalizedLabel::entry)
      .Field("text", &LocalizedLabel::text);
}

}  // namespace shamble
