/*
 * Checks the player's weapon as a whole: rate of fire, bursts, reloading, the aiming cone,
 * projectiles and casings, the probe for obstacles at the muzzle, and placing turrets and mines. A
 * test makes a weapon, queues key, mouse or touch input, and runs frames, in which the engine
 * takes the input and the weapon acts on it. Results are read back from `ThePlayer().weapon`, the
 * objects in the world and the list of played sounds. Weapon state is global and survives the
 * weapon object, so tests that loop over several weapons destroy the old one and run a frame
 * before making the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "controls/ShootingZones.h"
#include "platform/core/Log.h"
#include "platform/input/GamepadTouches.h"
#include "platform/input/InputSource.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerShooting.h"
#include "state/GameState.h"
#include "state/Layers.h"
#include "state/MainMenuState.h"
#include "support/Need.h"

namespace shamble::test {
namespace {

// Length of one frame in seconds. A timer can only be seen to end on a frame, so most time checks
// allow one or two of these.
constexpr float kFrame = 1.0f / 60.0f;

// The weapon as the player template carries it: its own sound source, the range lines, the
// extractor and the flash as children, projectile and casing templates that only carry their
// components, and sounds told apart by name. The weapon stands at the origin pointing along +x;
// no player or aim component runs, so the test sets `Player_Pos`, `go` and `HasTarget` itself.
class ShootingTest : public CombatTest {
 protected:
  static constexpr int kCaseLayer = layer::kCase;

  // Mouse mode is the default because most tests fire with keys, which touch mode ignores.
  ShootingTest() {
    engine->SetInputSource(&input);
    Game().mainMenu.ControlMode = ControlMode::Mouse;
    Game().mainMenu.volume = 0.5f;
  }
  // The engine belongs to the base class and outlives `input`, a member of this class, so it must
  // let go of the pointer here.
  ~ShootingTest() override { engine->SetInputSource(nullptr); }

  // Builds a weapon with the given gun and remembers it in `weapon`. The gun number has to be set
  // first, because creation loads that gun's figures, a full magazine among them; a test that
  // wants another magazine or reserve writes it after this call.
  PlayerShooting& MakeWeapon(int gun, bool withTurret = true) {
    ThePlayer().weapon.GUN = gun;
    // Cooldown and burst carry over from the last level; every weapon here starts ready.
    ThePlayer().weapon.curRateOfFire = 0.0f;
    ThePlayer().weapon.curBurstFire = 0;
    auto projectile = [](GameObject& root) {
      root.SetTag("Bullet");
      // 100 seconds is longer than any test here runs, so shots fired early are still there to be
      // counted.
      root.Add<Bullet>().lifetime = 100.0f;
    };
    auto casing = [](GameObject& root) {
      root.SetLayer(kCaseLayer);  // as the casing templates: rays for walls and enemies skip it
      root.Add<BoxCollider>().SetSize({0.08f, 0.04f});
    };
    const TemplateRef bullet = Named("bullet_1", projectile), bolt = Named("bolt_1", projectile),
                      shot = Named("shot_1", projectile), case1 = Named("Case_1", casing),
                      case2 = Named("Case_2", casing), turretTemplate = Named("Turret_1"),
                      mine = Named("Mine");
    GameObject& object = Make("Weapon", [&](GameObject& root) {
      root.Add<SoundSource>();
      PlayerShooting& w = root.Add<PlayerShooting>();
      w.bullet_1 = bullet;
      w.bolt_1 = bolt;
      w.shot_1 = shot;
      w.Case_1 = case1;
      w.Case_2 = case2;
      if (withTurret) w.Turret_1 = turretTemplate;
      w.Mine = mine;
      // Pointers to the eight clip fields, so that the loop can name them "shoot1" to "shoot8" and
      // tests can tell from the name which one played.
      SoundRef* shots[] = {&w.shoot1, &w.shoot2, &w.shoot3, &w.shoot4,
                           &w.shoot5, &w.shoot6, &w.shoot7, &w.shoot8};
      for (int i = 0; i < 8; ++i) shots[i]->name = "shoot" + std::to_string(i + 1);
      w.reload.name = "reload";
      w.OneReload.name = "OneReload";
      for (Ref<GameObject>* line : {&w.RangeLineLeft, &w.RangeLineRight}) {
        GameObject& made = world().CreateObject("RangeLine", &root.transform());
        // Hidden at first, so `LinesShown` turns true only through the weapon.
        made.SetActive(false);
        *line = &made;
      }
      GameObject& extractor = world().CreateObject("Extractor", &root.transform());
      extractor.transform().SetLocalPosition({0.15f, 0.05f, 0});
      // The extractor points 90 degrees to the left of the weapon, and casings take their heading
      // from it.
      extractor.transform().SetLocalEulerZ(90.0f);
      w.ExtractorPoint = &extractor;
      GameObject& flash = world().CreateObject("Flash", &root.transform());
      ParticleSystem& particles = flash.Add<ParticleSystem>();
      // Does not start by itself, so a flash that emits was started by a shot. Its 0.05 seconds
      // are three frames, enough to still be seen after the single frame a test runs.
      particles.playOnAwake = false;
      particles.looping = false;
      particles.duration = 0.05f;
      w.Flash = &particles;
    });
    weapon = object.Get<PlayerShooting>();
    return *weapon;
  }

  // Queues a change to the input. Everything queued is applied together at the next frame, in
  // order, so a press and its release need a frame between them to be noticed as a press.
  void Next(std::function<void(InputState&)> write) { input.queue.push_back(std::move(write)); }
  void PressKey(Key key) {
    Next([key](InputState& s) { s.PressKey(key); });
  }
  void ReleaseKey(Key key) {
    Next([key](InputState& s) { s.ReleaseKey(key); });
  }
  // Takes the position as a fraction of the 1920 x 1080 screen: {0.9, 0.15} becomes pixel {1728,
  // 162}.
  void Touch(int finger, Vector2 fraction) {
    Next([=](InputState& s) { s.BeginTouch(finger, {fraction.x * 1920, fraction.y * 1080}); });
  }
  void Lift(int finger) {
    Next([=](InputState& s) { s.EndTouch(finger); });
  }

  // The clips the weapon has played, in order.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> names;
    for (const auto& shot : Need<SoundSource>(weapon).oneShots()) names.push_back(shot.clip.name);
    return names;
  }
  // Counts over the weapon's whole life; a new weapon has a new sound source and starts again at
  // 0.
  int Played(const std::string& clip) const {
    int n = 0;
    for (const std::string& name : Sounds()) n += name == clip ? 1 : 0;
    return n;
  }
  // Gives the living objects whose name starts with `prefix`, in the world's order, which tests
  // take as the order of creation. Objects already marked for destruction are skipped, since they
  // stay in the list for a while. The pointers must not be used after the object is destroyed.
  std::vector<GameObject*> Instances(const std::string& prefix) {
    std::vector<GameObject*> found;
    for (const auto& object : world().objects()) {
      if (!object->IsDestroying() && object->name().rfind(prefix, 0) == 0) found.push_back(object.get());
    }
    return found;
  }
  // Runs frames until `done` holds (at most `limit`) and gives the game time that took.
  float Until(const std::function<bool()>& done, int limit = 600) {
    // A frame is run before the first check, so the smallest result is one frame. A condition that
    // holds after 12 frames gives 12 / 60 = 0.2.
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (done()) return static_cast<float>(i) * kFrame;
    }
    // Marks the test as failed but lets it go on with 0; a caller that cannot continue has to
    // assert on the result.
    ADD_FAILURE() << "never happened";
    return 0.0f;
  }
  bool LinesShown() const {
    return weapon->RangeLineLeft->ownActive() && weapon->RangeLineRight->ownActive();
  }

  NextFrameInput input;
  // The weapon made last. It dangles once its object is destroyed, until `MakeWeapon` is called
  // again.
  PlayerShooting* weapon = nullptr;
};

TEST_F(ShootingTest, Gun0HeldFiresEveryFifthOfASecondAndReloadsTheMagazineAfterTheTwelfth) {
  MakeWeapon(0);
  PressKey(Key::Space);
  std::vector<int> shotFrames;
  // The magazine is read around each frame, so a drop marks the frame of a shot. The 600 frames
  // bound the loop if the gun never empties.
  for (int frame = 0; ThePlayer().weapon.curMagazine > 0 && frame < 600; ++frame) {
    const int before = ThePlayer().weapon.curMagazine;
    Frames(1);
    if (ThePlayer().weapon.curMagazine < before) shotFrames.push_back(frame);
  }
  ReleaseKey(Key::Space);
  ASSERT_EQ(shotFrames.size(), 12u);
  for (size_t i = 1; i < shotFrames.size(); ++i) {
    // 0.2 seconds are 12 frames; rounding in the countdown can make it 13, which is the upper
    // bound.
    const float apart = static_cast<float>(shotFrames[i] - shotFrames[i - 1]) * kFrame;
    EXPECT_GE(apart, 0.2f - 1e-4f);
    EXPECT_LE(apart, 0.2f + kFrame + 1e-4f);
  }
  EXPECT_EQ(Count("bullet_1"), 12);
  EXPECT_EQ(Count("Case_1"), 12);
  // The reload sound follows the twelfth shot's sound in the same frame.
  const std::vector<std::string> sounds = Sounds();
  // Twelve shots and one reload.
  ASSERT_EQ(sounds.size(), 13u);
  EXPECT_EQ(sounds[11], "shoot8");
  EXPECT_EQ(sounds[12], "reload");
  EXPECT_FLOAT_EQ(Need<SoundSource>(weapon).oneShots().back().volumeScale, 0.5f);
  EXPECT_EQ(ThePlayer().weapon.curBurstFire, 0);

  // The wait starts at the shot that emptied the magazine. The full 12 rounds then come out of the
  // reserve: 150 - 12 = 138.
  const float took = Until([] { return ThePlayer().weapon.curMagazine == 12; });
  EXPECT_NEAR(took, 0.7f, kFrame + 1e-4f);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 138);
  EXPECT_EQ(Count("bullet_1"), 12) << "released: no shot after the reload";
}

// Starting magazine and reserve, and both after the time for a reload has passed.
struct ReloadCase {
  const char* name;
  int magazine;
  int ammo;
  bool reloads;
  int magazineAfter;
  int ammoAfter;
};

TEST_F(ShootingTest, AnEmptyMagazineReloadsWhatTheReserveHolds) {
  const ReloadCase cases[] = {
      {"5 in reserve", 0, 5, true, 5, 0},
      {"nothing in reserve", 0, 0, false, 0, 0},
      {"rounds left: no automatic reload", 3, 100, false, 3, 100},
  };
  for (const ReloadCase& c : cases) {
    SCOPED_TRACE(c.name);
    MakeWeapon(0);
    // Written after `MakeWeapon`, which has just filled the magazine.
    ThePlayer().weapon.curMagazine = c.magazine;
    ThePlayer().weapon.curAmmo = c.ammo;
    // One second, longer than this gun's reload of 0.7, so "no reload" is a result and not a
    // matter of waiting too briefly.
    Frames(60);
    EXPECT_EQ(ThePlayer().weapon.curMagazine, c.magazineAfter);
    EXPECT_EQ(ThePlayer().weapon.curAmmo, c.ammoAfter);
    EXPECT_EQ(Played("reload"), c.reloads ? 1 : 0);
    // A shot, if anything is left to fire; the cone shows either way.
    EXPECT_FALSE(LinesShown());
    PressKey(Key::Space);
    Frames(1);
    ReleaseKey(Key::Space);
    EXPECT_TRUE(LinesShown());
    EXPECT_EQ(Count("bullet_1"), c.magazineAfter > 0 ? 1 : 0);
    // Marks the shots and the weapon for removal; the frame after it carries that out, so the next
    // case counts from zero.
    for (GameObject* object : world().FindAllTagged("Bullet")) world().Destroy(object);
    world().Destroy(&weapon->gameObject());
    Frames(1);
  }
}

TEST_F(ShootingTest, Gun8FiresThreeShotsPerPressAndNoMoreWhileHeld) {
  struct Press {
    const char* name;
    std::function<void()> down;
    std::function<void()> up;
  };
  const Press presses[] = {
      {"Space", [this] { PressKey(Key::Space); }, [this] { ReleaseKey(Key::Space); }},
      {"fire button",
       [this] {
         // Inside the fire zone. The button also works in mouse mode, as nothing stands at the
         // muzzle.
         Touch(1, {0.9f, 0.15f});
       },
       [this] { Lift(1); }},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.name);
    MakeWeapon(8);
    // Shots of the earlier press type are still in the world, so the count is taken relative to
    // this.
    const int first = Count("bullet_1");
    for (int round = 1; round <= 2; ++round) {
      press.down();
      std::vector<int> shotFrames;
      // Held for 1.5 seconds, time for some fifteen shots at this rate if holding kept the gun
      // firing.
      for (int frame = 0; frame < 90; ++frame) {
        const int before = ThePlayer().weapon.curMagazine;
        Frames(1);
        if (ThePlayer().weapon.curMagazine < before) shotFrames.push_back(frame);
      }
      ASSERT_EQ(shotFrames.size(), 3u) << "round " << round;
      for (size_t i = 1; i < 3; ++i) {
        const float apart = static_cast<float>(shotFrames[i] - shotFrames[i - 1]) * kFrame;
        // 0.09 seconds are 5.4 frames, so a shot falls on the sixth: 0.1 seconds, within one frame
        // of the cooldown.
        EXPECT_GE(apart, 0.09f);
        EXPECT_LE(apart, 0.09f + kFrame);
      }
      press.up();
      // Lets the weapon see the release, without which the next press would not start a new burst.
      Frames(2);
    }
    EXPECT_EQ(Count("bullet_1") - first, 6);
    // Two rounds of three shots from a full magazine of 25.
    EXPECT_EQ(ThePlayer().weapon.curMagazine, 19);
    world().Destroy(&weapon->gameObject());
    Frames(1);
  }
}

TEST_F(ShootingTest, Gun7LoadsRoundByRoundAndAShotCutsTheLoadingShort) {
  MakeWeapon(7);
  PressKey(Key::Space);
  // Asserted, because `Until` returns 0 on a timeout and all that follows needs an empty magazine.
  ASSERT_GT(Until([] { return ThePlayer().weapon.curMagazine == 0; }), 0.0f);
  ReleaseKey(Key::Space);
  // 0.8 for loading a round plus 0.6 of cooldown.
  EXPECT_NEAR(ThePlayer().weapon.curReload, 1.4f, 1e-4f) << "the reload and the last shot's cooldown";
  EXPECT_EQ(Played("reload"), 1);

  EXPECT_NEAR(Until([] { return ThePlayer().weapon.curMagazine == 1; }), 1.4f, kFrame + 1e-4f);
  EXPECT_EQ(Played("OneReload"), 1);
  // Later rounds have no cooldown to wait for and take 0.8 each. Every round loaded leaves the
  // reserve by itself, so two rounds leave 28 of 30.
  EXPECT_NEAR(Until([] { return ThePlayer().weapon.curMagazine == 2; }), 0.8f, kFrame + 1e-4f);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 28);

  // A shot while the third round loads ends the loading: one round stays and nothing follows.
  PressKey(Key::Space);
  // Two rounds were loaded and one is fired, which leaves one.
  Frames(1);
  ReleaseKey(Key::Space);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 1);
  EXPECT_LE(ThePlayer().weapon.curReload, 0.0f);
  // Two seconds, more than even a first round takes, so loading that went on would show in the
  // magazine and in the count of "OneReload".
  Frames(120);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 1);
  EXPECT_EQ(Played("OneReload"), 2);

  // Emptied again, it reloads anew.
  PressKey(Key::Space);
  Frames(1);
  ReleaseKey(Key::Space);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 0);
  EXPECT_NEAR(ThePlayer().weapon.curReload, 1.4f, 1e-4f);
  EXPECT_EQ(Played("reload"), 2);
  EXPECT_NEAR(Until([] { return ThePlayer().weapon.curMagazine == 1; }), 1.4f, kFrame + 1e-4f);
}

TEST_F(ShootingTest, TheConeCreepsToItsCapUnderFireAndRecovers) {
  MakeWeapon(0);
  Frames(1);
  EXPECT_FLOAT_EQ(weapon->range(), 2.5f);
  // Each shot widens the cone by 8; the cooldown between shots (0.2 s, and a frame more when
  // the float countdown stops just above 0) narrows it by 30 a second: it creeps to the cap.
  PressKey(Key::Space);
  float peak = 2.5f;
  int shots = 0;
  while (peak < 18.5f && shots < 12) {
    const int before = ThePlayer().weapon.curMagazine;
    // The time since the last shot decides how far the cone has narrowed before the next one
    // widens it.
    const float waited = Until([before] { return ThePlayer().weapon.curMagazine < before; });
    // With waits of exactly 0.2 the cone narrows by 6 and widens by 8: 10.5 after the first shot,
    // then 12.5, 14.5, 16.5 and 18.5. That is five shots at the least; longer waits gain less per
    // shot and need more.
    const float expected = std::min(std::max(peak - waited * 30.0f, 2.5f) + 8.0f, 18.5f);
    EXPECT_NEAR(weapon->range(), expected, 1e-3f) << "shot " << shots + 1;
    EXPECT_GT(weapon->range(), peak);
    peak = weapon->range();
    ++shots;
  }
  ReleaseKey(Key::Space);
  EXPECT_FLOAT_EQ(peak, 18.5f);
  EXPECT_GE(shots, 5);
  // From 18.5 down to 2.5 at 30 a second: 16 / 30 = 0.533.
  EXPECT_NEAR(Until([this] { return weapon->range() == 2.5f; }), 0.533f, 2 * kFrame);
  EXPECT_FLOAT_EQ(weapon->RangeLineLeft->transform().localEulerZ(), 2.5f);
  // The right line is turned by -2.5, which is read back as an angle from 0 to 360.
  EXPECT_FLOAT_EQ(weapon->RangeLineRight->transform().localEulerZ(), 360.0f - 2.5f);

  // Walking widens the floor by the running destabilization (1.5) in two thirds of a second;
  // standing still narrows it at once.
  ThePlayer().go = true;
  EXPECT_NEAR(Until([this] { return weapon->stabil() >= 1.5f; }), 0.667f, 2 * kFrame);
  // A few frames more, to show that the value stops at 1.5 and that the cone rests on its floor of
  // 2.5 + 1.5 = 4.
  Frames(3);
  EXPECT_FLOAT_EQ(weapon->stabil(), 1.5f);
  EXPECT_FLOAT_EQ(weapon->range(), 4.0f);
  ThePlayer().go = false;
  Frames(1);
  EXPECT_FLOAT_EQ(weapon->stabil(), 0.0f);
  // The floor drops back in a single frame, but the cone follows at its usual pace: 4 - 30 / 60 =
  // 3.5.
  EXPECT_NEAR(weapon->range(), 4.0f - 30.0f * kFrame, 1e-4f);
}

TEST_F(ShootingTest, ProjectilesCarryTheGunsStatisticsAndFanOutInAVolley) {
  // What one trigger pull of a gun must produce. A filled `offsets` means a volley with fixed
  // angles, one projectile per entry.
  struct Gun {
    int number;
    const char* projectile;
    std::vector<float> offsets;  // from the weapon's heading; empty: one shot anywhere in the cone
    const char* casing;          // null: none
    bool flash;
  };
  const Gun guns[] = {
      {3, "shot_1", {-7.5f, -3.75f, 0.0f, 3.75f, 7.5f}, nullptr, true},
      {7, "shot_1", {-6.0f, -4.0f, -2.0f, 0.0f, 2.0f, 4.0f, 6.0f}, "Case_2", true},
      {0, "bullet_1", {}, "Case_1", true},
      {4, "bolt_1", {}, nullptr, false},
      {11, "bullet_1", {}, nullptr, true},
  };
  for (const Gun& gun : guns) {
    SCOPED_TRACE(gun.number);
    MakeWeapon(gun.number);
    // A turned weapon shows that headings are relative to it; at 0 a missing rotation would go
    // unnoticed.
    weapon->transform().SetEulerZ(30.0f);
    PressKey(Key::Space);
    Frames(1);
    ReleaseKey(Key::Space);
    const std::vector<GameObject*> made = Instances(gun.projectile);
    const size_t expected = gun.offsets.empty() ? 1 : gun.offsets.size();
    ASSERT_EQ(made.size(), expected);
    for (size_t i = 0; i < made.size(); ++i) {
      const float heading = made[i]->transform().eulerZ();
      if (gun.offsets.empty()) {
        EXPECT_LE(std::abs(heading - 30.0f), weapon->accuracy + 1e-3f);
      } else {
        // Relies on the volley being made from the lowest angle to the highest: gun 3 gives 22.5,
        // 26.25, 30, 33.75 and 37.5.
        EXPECT_NEAR(heading, 30.0f + gun.offsets[i], 1e-3f);
      }
      const Bullet* bullet = made[i]->Get<Bullet>();
      // The projectile carries the figures of the gun that is held, not the values of its
      // template.
      EXPECT_FLOAT_EQ(bullet->damage, ThePlayer().weapon.Damage);
      EXPECT_FLOAT_EQ(bullet->explosionRange, ThePlayer().weapon.ExplosionRange);
      EXPECT_FLOAT_EQ(bullet->bleeding, ThePlayer().weapon.Bleeding);
      EXPECT_FLOAT_EQ(bullet->speed, ThePlayer().weapon.BulletSpeed);
      EXPECT_FLOAT_EQ(bullet->repulsion, ThePlayer().weapon.repulsion);
    }
    if (gun.casing) {
      const std::vector<GameObject*> cases = Instances(gun.casing);
      ASSERT_EQ(cases.size(), 1u);
      const float turn = NormalizeDegrees(cases[0]->transform().eulerZ() - 120.0f);  // extractor at 90 + 30
      // The casing may turn by -15 to 14 degrees; after normalizing, -15 reads as 345, so the
      // allowed range is in two pieces.
      EXPECT_TRUE(turn <= 14.0f + 1e-3f || turn >= 345.0f - 1e-3f) << turn;
      EXPECT_FALSE(Need<BoxCollider>(cases[0]).isTrigger());
    }
    // The shared prefix finds either casing, so a gun that ejects the wrong one, or one it should
    // not, fails here.
    EXPECT_EQ(Instances("Case_").size(), gun.casing ? 1u : 0u);
    EXPECT_EQ(weapon->Flash->isEmitting(), gun.flash);
    for (GameObject* object : world().FindAllTagged("Bullet")) world().Destroy(object);
    for (GameObject* object : Instances("Case_")) world().Destroy(object);
    world().Destroy(&weapon->gameObject());
    Frames(1);
  }
}

// One combination of control mode, target and wall, and whether the fire button may shoot. By
// touch the target alone counts; by mouse a wall blocks the shot unless there is a target.
struct AimCase {
  const char* name;
  ControlMode mode;
  bool hasTarget;
  bool wallAtMuzzle;
  bool fires;
};

TEST_F(ShootingTest, TheFireButtonNeedsATargetByTouchAndAFreeMuzzleOrATargetByMouse) {
  const AimCase cases[] = {
      {"touch without a target", ControlMode::Touch, false, false, false},
      {"touch with a target", ControlMode::Touch, true, false, true},
      {"touch with a target, wall at the muzzle", ControlMode::Touch, true, true, true},
      {"mouse, free muzzle", ControlMode::Mouse, false, false, true},
      {"mouse, wall at the muzzle", ControlMode::Mouse, false, true, false},
      {"mouse, wall at the muzzle, a target", ControlMode::Mouse, true, true, true},
  };
  ThePlayer().Player_Pos = {-0.6f, 0.0f};
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.name);
    Game().mainMenu.ControlMode = c.mode;
    ThePlayer().aim.HasTarget = c.hasTarget;
    // The player stands at x = -0.6 and the weapon at 0, so a wall at -0.3 lies between them,
    // where the probe looks.
    GameObject* wall = c.wallAtMuzzle ? &MakeWall({-0.3f, 0.0f}, {0.1f, 1.0f}) : nullptr;
    MakeWeapon(0);
    Frames(2);  // a collider joins the physics at its first tick
    EXPECT_EQ(ThePlayer().weapon.PointBlank, c.wallAtMuzzle ? "Wall" : "");
    Touch(1, {0.95f, 0.05f});
    Frames(1);
    // The button press shows the cone even when the shot is refused.
    EXPECT_TRUE(LinesShown());
    EXPECT_EQ(Count("bullet_1"), c.fires ? 1 : 0);
    EXPECT_EQ(Played("shoot8"), c.fires ? 1 : 0);
    Lift(1);
    Frames(1);
    for (GameObject* object : world().FindAllTagged("Bullet")) world().Destroy(object);
    if (wall) world().Destroy(wall);
    world().Destroy(&weapon->gameObject());
    Frames(1);
  }
}

TEST_F(ShootingTest, KeysAndMouseCountOnlyInMouseMode) {
  Game().mainMenu.ControlMode = ControlMode::Touch;
  // With a target set, a touch would be allowed to fire, so the missing shots can only come from
  // the keys and the mouse being ignored.
  ThePlayer().aim.HasTarget = true;
  MakeWeapon(0);
  // Not full, so that R would have something to load if it were read.
  ThePlayer().weapon.curMagazine = 5;
  for (Key key : {Key::Space, Key::P, Key::KeypadEnter, Key::R, Key::E, Key::Q}) PressKey(key);
  Next([](InputState& s) { s.PressButton(0); });
  Frames(5);
  EXPECT_EQ(Count("bullet_1"), 0);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 5);
  EXPECT_LE(ThePlayer().weapon.curReload, 0.0f);
  EXPECT_TRUE(ThePlayer().weapon.turret);
  EXPECT_EQ(ThePlayer().weapon.curmines, 3);

  // The same inputs in mouse mode: each fire input fires, R reloads, E and Q place.
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  // Drops the keys and the button still held from the first half, so the following ones count as
  // new presses.
  Input::Reset();
  for (Key key : {Key::P, Key::KeypadEnter}) {
    // Clears the cooldown of the previous shot, as the inputs follow each other faster than the
    // gun can fire.
    ThePlayer().weapon.curRateOfFire = 0.0f;
    PressKey(key);
    Frames(1);
    ReleaseKey(key);
    Frames(1);
  }
  ThePlayer().weapon.curRateOfFire = 0.0f;
  Next([](InputState& s) { s.PressButton(0); });
  Frames(1);
  // One shot each for P, the keypad's Enter and the mouse button.
  EXPECT_EQ(Count("bullet_1"), 3);
  Next([](InputState& s) { s.ReleaseButton(0); });
  for (Key key : {Key::R, Key::E, Key::Q}) PressKey(key);
  Frames(1);
  EXPECT_GT(ThePlayer().weapon.curReload, 0.0f);
  EXPECT_FALSE(ThePlayer().weapon.turret);
  EXPECT_EQ(ThePlayer().weapon.curmines, 2);
}

TEST_F(ShootingTest, TheProbeNamesWhatStandsBetweenPlayerAndMuzzle) {
  // `before` is the value put in by hand and `after` what the probe leaves. They differ where the
  // probe must write, and are equal for the box, which it must pass over.
  struct Probe {
    const char* name;
    const char* tag;  // null: nothing there
    const char* before;
    const char* after;
  };
  const Probe probes[] = {
      {"nothing", nullptr, "Wall", ""},
      {"a wall", "Wall", "", "Wall"},
      {"an enemy", "Enemy", "", "Enemy"},
      {"a box leaves it", "Box", "Enemy", "Enemy"},
  };
  ThePlayer().Player_Pos = {-0.6f, 0.0f};
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.name);
    GameObject* thing = nullptr;
    if (probe.tag) {
      thing = &MakeWall({-0.3f, 0.0f}, {0.1f, 1.0f});
      thing->SetTag(probe.tag);
    }
    MakeWeapon(0);
    Frames(1);  // a collider joins the physics at its first tick
    // Written after the first frame, because that frame's probe has already set a value of its
    // own.
    ThePlayer().weapon.PointBlank = probe.before;
    Frames(1);
    EXPECT_EQ(ThePlayer().weapon.PointBlank, probe.after);
    // Turned into a string so that the text is compared and not the address.
    if (probe.tag && std::string(probe.tag) == "Enemy") {
      // A casing ejected with an enemy at the muzzle passes through it.
      PressKey(Key::Space);
      Frames(1);
      ReleaseKey(Key::Space);
      const std::vector<GameObject*> cases = Instances("Case_1");
      ASSERT_EQ(cases.size(), 1u);
      // A trigger does not collide, so the casing is not stopped by the enemy it appears in.
      EXPECT_TRUE(Need<BoxCollider>(cases[0]).isTrigger());
      world().Destroy(cases[0]);
    }
    if (thing) world().Destroy(thing);
    world().Destroy(&weapon->gameObject());
    Frames(1);
  }
}

// A point on a border belongs to no zone: x = 0.8 is neither fire nor turret, and y = 0.3 neither
// fire nor reload. The turret and mine zones lie side by side below 0.15.
TEST_F(ShootingTest, TheZonesHaveStrictBounds) {
  const struct {
    float x, y;
    ShootingZone zone;
  } points[] = {
      {0.9f, 0.15f, ShootingZone::Fire},   {0.81f, 0.29f, ShootingZone::Fire},
      {0.8f, 0.1f, ShootingZone::None},    {0.9f, 0.3f, ShootingZone::None},
      {0.9f, 0.4f, ShootingZone::Reload},  {0.9f, 0.5f, ShootingZone::None},
      {0.75f, 0.1f, ShootingZone::Turret}, {0.7f, 0.1f, ShootingZone::None},
      {0.75f, 0.15f, ShootingZone::None},  {0.65f, 0.14f, ShootingZone::Mine},
      {0.6f, 0.1f, ShootingZone::None},    {0.5f, 0.5f, ShootingZone::None},
  };
  for (const auto& p : points) {
    EXPECT_EQ(ShootingZoneAt(p.x, p.y), p.zone) << p.x << ", " << p.y;
  }
}

TEST_F(ShootingTest, ReloadTurretAndMineButtonsReactOnlyToATouchThatBegins) {
  Game().mainMenu.ControlMode = ControlMode::Touch;
  // Player and weapon are apart, so the test can tell that the turret goes to the player and the
  // mine to the muzzle.
  ThePlayer().Player_Pos = {1.0f, 2.0f};
  MakeWeapon(0);
  weapon->transform().SetEulerZ(90.0f);

  // A finger that stays on reload starts one reload; the magazine spent afterwards stays short.
  ThePlayer().weapon.curMagazine = 5;
  Touch(1, {0.9f, 0.4f});
  Frames(60);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 12);
  ThePlayer().weapon.curMagazine = 5;
  // The finger has not been lifted, and a second would be long enough for another reload.
  Frames(60);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 5);
  EXPECT_EQ(Played("reload"), 1);
  Lift(1);

  // The turret goes where the player stands; a second press has nothing to place until a pick-up.
  Touch(2, {0.75f, 0.05f});
  // Holding for half a second must place a single turret, and using it up clears `turret`.
  Frames(30);
  Lift(2);
  Frames(1);
  Touch(3, {0.75f, 0.05f});
  Frames(2);
  Lift(3);
  std::vector<GameObject*> turrets = Instances("Turret_1");
  ASSERT_EQ(turrets.size(), 1u);
  EXPECT_FALSE(ThePlayer().weapon.turret);
  EXPECT_NEAR(turrets[0]->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(turrets[0]->transform().position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(turrets[0]->transform().eulerZ(), 0.0f, 1e-5f);
  // Stands in for a pick-up.
  ThePlayer().weapon.turret = true;
  Touch(4, {0.75f, 0.05f});
  Frames(1);
  Lift(4);
  EXPECT_EQ(Instances("Turret_1").size(), 2u);

  // Mines lie a quarter unit ahead of the muzzle, one per tap, until none are left.
  for (int tap = 0; tap < 4; ++tap) {
    Touch(5, {0.65f, 0.05f});
    // The first tap is held for half a second to show that holding places one mine. The fourth tap
    // finds none left of the three.
    Frames(tap == 0 ? 30 : 1);
    Lift(5);
    // The lift has to arrive in a frame of its own, so that the next touch with the same finger
    // number begins anew.
    Frames(1);
  }
  const std::vector<GameObject*> mines = Instances("Mine");
  ASSERT_EQ(mines.size(), 3u);
  EXPECT_EQ(ThePlayer().weapon.curmines, 0);
  EXPECT_NEAR(mines[0]->transform().position().x, 0.0f, 1e-5f);
  // The weapon is turned by 90 degrees, so a quarter unit ahead is along +y.
  EXPECT_NEAR(mines[0]->transform().position().y, 0.25f, 1e-5f);
  EXPECT_NEAR(mines[0]->transform().position().z, 0.0f, 1e-5f);
}

// A gamepad plays through the touch layout: its buttons press fingers in the middle of the zones.
TEST_F(ShootingTest, AGamepadFiresReloadsAndPlacesThroughTheTouchZones) {
  Game().mainMenu.ControlMode = ControlMode::Touch;
  ThePlayer().aim.HasTarget = true;
  MakeWeapon(0);
  GamepadTouches pad(1000);
  // The pad's state for `frames` frames, with `button` held (none: every button up).
  auto hold = [&](bool GamepadState::*button, int frames) {
    GamepadState state;
    // The pointer to member picks the button to press; null leaves the state with all of them up.
    if (button) state.*button = true;
    for (int i = 0; i < frames; ++i) {
      Next([&pad, state](InputState& s) { pad.Apply(state, s); });
      Frames(1);
    }
  };
  // Shots are 12 or 13 frames apart, so 31 frames hold the first and two more; a fourth would come
  // at frame 37 at the earliest.
  hold(&GamepadState::fire, 31);  // half a second of automatic fire
  EXPECT_EQ(Count("bullet_1"), 3);
  // A frame with every button up lifts the finger, so the next button starts a new touch.
  hold(nullptr, 1);
  hold(&GamepadState::reload, 30);
  EXPECT_EQ(Played("reload"), 1);
  // Going straight from one button to the next is enough to begin a new touch, and ten held frames
  // still place one turret and one mine.
  hold(&GamepadState::turret, 10);
  hold(&GamepadState::mine, 10);
  hold(nullptr, 1);
  EXPECT_EQ(Instances("Turret_1").size(), 1u);
  EXPECT_EQ(Instances("Mine").size(), 1u);
}

// Without a template there is nothing to place, so the press must not use up the turret, and the
// log has to name the missing field.
TEST_F(ShootingTest, AMissingTurretTemplateIsReportedAndKeepsTheTurret) {
  MakeWeapon(0, /*withTurret=*/false);
  PressKey(Key::E);
  Frames(1);
  EXPECT_TRUE(ThePlayer().weapon.turret);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Turret_1 is not set; no turret is placed"));
}

}  // namespace
}  // namespace shamble::test
