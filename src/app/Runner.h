#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"

namespace shamble {

class Engine;
class World;
class TypeRegistry;

// What a program built on the runner adds to a run (the playthrough bot).
struct RunHooks {
  // Called once the engine is set up and the first scene is in, before the first frame: the
  // place to plug in an input source of its own and to ask for the run to stop.
  std::function<void(Engine&)> started;
  // The caller's input source plays, also in a window (whose own input then stays out).
  bool ownInput = false;
};

// Runs the game as the command line says and returns the process's exit code: 0 when the run
// went through, 1 when something it needed could not be read or written, 2 for a bad command line.
int RunGame(const CommandLine& commandLine, const RunHooks& hooks = {});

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
