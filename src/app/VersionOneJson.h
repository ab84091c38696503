#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace shamble {

// The text of the program's own file at `path` as a JSON object whose "version" is 1; nothing,
// with `error` "PATH: why", for anything else. `notAnObject` words the error for a top level
// that is no object, as each file has always said it.
std::optional<nlohmann::json> ParseVersionOneObject(const std::string& path, const std::string& text,
                                                    std::string (*notAnObject)(const nlohmann::json& root),
                                                    std::string& error);

}  // namespace shamble
