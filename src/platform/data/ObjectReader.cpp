#include "platform/data/ObjectReader.h"

#include "platform/data/FieldCodecs.h"
#include "platform/data/ReadContext.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

void ObjectReader::ReadObject(const nlohmann::json& value, int parent, const std::string* templateName) {
  if (!value.is_object()) {
    context_.Error("expected an object, got " + Describe(value));
    return;
  }
  ObjectSpec node;
  node.parent = parent;
  for (const auto& [key, member] : value.items()) {
    ReadContext::Scope at(context_, key);
    if (key == "name") {
      ReadString(member, node.name, context_);
    } else if (key == "tag") {
      ReadString(member, node.tag, context_);
    } else if (key == "layer") {
      ReadLayer(member, node.layer);
    } else if (key == "active") {
      ReadBool(member, node.active, context_);
    } else if (key == "position") {
      ReadVector3(member, node.position, context_);
    } else if (key == "rotation") {
      ReadFloat(member, node.rotation, context_);
    } else if (key == "scale") {
      ReadScale(member, node.scale);
    } else if (key != "components" && key != "children" && !(templateName && key == "version")) {
      context_.Error(
          "unknown member; an object has name, tag, layer, active, position, rotation, scale, "
          "components and children");
    }
  }
  if (!value.contains("name")) {
    if (templateName) {
      node.name = *templateName;
    } else {
      ReadContext::Scope at(context_, "name");
      context_.Error("missing; every object but a template's root needs a name");
    }
  }
  const size_t index = tree_.objects.size();
  tree_.objects.push_back(std::move(node));

  if (const auto components = value.find("components"); components != value.end()) {
    ReadContext::Scope at(context_, "components");
    if (!components->is_array()) {
      context_.Error("expected an array, got " + Describe(*components));
    } else {
      for (size_t k = 0; k < components->size(); ++k) {
        ReadContext::Scope item(context_, k);
        ReadComponentType((*components)[k], index);
      }
    }
  }
  if (const auto children = value.find("children"); children != value.end()) {
    ReadContext::Scope at(context_, "children");
    if (!children->is_array()) {
      context_.Error("expected an array, got " + Describe(*children));
    } else if (depth_ >= kMaxDepth && !children->empty()) {
      context_.Error("objects nest deeper than " + std::to_string(kMaxDepth) + " levels here; left out");
    } else {
      ++depth_;
      for (size_t i = 0; i < children->size(); ++i) {
        ReadContext::Scope item(context_, i);
        ReadObject((*children)[i], static_cast<int>(index));
      }
      --depth_;
    }
  }
}

void ObjectReader::ReadComponentType(const nlohmann::json& value, size_t object) {
  if (!value.is_object()) {
    context_.Error("expected an object, got " + Describe(value));
    return;
  }
  ReadContext::Scope at(context_, "type");
  const auto type = value.find("type");
  if (type == value.end()) {
    context_.Error("missing; every component names its type");
    return;
  }
  if (!type->is_string()) {
    context_.Error("expected a string, got " + Describe(*type));
    return;
  }
  const ComponentType* found = library_.types().Find(type->get_ref<const std::string&>());
  if (!found) {
    context_.Error("no component type \"" + type->get<std::string>() + "\"");
    return;
  }
  std::vector<ComponentSpec>& components = tree_.objects[object].components;
  components.push_back({found, true, {}});
  std::string path = context_.path();
  path.resize(path.size() - std::string_view(".type").size());
  pending_.push_back({object, components.size() - 1, &value, std::move(path)});
}

ObjectTree ObjectReader::Finish() {
  const std::string path = context_.path();
  context_.tree = &tree_;
  for (const PendingComponent& pending : pending_) ReadFields(pending);
  context_.tree = nullptr;
  context_.SetPath(path);
  pending_.clear();
  return std::move(tree_);
}

void ObjectReader::ReadFields(const PendingComponent& pending) {
  context_.SetPath(pending.path);
  ComponentSpec& node = tree_.objects[pending.object].components[pending.component];
  for (const auto& [key, member] : pending.value->items()) {
    if (key == "type") continue;
    ReadContext::Scope at(context_, key);
    if (key == "enabled") {
      ReadBool(member, node.enabled, context_);
    } else if (const DeclaredField* field = node.type->FindField(key)) {
      if (auto loaded = field->Read(member, context_)) node.fields.push_back(std::move(loaded));
    } else {
      context_.Error(node.type->name() + " has no field \"" + key + "\"");
    }
  }
}

bool ObjectReader::ReadLayer(const nlohmann::json& value, int& layer) {
  if (value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() < kLayerCount) {
    layer = static_cast<int>(value.get<int64_t>());
    return true;
  }
  if (value.is_string()) {
    const int index =
        library_.layers() ? library_.layers()->IndexOf(value.get_ref<const std::string&>()) : -1;
    if (index >= 0) {
      layer = index;
      return true;
    }
    context_.Error("no layer named " + Describe(value) + " in the project");
    return false;
  }
  context_.Error("expected a layer number from 0 to 31 or a layer name, got " + Describe(value));
  return false;
}

bool ObjectReader::ReadScale(const nlohmann::json& value, Vector3& scale) {
  // A single number scales evenly; a planar [x, y] keeps z at 1.
  if (value.is_number()) {
    float uniform = 1.0f;
    if (!ReadFloat(value, uniform, context_)) return false;
    scale = {uniform, uniform, uniform};
    return true;
  }
  if (value.is_array() && value.size() == 2) {
    Vector2 planar;
    if (!ReadVector2(value, planar, context_)) return false;
    scale = {planar.x, planar.y, 1.0f};
    return true;
  }
  if (value.is_array() && value.size() == 3) return ReadVector3(value, scale, context_);
  context_.Error("expected a number, [x, y] or [x, y, z], got " + Describe(value));
  return false;
}

}  // namespace shamble
