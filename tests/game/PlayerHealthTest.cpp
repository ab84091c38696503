/*
 * Checks how the player's health starts, climbs, is capped and runs out, and what the end of a run
 * stores. Health, maximum and money live in `ThePlayer()` and `Game()` and outlast a scene change,
 * so a test can write them before or after `MakePlayer`. The order matters: creation fills `curHP`
 * from `HP`, so a test's own starting health has to be written afterwards. Frames then apply
 * regeneration, cap and death, while bullets are handed straight to the player's overlap handler.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"

namespace shamble::test {

TEST_F(GameTest, CreationFillsHealthAndStartsTheMusicOnThreeAddedSources) {
  ThePlayer().HP = 120.0f;
  Game().mainMenu.volume = 0.4f;
  Player& player = MakePlayer({}, [](GameObject&, Player& p) {
    // Clip 2 is left out on purpose: its slot still gets a source, but a stopped one, so the
    // sources keep the order of the clips.
    p.backgroundMusic1 = SoundRef{"music"};
    p.backgroundMusic3 = SoundRef{"groan"};
  });
  EXPECT_EQ(ThePlayer().curHP, 120.0f);
  std::vector<SoundSource*> sources = player.gameObject().GetAll<SoundSource>();
  ASSERT_EQ(sources.size(), 4u);  // its own, for the pick-up sound, and one per music clip
  const struct {
    const char* clip;
    SoundSource::State state;
  } expected[] = {{"music", SoundSource::State::Playing},
                  {"", SoundSource::State::Stopped},
                  {"groan", SoundSource::State::Playing}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // Index 0 is the player's own source, so the source of clip i sits at i + 1.
    const SoundSource& music = *sources[i + 1];
    EXPECT_EQ(music.clip.name, expected[i].clip);
    EXPECT_EQ(music.state, expected[i].state);
    if (music.state == SoundSource::State::Playing) {
      EXPECT_TRUE(music.loop);
      EXPECT_FLOAT_EQ(music.volume, 0.4f);
    }
  }
  EXPECT_EQ(sources[0]->state, SoundSource::State::Stopped);
}

TEST_F(GameTest, HealthRegeneratesAtRegenAndPausesAfterAContactHit) {
  MakePlayer();
  ThePlayer().curHP = 100.0f;
  // 120 frames are 2 seconds; at 1 point a second, 100 becomes 102.
  Frames(120);
  EXPECT_NEAR(ThePlayer().curHP, 102.0f, 1e-3f);

  // An enemy's touch sets the pause; health holds for `delay` seconds, then climbs again.
  ThePlayer().delayTimer = ThePlayer().delay;
  // 59 frames end just short of the one-second pause. The next 61 bring the total to 2 seconds, of
  // which one regenerates: 102 + 1 = 103, give or take a frame and a half of regeneration.
  Frames(59);
  EXPECT_NEAR(ThePlayer().curHP, 102.0f, 1e-3f);
  Frames(61);
  EXPECT_NEAR(ThePlayer().curHP, 103.0f, 1.5f / 60.0f);
  EXPECT_GT(ThePlayer().curHP, 102.5f);
}

TEST_F(GameTest, HealthNeverEndsAFrameAboveTheMaximum) {
  MakePlayer();
  const struct {
    float hp, cur, regen, expected;
  } cases[] = {
      {150, 149.99f, 1, 150},  // regeneration stops at the top
      {150, 400, 1, 150},      // set too high from outside
      {120, 150, 1, 120},      // the maximum was lowered by a blast
      {150, 149.99f, 0, 149.99f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cur);
    ThePlayer().HP = c.hp;
    ThePlayer().curHP = c.cur;
    world().FindFirst<Player>()->regen = c.regen;
    // One frame adds regen / 60: 149.99 + 0.0167 would pass 150 and is cut back. With regen 0 the
    // value stays at 149.99, so the cap does not round up.
    Frames(1);
    EXPECT_FLOAT_EQ(ThePlayer().curHP, c.expected);
  }
}

TEST_F(GameTest, HealthAtZeroEndsTheRunAndStoresTheMoney) {
  MakePlayer();
  Game().mainMenu.MONEY = 260;
  ThePlayer().PassCards = {"Red"};
  ThePlayer().curHP = -5.0f;
  Frames(1);
  // The fallback of -1 would show that nothing was stored.
  EXPECT_EQ(Preferences::ReadInt("money", -1), 260);
  EXPECT_TRUE(ThePlayer().PassCards.empty());
  EXPECT_EQ(world().activeScene().index, 0);
}

TEST_F(GameTest, DeathStoresTheMoneyAndDropsTheCardsWhileEscapeStoresNothing) {
  Player& player = MakePlayer();
  Preferences::WriteInt("money", 100);
  Game().mainMenu.MONEY = 140;
  ThePlayer().PassCards = {"Red", "Blue"};
  player.Death();
  EXPECT_EQ(Preferences::ReadInt("money"), 140);
  EXPECT_TRUE(ThePlayer().PassCards.empty());
  // `Death` requests the scene change; the switch itself happens in the next frame.
  EXPECT_TRUE(world().SceneLoadPending());
  Frames(1);
  EXPECT_EQ(world().activeScene().index, 0);

  world().LoadSceneNow(1);
  MakePlayer();
  // The stored 100 differs from the 180 in memory, so a write on Escape would show.
  Preferences::WriteInt("money", 100);
  Game().mainMenu.MONEY = 180;
  ThePlayer().PassCards = {"Green"};
  Input::State().PressKey(Key::Escape);
  Frames(1);
  EXPECT_EQ(world().activeScene().index, 0);
  EXPECT_EQ(Preferences::ReadInt("money"), 100);
  EXPECT_EQ(ThePlayer().PassCards, std::vector<std::string>{"Green"});
  EXPECT_EQ(Game().mainMenu.MONEY, 180);
}

TEST_F(GameTest, AnEnBul1BulletCostsTenAndLeavesBloodOtherEnemyBulletsOnlyBurst) {
  Player& player = MakePlayer({}, [this](GameObject&, Player& p) {
    // The reference takes a raw pointer, so the fixture's list has to own the template; the
    // unique_ptr keeps its address steady while the list grows.
    templates.push_back(std::make_unique<CodeTemplate>("BloodBurst", [](GameObject&) {}));
    p.BloodParticle = TemplateRef{templates.back().get()};
    templates.push_back(std::make_unique<CodeTemplate>("Decal", [](GameObject&) {}));
    p.Blood1 = TemplateRef{templates.back().get()};
  });
  const struct {
    const char* name;
    float hpAfter;
    bool destroyed;
    int decals;
  } cases[] = {{"EnBul 1", 140, true, 1}, {"EnBul 2", 150, false, 0}, {"EnBul", 150, false, 0}};
  // Bursts stay in the world and add up over the cases, while decals are destroyed after each case
  // and counted afresh.
  int bursts = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ThePlayer().curHP = 150.0f;
    GameObject& bullet = Thing(c.name, "EnBul", true, {2, 3});
    bullet.transform().SetEulerZ(30.0f);
    player.OnOverlapBegin(Need<Collider>(bullet));
    ++bursts;
    EXPECT_FLOAT_EQ(ThePlayer().curHP, c.hpAfter);
    EXPECT_EQ(ThePlayer().delayTimer, 0.0f) << "a bullet does not pause the regeneration";
    EXPECT_EQ(bullet.IsDestroying(), c.destroyed);
    EXPECT_EQ(Count("BloodBurst"), bursts);
    EXPECT_EQ(Count("Decal"), c.decals);
    for (const auto& o : world().objects()) {
      if (o->name().rfind("Decal", 0) != 0 || o->IsDestroying()) continue;
      // Within -15..14 degrees of the way back along the bullet's path.
      EXPECT_GE(o->transform().eulerZ(), 195.0f - 1e-3f);
      EXPECT_LE(o->transform().eulerZ(), 224.0f + 1e-3f);
      world().Destroy(o.get());
    }
    Frames(1);
  }
  // The burst faces back along the bullet's path, where the bullet was.
  for (const auto& o : world().objects()) {
    if (o->name().rfind("BloodBurst", 0) == 0) {
      // 30 + 180 = 210, without the spread the decals have.
      EXPECT_NEAR(o->transform().eulerZ(), 210.0f, 1e-3f);
      EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-5f);
      EXPECT_NEAR(o->transform().position().y, 3.0f, 1e-5f);
    }
  }
}

}  // namespace shamble::test
