/*
 * Converts small structs to and from JSON through tables that pair a JSON name with a member
 * pointer. MembersOf supplies the table, ReadObject and WriteObject walk it, and ObjectCodec or
 * OptionalObjectCodec wraps them as the Codec for one type. The profile's codec works one level
 * higher: its ForEach lists the effect slots, and each slot is handed to its own optional codec.
 * Reading carries on after a bad member, so one pass reports as many errors as it can, and the
 * result is false if any occurred.
 */
#pragma once

// Field kinds of the render components that are JSON objects: particle bursts and the effects
// of a post-processing profile ({"active": true, "intensity": 0.4}; null or absent: no effect).

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/FieldCodecs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostProcessVolume.h"

namespace shamble {

// The members of a small struct, by JSON name.
template <class S>
struct ObjectMember {
  // Not owned: the tables below pass string literals, which outlive them.
  const char* name;
  // A member of another type needs a new alternative here and a Codec of its own. Members
  // inherited from PostEffect fit too, since a pointer to a base's member converts to one of the
  // derived struct.
  std::variant<float S::*, int32_t S::*, bool S::*, Color S::*, Vector2 S::*> member;
};

// Declared without a general body, so a struct needs its own specialization below before it can be
// read or written. Those deduce S from their return type, and are inline because full
// specializations in a header would otherwise be defined once per including source.
template <class S>
std::vector<ObjectMember<S>> MembersOf();

// Reads the members given; the others keep their defaults. An unknown member is an error.
template <class S>
bool ReadObject(const nlohmann::json& value, S& out, ReadContext& context) {
  if (!value.is_object()) {
    context.Error("expected an object, got " + Describe(value));
    return false;
  }
  const std::vector<ObjectMember<S>> members = MembersOf<S>();
  bool ok = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Lives for one turn of the loop, so it covers both the unknown-member error and whatever the
    // value's codec reports.
    ReadContext::Scope scope(context, it.key());
    const ObjectMember<S>* found = nullptr;
    for (const ObjectMember<S>& m : members) {
      if (it.key() == m.name) found = &m;
    }
    if (!found) {
      context.Error("unknown member");
      ok = false;
      continue;
    }
    const nlohmann::json& v = it.value();
    std::visit(
        [&](auto pointer) {
          using V = std::remove_reference_t<decltype(out.*pointer)>;
          // Read into a temporary, so a value that fails leaves the member as it was. Members read
          // before or after it are still stored, which means out can be partly updated when the
          // result is false.
          V read{};
          if (Codec<V>{}.Read(v, read, context)) {
            out.*pointer = read;
          } else {
            ok = false;
          }
        },
        found->member);
  }
  return ok;
}

// Writes every member in the table, those at their defaults included, in the order of the table.
template <class S>
OrderedJson WriteObject(const S& value) {
  OrderedJson out = OrderedJson::object();
  for (const ObjectMember<S>& m : MembersOf<S>()) {
    std::visit(
        [&](auto pointer) {
          using V = std::remove_cv_t<std::remove_reference_t<decltype(value.*pointer)>>;
          out[m.name] = Codec<V>{}.Write(value.*pointer);
        },
        m.member);
  }
  return out;
}

// For structs that must be there: null is an error like any other value that is not an object.
template <class S>
struct ObjectCodec : PlainCodec<S> {
  bool Read(const nlohmann::json& j, S& out, ReadContext& c) const { return ReadObject(j, out, c); }
  OrderedJson Write(const S& v) const { return WriteObject(v); }
};

template <class S>
struct OptionalObjectCodec : PlainCodec<std::optional<S>> {
  bool Read(const nlohmann::json& j, std::optional<S>& out, ReadContext& c) const {
    // Null removes an effect that is already there; it does not just switch it off.
    if (j.is_null()) {
      out.reset();
      return true;
    }
    // Starts from the struct's defaults, not from the effect already in out. Reading {"intensity":
    // 0.2} over a vignette whose smoothness is 0.9 gives smoothness 0.4, the default. Because out
    // is assigned only on success, a failed read keeps the old effect whole.
    S read{};
    if (!ReadObject(j, read, c)) return false;
    out = read;
    return true;
  }
  // An empty optional becomes JSON null, which Read turns back into an empty one.
  OrderedJson Write(const std::optional<S>& v) const { return v ? WriteObject(*v) : OrderedJson(); }
};

template <>
struct Codec<ParticleBurst> : ObjectCodec<ParticleBurst> {};
// The effect codecs are keyed by the optional type because that is what the profile's members are,
// and its codec picks Codec by member type.
template <>
struct Codec<std::optional<MotionBlur>> : OptionalObjectCodec<MotionBlur> {};
template <>
struct Codec<std::optional<ColorAdjustments>> : OptionalObjectCodec<ColorAdjustments> {};
template <>
struct Codec<std::optional<Vignette>> : OptionalObjectCodec<Vignette> {};
template <>
struct Codec<std::optional<Bloom>> : OptionalObjectCodec<Bloom> {};
template <>
struct Codec<std::optional<FilmGrain>> : OptionalObjectCodec<FilmGrain> {};
template <>
struct Codec<std::optional<ChromaticAberration>> : OptionalObjectCodec<ChromaticAberration> {};
template <>
struct Codec<std::optional<LensDistortion>> : OptionalObjectCodec<LensDistortion> {};

template <>
inline std::vector<ObjectMember<ParticleBurst>> MembersOf() {
  return {{"time", &ParticleBurst::time}, {"count", &ParticleBurst::count}};
}
template <>
inline std::vector<ObjectMember<MotionBlur>> MembersOf() {
  return {{"active", &MotionBlur::active}, {"intensity", &MotionBlur::intensity}};
}
template <>
inline std::vector<ObjectMember<ColorAdjustments>> MembersOf() {
  return {{"active", &ColorAdjustments::active},     {"postExposure", &ColorAdjustments::postExposure},
          {"contrast", &ColorAdjustments::contrast}, {"colorFilter", &ColorAdjustments::colorFilter},
          {"hueShift", &ColorAdjustments::hueShift}, {"saturation", &ColorAdjustments::saturation}};
}
template <>
inline std::vector<ObjectMember<Vignette>> MembersOf() {
  return {{"active", &Vignette::active},
          {"color", &Vignette::color},
          {"center", &Vignette::center},
          {"intensity", &Vignette::intensity},
          {"smoothness", &Vignette::smoothness}};
}
template <>
inline std::vector<ObjectMember<Bloom>> MembersOf() {
  return {{"active", &Bloom::active},
          {"threshold", &Bloom::threshold},
          {"intensity", &Bloom::intensity},
          {"scatter", &Bloom::scatter},
          {"tint", &Bloom::tint}};
}
template <>
inline std::vector<ObjectMember<FilmGrain>> MembersOf() {
  return {{"active", &FilmGrain::active},
          {"intensity", &FilmGrain::intensity},
          {"response", &FilmGrain::response}};
}
template <>
inline std::vector<ObjectMember<ChromaticAberration>> MembersOf() {
  return {{"active", &ChromaticAberration::active}, {"intensity", &ChromaticAberration::intensity}};
}
template <>
inline std::vector<ObjectMember<LensDistortion>> MembersOf() {
  return {{"active", &LensDistortion::active},
          {"intensity", &LensDistortion::intensity},
          {"center", &LensDistortion::center},
          {"scale", &LensDistortion::scale}};
}

// {"vignette": {...}, "bloom": {...}}: the effects the profile holds, by name.
template <>
struct Codec<PostProcessProfile> : PlainCodec<PostProcessProfile> {
  // The one list that both Read and Write go through, so its order is also the order of writing.
  // The callback must be generic, as each member pointer has a different type. A new effect needs
  // a line here, a codec and a member table above, and its name in the error text of Read.
  template <class F>
  static void ForEach(F&& f) {
    f("motionBlur", &PostProcessProfile::motionBlur);
    f("colorAdjustments", &PostProcessProfile::colorAdjustments);
    f("vignette", &PostProcessProfile::vignette);
    f("bloom", &PostProcessProfile::bloom);
    f("filmGrain", &PostProcessProfile::filmGrain);
    f("chromaticAberration", &PostProcessProfile::chromaticAberration);
    f("lensDistortion", &PostProcessProfile::lensDistortion);
  }
  bool Read(const nlohmann::json& j, PostProcessProfile& out, ReadContext& c) const {
    if (!j.is_object()) {
      c.Error("expected an object of effects, got " + Describe(j));
      return false;
    }
    // Effects the JSON does not name keep their present state.
    bool ok = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
      ReadContext::Scope scope(c, it.key());
      bool known = false;
      ForEach([&](const char* name, auto member) {
        // Leaves only the lambda: ForEach still offers the remaining names, which then fail to
        // match.
        if (it.key() != name) return;
        known = true;
        using V = std::remove_reference_t<decltype(out.*member)>;
        if (!Codec<V>{}.Read(it.value(), out.*member, c)) ok = false;
      });
      if (!known) {
        c.Error(
            "unknown effect (motionBlur, colorAdjustments, vignette, bloom, filmGrain, chromaticAberration, "
            "lensDistortion)");
        ok = false;
      }
    }
    return ok;
  }
  OrderedJson Write(const PostProcessProfile& v) const {
    OrderedJson out = OrderedJson::object();
    ForEach([&](const char* name, auto member) {
      using V = std::remove_cv_t<std::remove_reference_t<decltype(v.*member)>>;
      // Tests presence, not the active flag: an inactive effect is written with "active": false,
      // an absent one is left out.
      if (v.*member) out[name] = Codec<V>{}.Write(v.*member);
    });
    return out;
  }
};

}  // namespace shamble
