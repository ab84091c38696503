#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace shamble {

// What the bot waits for before it leaves a waypoint.
enum class WaitFor {
  Arrival,  // being within `radius` of the point
  Gone,     // the named object no longer exists (a pick-up taken, a trigger walked over)
  Clear,    // nothing solid between the player and the next waypoint (a door has opened)
  Enemies,  // no enemy and no unspent spawner within `range` of the player
};

// What the bot does once it has arrived.
enum class BotAction { None, Reload, Turret, Mine };

struct Waypoint {
  std::string name;
  Vector2 at;          // where to go; for a named object, where it was when the route was written
  std::string object;  // a named object to walk to, wherever it is now
  float radius = 0.4f;
  float range = 9.0f;  // for WaitFor::Enemies
  WaitFor until = WaitFor::Arrival;
  BotAction action = BotAction::None;
};

struct Route {
  std::vector<Waypoint> waypoints;
};

// Reads a route file (docs/cli.md); on failure returns nothing and sets `error` to one line
// that names `file` and the place.
std::optional<Route> ParseRoute(const std::string& text, const std::string& file, std::string& error);
std::optional<Route> LoadRoute(const std::string& path, std::string& error);

}  // namespace shamble
