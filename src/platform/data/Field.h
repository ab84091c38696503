#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace shamble {

class Component;
class GameObject;
class Object;
class ReadContext;

// Values are written back in declaration order (dumps, inspectors).
using OrderedJson = nlohmann::ordered_json;

// A reference read from a file: an object of the file by its place in the file, and optionally
// one of its components. Each instance built from the file resolves it among its own objects.
struct ObjectLink {
  int object = -1;     // -1: no reference
  int component = -1;  // -1: the object itself
};

// The objects and components of one instance being built, in file order.
struct Instance {
  std::vector<GameObject*> objects;
  std::vector<std::vector<Component*>> components;

  Object* Resolve(const ObjectLink& link) const;
};

// One field's value as read from a file, applied to every instance built from it.
class FieldValue {
 public:
  virtual ~FieldValue() = default;
  virtual void Apply(Component& component, const Instance& instance) const = 0;
};

// A declared field of a component type: its JSON name, how it is read and written.
class DeclaredField {
 public:
  explicit DeclaredField(std::string name) : name_(std::move(name)) {}
  virtual ~DeclaredField() = default;
  DeclaredField(const DeclaredField&) = delete;
  DeclaredField& operator=(const DeclaredField&) = delete;

  const std::string& name() const { return name_; }
  // Null after reporting what is wrong.
  virtual std::unique_ptr<FieldValue> Read(const nlohmann::json& value, ReadContext& context) const = 0;
  virtual OrderedJson Write(const Component& component) const = 0;

 private:
  std::string name_;
};

}  // namespace shamble
