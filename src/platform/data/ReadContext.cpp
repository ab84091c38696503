/*
 * Keeps track of where in a file the reading is, and collects errors marked with that place.
 * Scopes extend the path as readers go down into members and elements, and Error puts the file and
 * path in front of its message. ReadLink turns a reference's text into tree indices, which needs
 * `tree` and the link root to be set beforehand, as ObjectReader does while it reads fields.
 */
#include "platform/data/ReadContext.h"

#include "platform/store/JsonText.h"

#include "platform/data/ComponentType.h"
#include "platform/data/ObjectTree.h"
#include "platform/data/TemplateLibrary.h"

namespace shamble {

// With a file "a.json", a path "objects[0].name" and the message "missing", the line is "a.json:
// objects[0].name: missing". An empty file or path is left out together with its colon.
void ReadContext::Error(std::string_view message) {
  std::string line = file_;
  if (!path_.empty()) line += (line.empty() ? "" : ": ") + path_;
  errors_->push_back(line + (line.empty() ? "" : ": ") + std::string(message));
}

// These lines are added as they are, without this context's file and path in front.
void ReadContext::AddErrors(const std::vector<std::string>& lines) {
  errors_->insert(errors_->end(), lines.begin(), lines.end());
}

// The old length is noted before the path grows. A member gets a dot only when something stands
// before it, so "name" at the top stays "name" and below "a" becomes "a.name".
ReadContext::Scope::Scope(ReadContext& context, std::string_view member)
    : context_(context), length_(context.path_.size()) {
  if (!context_.path_.empty()) context_.path_ += '.';
  context_.path_ += member;
}

ReadContext::Scope::Scope(ReadContext& context, size_t index)
    : context_(context), length_(context.path_.size()) {
  context_.path_ += "[" + std::to_string(index) + "]";
}

bool ReadContext::ReadLink(const nlohmann::json& value, ObjectLink& link,
                           bool (*accepts)(const ComponentType&)) {
  // Cleared first, so null, which is a valid value, and every failure leave an empty link.
  link = {};
  if (value.is_null()) return true;
  const char* expected =
      accepts ? "expected \"@Path\", \"@Path:Type\" or null, got " : "expected \"@Path\" or null, got ";
  if (!value.is_string() || value.get_ref<const std::string&>().rfind('@', 0) != 0) {
    Error(expected + Describe(value));
    return false;
  }
  if (!tree) {
    Error("references to objects are only for scene and template files");
    return false;
  }
  std::string_view text = value.get_ref<const std::string&>();
  text.remove_prefix(1);
  std::string_view path = text;
  std::string_view typeName;
  // "@Door/Leaf:Hinge" gives the path "Door/Leaf" and the type "Hinge". With nothing after the
  // colon, the reference is treated as one without a type.
  if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
    path = text.substr(0, colon);
    typeName = text.substr(colon + 1);
  }
  std::string error;
  const int object = tree->FindPath(path, error, linkRoot, linkRootName);
  if (object < 0) {
    Error(error);
    return false;
  }
  // Without an `accepts` test the field holds an object, and the link keeps no component index.
  if (!accepts) {
    if (!typeName.empty()) {
      Error("this field holds an object, not a component: leave out \":" + std::string(typeName) + "\"");
      return false;
    }
    link.object = object;
    return true;
  }
  const auto& components = tree->objects[static_cast<size_t>(object)].components;
  // Without a type name the first component the field can hold is taken. With one, the first
  // component of that type decides, and it is an error if the field cannot hold it. The index k is
  // the one Instance::Resolve uses later.
  for (size_t k = 0; k < components.size(); ++k) {
    const ComponentType& type = *components[k].type;
    if (typeName.empty()) {
      if (!accepts(type)) continue;
    } else if (type.name() != typeName) {
      continue;
    } else if (!accepts(type)) {
      Error(type.name() + " is not a component type this field can hold");
      return false;
    }
    link = {object, static_cast<int>(k)};
    return true;
  }
  Error("\"" + std::string(path) + "\" has no " +
        (typeName.empty() ? std::string("component this field can hold") : std::string(typeName)));
  return false;
}

const Template* ReadContext::FindTemplate(std::string_view name) {
  if (!templates) {
    Error("no template library to find \"template:" + std::string(name) + "\" in");
    return nullptr;
  }
  std::vector<std::string> lines;
  const Template* found = templates->Find(name, lines);
  if (!found) {
    Error("template \"" + std::string(name) + "\" could not be loaded");
    // The library's own lines follow the general one, so the cause is shown below the place that
    // asked for the template.
    AddErrors(lines);
  }
  return found;
}

std::string Describe(const nlohmann::json& value) {
  if (value.is_object()) return "an object";
  return SummarizeJson(value);
}

std::string JoinErrors(const std::vector<std::string>& errors) {
  constexpr size_t kShown = 20;
  std::string text;
  for (size_t i = 0; i < errors.size() && i < kShown; ++i) text += (i ? "\n" : "") + errors[i];
  // With 23 errors the first 20 are shown, followed by "(3 more errors)".
  if (errors.size() > kShown) text += "\n(" + std::to_string(errors.size() - kShown) + " more errors)";
  return text;
}

}  // namespace shamble
