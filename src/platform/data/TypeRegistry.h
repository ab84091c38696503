#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/data/ComponentType.h"
#include "platform/data/FieldCodecs.h"

namespace shamble {

// A field bound to a member of component type T (the member may be declared in a base C).
template <class T, class C, class V, class CodecT>
class MemberField final : public DeclaredField {
 public:
  MemberField(std::string name, V C::*member, CodecT codec)
      : DeclaredField(std::move(name)), member_(member), codec_(std::move(codec)) {}

  std::unique_ptr<FieldValue> Read(const nlohmann::json& value, ReadContext& context) const override {
    typename CodecT::Loaded loaded{};
    if (!codec_.Read(value, loaded, context)) return nullptr;
    return std::make_unique<Value>(*this, std::move(loaded));
  }
  OrderedJson Write(const Component& component) const override {
    return codec_.Write(static_cast<const T&>(component).*member_);
  }

 private:
  // Points back at its field, so the registry must outlive what was read through it.
  class Value final : public FieldValue {
   public:
    Value(const MemberField& field, typename CodecT::Loaded loaded)
        : field_(field), loaded_(std::move(loaded)) {}
    void Apply(Component& component, const Instance& instance) const override {
      field_.codec_.Apply(loaded_, static_cast<T&>(component).*field_.member_, instance);
    }

   private:
    const MemberField& field_;
    typename CodecT::Loaded loaded_;
  };

  V C::*member_;
  CodecT codec_;
};

// A class-wide field: "Player.curHP" bound to a static variable.
class StaticField {
 public:
  virtual ~StaticField() = default;
  virtual bool Set(const nlohmann::json& value, ReadContext& context) = 0;
  virtual OrderedJson Write() const = 0;
};

// Found through `access` at every read and write, so the binding holds when the variable's owner
// is replaced (the program's state is reset by assigning a fresh one).
template <class Access, class CodecT>
class StaticVariable final : public StaticField {
 public:
  StaticVariable(Access access, CodecT codec) : access_(std::move(access)), codec_(std::move(codec)) {}
  bool Set(const nlohmann::json& value, ReadContext& context) override {
    typename CodecT::Loaded loaded{};
    if (!codec_.Read(value, loaded, context)) return false;
    codec_.Apply(loaded, access_(), Instance{});
    return true;
  }
  OrderedJson Write() const override { return codec_.Write(access_()); }

 private:
  Access access_;
  CodecT codec_;
};

// False (with an error line) for a name already declared or reserved for the file format.
bool CheckFieldName(const ComponentType& type, const std::string& name);

// Declares the fields of one component type: registry.Add<Door>("Door").Field("Pass", &Door::Pass).
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(&type) {}

  template <class V, class C>
  TypeBuilder& Field(std::string name, V C::*member) {
    return Declare(std::move(name), member, Codec<V>{});
  }
  // A field read by a codec of its own (a bounded one: WorldLengthCodec).
  template <class V, class C, class CodecT>
  TypeBuilder& Field(std::string name, V C::*member, CodecT codec) {
    return Declare(std::move(name), member, std::move(codec));
  }
  template <class E, class C>
  requires std::is_enum_v<E> TypeBuilder& Enum(std::string name, E C::*member, EnumNames<E> names) {
    return Declare(std::move(name), member, EnumCodec<E>{{}, std::move(names)});
  }
  template <class E, class C>
  requires std::is_enum_v<E> TypeBuilder& Enum(std::string name, std::vector<E> C::*member,
                                               EnumNames<E> names) {
    return Declare(std::move(name), member, VectorCodec<E, EnumCodec<E>>{{{}, std::move(names)}});
  }

 private:
  template <class V, class C, class CodecT>
  TypeBuilder& Declare(std::string name, V C::*member, CodecT codec) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the component type or a base of it");
    if (CheckFieldName(*type_, name)) {
      type_->AddField(
          std::make_unique<MemberField<T, C, V, CodecT>>(std::move(name), member, std::move(codec)));
    }
    return *this;
  }

  ComponentType* type_;
};

// The component types that files may name, their fields, and the class-wide fields. One per
// program (Types()), filled at start-up; it must outlive every scene and template read through it.
class TypeRegistry {
 public:
  TypeRegistry() = default;
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  template <class T>
  TypeBuilder<T> Add(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto type = std::make_unique<ComponentType>(
        std::move(name), std::type_index(typeid(T)),
        [](GameObject& object) -> Component& { return object.Add<T>(); },
        []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    return TypeBuilder<T>(Insert(std::move(type)));
  }

  // "Class.field" bound to a static variable.
  template <class V>
  void Static(std::string name, V* variable) {
    Static(std::move(name), [variable]() -> V& { return *variable; });
  }
  // "Class.field" bound to the variable that `access()` returns (a V&) at the time of each use.
  template <class Access>
  requires std::is_invocable_v<Access> && std::is_lvalue_reference_v<std::invoke_result_t<Access>>
  void Static(std::string name, Access access) {
    using V = std::remove_cvref_t<std::invoke_result_t<Access>>;
    AddStatic(std::move(name),
              std::make_unique<StaticVariable<Access, Codec<V>>>(std::move(access), Codec<V>{}));
  }
  template <class E>
  requires std::is_enum_v<E>
  void StaticEnum(std::string name, E* variable, EnumNames<E> names) {
    StaticEnum(
        std::move(name), [variable]() -> E& { return *variable; }, std::move(names));
  }
  template <class Access>
  requires std::is_invocable_v<Access> && std::is_enum_v<std::remove_cvref_t<std::invoke_result_t<Access>>>
  void StaticEnum(std::string name, Access access,
                  EnumNames<std::remove_cvref_t<std::invoke_result_t<Access>>> names) {
    using E = std::remove_cvref_t<std::invoke_result_t<Access>>;
    AddStatic(std::move(name), std::make_unique<StaticVariable<Access, EnumCodec<E>>>(
                                   std::move(access), EnumCodec<E>{{}, std::move(names)}));
  }

  const ComponentType* Find(std::string_view name) const;
  // The registered type of the component's own class; null when that class is not registered.
  const ComponentType* TypeOf(const Component& component) const;
  const char* TypeName(const Component& component) const;
  // {"field": value, ...} in declaration order; {} for an unregistered type.
  OrderedJson DumpFields(const Component& component) const;

  bool SetStatic(std::string_view name, const nlohmann::json& value, std::string& error);
  // The text of `--set Class.field=TEXT`: JSON (a number, true/false, an array, a quoted
  // string) or else the text itself as a string.
  bool SetStaticFromText(std::string_view name, std::string_view text, std::string& error);
  // Every class-wide field, {"Class.field": value, ...} in name order.
  OrderedJson DumpStatics() const;

 private:
  ComponentType& Insert(std::unique_ptr<ComponentType> type);
  void AddStatic(std::string name, std::unique_ptr<StaticField> field);

  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
  std::unordered_map<std::type_index, const ComponentType*> byClass_;
  std::map<std::string, std::unique_ptr<StaticField>, std::less<>> statics_;
};

// The program's registry.
TypeRegistry& Types();

}  // namespace shamble
