/*
 * Checks how the turret picks a target, turns, marks, fires and reports missing pieces. Most tests
 * take a turret from MakeTurret at the origin, put still foes around it, run a known number of
 * frames and read the turret's fields, its marker, its sounds and the projectiles in the world.
 * Projectiles are recognised by the name of the template that MakeTurret registers, so Shots finds
 * those of every turret in the world, and a test that goes through several cases has to clear up
 * after each. The last test uses the template from the project's data folder instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CombatFixture.h"
#include "app/Registration.h"
#include "platform/core/Transform.h"
#include "platform/data/Project.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"
#include "world/Turret.h"

namespace shamble::test {
namespace {

// A turret as the player places it at the origin: a marker of its own, a sound source, two
// muzzles on its turning body and a projectile template tagged "Bullet". Targets are still
// objects tagged "Enemy" with a circle on the enemies' layer.
class TurretTest : public CombatTest {
 protected:
  // Builds the turret with the values the tests compare against; they change ammo, cooldown or
  // range on the returned reference before the first frame. The world owns the object, so the
  // reference ends with it.
  Turret& MakeTurret(bool twoMuzzles = false) {
    const TemplateRef shot = Named("Shot", [](GameObject& root) {
      root.SetTag("Bullet");
      // Ten seconds are 600 frames, longer than any test here runs, so no projectile expires
      // before it is counted.
      root.Add<Bullet>().lifetime = 10.0f;
    });
    GameObject& object = Make("Turret", [&](GameObject& root) {
      root.Add<SoundSource>();
      GameObject& marker = world().CreateObject("TurretMarker", &root.transform());
      GameObject& left = world().CreateObject("Muzzle1", &root.transform());
      left.transform().SetLocalPosition({0.5f, 0.1f, 0.0f});
      GameObject& right = world().CreateObject("Muzzle2", &root.transform());
      right.transform().SetLocalPosition({0.5f, -0.1f, 0.0f});
      Turret& turret = root.Add<Turret>();
      turret.Marker = &marker;
      // Deliberately not a whole number of frames, so the volley test also pins down how the
      // remainder is handled.
      turret.cooldown = 0.26f;
      turret.ammo = 50;
      turret.shoot = SoundRef{"turret_shoot"};
      turret.shootpoint_1 = &left;
      // The second muzzle object exists either way; left unassigned, the turret fires one
      // projectile a volley, which the spread test relies on for its count.
      if (twoMuzzles) turret.shootpoint_2 = &right;
      turret.Bullet = shot;
      turret.Damage = 12.0f;
      turret.Bleeding = 1.5f;
      turret.Speed = 0.0f;  // the projectiles stay where they were made
      turret.Repulsion = 3.0f;
    });
    return Need<Turret>(object);
  }

  GameObject& Foe(Vector3 at) {
    GameObject& enemy = world().CreateObject("Foe");
    enemy.SetTag("Enemy");
    enemy.SetLayer(kEnemyLayer);
    enemy.transform().SetPosition(at);
    enemy.Add<CircleCollider>().SetRadius(0.3f);
    return enemy;
  }

  // Collects the live projectiles by name: rfind with position 0 matches only at the start, so
  // "Shot" followed by anything counts. Those already marked for destruction are left out, as they
  // stay in the list for a while.
  std::vector<Bullet*> Shots() {
    std::vector<Bullet*> shots;
    for (const auto& object : world().objects()) {
      if (!object->IsDestroying() && object->name().rfind("Shot", 0) == 0)
        shots.push_back(object->Get<Bullet>());
    }
    return shots;
  }

  // Measures from the origin, so it is the turret's expected heading only while the turret stands
  // there.
  static float Heading(Vector3 v) { return NormalizeDegrees(std::atan2(v.y, v.x) * kRadToDeg); }
};

TEST_F(TurretTest, TakesTheNearestEnemyInRangeThatNoWallHides) {
  // Each row holds a name, the foes, the walls, the boxes that are not walls, the range and the
  // index of the expected foe, -1 for none. Range is compared strictly, so a foe at 10 is out of a
  // range of 10. In the row with one foe behind another the distances are sqrt(9 + 25) = 5.83 and
  // 5, so the second wins; in the tie all three stand at 5.
  const std::vector<SightScene> scenes = {
      {"just inside the range", {{9.9f, 0, 0}}, {}, {}, 10, 0},
      {"exactly at the range", {{0, 10, 0}}, {}, {}, 10, -1},
      {"a wall hides the only one", {{5, 0, 0}}, {{2.5f, 0}}, {}, 10, -1},
      {"a wall hides the nearer", {{0, 3, 0}, {-6, 0, 0}}, {{0, 1.5f}}, {}, 10, 1},
      // The ray to the second meets the first; raised off the plane, the first is the farther.
      {"an enemy behind an enemy", {{3, 0, 5}, {5, 0, 0}}, {}, {}, 10, 1},
      {"a tie keeps the first listed", {{0, -5, 0}, {3, 4, 0}, {-5, 0, 0}}, {}, {}, 10, 0},
      // Past the 20-unit ray only a non-wall hit on the way shows an enemy; 100 caps any range.
      {"past the ray's reach", {{21, 0, 0}}, {}, {}, 150, -1},
      {"past the reach behind a box", {{99, 0, 0}}, {}, {{15, 0}}, 150, 0},
      {"no farther than 100", {{100.5f, 0, 0}}, {}, {{15, 0}}, 150, -1},
  };
  Turret& turret = MakeTurret();
  // Without ammo no projectiles pile up while one turret goes through all the scenes.
  turret.ammo = 0;
  for (const SightScene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    const Placed placed = Place(scene, [this](Vector3 at) -> GameObject& { return Foe(at); });
    turret.maxdist = scene.maxdist;
    // No foe lies in this direction, so a heading still at 33 shows that the turret did not turn,
    // and any other shows that it did.
    turret.transform().SetEulerZ(33.0f);
    Frames(2);

    GameObject& marker = *turret.Marker;
    if (scene.expected < 0) {
      EXPECT_EQ(turret.target(), nullptr);
      EXPECT_FALSE(turret.hasTarget());
      EXPECT_FALSE(marker.ownActive());
      EXPECT_NEAR(turret.transform().eulerZ(), 33.0f, 1e-3f) << "the heading is kept";
    } else {
      GameObject* expected = placed.foes[static_cast<size_t>(scene.expected)];
      const Vector3 at = expected->transform().position();
      EXPECT_EQ(turret.target(), expected);
      EXPECT_TRUE(turret.hasTarget());
      EXPECT_TRUE(marker.ownActive());
      EXPECT_NEAR((marker.transform().position() - at).Length(), 0.0f, 1e-4f);
      EXPECT_LT(Apart(turret.transform().eulerZ(), Heading(at)), 1e-3f);
    }
    Clear(placed);
  }
}

TEST_F(TurretTest, AVolleyLeavesInTheFirstFrameThenEveryCooldownOneAmmoForBothMuzzles) {
  // Has to be set before the first volley, as the volume of its sound is checked at the end.
  Game().mainMenu.volume = 0.5f;
  Turret& turret = MakeTurret(true);
  turret.ammo = 3;
  Foe({0, 6, 0});
  std::vector<int> volleyFrames;
  size_t seen = 0;
  // Three rounds are spent by frame 33. A fourth volley would be due in frame 49, so running on to
  // 60 shows that the empty magazine stops it.
  for (int frame = 1; frame <= 60; ++frame) {
    Frames(1);
    const size_t now = Shots().size();
    if (now == seen) continue;
    EXPECT_EQ(now - seen, 2u) << "two muzzles, two projectiles";
    seen = now;
    volleyFrames.push_back(frame);
  }
  // 0.26 s is 15.6 frames: the cooldown has run out in the 16th frame after a volley.
  EXPECT_EQ(volleyFrames, (std::vector<int>{1, 17, 33}));
  EXPECT_EQ(turret.ammo, 0);

  const std::vector<Bullet*> shots = Shots();
  const Vector3 muzzles[] = {turret.shootpoint_1->transform().position(),
                             turret.shootpoint_2->transform().position()};
  // Neither the foe nor the turret moves between volleys and the projectiles have speed 0, so each
  // still lies where its muzzle is now.
  for (size_t i = 0; i < 2; ++i) {
    const Vector3 at = shots[i]->transform().position();
    EXPECT_NEAR(at.x, muzzles[i].x, 1e-4f);
    EXPECT_NEAR(at.y, muzzles[i].y, 1e-4f);
    EXPECT_EQ(at.z, 0.0f);
  }
  // These four values come from the turret and overwrite the template's; lifetime is not among
  // them.
  for (Bullet* shot : shots) {
    EXPECT_EQ(shot->damage, 12.0f);
    EXPECT_EQ(shot->bleeding, 1.5f);
    EXPECT_EQ(shot->speed, 0.0f);
    EXPECT_EQ(shot->repulsion, 3.0f);
    EXPECT_EQ(shot->lifetime, 10.0f) << "the template's own";
  }
  const auto& sounds = Need<SoundSource>(turret).oneShots();
  ASSERT_EQ(sounds.size(), 3u) << "one sound a volley";
  EXPECT_EQ(sounds[0].clip.name, "turret_shoot");
  // 0.3 is 0.6 of the menu volume of 0.5 set at the top.
  EXPECT_FLOAT_EQ(sounds[0].volumeScale, 0.3f);
}

TEST_F(TurretTest, WithoutAmmoItTracksAndMarksButNeverFires) {
  Turret& turret = MakeTurret();
  turret.ammo = 0;
  GameObject& foe = Foe({4, 0, 0});
  // The three places are 4, 4 and about 4.24 units away, in different directions, so each move
  // forces a new heading.
  for (Vector3 at : {Vector3{4, 0, 0}, Vector3{0, -4, 0}, Vector3{-3, 3, 0}}) {
    foe.transform().SetPosition(at);
    // A collider moved through its transform reaches the physics only with the next step, so a
    // search in the first frame may still see the old place.
    Frames(2);
    EXPECT_EQ(turret.target(), &foe);
    EXPECT_LT(Apart(turret.transform().eulerZ(), Heading(at)), 1e-3f);
    EXPECT_NEAR((turret.Marker->transform().position() - at).Length(), 0.0f, 1e-4f);
  }
  EXPECT_TRUE(Shots().empty());
  EXPECT_TRUE(Need<SoundSource>(turret).oneShots().empty());
}

TEST_F(TurretTest, ProjectilesLeaveWithinTheSpreadOfTheHeading) {
  for (float accuracy : {0.0f, 5.0f}) {
    SCOPED_TRACE(accuracy);
    Turret& turret = MakeTurret();
    turret.cooldown = 0.0f;  // a volley every frame
    turret.accuracy = accuracy;
    GameObject& foe = Foe({-2, 5, 0});
    // At one projectile a frame the 50 rounds are gone after 50 frames; the rest is margin, and
    // exactly 50 must remain.
    Frames(200);
    const std::vector<Bullet*> shots = Shots();
    ASSERT_EQ(shots.size(), 50u);
    float least = 180.0f, most = -180.0f;
    for (Bullet* shot : shots) {
      // The signed difference, free of the jump at 360: a shot at 2 and a turret at 358 give -356
      // + 180 = -176, which wraps to 184, and less 180 that is 4.
      const float d =
          NormalizeDegrees(shot->transform().eulerZ() - turret.transform().eulerZ() + 180.0f) - 180.0f;
      least = std::min(least, d);
      most = std::max(most, d);
    }
    EXPECT_LT(Apart(turret.transform().eulerZ(), Heading(foe.transform().position())), 1e-3f);
    EXPECT_GE(least, -accuracy - 1e-3f);
    EXPECT_LE(most, accuracy + 1e-3f);
    // The shots may spread over 10 degrees in all, so 50 of them covering more than 5 is as good
    // as certain, while a constant offset would fail.
    if (accuracy > 0.0f) {
      EXPECT_GT(most - least, 5.0f) << "the spread is used";
    }
    // Shots left behind would be counted in the next pass, and a second turret would fire along
    // with the new one.
    for (Bullet* shot : shots) world().Destroy(&shot->gameObject());
    world().Destroy(&turret.gameObject());
    world().Destroy(&foe);
    Frames(1);
  }
}

TEST_F(TurretTest, AMissingPieceIsReportedAndItsStepSkipped) {
  // A template without components: it can be assigned as the projectile but has no Bullet to fill
  // in.
  const TemplateRef empty = Named("NotAProjectile");
  GameObject& object = Make("Bare", [&](GameObject& root) { root.Add<Turret>().Bullet = empty; });
  Turret& turret = Need<Turret>(object);
  turret.ammo = 2;
  // These are logged when the turret is created, before any frame has run.
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Turret \"Bare"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Marker is not set"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "no sound source"));
  Foe({3, 0, 0});
  Frames(1);
  EXPECT_NE(turret.target(), nullptr);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "\"NotAProjectile\" has no Bullet component"));
  EXPECT_EQ(turret.ammo, 1) << "the volley still counts";
}

// The turret the player places, as the project ships it: it loads cleanly, and with an enemy in
// view its first volley leaves both muzzles with its own statistics and its sound.
TEST_F(TurretTest, TheShippedTurretLoadsAndFiresItsFirstVolleyFromBothMuzzles) {
  const std::string data = std::string(SHAMBLE_SOURCE_DIR) + "/data";
  std::string error;
  const auto project = ReadProjectFile(data + "/project.json", error);
  ASSERT_TRUE(project) << error;
  TypeRegistry types;
  RegisterAllTypes(types);
  TemplateLibrary library(types, data + "/templates", &project->layers);
  const Template* tmpl = library.Find("Turret_1", error);
  ASSERT_TRUE(tmpl) << error;

  // Cleared here so that the check at the end covers the spawn and the first volley.
  Log::Clear();
  GameObject& object = *world().Spawn(*tmpl, Vector2{0, 0}, Quaternion::Identity());
  Turret& turret = Need<Turret>(object);
  // Ammo, damage and speed are compared with the turret's own values, not with constants, so
  // rebalancing the data does not break the test.
  const int32_t ammo = turret.ammo;
  ASSERT_TRUE(turret.Marker && turret.shootpoint_1 && turret.shootpoint_2 && turret.Bullet);
  EXPECT_FALSE(turret.Marker->ownActive());
  GameObject& foe = Foe({0, 5, 0});
  Frames(1);

  EXPECT_EQ(turret.target(), &foe);
  EXPECT_TRUE(turret.Marker->ownActive());
  EXPECT_EQ(turret.ammo, ammo - 1);
  int projectiles = 0;
  // The shipped projectile need not be named "Shot", so it is found by its component and not
  // through Shots.
  for (const auto& o : world().objects()) {
    const Bullet* bullet = o->Get<Bullet>();
    if (!bullet || o->IsDestroying()) continue;
    ++projectiles;
    EXPECT_TRUE(o->HasTag("Bullet"));
    EXPECT_EQ(bullet->damage, turret.Damage);
    EXPECT_EQ(bullet->speed, turret.Speed);
  }
  EXPECT_EQ(projectiles, 2);
  ASSERT_EQ(Need<SoundSource>(object).oneShots().size(), 1u);
  for (const LogEntry& line : Log::Entries()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace shamble::test
