#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/data/ComponentType.h"
#include "platform/data/Field.h"
#include "platform/data/ReadContext.h"

namespace shamble {

// A codec reads one C++ type from JSON, applies what it read to an instance and writes the
// member back. `Loaded` is what reading produces: the value itself, or for a reference the
// place in the file, which every instance resolves among its own objects.

template <class V>
inline constexpr bool kNoFieldKind = false;

template <class V, class = void>
struct Codec {
  // The condition depends on V, so the assertion fires only when a codec for an unsupported type
  // is instantiated, not when the header is parsed.
  static_assert(kNoFieldKind<V>,
                "no field kind for this member type: see docs/scenes.md (enumerations take Enum())");
};

// Base for types whose value means the same in every instance. Derived codecs add Read and Write.
template <class V>
struct PlainCodec {
  using Loaded = V;
  // Copies and does not move, because the same loaded value is applied again for the next
  // instance.
  void Apply(const V& loaded, V& target, const Instance&) const { target = loaded; }
};

// The readers report their own errors at the context's path.
bool ReadInt(const nlohmann::json& value, int32_t& out, ReadContext& context);
bool ReadFloat(const nlohmann::json& value, float& out, ReadContext& context);
bool ReadBool(const nlohmann::json& value, bool& out, ReadContext& context);
bool ReadString(const nlohmann::json& value, std::string& out, ReadContext& context);
bool ReadVector2(const nlohmann::json& value, Vector2& out, ReadContext& context);
// [x, y] (z = 0) or [x, y, z].
bool ReadVector3(const nlohmann::json& value, Vector3& out, ReadContext& context);
// A place or a size within the world's extent (WorldLimits.h); beyond it, an error at the path.
bool CheckWithinWorld(Vector3 value, const nlohmann::json& source, ReadContext& context);
// [r, g, b], [r, g, b, a] with parts from 0 to 1, "#RRGGBB" or "#RRGGBBAA".
bool ReadColor(const nlohmann::json& value, Color& out, ReadContext& context);
// "<kind>:<name>"; null reads as an empty name.
bool ReadAssetName(const nlohmann::json& value, const char* kind, std::string& name, ReadContext& context);
bool ReadStringRef(const nlohmann::json& value, StringRef& out, ReadContext& context);
bool ReadTemplateRef(const nlohmann::json& value, TemplateRef& out, ReadContext& context);

// The shortest decimal that reads back as the same float, so dumps say 0.1 and not 0.100000001.
OrderedJson WriteFloat(float value);
OrderedJson WriteVector2(Vector2 value);
OrderedJson WriteVector3(Vector3 value);
OrderedJson WriteColor(Color value);                                    // [r, g, b, a]
OrderedJson WriteAssetName(const char* kind, const std::string& name);  // null when empty
OrderedJson WriteStringRef(const StringRef& value);
// Null when no template is set.
OrderedJson WriteTemplateRef(const TemplateRef& value);

// The specializations for single values forward to the functions above and inherit Apply from
// PlainCodec.
template <>
struct Codec<int32_t> : PlainCodec<int32_t> {
  bool Read(const nlohmann::json& j, int32_t& out, ReadContext& c) const { return ReadInt(j, out, c); }
  OrderedJson Write(const int32_t& v) const { return v; }
};

template <>
struct Codec<float> : PlainCodec<float> {
  bool Read(const nlohmann::json& j, float& out, ReadContext& c) const { return ReadFloat(j, out, c); }
  // Returning v itself would widen it to double, and 0.1f would be dumped as 0.10000000149011612.
  OrderedJson Write(const float& v) const { return WriteFloat(v); }
};

template <>
struct Codec<bool> : PlainCodec<bool> {
  bool Read(const nlohmann::json& j, bool& out, ReadContext& c) const { return ReadBool(j, out, c); }
  OrderedJson Write(const bool& v) const { return v; }
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
  bool Read(const nlohmann::json& j, std::string& out, ReadContext& c) const { return ReadString(j, out, c); }
  OrderedJson Write(const std::string& v) const { return v; }
};

template <>
struct Codec<Vector2> : PlainCodec<Vector2> {
  bool Read(const nlohmann::json& j, Vector2& out, ReadContext& c) const { return ReadVector2(j, out, c); }
  OrderedJson Write(const Vector2& v) const { return WriteVector2(v); }
};

template <>
struct Codec<Vector3> : PlainCodec<Vector3> {
  bool Read(const nlohmann::json& j, Vector3& out, ReadContext& c) const { return ReadVector3(j, out, c); }
  OrderedJson Write(const Vector3& v) const { return WriteVector3(v); }
};

template <>
struct Codec<Color> : PlainCodec<Color> {
  bool Read(const nlohmann::json& j, Color& out, ReadContext& c) const { return ReadColor(j, out, c); }
  OrderedJson Write(const Color& v) const { return WriteColor(v); }
};

// Positions and sizes of what the world simulates (a collider's size, offset, points): a value
// beyond the world's extent is refused, since the physics cannot carry it.
struct WorldLengthCodec : PlainCodec<float> {
  bool Read(const nlohmann::json& j, float& out, ReadContext& c) const {
    return ReadFloat(j, out, c) && CheckWithinWorld({out, 0.0f, 0.0f}, j, c);
  }
  OrderedJson Write(const float& v) const { return WriteFloat(v); }
};

struct WorldVector2Codec : PlainCodec<Vector2> {
  bool Read(const nlohmann::json& j, Vector2& out, ReadContext& c) const {
    return ReadVector2(j, out, c) && CheckWithinWorld({out.x, out.y, 0.0f}, j, c);
  }
  OrderedJson Write(const Vector2& v) const { return WriteVector2(v); }
};

// Serves asset types that have a kKind prefix and a `name`, so another such type needs only an
// empty specialization like those below. Reading checks the form of the text, not whether an asset
// of that name exists.
template <class A>
struct NamedAssetCodec : PlainCodec<A> {
  bool Read(const nlohmann::json& j, A& out, ReadContext& c) const {
    return ReadAssetName(j, A::kKind, out.name, c);
  }
  OrderedJson Write(const A& v) const { return WriteAssetName(A::kKind, v.name); }
};
template <>
struct Codec<SpriteRef> : NamedAssetCodec<SpriteRef> {};
template <>
struct Codec<SoundRef> : NamedAssetCodec<SoundRef> {};
template <>
struct Codec<FontRef> : NamedAssetCodec<FontRef> {};
template <>
struct Codec<GuiStyleRef> : NamedAssetCodec<GuiStyleRef> {};

template <>
struct Codec<StringRef> : PlainCodec<StringRef> {
  bool Read(const nlohmann::json& j, StringRef& out, ReadContext& c) const {
    return ReadStringRef(j, out, c);
  }
  OrderedJson Write(const StringRef& v) const { return WriteStringRef(v); }
};

template <>
struct Codec<TemplateRef> : PlainCodec<TemplateRef> {
  bool Read(const nlohmann::json& j, TemplateRef& out, ReadContext& c) const {
    return ReadTemplateRef(j, out, c);
  }
  OrderedJson Write(const TemplateRef& v) const { return WriteTemplateRef(v); }
};

// Offers Is<T>() as a plain function, so that its address can be passed to ReadLink as the type
// test.
template <class T>
bool HoldsComponentsOf(const ComponentType& type) {
  return type.Is<T>();
}

// Ref<GameObject> reads "@Path"; Ref<T> for a component type reads "@Path:Type" or "@Path" (the
// object's first component that is a T). Both write the object's name, or null.
template <class T>
struct Codec<Ref<T>> {
  static_assert(std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>,
                "references hold game objects or components");
  using Loaded = ObjectLink;
  bool Read(const nlohmann::json& j, ObjectLink& out, ReadContext& c) const {
    if constexpr (std::is_same_v<T, GameObject>) {
      return c.ReadLink(j, out, nullptr);
    } else {
      // The function pointer carries T into the link reader, so a component's type can be tested
      // while the file is being read.
      return c.ReadLink(j, out, &HoldsComponentsOf<T>);
    }
  }
  void Apply(const ObjectLink& link, Ref<T>& target, const Instance& instance) const {
    // Resolve returns the common base Object, so the cast recovers T. It gives null when the link
    // resolves to nothing or to an object of another type.
    target = Ref<T>(dynamic_cast<T*>(instance.Resolve(link)));
  }
  OrderedJson Write(const Ref<T>& ref) const {
    const GameObject* object = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      object = ref.Get();
    } else if (const T* component = ref.Get()) {
      object = &component->gameObject();
    }
    return object ? OrderedJson(object->name()) : OrderedJson(nullptr);
  }
};

// A template or an object of the file: "template:NAME", "@Path" or null.
struct TemplateOrObjectLink {
  // A successful read fills at most one of these two; for null both stay empty.
  TemplateRef tmpl;
  ObjectLink object;
};
bool ReadTemplateOrObject(const nlohmann::json& value, TemplateOrObjectLink& out, ReadContext& context);

template <>
struct Codec<TemplateOrObject> {
  using Loaded = TemplateOrObjectLink;
  bool Read(const nlohmann::json& j, TemplateOrObjectLink& out, ReadContext& c) const {
    return ReadTemplateOrObject(j, out, c);
  }
  void Apply(const TemplateOrObjectLink& link, TemplateOrObject& target, const Instance& instance) const {
    // The template is the same for every instance, while the object is looked up among this
    // instance's own. Both members are assigned, so whatever the target held before is replaced.
    target.tmpl = link.tmpl;
    target.object = Ref<GameObject>(dynamic_cast<GameObject*>(instance.Resolve(link.object)));
  }
  OrderedJson Write(const TemplateOrObject& v) const {
    // The template wins if both members are set.
    if (v.tmpl) return WriteTemplateRef(v.tmpl);
    return v.object ? OrderedJson(v.object->name()) : OrderedJson(nullptr);
  }
};

template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;

// Reads and writes an enumeration by name. Unlike the codecs above it carries data: `names` must
// be filled before use, since with an empty list every read fails.
template <class E>
struct EnumCodec : PlainCodec<E> {
  // Order matters when entries repeat, as both searches stop at the first match. With {"Low", 0}
  // and {"Min", 0}, either name reads as 0, but 0 is written as "Low".
  EnumNames<E> names;

  bool Read(const nlohmann::json& j, E& out, ReadContext& c) const {
    if (j.is_string()) {
      for (const auto& [name, value] : names) {
        if (name == j.get_ref<const std::string&>()) {
          out = value;
          return true;
        }
      }
    }
    std::string list;
    // The first entry adds only its opening quote and later ones a comma as well, so Low and High
    // are listed as "Low", "High".
    for (const auto& entry : names) list += (list.empty() ? "\"" : ", \"") + entry.first + "\"";
    c.Error("expected one of " + list + ", got " + Describe(j));
    return false;
  }
  // A value outside the declared names is written as its number.
  OrderedJson Write(const E& v) const {
    for (const auto& [name, value] : names) {
      if (value == v) return name;
    }
    return static_cast<long long>(v);
  }
};

// XCodec can be named explicitly for elements whose codec is not Codec<X>, such as an EnumCodec,
// whose names then go into `element`.
template <class X, class XCodec = Codec<X>>
struct VectorCodec {
  using Loaded = std::vector<typename XCodec::Loaded>;
  XCodec element;

  bool Read(const nlohmann::json& j, Loaded& out, ReadContext& c) const {
    if (!j.is_array()) {
      c.Error("expected an array, got " + Describe(j));
      return false;
    }
    // A bad element does not end the loop, so one pass reports the errors of all elements.
    bool ok = true;
    out.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      // Adds the index to the context's path for this pass only, so an error points at its
      // element.
      ReadContext::Scope at(c, i);
      typename XCodec::Loaded loaded{};
      if (element.Read(j[i], loaded, c)) {
        // Failed elements are skipped, which shifts later ones: for integers, [1, "x", 3] leaves 1
        // and 3. The contents therefore count only when Read returns true.
        out.push_back(std::move(loaded));
      } else {
        ok = false;
      }
    }
    return ok;
  }
  // Builds the list aside and then replaces the whole target, so elements the component already
  // had are dropped and not appended to. An empty array empties the target.
  void Apply(const Loaded& loaded, std::vector<X>& target, const Instance& instance) const {
    std::vector<X> values;
    values.reserve(loaded.size());
    for (const auto& item : loaded) {
      // Apply assigns into an existing value, so X must be default-constructible.
      X value{};
      element.Apply(item, value, instance);
      values.push_back(std::move(value));
    }
    target = std::move(values);
  }
  OrderedJson Write(const std::vector<X>& values) const {
    OrderedJson array = OrderedJson::array();
    for (const auto& value : values) array.push_back(element.Write(value));
    return array;
  }
};

// Vectors of vectors work through this too, since the element codec is again a Codec.
template <class X>
struct Codec<std::vector<X>> : VectorCodec<X> {};

}  // namespace shamble
