/*
 * Steps a spawner frame by frame, at 60 frames to the second, and counts the enemies that appear.
 * One test follows a full run, from the trigger's removal to the spent limit, and checks when and
 * where each enemy is born. The other goes through the conditions that delay or prevent spawning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "LevelFixture.h"
#include "level/SpawnerPoint.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

class SpawnerTest : public LevelTest {
 protected:
  // The fixture's list owns the template and the returned reference only points at it. Adding more
  // templates moves the owning pointers, not the templates, so earlier references stay valid.
  TemplateRef Zombie() {
    templates.push_back(
        std::make_unique<CodeTemplate>("Zombie", [](GameObject& root) { root.SetTag("Enemy"); }));
    return TemplateRef{templates.back().get()};
  }
  // The fields are filled in while the object is being built, so they are in place before any
  // frame runs. trigger may be null and enemy may be empty.
  SpawnerPoint& Spawner(float delay, float spawnTime, int limit, GameObject* trigger, TemplateRef enemy) {
    GameObject& object = Make("Spawner", [&](GameObject& root) {
      root.SetTag("SpawnerPoint");
      SpawnerPoint& point = root.Add<SpawnerPoint>();
      point.delay = delay;
      point.spawn_time = spawnTime;
      point.limit = limit;
      point.trigger = trigger;
      point.Enemy = enemy;
    });
    return Need<SpawnerPoint>(object);
  }
};

}  // namespace

TEST_F(SpawnerTest, EnemiesComeOneFrameAfterEachWaitOnceTheTriggerIsGone) {
  GameObject& trigger = Place("Trigger");
  SpawnerPoint& spawner = Spawner(2.0f, 1.0f, 3, &trigger, Zombie());
  spawner.transform().SetPosition({3.0f, -2.0f, 0.5f});
  spawner.transform().SetEulerZ(30.0f);
  // 300 frames are five seconds, well past the two-second delay, so the delay cannot have been
  // running while the trigger stood.
  Frames(300);
  EXPECT_EQ(Count("Zombie"), 0) << "the trigger still stands";

  world().Destroy(&trigger);
  Frames(1);  // removed at the end of this frame: the delay runs from the next one
  ASSERT_FALSE(spawner.trigger);
  std::vector<int> bornAt;
  std::vector<ObjectId> seen;
  for (int frame = 1; frame <= 400; ++frame) {
    Frames(1);
    for (const auto& object : world().objects()) {
      // Remembering the ids records each enemy once, in the frame it is first seen.
      if (object->name() != "Zombie" || std::find(seen.begin(), seen.end(), object->id()) != seen.end())
        continue;
      seen.push_back(object->id());
      bornAt.push_back(frame);
      const Vector3 at = object->transform().position();
      EXPECT_LE(std::fabs(at.x - 3.0f), 0.1f);
      EXPECT_LE(std::fabs(at.y + 2.0f), 0.1f);
      // The spawner stands at z 0.5 but its enemies are placed at z 0. Only x and y scatter, by up
      // to 0.1, and the rotation is taken over.
      EXPECT_EQ(at.z, 0.0f);
      EXPECT_NEAR(object->transform().eulerZ(), 30.0f, 1e-3f);
      EXPECT_TRUE(object->HasTag("Enemy"));
    }
  }
  ASSERT_EQ(bornAt.size(), 3u) << "spent after its limit";
  EXPECT_EQ(spawner.limit, 0);
  for (size_t k = 0; k < bornAt.size(); ++k) {
    SCOPED_TRACE(k);
    // Due at t + 2, t + 3, t + 4; each comes on the frame after its wait ran out (or one more
    // when the float countdown stops a hair above 0), so the lateness grows with every enemy.
    const int late = bornAt[k] - (120 + 60 * static_cast<int>(k));
    // For the first enemy, due at frame 120, this allows frames 121 and 122; for the third, due at
    // 240, frames 243 to 246.
    EXPECT_GE(late, static_cast<int>(k) + 1);
    EXPECT_LE(late, 2 * (static_cast<int>(k) + 1));
    if (k > 0) {
      EXPECT_GT(late, bornAt[k - 1] - (120 + 60 * static_cast<int>(k - 1)));
    }
  }
}

TEST_F(SpawnerTest, WhatHoldsASpawnerBack) {
  GameObject& standing = Place("Trigger");
  const TemplateRef zombie = Zombie();
  const struct {
    const char* what;
    GameObject* trigger;
    float delay;
    int limit;
    bool enemySet;
    // In the first row 0.5 s is 30 frames: none after 29, one after 33. The spawn time of 10 s
    // keeps a second enemy out of the count.
    int framesBefore, countBefore;  // just before the delay has run out
    int framesAfter, countAfter;
  } cases[] = {
      {"no trigger: the delay starts at once", nullptr, 0.5f, 2, true, 29, 0, 4, 1},
      {"a trigger that is never destroyed", &standing, 0.0f, 2, true, 600, 0, 1, 0},
      {"no limit", nullptr, 0.0f, 0, true, 1, 0, 60, 0},
      {"no enemy template", nullptr, 0.0f, 2, false, 1, 0, 60, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    SpawnerPoint& spawner = Spawner(c.delay, 10.0f, c.limit, c.trigger, c.enemySet ? zombie : TemplateRef{});
    // Enemies from earlier rows are not removed, so each row counts from what is already there.
    const int before = Count("Zombie");
    Frames(c.framesBefore);
    EXPECT_EQ(Count("Zombie") - before, c.countBefore);
    Frames(c.framesAfter);
    EXPECT_EQ(Count("Zombie") - before, c.countAfter);
    EXPECT_EQ(Log::Contains(LogLevel::Error, "SpawnerPoint \"Spawner\": Enemy is not set"), !c.enemySet);
    // The first row's spawner still has an enemy left to send, which could otherwise turn up
    // during the 600 frames of the next row.
    world().Destroy(&spawner.gameObject());
    Frames(1);
  }
}

}  // namespace shamble::test
