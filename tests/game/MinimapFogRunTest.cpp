#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunnerFixture.h"

namespace shamble {

namespace {

const nlohmann::json& Fields(const nlohmann::json& object, const char* type) {
  for (const auto& c : object["components"]) {
    if (c["type"] == type) return c["fields"];
  }
  static const nlohmann::json none = nlohmann::json::object();
  return none;
}

}  // namespace

using MinimapFogRun = test::RunnerTest;

// Walk The Dark, a second after the start, as the minimap shows it: the lit start room in sight
// is clear, most of the map (the dark hall beyond, what nobody has seen) lies under the fog.
TEST_F(MinimapFogRun, WalkTheDarksMinimapShowsOnlyTheLitRoomThePlayerStandsIn) {
  const nlohmann::json dump = Run({"--scene", "WalkTheDark", "--seconds", "1", "--size", "1920x1080"});
  ASSERT_TRUE(dump.is_object());
  const nlohmann::json* camera = Object(dump, "Minimap Camera");
  ASSERT_TRUE(camera);
  const nlohmann::json& view = Fields(*camera, "Camera");
  const double area =
      view["viewportSize"][0].get<double>() * 1920.0 * view["viewportSize"][1].get<double>() * 1080.0;
  ASSERT_GT(area, 0.0);
  double dark = 0.0, covered = 0.0;
  for (const auto& o : dump["objects"]) {
    if (o["name"] != "Fog" || !o["active"].get<bool>()) continue;
    const nlohmann::json& size = Fields(o, "RectFrame")["sizeDelta"];
    const double patch = size[0].get<double>() * size[1].get<double>();
    covered += patch;
    if (Fields(o, "Image")["color"][3].get<double>() >= 0.5) dark += patch;
  }
  EXPECT_GT(dark / area, 0.5) << "the hall and the unseen under the fog";
  EXPECT_GT(1.0 - covered / area, 0.05) << "the start room clear";
  EXPECT_LE(covered, area * 1.001) << "the fog stays inside the map";
}

}  // namespace shamble
