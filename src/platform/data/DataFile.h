#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace shamble {

class ReadContext;

// The format version that project files carry as "version".
constexpr int kDataVersion = 1;
// Scene and template files: version 2 may place instances of templates; version 1 files, written
// before that, read as they always did.
constexpr int kObjectFileVersion = 2;
constexpr int kOldestObjectFileVersion = 1;

// The JSON of a data file's text; on a syntax error a discarded value, with `error` saying
// "<file>: line L, column C: <what is wrong>".
nlohmann::json ParseDataText(std::string_view text, const std::string& file, std::string& error);
// The same for a file on disk; a missing file is an error too.
nlohmann::json ReadDataFile(const std::string& path, std::string& error);

// The top level must be an object whose "version" this program reads.
bool CheckVersion(const nlohmann::json& root, ReadContext& context);
// The same for a version from `oldest` to `newest`: the file's version, or 0 after the error.
int CheckVersion(const nlohmann::json& root, ReadContext& context, int oldest, int newest);

}  // namespace shamble
