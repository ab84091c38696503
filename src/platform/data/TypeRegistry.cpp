/*
 * Keeps component types findable both by name and by C++ class, and class-wide fields by name. The
 * class index holds plain pointers to types that the name map owns. Dumping a component goes from
 * its runtime class to its registered type, whose fields then write their values. Setting a
 * class-wide field goes through a ReadContext without a file, so the codecs report errors just as
 * they do for data files.
 */
#include "platform/data/TypeRegistry.h"

#include "platform/core/Log.h"
#include "platform/store/JsonText.h"

namespace shamble {

// TypeBuilder asks this before it adds a field; on false the field is left out and the chain of
// declarations goes on.
bool CheckFieldName(const ComponentType& type, const std::string& name) {
  // "type" and "enabled" are members of every component in a file.
  if (name == "type" || name == "enabled") {
    Log::Error("Component type " + type.name() + ": \"" + name + "\" is reserved and cannot name a field");
    return false;
  }
  if (type.FindField(name)) {
    Log::Error("Component type " + type.name() + " declares the field \"" + name + "\" twice");
    return false;
  }
  return true;
}

ComponentType& TypeRegistry::Insert(std::unique_ptr<ComponentType> type) {
  if (types_.count(type->name())) {
    Log::Error("Component type \"" + type->name() + "\" is registered twice; the later one is kept");
  }
  if (auto it = byClass_.find(type->type()); it != byClass_.end() && it->second->name() != type->name()) {
    Log::Error("Component type \"" + type->name() + "\" is the same class as \"" + it->second->name() + "\"");
  }
  // Moving the unique_ptr leaves the object where it is, so this reference and the pointer in
  // `byClass_` still hold after the move.
  ComponentType& kept = *type;
  byClass_[type->type()] = &kept;
  types_[kept.name()] = std::move(type);
  return kept;
}

void TypeRegistry::AddStatic(std::string name, std::unique_ptr<StaticField> field) {
  if (statics_.count(name)) Log::Error("Class-wide field \"" + name + "\" is registered twice");
  statics_[std::move(name)] = std::move(field);
}

const ComponentType* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::TypeOf(const Component& component) const {
  // typeid gives the exact runtime class, so an unregistered subclass of a registered type is not
  // found.
  auto it = byClass_.find(std::type_index(typeid(component)));
  return it == byClass_.end() ? nullptr : it->second;
}

const char* TypeRegistry::TypeName(const Component& component) const {
  const ComponentType* type = TypeOf(component);
  return type ? type->name().c_str() : nullptr;
}

OrderedJson TypeRegistry::DumpFields(const Component& component) const {
  OrderedJson fields = OrderedJson::object();
  if (const ComponentType* type = TypeOf(component)) {
    for (const auto& field : type->fields()) fields[field->name()] = field->Write(component);
  }
  return fields;
}

bool TypeRegistry::SetStatic(std::string_view name, const nlohmann::json& value, std::string& error) {
  auto it = statics_.find(name);
  if (it == statics_.end()) {
    error = "no class-wide field \"" + std::string(name) + "\"";
    return false;
  }
  std::vector<std::string> errors;
  ReadContext context("", errors);
  context.SetPath(std::string(name));
  if (it->second->Set(value, context)) return true;
  error = JoinErrors(errors);
  return false;
}

bool TypeRegistry::SetStaticFromText(std::string_view name, std::string_view text, std::string& error) {
  std::string syntax;
  const nlohmann::json parsed = ParseJsonText(text, syntax);
  // Parentheses matter here: braces could make a one-element array instead of a string.
  const nlohmann::json asText(std::string{text});
  // Text that is not JSON, such as hello, goes in as a string with no second try.
  if (parsed.is_discarded()) return SetStatic(name, asText, error);
  // A refused value leaves the variable untouched, because StaticVariable applies a value only
  // after its codec has read it; that makes the second attempt below possible.
  if (SetStatic(name, parsed, error)) return true;
  // "--set Door.Pass=100" means the text 100 when the field holds a string.
  if (parsed.is_string()) return false;
  // The second attempt overwrites `error`. If a field takes neither the number 5 nor the text "5",
  // the message about the number is the one returned.
  std::string asJsonError = std::move(error);
  if (SetStatic(name, asText, error)) return true;
  error = std::move(asJsonError);
  return false;
}

OrderedJson TypeRegistry::DumpStatics() const {
  OrderedJson values = OrderedJson::object();
  for (const auto& [name, field] : statics_) values[name] = field->Write();
  return values;
}

TypeRegistry& Types() {
  // Built on the first call, so it exists for whoever registers first, whatever the initialization
  // order of other globals.
  static TypeRegistry registry;
  return registry;
}

}  // namespace shamble
