/*
 * Reads the horde scenario from its text file, finds that file when no path is given, and works
 * out where the enemies start. Reading has two stages: the lines are first gathered by key with
 * their line numbers, then a Reader converts the keys one by one into the scenario's fields. The
 * Reader remembers only the first failure and hands out zeros or empty lists after it, so the
 * result must not be used before its error is checked at the end. Keys that nothing asks for are
 * ignored. The spawn points depend on nothing but the scenario and n, so equal input gives an
 * equal horde.
 */
#include "HordeScenario.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace shamble::bench {

namespace {

struct Value {
  std::string text;
  int line = 0;
};

std::string Trim(const std::string& s) {
  // The carriage return is included so that files with Windows line ends read the same.
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Parses every number of one value; false if any part is not a number.
bool Numbers(const std::string& text, std::vector<double>& out) {
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // A word has to be a number to its last character, so "3x" fails the whole value.
    if (end == word.c_str() || *end != '\0') return false;
    out.push_back(v);
  }
  // An empty value, as in "key =", counts as a failure too.
  return !out.empty();
}

class Reader {
 public:
  Reader(std::string file, std::map<std::string, std::vector<Value>> entries)
      : path(std::move(file)), values(std::move(entries)) {}

  // Every row of a key, each with `count` numbers.
  std::vector<std::vector<double>> Rows(const std::string& key, size_t count, bool required) {
    std::vector<std::vector<double>> rows;
    auto it = values.find(key);
    if (it == values.end()) {
      if (required) Fail("missing key \"" + key + "\"");
      return rows;
    }
    for (const Value& v : it->second) {
      std::vector<double> row;
      if (!Numbers(v.text, row) || row.size() != count) {
        Fail("line " + std::to_string(v.line) + ": \"" + key + "\" needs " + std::to_string(count) +
             (count == 1 ? " number" : " numbers") + ", not \"" + v.text + "\"");
        // One bad row discards the key's good rows as well.
        return {};
      }
      rows.push_back(row);
    }
    return rows;
  }
  double Number(const std::string& key) {
    const auto rows = Rows(key, 1, true);
    // A repeated single-number key takes its last value, so 100 followed by 200 gives 200, though
    // every one of its rows has to parse.
    return rows.empty() ? 0.0 : rows.back()[0];
  }
  float Float(const std::string& key) { return static_cast<float>(Number(key)); }
  // The cast drops the fraction, so 2.9 becomes 2.
  int Int(const std::string& key) { return static_cast<int>(Number(key)); }

  void Fail(const std::string& what) {
    // Keeps the first message, which is the one nearest the cause.
    if (error.empty()) error = path + ": " + what;
  }

  std::string path;
  std::map<std::string, std::vector<Value>> values;
  std::string error;
};

}  // namespace

std::optional<HordeScenario> ReadHordeScenario(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::map<std::string, std::vector<Value>> entries;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Without a '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      if (!Trim(line).empty()) {
        error = path + ": line " + std::to_string(number) + ": no \"key = value\"";
        return std::nullopt;
      }
      continue;
    }
    // Splits at the first '=' and appends, so the rows of a repeated key stay in file order.
    entries[Trim(line.substr(0, eq))].push_back({Trim(line.substr(eq + 1)), number});
  }

  Reader r(path, std::move(entries));
  HordeScenario s;
  s.frames = r.Int("frames");
  s.frameDt = r.Number("frame_dt");
  s.physicsHz = r.Int("physics_hz");
  s.velocityIterations = r.Int("velocity_iterations");
  s.positionIterations = r.Int("position_iterations");
  s.arenaHalf = r.Float("arena_half");
  s.wallThickness = r.Float("wall_thickness");
  // Four numbers per wall: centre x and y, then full width and height. The key may be missing,
  // which leaves the arena without inner walls.
  for (const auto& w : r.Rows("wall", 4, false)) {
    s.walls.push_back({{static_cast<float>(w[0]), static_cast<float>(w[1])},
                       {static_cast<float>(w[2]), static_cast<float>(w[3])}});
  }
  s.playerRadius = r.Float("player_radius");
  s.orbitRadius = r.Float("player_orbit_radius");
  s.orbitSpeed = r.Float("player_orbit_speed");
  s.enemyCount = r.Int("enemy_count");
  s.enemyRadius = r.Float("enemy_radius");
  s.enemyDensity = r.Float("enemy_density");
  s.enemyFriction = r.Float("enemy_friction");
  s.enemyDamping = r.Float("enemy_linear_damping");
  s.enemySpeed = r.Float("enemy_speed");
  s.enemyRayLength = r.Float("enemy_ray_length");
  s.spawnHalf = r.Float("enemy_spawn_half");
  s.spawnClearRadius = r.Float("enemy_spawn_clear_radius");
  s.spawnWallMargin = r.Float("enemy_spawn_wall_margin");
  s.aimRayLength = r.Float("aim_ray_length");
  s.aimRange = r.Float("aim_range");
  for (const auto& t : r.Rows("turret", 2, false))
    s.turrets.push_back({static_cast<float>(t[0]), static_cast<float>(t[1])});
  s.bulletCount = r.Int("bullet_count");
  s.bulletRadius = r.Float("bullet_radius");
  s.bulletSpeed = r.Float("bullet_speed");
  s.bulletLifetime = r.Float("bullet_lifetime");
  s.bulletExpireOnHit = r.Number("bullet_expire_on_hit") != 0.0;
  // Written as a negated "all above 0" so that a frame_dt of "nan", which strtod accepts, is
  // refused too.
  if (r.error.empty() && !(s.frames > 0 && s.frameDt > 0.0 && s.physicsHz > 0)) {
    r.Fail("frames, frame_dt and physics_hz must be above 0");
  }
  if (!r.error.empty()) {
    error = r.error;
    return std::nullopt;
  }
  return s;
}

std::string FindHordeScenario(const std::string& sourceDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::path base : {fs::current_path(ec), fs::path(sourceDir)}) {
    // With an error code, current_path returns an empty path on failure instead of throwing, and
    // the search goes on with the source tree.
    if (base.empty()) continue;
    for (fs::path dir = fs::absolute(base, ec); !dir.empty(); dir = dir.parent_path()) {
      // The ".." makes each step look beside the folder, not in it: from /a/b the first candidate
      // is /a/shared/bench/horde.ini.
      const fs::path candidate = dir / ".." / "shared" / "bench" / "horde.ini";
      if (fs::is_regular_file(candidate, ec)) return candidate.lexically_normal().string();
      // The parent of a root is the root itself, so without this check the loop would never end.
      if (dir == dir.root_path()) break;
    }
  }
  return "";
}

// Tries ever finer square grids until one has at least n usable points, then thins them out to
// exactly n.
std::vector<Vector2> HordeSpawnPoints(const HordeScenario& s, int n) {
  if (n <= 0) return {};
  // Past a few thousand columns the scenario cannot hold n enemies (a zero spawn area).
  for (int cols = 2; cols <= 4096; ++cols) {
    // One gap fewer than columns, so the outer points lie on the area's edge: a half size of 10
    // with 5 columns gives a step of 5.
    const float step = 2.0f * s.spawnHalf / static_cast<float>(cols - 1);
    std::vector<Vector2> valid;
    for (int j = 0; j < cols; ++j) {
      for (int i = 0; i < cols; ++i) {
        const Vector2 p{-s.spawnHalf + static_cast<float>(i) * step,
                        -s.spawnHalf + static_cast<float>(j) * step};
        if (p.Length() < s.spawnClearRadius) continue;
        bool nearWall = false;
        for (const HordeScenario::Box& w : s.walls) {
          // Tests the point against the wall's box grown by the margin on each side; a point
          // exactly on that border counts as too near.
          nearWall = nearWall || (std::fabs(p.x - w.center.x) <= w.size.x / 2 + s.spawnWallMargin &&
                                  std::fabs(p.y - w.center.y) <= w.size.y / 2 + s.spawnWallMargin);
        }
        if (!nearWall) valid.push_back(p);
      }
    }
    if (static_cast<int>(valid.size()) < n) continue;
    std::vector<Vector2> chosen;
    const long v = static_cast<long>(valid.size());
    // Picks at even intervals over the row-by-row list: 10 valid points and n = 4 give indices 0,
    // 2, 5 and 7. Since there are at least n points, no index repeats and the last stays in range.
    for (long k = 0; k < n; ++k) chosen.push_back(valid[static_cast<size_t>((k * v) / n)]);
    return chosen;
  }
  return {};
}

}  // namespace shamble::bench
