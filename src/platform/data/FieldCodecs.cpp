/*
 * Converts field values between JSON and the engine's types. The Read functions check the shape
 * and range of a value, store it and return true; when the value has the wrong form, they report
 * what was expected to the context and return false. The Write functions produce the forms that
 * the readers take, with null standing for an empty reference. Number arrays go through
 * ReadNumbers and "kind:name" strings through StripKind, so the rules for both are kept in one
 * place.
 */
#include "platform/data/FieldCodecs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/core/ColorText.h"
#include "platform/core/Template.h"
#include "platform/data/WorldLimits.h"

namespace shamble {

namespace {

// Converting a double outside float's range is undefined, so the range is checked first.
bool FitsFloat(const nlohmann::json& value) {
  // The comparison is false for NaN and infinity too. 1e39 is refused, being above the largest
  // float, about 3.4e38.
  return value.is_number() && std::fabs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// `out` needs room for `most` floats. Elements the array does not have keep the caller's defaults,
// and a failure may leave the first ones overwritten.
bool ReadNumbers(const nlohmann::json& value, size_t least, size_t most, float* out) {
  if (!value.is_array() || value.size() < least || value.size() > most) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!FitsFloat(value[i])) return false;
    out[i] = static_cast<float>(value[i].get<double>());
  }
  return true;
}

// Splits "<kind>:<rest>"; false when the prefix is another.
bool StripKind(const nlohmann::json& value, const char* kind, std::string& rest) {
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  const std::string prefix = std::string(kind) + ":";
  // A bare prefix is refused: "template:Door" gives "Door", while "template:" gives false. `rest`
  // is untouched on failure.
  if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) return false;
  rest = text.substr(prefix.size());
  return true;
}

}  // namespace

bool ReadInt(const nlohmann::json& value, int32_t& out, ReadContext& context) {
  // A double holds both 32-bit limits exactly, so 2147483647 passes and 2147483648 does not.
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  // 3.0 is an integer that was written as a float; 3.5 is not one.
  if (value.is_number()) {
    // Unsigned is asked first because the library counts unsigned values as integers as well. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    const double number = value.is_number_unsigned()  ? static_cast<double>(value.get<uint64_t>())
                          : value.is_number_integer() ? static_cast<double>(value.get<int64_t>())
                                                      : value.get<double>();
    if (number == std::floor(number) && number >= kMin && number <= kMax) {
      out = static_cast<int32_t>(number);
      return true;
    }
  }
  context.Error("expected a whole number (32 bits), got " + Describe(value));
  return false;
}

bool ReadFloat(const nlohmann::json& value, float& out, ReadContext& context) {
  if (FitsFloat(value)) {
    out = static_cast<float>(value.get<double>());
    return true;
  }
  context.Error("expected a number, got " + Describe(value));
  return false;
}

bool ReadBool(const nlohmann::json& value, bool& out, ReadContext& context) {
  // Strict: 0, 1 and "true" are errors.
  if (value.is_boolean()) {
    out = value.get<bool>();
    return true;
  }
  context.Error("expected true or false, got " + Describe(value));
  return false;
}

bool ReadString(const nlohmann::json& value, std::string& out, ReadContext& context) {
  if (value.is_string()) {
    out = value.get<std::string>();
    return true;
  }
  context.Error("expected a string, got " + Describe(value));
  return false;
}

bool ReadVector2(const nlohmann::json& value, Vector2& out, ReadContext& context) {
  // Needs no defaults, since exactly two elements are required and both get written.
  float parts[2];
  if (ReadNumbers(value, 2, 2, parts)) {
    out = {parts[0], parts[1]};
    return true;
  }
  context.Error("expected [x, y], got " + Describe(value));
  return false;
}

bool ReadVector3(const nlohmann::json& value, Vector3& out, ReadContext& context) {
  // z stays 0 when only two numbers are given: [1, 2] reads as (1, 2, 0).
  float parts[3] = {0, 0, 0};
  if (ReadNumbers(value, 2, 3, parts)) {
    out = {parts[0], parts[1], parts[2]};
    return true;
  }
  context.Error("expected [x, y] or [x, y, z], got " + Describe(value));
  return false;
}

// Takes the converted value for the test and the JSON it came from for the message, so the error
// quotes what the file says.
bool CheckWithinWorld(Vector3 value, const nlohmann::json& source, ReadContext& context) {
  if (WithinWorld(value.x) && WithinWorld(value.y) && WithinWorld(value.z)) return true;
  context.Error("out of the world's bounds (" + Describe(source) + "); every part must lie within " +
                std::to_string(static_cast<int>(kWorldExtent)) + " of 0");
  return false;
}

bool ReadColor(const nlohmann::json& value, Color& out, ReadContext& context) {
  // Alpha defaults to 1, so [1, 0.5, 0] is opaque.
  float parts[4] = {0, 0, 0, 1};
  if (ReadNumbers(value, 3, 4, parts)) {
    bool inRange = true;
    // An array such as [255, 0, 0] fails here and goes straight to the error, with `out`
    // unchanged.
    for (float part : parts) inRange = inRange && part >= 0.0f && part <= 1.0f;
    if (inRange) {
      out = {parts[0], parts[1], parts[2], parts[3]};
      return true;
    }
  } else if (value.is_string() && ParseColorString(value.get_ref<const std::string&>(), out)) {
    return true;
  }
  context.Error("expected [r, g, b], [r, g, b, a] (0 to 1), \"#RRGGBB\" or \"#RRGGBBAA\", got " +
                Describe(value));
  return false;
}

bool ReadAssetName(const nlohmann::json& value, const char* kind, std::string& name, ReadContext& context) {
  // Cleared first, so null and a failed read both leave an empty name. WriteAssetName turns an
  // empty name back into null.
  name.clear();
  if (value.is_null() || StripKind(value, kind, name)) return true;
  context.Error(std::string("expected \"") + kind + ":NAME\" or null, got " + Describe(value));
  return false;
}

bool ReadStringRef(const nlohmann::json& value, StringRef& out, ReadContext& context) {
  out = {};
  if (value.is_null()) return true;
  std::string rest;
  if (StripKind(value, StringRef::kKind, rest)) {
    const size_t slash = rest.find('/');
    // Both halves must be non-empty. The first slash divides them, so "string:Menu/a/b" is table
    // "Menu" and entry "a/b".
    if (slash != std::string::npos && slash > 0 && slash + 1 < rest.size()) {
      out = {rest.substr(0, slash), rest.substr(slash + 1)};
      return true;
    }
  }
  context.Error("expected \"string:Table/entry\" or null, got " + Describe(value));
  return false;
}

bool ReadTemplateRef(const nlohmann::json& value, TemplateRef& out, ReadContext& context) {
  out = {};
  if (value.is_null()) return true;
  std::string name;
  if (!StripKind(value, TemplateRef::kKind, name)) {
    context.Error("expected \"template:NAME\" or null, got " + Describe(value));
    return false;
  }
  // The name is resolved while reading, so a well-formed reference still fails when the context
  // finds no such template.
  out.tmpl = context.FindTemplate(name);
  return out.tmpl != nullptr;
}

bool ReadTemplateOrObject(const nlohmann::json& value, TemplateOrObjectLink& out, ReadContext& context) {
  out = {};
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    // rfind with position 0 tests only the start of the text. The prefix decides which reader
    // takes over, and a string with neither prefix gets the message below, which names both forms.
    if (text.rfind('@', 0) == 0) return context.ReadLink(value, out.object, nullptr);
    if (text.rfind(std::string(TemplateRef::kKind) + ":", 0) == 0)
      return ReadTemplateRef(value, out.tmpl, context);
  } else if (value.is_null()) {
    return true;
  }
  context.Error("expected \"template:NAME\", \"@Path\" or null, got " + Describe(value));
  return false;
}

// Finds the shortest of 6, 7 or 8 digits that reads back as the same float. 0.1f widened to double
// is 0.10000000149..., but "0.1" already gives the float back, so 0.1 is written. If none fits,
// the exact double is used. JSON has no NaN or infinity, so those become null.
OrderedJson WriteFloat(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  for (int digits = 6; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    const double shorter = std::strtod(text, nullptr);
    if (static_cast<float>(shorter) == value) return shorter;
  }
  return static_cast<double>(value);
}

OrderedJson WriteVector2(Vector2 value) {
  return OrderedJson::array({WriteFloat(value.x), WriteFloat(value.y)});
}

// Writes z even when it is 0, though ReadVector3 accepts two numbers.
OrderedJson WriteVector3(Vector3 value) {
  return OrderedJson::array({WriteFloat(value.x), WriteFloat(value.y), WriteFloat(value.z)});
}

// Alpha is always written, so the result does not lean on the reader's default.
OrderedJson WriteColor(Color value) {
  return OrderedJson::array(
      {WriteFloat(value.r), WriteFloat(value.g), WriteFloat(value.b), WriteFloat(value.a)});
}

OrderedJson WriteAssetName(const char* kind, const std::string& name) {
  if (name.empty()) return nullptr;
  return std::string(kind) + ":" + name;
}

// Joins the parts with the slash that ReadStringRef splits at; a table name containing one would
// be divided differently on reading.
OrderedJson WriteStringRef(const StringRef& value) {
  if (value.empty()) return nullptr;
  return std::string(StringRef::kKind) + ":" + value.table + "/" + value.entry;
}

OrderedJson WriteTemplateRef(const TemplateRef& value) {
  // Tested before `tmpl` is dereferenced for its name.
  if (!value) return nullptr;
  return std::string(TemplateRef::kKind) + ":" + value.tmpl->name();
}

}  // namespace shamble
