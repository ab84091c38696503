#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/Field.h"

namespace shamble {

// A registered component type: its name in files, how to add one to an object, its fields.
class ComponentType {
 public:
  using Create = Component& (*)(GameObject& object);
  using Probe = std::unique_ptr<Component> (*)();

  ComponentType(std::string name, std::type_index type, Create create, Probe probe)
      : name_(std::move(name)), type_(type), create_(create), probe_(probe) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  Component& CreateOn(GameObject& object) const { return create_(object); }
  const DeclaredField* FindField(std::string_view name) const;
  const std::vector<std::unique_ptr<DeclaredField>>& fields() const { return fields_; }
  void AddField(std::unique_ptr<DeclaredField> field) { fields_.push_back(std::move(field)); }

  // Whether components of this type are T (T itself or a subclass of it). C++ cannot ask that of
  // a type without an object, so a detached, never-attached instance answers it.
  template <class T>
  bool Is() const {
    if constexpr (std::is_same_v<T, Component>) {
      return true;
    } else {
      if (type_ == std::type_index(typeid(T))) return true;
      std::unique_ptr<Component> probe = probe_();
      return dynamic_cast<T*>(probe.get()) != nullptr;
    }
  }

 private:
  std::string name_;
  std::type_index type_;
  Create create_;
  Probe probe_;
  std::vector<std::unique_ptr<DeclaredField>> fields_;
};

}  // namespace shamble
