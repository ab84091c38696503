#pragma once

#include <string>

#include "platform/core/Object.h"

namespace shamble {

class GameObject;
class Template;

// Assets as scene and template files name them ("sprite:zombie"). Each is a plain value: the
// module that owns the asset kind (render, audio, locale) looks it up by name when it needs it,
// so a component can hold one without depending on that module.

struct SpriteRef {
  static constexpr const char* kKind = "sprite";
  std::string name;  // empty: no sprite
  bool empty() const { return name.empty(); }
  bool operator==(const SpriteRef&) const = default;
};

struct SoundRef {
  static constexpr const char* kKind = "sound";
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const SoundRef&) const = default;
};

struct FontRef {
  static constexpr const char* kKind = "font";
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const FontRef&) const = default;
};

struct GuiStyleRef {
  static constexpr const char* kKind = "style";
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const GuiStyleRef&) const = default;
};

// An entry of a string table: "string:UI Feedback/difficulty_easy".
struct StringRef {
  static constexpr const char* kKind = "string";
  std::string table;
  std::string entry;
  bool empty() const { return table.empty(); }
  bool operator==(const StringRef&) const = default;
};

// A template resolved when its file was read ("template:bullet_1"); templates live as long as
// the library that loaded them, which outlives every scene.
struct TemplateRef {
  static constexpr const char* kKind = "template";
  const Template* tmpl = nullptr;
  const Template* Get() const { return tmpl; }
  explicit operator bool() const { return tmpl != nullptr; }
  bool operator==(const TemplateRef&) const = default;
  // The template's name and its root's tag; empty for no template.
  const std::string& name() const;
  const std::string& tag() const;
};

// A slot that holds either a template or an object of the file ("template:Zombie" or
// "@Zombie 1"), for components that look for objects like it by tag and name.
struct TemplateOrObject {
  TemplateRef tmpl;
  Ref<GameObject> object;
  bool empty() const;
  // The template's, else the object's; empty when the slot is.
  const std::string& name() const;
  const std::string& tag() const;
  bool operator==(const TemplateOrObject&) const = default;
};

}  // namespace shamble
