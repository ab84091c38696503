/*
 * Turns a route's JSON text into waypoints, or into one error line. LoadRoute reads the file and
 * hands its text to ParseRoute, which checks the version and the list and then lets the parser
 * fill one waypoint after another. The first failure ends the parse, and waypoints read before it
 * are dropped.
 */
#include "bot/Route.h"

#include <nlohmann/json.hpp>

#include "platform/store/Files.h"
#include "platform/store/JsonText.h"

namespace shamble {

namespace {

using Json = nlohmann::json;

// Holds references to the caller's strings, so a failure written here is the error the caller of
// ParseRoute sees.
struct Parser {
  const std::string& file;
  std::string& error;

  // Returns false so that a check can report and leave in one statement. A bad radius in the third
  // waypoint reads as the file, then "waypoints[2].radius", then the reason.
  bool Fail(const std::string& where, const std::string& why) {
    error = file + ": " + where + ": " + why;
    return false;
  }

  bool ReadPoint(const Json& value, const std::string& where, Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
      return Fail(where, "expected [x, y]");
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
  }

  bool ReadNumber(const Json& value, const std::string& where, float& out) {
    // The test is made on the float that will be stored, so a number too small for a float, which
    // becomes 0, is refused too.
    if (!value.is_number() || value.get<float>() <= 0.0f) return Fail(where, "expected a number above 0");
    out = value.get<float>();
    return true;
  }

  template <class E>
  bool ReadChoice(const Json& value, const std::string& where,
                  const std::vector<std::pair<const char*, E>>& names, E& out) {
    if (value.is_string()) {
      for (const auto& [name, choice] : names) {
        if (value.get<std::string>() == name) {
          out = choice;
          return true;
        }
      }
    }
    // Reached by a value that is no string as well as by an unknown word; the message lists the
    // accepted words from the same table that was searched.
    std::string list;
    for (const auto& entry : names) list += std::string(list.empty() ? "" : ", ") + "\"" + entry.first + "\"";
    return Fail(where, "expected one of " + list + ", got " + SummarizeJson(value));
  }

  bool ReadWaypoint(const Json& value, const std::string& where, Waypoint& point) {
    if (!value.is_object()) return Fail(where, "expected an object");
    // Walks the members that are present, so an absent one keeps the default from Waypoint, such
    // as a radius of 0.4, while a misspelt one is an error instead of being ignored.
    for (auto it = value.begin(); it != value.end(); ++it) {
      const std::string at = where + "." + it.key();
      const Json& member = it.value();
      bool ok = true;
      if (it.key() == "name" || it.key() == "object") {
        // An empty string is refused here, so an empty name or object further on can only mean
        // that the member was left out.
        if (!member.is_string() || member.get<std::string>().empty()) return Fail(at, "expected a name");
        (it.key() == "name" ? point.name : point.object) = member.get<std::string>();
      } else if (it.key() == "at") {
        ok = ReadPoint(member, at, point.at);
      } else if (it.key() == "radius") {
        ok = ReadNumber(member, at, point.radius);
      } else if (it.key() == "range") {
        ok = ReadNumber(member, at, point.range);
      } else if (it.key() == "until") {
        ok = ReadChoice<WaitFor>(member, at,
                                 {{"arrival", WaitFor::Arrival},
                                  {"gone", WaitFor::Gone},
                                  {"clear", WaitFor::Clear},
                                  {"enemies", WaitFor::Enemies}},
                                 point.until);
      } else if (it.key() == "action") {
        // There is no word for BotAction::None: a waypoint without an action leaves the member
        // out.
        ok = ReadChoice<BotAction>(
            member, at,
            {{"reload", BotAction::Reload}, {"turret", BotAction::Turret}, {"mine", BotAction::Mine}},
            point.action);
      } else {
        return Fail(at, "unknown member; a waypoint has name, at, object, radius, range, until, action");
      }
      if (!ok) return false;
    }
    // Needed even beside an object, because the bot walks to this point when the object cannot be
    // found, unless it waits for it to be gone. Both checks stand after the loop, since they
    // depend on which members were seen.
    if (!value.contains("at")) return Fail(where, "missing \"at\"");
    if (point.until == WaitFor::Gone && point.object.empty())
      return Fail(where, "\"until\": \"gone\" needs an \"object\"");
    return true;
  }
};

}  // namespace

std::optional<Route> ParseRoute(const std::string& text, const std::string& file, std::string& error) {
  std::string syntax;
  const Json json = ParseJsonText(text, syntax);
  Parser parser{file, error};
  if (json.is_discarded()) {
    error = file + ": " + syntax;
    return std::nullopt;
  }
  // The order matters: indexing a constant JSON object by a key it lacks is not allowed, so
  // contains comes first. A version written as the string "1" does not equal the number and is
  // refused.
  if (!json.is_object() || !json.contains("version") || json["version"] != 1) {
    parser.Fail("version", "expected 1");
    return std::nullopt;
  }
  if (!json.contains("waypoints") || !json["waypoints"].is_array() || json["waypoints"].empty()) {
    parser.Fail("waypoints", "expected a list of at least one waypoint");
    return std::nullopt;
  }
  Route route;
  const Json& list = json["waypoints"];
  for (size_t i = 0; i < list.size(); ++i) {
    Waypoint point;
    if (!parser.ReadWaypoint(list[i], "waypoints[" + std::to_string(i) + "]", point)) return std::nullopt;
    // Log lines quote the name, so each waypoint gets one. The index counts from 0, as in the
    // error paths: a nameless first waypoint without an object becomes "waypoint 0".
    if (point.name.empty())
      point.name = point.object.empty() ? "waypoint " + std::to_string(i) : point.object;
    route.waypoints.push_back(std::move(point));
  }
  return route;
}

std::optional<Route> LoadRoute(const std::string& path, std::string& error) {
  std::string why;
  const auto text = ReadTextFile(path, &why);
  if (!text) {
    error = "the route " + path + " cannot be read: " + why;
    return std::nullopt;
  }
  return ParseRoute(*text, path, error);
}

}  // namespace shamble
