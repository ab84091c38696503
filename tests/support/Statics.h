#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace shamble::test {

// Another value of the same kind as a class-wide field's `value` (as DumpStatics writes it), such
// as a run might leave behind. The enumerations have their own names.
inline nlohmann::json AnotherValue(const std::string& name, const nlohmann::json& value) {
  if (name == "GameManager.CurrentDifficulty") return "Hard";
  if (name == "LastLevel.outcome") return "Died";
  if (name == "MainMenu.ControlMode") return "Mouse";
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number_integer()) return value.get<int>() + 7;
  if (value.is_number()) return value.get<double>() + 0.5;
  if (value.is_string()) return "x";
  if (value.is_array() && (value.empty() || value[0].is_string())) return {"Red", "Blue"};
  return {3.0, 4.0};  // a point
}

}  // namespace shamble::test
