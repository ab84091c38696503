#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace shamble {

// Parses without exceptions (the web build has none). On broken text the result is discarded
// and `error` says where it breaks: "line 3, column 5: syntax error ...".
nlohmann::json ParseJsonText(std::string_view text, std::string& error);

}  // namespace shamble
