/*
 * Checks which values a weapon object ends up with for the selected gun, and which sprite is
 * switched on. A test sets ThePlayer().weapon.GUN before it calls MakeWeapon, since the number is
 * used while the object is being made. Results land in two places: the player's shared weapon
 * state, which lasts from one MakeWeapon to the next, and the fields of the new PlayerShooting.
 * Building two weapons in a row shows what is reset, kept or multiplied again.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "player/PlayerShooting.h"
#include "player/WeaponCatalogue.h"
#include "player/weaponSkin.h"
#include "state/GameState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// A weapon object whose templates and sounds are told apart by name.
class WeaponTest : public GameTest {
 protected:
  WeaponTest() {
    // The order fixes the indices T takes: 0 bullet_1, 1 bolt_1, 2 shot_1, 3 Case_1, 4 Case_2. The
    // templates build nothing, as only their identity is compared.
    for (const char* name : {"bullet_1", "bolt_1", "shot_1", "Case_1", "Case_2"}) {
      templates.push_back(std::make_unique<CodeTemplate>(name, [](GameObject&) {}));
    }
  }
  TemplateRef T(int i) const { return TemplateRef{templates[static_cast<size_t>(i)].get()}; }
  PlayerShooting& MakeWeapon(float sceneAccuracy = 0.0f) {
    // Everything the weapon picks from is set inside the callback, because the selection has been
    // made by the time Make returns.
    GameObject& object = Make("Weapon", [&](GameObject& root) {
      root.Add<SoundSource>();
      PlayerShooting& w = root.Add<PlayerShooting>();
      w.bullet_1 = T(0);
      w.bolt_1 = T(1);
      w.shot_1 = T(2);
      w.Case_1 = T(3);
      w.Case_2 = T(4);
      SoundRef* shots[] = {&w.shoot1, &w.shoot2, &w.shoot3, &w.shoot4,
                           &w.shoot5, &w.shoot6, &w.shoot7, &w.shoot8};
      for (int i = 0; i < 8; ++i) shots[i]->name = "shoot" + std::to_string(i + 1);
      w.accuracy = sceneAccuracy;
    });
    return Need<PlayerShooting>(object);
  }
};

}  // namespace

TEST_F(WeaponTest, Gun0RunsWithTheMultipliedValuesAndAFullSupply) {
  ThePlayer().weapon.GUN = 0;
  ThePlayer().weapon.turret = false;
  ThePlayer().weapon.curRateOfFire = 0.05f;  // carried over from the last level
  ThePlayer().weapon.curBurstFire = -3;
  PlayerShooting& w = MakeWeapon();
  // These are the values after the multipliers. The test of gun 15 shows the factors: 0.5 on
  // weight and accuracy, 2 on repulsion.
  EXPECT_FLOAT_EQ(ThePlayer().weapon.Reload, 0.7f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.weight,
                  0.5f);  // what it does to the walk: GameTest.TheGunsWeightSlowsTheWalk
  EXPECT_FLOAT_EQ(ThePlayer().weapon.repulsion, 10.0f);
  EXPECT_FLOAT_EQ(w.accuracy, 2.5f);
  EXPECT_FLOAT_EQ(w.shoot_range, 8.0f);
  EXPECT_FLOAT_EQ(w.destabilization, 1.5f);
  EXPECT_FLOAT_EQ(w.aiming, 30.0f);
  EXPECT_FLOAT_EQ(w.max_range, 16.0f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.Damage, 10.0f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.BulletSpeed, 8.0f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.RateOfFire, 0.2f);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 12);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 150);
  EXPECT_EQ(ThePlayer().weapon.curmines, 3);
  EXPECT_TRUE(ThePlayer().weapon.turret);
  EXPECT_EQ(ThePlayer().weapon.curReload, 0.0f);
  // The set-up leaves curRateOfFire and curBurstFire alone, so the values planted above come
  // through, while turret was planted as false and has to turn true.
  EXPECT_FLOAT_EQ(ThePlayer().weapon.curRateOfFire, 0.05f);
  EXPECT_EQ(ThePlayer().weapon.curBurstFire, -3);
  EXPECT_EQ(w.Volley, 1);
  EXPECT_EQ(w.ReloadType, "all");
  EXPECT_EQ(w.SelectedBullet, T(0));
  EXPECT_EQ(w.SelectedShoot.name, "shoot8");
  EXPECT_EQ(w.SelectedCase, T(3));
}

TEST_F(WeaponTest, Guns11And13) {
  ThePlayer().weapon.GUN = 11;
  PlayerShooting& rpg = MakeWeapon();
  EXPECT_FLOAT_EQ(ThePlayer().weapon.repulsion, 60.0f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.weight, 4.5f);
  EXPECT_FLOAT_EQ(rpg.accuracy, 5.0f);
  EXPECT_FLOAT_EQ(rpg.aiming, 8.0f);
  EXPECT_FLOAT_EQ(rpg.max_range, 25.0f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.ExplosionRange, 1.4f);
  EXPECT_EQ(ThePlayer().weapon.RateOfFire, 0.0f);
  EXPECT_EQ(ThePlayer().weapon.Magazine, 1);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 1);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 10);
  EXPECT_EQ(rpg.ReloadType, "one");
  EXPECT_EQ(rpg.SelectedShoot.name, "shoot7");
  EXPECT_FALSE(rpg.SelectedCase) << "a launcher ejects no casing";

  // The first gun's numbers are still in the shared state here, ExplosionRange 1.4 among them, so
  // the 0 expected below has to come from a reset.
  ThePlayer().weapon.GUN = 13;
  PlayerShooting& ash = MakeWeapon();
  EXPECT_FLOAT_EQ(ash.accuracy, 1.8f);
  EXPECT_FLOAT_EQ(ash.destabilization, 2.4f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.ExplosionRange, 0.0f) << "the RPG's blast is not carried over";
  EXPECT_FLOAT_EQ(ThePlayer().weapon.Bleeding, 1.5f);
  EXPECT_EQ(ash.SelectedCase, T(3));
}

TEST_F(WeaponTest, EveryGunPicksItsProjectileSoundAndCasing) {
  const struct {
    int gun, bullet, shoot, casing;  // casing -1: none
    int volley;
    const char* type;
  } cases[] = {{3, 2, 3, -1, 5, "all"}, {4, 1, 6, -1, 1, "one"}, {7, 2, 3, 4, 7, "one"},
               {9, 0, 4, 3, 1, "all"},  {10, 0, 5, 3, 1, "all"}, {12, 2, 3, 4, 5, "all"}};
  // bullet and casing are indices for T, shoot is the number in the sound's name: gun 7 means
  // shot_1, shoot3 and Case_2.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gun);
    ThePlayer().weapon.GUN = c.gun;
    PlayerShooting& w = MakeWeapon();
    EXPECT_EQ(w.SelectedBullet, T(c.bullet));
    EXPECT_EQ(w.SelectedShoot.name, "shoot" + std::to_string(c.shoot));
    // An empty ref stands for no casing. T must not be given the -1, which its cast would turn
    // into a huge index.
    EXPECT_EQ(w.SelectedCase, c.casing < 0 ? TemplateRef{} : T(c.casing));
    EXPECT_EQ(w.Volley, c.volley);
    EXPECT_EQ(w.ReloadType, c.type);
  }
  // Numbers 0 to 14 each have a row that carries its own number. The ASSERT ends the test before a
  // null row would be dereferenced.
  for (int gun = 0; gun < 15; ++gun) {
    ASSERT_NE(FindGun(gun), nullptr);
    EXPECT_EQ(FindGun(gun)->number, gun);
    EXPECT_NE(FindGun(gun)->shoot, 2) << "shoot2 is never picked";
  }
}

TEST_F(WeaponTest, TwoLevelsInARowWithTheSameGunRunTheSameValues) {
  ThePlayer().weapon.GUN = 5;
  MakeWeapon();
  const float first[] = {ThePlayer().weapon.Reload, ThePlayer().weapon.weight, ThePlayer().weapon.repulsion};
  ThePlayer().weapon.curAmmo = 3;
  PlayerShooting& again = MakeWeapon();
  // Equal values show that the multipliers start from the row each time; applied to the last
  // result, they would halve the weight again.
  EXPECT_FLOAT_EQ(ThePlayer().weapon.Reload, first[0]);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.weight, first[1]);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.repulsion, first[2]);
  EXPECT_FLOAT_EQ(again.accuracy, 2.0f);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 150);
}

TEST_F(WeaponTest, AGunNumberWithoutARowKeepsThePreviousValuesAndMultipliesThemAgain) {
  ThePlayer().weapon.GUN = 0;
  MakeWeapon();
  // Nonzero leftovers, so that the zeros expected below can only come from the defaults being
  // applied.
  ThePlayer().weapon.BurstFire = 2;
  ThePlayer().weapon.ExplosionRange = 3.0f;
  ThePlayer().weapon.GUN = 15;
  PlayerShooting& w = MakeWeapon(/*sceneAccuracy=*/4.0f);
  // The common defaults only.
  EXPECT_EQ(ThePlayer().weapon.BurstFire, 0);
  EXPECT_EQ(ThePlayer().weapon.ExplosionRange, 0.0f);
  EXPECT_EQ(w.Volley, 1);
  EXPECT_EQ(w.ReloadType, "all");
  EXPECT_FALSE(w.SelectedCase);
  EXPECT_FALSE(w.SelectedBullet) << "the scene's value (none) stays";
  // The class-wide ones from the last level, the per-object one from the scene, multiplied.
  EXPECT_FLOAT_EQ(ThePlayer().weapon.Reload, 0.7f);
  // Weight goes from gun 0's 0.5 to 0.25 and repulsion from 10 to 20, while accuracy turns the
  // scene's 4 into 2. Reload and Damage come out unchanged.
  EXPECT_FLOAT_EQ(ThePlayer().weapon.weight, 0.25f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.repulsion, 20.0f);
  EXPECT_FLOAT_EQ(w.accuracy, 2.0f);
  EXPECT_FLOAT_EQ(ThePlayer().weapon.Damage, 10.0f);
  EXPECT_EQ(ThePlayer().weapon.curMagazine, 12);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 150);
  EXPECT_EQ(FindGun(15), nullptr);
  EXPECT_EQ(FindGun(-1), nullptr);
}

TEST_F(WeaponTest, WeaponSkinShowsOnlyTheSelectedGunsSprite) {
  const struct {
    int gun;
    const char* shown;  // null: none
  } cases[] = {{7, "Shotgun2"}, {6, "Rifle"}, {0, "Pistol"}, {9, "Snipe"}, {14, "Launcher"}, {15, nullptr}};
  // Runs parallel to fields below: index i names the sprite that field i points to. This is not
  // the order of gun numbers, as gun 6 shows Rifle, which sits at index 9.
  const char* names[] = {"Pistol", "AK",    "MG",  "Snipe",    "Shotgun", "Crossbow", "Shotgun2", "Uzi",
                         "Famas",  "Rifle", "RPG", "Launcher", "VSS",     "USAS",     "ASh"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gun);
    ThePlayer().weapon.GUN = c.gun;
    GameObject& holder = Make("Skin", [&](GameObject& root) {
      weaponSkin& skin = root.Add<weaponSkin>();
      Ref<GameObject>* fields[] = {&skin.Pistol,   &skin.AK,       &skin.MG,  &skin.Snipe, &skin.Shotgun,
                                   &skin.Crossbow, &skin.Shotgun2, &skin.Uzi, &skin.Famas, &skin.Rifle,
                                   &skin.RPG,      &skin.Launcher, &skin.VSS, &skin.USAS,  &skin.ASh};
      for (int i = 0; i < 15; ++i) {
        GameObject& sprite = root.world().CreateObject(names[i], &root.transform());
        sprite.SetActive(false);
        *fields[i] = &sprite;
      }
    });
    for (const char* name : names) {
      // c.shown is tested first because a std::string must not be built from null. For gun 15
      // every sprite is thus expected to stay off.
      const bool expected = c.shown && std::string(c.shown) == name;
      EXPECT_EQ(holder.transform().Find(name)->gameObject().ownActive(), expected) << name;
    }
    world().Destroy(&holder);
  }
}

}  // namespace shamble::test
