/*
 * Keeps one process-wide table of named styles, and beside it the unknown names already warned
 * about. Lookups that fail give a shared default style.
 */
#include "platform/gui/GuiStyle.h"

#include <map>
#include <set>

#include "platform/core/Log.h"

namespace shamble {

namespace {

struct Registry {
  std::map<std::string, GuiStyle, std::less<>> styles;
  std::set<std::string, std::less<>> reported;
};

Registry& Styles() {
  static Registry registry;
  return registry;
}

}  // namespace

void GuiStyles::Set(const std::string& name, const GuiStyle& style) { Styles().styles[name] = style; }

// The reference points into the table: a later Set of the same name shows through it, and it must
// not be used after Clear.
const GuiStyle& GuiStyles::Get(const GuiStyleRef& ref) {
  static const GuiStyle fallback;
  if (ref.empty()) return fallback;
  Registry& registry = Styles();
  auto found = registry.styles.find(ref.name);
  if (found != registry.styles.end()) return found->second;
  if (registry.reported.insert(ref.name).second) {
    Log::Warning("GUI style \"" + ref.name + "\" is not defined; using the default style");
  }
  return fallback;
}

void GuiStyles::Clear() {
  Styles().styles.clear();
  Styles().reported.clear();
}

}  // namespace shamble
