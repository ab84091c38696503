#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

namespace shamble {

class World;
class TypeRegistry;

// Runs the game as the command line says and returns the process's exit code: 0 when the run
// went through, 1 when something it needed could not be read or written, 2 for a bad command line.
int RunGame(const CommandLine& commandLine);

// The folder that holds project.json: `given`, else $SHAMBLE_DATA, else the first data/ folder
// found from the executable's folder or the working folder upwards. Empty when none is found.
std::string FindDataFolder(const std::string& given);

// The state dump (see docs/cli.md).
nlohmann::ordered_json DumpState(World& world, const TypeRegistry& types);
// Its first members, which say where the game stands without its objects: version, scene, statics.
nlohmann::ordered_json DumpHeader(const World& world, const TypeRegistry& types);

// One preference from a JSON value, stored by the value's kind (integer, other number, string).
// False, and nothing stored, for any other kind.
bool SetPreferenceFromJson(const std::string& key, const nlohmann::json& value);

}  // namespace shamble
