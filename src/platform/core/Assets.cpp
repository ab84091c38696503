/*
 * Looks up the name and tag behind a template or object reference, with an empty string when there
 * is neither.
 */
#include "platform/core/Assets.h"

#include "platform/core/GameObject.h"
#include "platform/core/Template.h"

namespace shamble {

namespace {
// One string that lives for the whole program, so the accessors can return a reference even for an
// empty slot.
const std::string& Nothing() {
  static const std::string empty;
  return empty;
}
}  // namespace

const std::string& TemplateRef::name() const { return tmpl ? tmpl->name() : Nothing(); }
const std::string& TemplateRef::tag() const { return tmpl ? tmpl->tag() : Nothing(); }

bool TemplateOrObject::empty() const { return !tmpl && !object; }

const std::string& TemplateOrObject::name() const {
  // The template wins when both are set.
  if (tmpl) return tmpl.name();
  if (const GameObject* o = object.Get()) return o->name();
  return Nothing();
}

const std::string& TemplateOrObject::tag() const {
  if (tmpl) return tmpl.tag();
  if (const GameObject* o = object.Get()) return o->tag();
  return Nothing();
}

}  // namespace shamble
