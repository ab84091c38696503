/*
 * Checks what the player gains from pick-ups, pass cards, trigger objects and supply boxes, and
 * which of these vanish afterwards. The tag decides which kind of thing was touched, and words in
 * the name decide the effect. Most tests build an object and call `OnOverlapBegin` or
 * `OnContactBegin` themselves, so no frame runs and no regeneration blurs the numbers; the last
 * test lets the physics make the same calls. Stock, health and money sit in the global state and
 * carry over from step to step, so a step first writes the values it depends on.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/core/Log.h"
#include "platform/physics/Contact.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"
#include "world/DeviceBoxManager.h"
#include "world/PassCard.h"

namespace shamble::test {

namespace {

// One row of the pick-up table. `before` sets the state the condition looks at, and `consumed`
// stands for two results at once: the pick-up is destroyed and one sound is played. A refused
// pick-up must do neither.
struct PickUpCase {
  const char* name;
  std::function<void()> before;
  bool consumed;
  std::function<void()> check;
};

}  // namespace

TEST_F(GameTest, EachPickUpActsOnlyWhenItsConditionHolds) {
  Player& player = MakePlayer();
  // Health rows: 100 + 20 = 120, 140 + 20 is cut to the maximum of 150, and at 150 the pick-up is
  // refused. Money has no upper limit to check here, so it is taken in both rows.
  const PickUpCase cases[] = {
      {"Bonus HP", [] { ThePlayer().curHP = 100; }, true, [] { EXPECT_FLOAT_EQ(ThePlayer().curHP, 120); }},
      {"Bonus HP", [] { ThePlayer().curHP = 140; }, true, [] { EXPECT_FLOAT_EQ(ThePlayer().curHP, 150); }},
      {"Bonus HP", [] { ThePlayer().curHP = 150; }, false, [] { EXPECT_FLOAT_EQ(ThePlayer().curHP, 150); }},
      // A quarter of the reserve, halves to the even neighbour: 37.5 -> 38, 62.5 -> 62, 3.75 -> 4.
      {"Ammo",
       [] {
         ThePlayer().weapon.Ammo = 150;
         ThePlayer().weapon.curAmmo = 0;
       },
       true, [] { EXPECT_EQ(ThePlayer().weapon.curAmmo, 38); }},
      {"Ammo",
       [] {
         ThePlayer().weapon.Ammo = 250;
         ThePlayer().weapon.curAmmo = 0;
       },
       true, [] { EXPECT_EQ(ThePlayer().weapon.curAmmo, 62); }},
      {"Ammo",
       [] {
         ThePlayer().weapon.Ammo = 15;
         ThePlayer().weapon.curAmmo = 0;
       },
       true, [] { EXPECT_EQ(ThePlayer().weapon.curAmmo, 4); }},
      {"Ammo",
       [] {
         ThePlayer().weapon.Ammo = 10;
         ThePlayer().weapon.curAmmo = 0;
       },
       true, [] { EXPECT_EQ(ThePlayer().weapon.curAmmo, 2); }},  // 2.5 -> 2
      {"Ammo",
       [] {
         // A quarter of 150 gives 38 rounds, but 140 + 38 = 178 is cut to the reserve's size of
         // 150.
         ThePlayer().weapon.Ammo = 150;
         ThePlayer().weapon.curAmmo = 140;
       },
       true, [] { EXPECT_EQ(ThePlayer().weapon.curAmmo, 150); }},
      {"Ammo",
       [] {
         ThePlayer().weapon.Ammo = 150;
         ThePlayer().weapon.curAmmo = 150;
       },
       false, [] { EXPECT_EQ(ThePlayer().weapon.curAmmo, 150); }},
      {"Turret", [] { ThePlayer().weapon.turret = false; }, true,
       [] { EXPECT_TRUE(ThePlayer().weapon.turret); }},
      {"Turret", [] { ThePlayer().weapon.turret = true; }, false,
       [] { EXPECT_TRUE(ThePlayer().weapon.turret); }},
      {"Mine",
       [] {
         // A mine pick-up adds a single mine, and is refused once `curmines` has reached `mines`.
         ThePlayer().weapon.mines = 3;
         ThePlayer().weapon.curmines = 1;
       },
       true, [] { EXPECT_EQ(ThePlayer().weapon.curmines, 2); }},
      {"Mine",
       [] {
         ThePlayer().weapon.mines = 3;
         ThePlayer().weapon.curmines = 3;
       },
       false, [] { EXPECT_EQ(ThePlayer().weapon.curmines, 3); }},
      {"Money", [] { Game().mainMenu.MONEY = 100; }, true, [] { EXPECT_EQ(Game().mainMenu.MONEY, 120); }},
      {"Money", [] { Game().mainMenu.MONEY = 0; }, true, [] { EXPECT_EQ(Game().mainMenu.MONEY, 20); }},
  };
  Game().mainMenu.volume = 0.8f;
  for (const PickUpCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.before();
    GameObject& pickUp = Thing(std::string(c.name) + "", "Bonus", true);
    // The player's sound history grows over the rows, so the count before the call is the
    // reference.
    const size_t sounds = OneShots(player);
    player.OnOverlapBegin(Need<Collider>(pickUp));
    EXPECT_EQ(pickUp.IsDestroying(), c.consumed);
    // An assertion that stops the test, because `back()` below needs at least one sound in the
    // list.
    ASSERT_EQ(OneShots(player), sounds + (c.consumed ? 1 : 0));
    if (c.consumed) {
      EXPECT_EQ(Need<SoundSource>(player).oneShots().back().clip.name, "bonus");
      // Half of the menu's volume: 0.8 * 0.5 = 0.4.
      EXPECT_FLOAT_EQ(Need<SoundSource>(player).oneShots().back().volumeScale, 0.4f);
    }
    c.check();
    // Removes the refused pick-ups too, so no row leaves its object behind.
    world().Destroy(&pickUp);
  }
  // Money is only stored when the run ends.
  EXPECT_FALSE(Preferences::Has("money"));
}

// The words are looked for inside the name and do not exclude each other: 50 + 20 health, a
// quarter of 100 rounds, and 20 money on top of the initial 0.
TEST_F(GameTest, APickUpNamedWithSeveralWordsGetsEveryEffect) {
  Player& player = MakePlayer();
  ThePlayer().curHP = 50;
  ThePlayer().weapon.Ammo = 100;
  ThePlayer().weapon.curAmmo = 0;
  GameObject& both = Thing("HP Ammo Money", "Bonus", true);
  player.OnOverlapBegin(Need<Collider>(both));
  EXPECT_FLOAT_EQ(ThePlayer().curHP, 70);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 25);
  EXPECT_EQ(Game().mainMenu.MONEY, 20);
  EXPECT_TRUE(both.IsDestroying());
}

TEST_F(GameTest, PassCardsAreCarriedInOrderAndShowTheirIcons) {
  GameObject* icons[3] = {};
  Player& player = MakePlayer({}, [&icons](GameObject& root, Player& p) {
    const char* names[] = {"Pass1", "Pass2", "Pass3"};
    // Pointers to the three fields let one loop fill them; the icons start hidden so that a later
    // `ownActive` proves the player showed them.
    Ref<GameObject>* fields[] = {&p.Pass1, &p.Pass2, &p.Pass3};
    for (int i = 0; i < 3; ++i) {
      GameObject& icon = root.world().CreateObject(names[i], &root.transform());
      icon.SetActive(false);
      *fields[i] = &icon;
      icons[i] = &icon;
    }
  });
  // The colour that is carried comes from the `PassCard` component; the word "Pass" in the name
  // only selects the effect.
  auto card = [&](const char* colour) {
    GameObject& pickUp = Thing(std::string("Pass ") + colour, "Bonus", true);
    pickUp.Add<PassCard>().Pass = colour;
    player.OnOverlapBegin(Need<Collider>(pickUp));
    EXPECT_TRUE(pickUp.IsDestroying());
  };
  card("Red");
  EXPECT_TRUE(icons[0]->ownActive());
  EXPECT_FALSE(icons[1]->ownActive());
  card("Blue");
  EXPECT_TRUE(icons[0]->ownActive());
  EXPECT_TRUE(icons[1]->ownActive());
  EXPECT_FALSE(icons[2]->ownActive());
  // A second blue card is carried as well but lights nothing new: icons follow the colour, not the
  // number of cards, so the third stays hidden even with four cards.
  card("Blue");
  card("Yellow");  // doors may know it; the HUD has no icon for it
  EXPECT_EQ(ThePlayer().PassCards, (std::vector<std::string>{"Red", "Blue", "Blue", "Yellow"}));
  EXPECT_FALSE(icons[2]->ownActive());
  EXPECT_FALSE(Log::Contains(LogLevel::Error, "icon"));

  // A "Pass" pick-up without its card component is a scene fault: reported, left in place.
  GameObject& broken = Thing("Pass Broken", "Bonus", true);
  player.OnOverlapBegin(Need<Collider>(broken));
  EXPECT_FALSE(broken.IsDestroying());
  EXPECT_EQ(ThePlayer().PassCards.size(), 4u);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Pass Broken"));
}

// The tag alone decides: the "Trigger" object goes, the untagged one stays.
TEST_F(GameTest, TouchingATriggerObjectRemovesIt) {
  Player& player = MakePlayer();
  GameObject& trigger = Thing("Trigger", "Trigger", true);
  GameObject& other = Thing("Sign", "Untagged", true);
  player.OnOverlapBegin(Need<Collider>(trigger));
  player.OnOverlapBegin(Need<Collider>(other));
  EXPECT_TRUE(trigger.IsDestroying());
  EXPECT_FALSE(other.IsDestroying());
}

TEST_F(GameTest, SupplyBoxesRefillAndStayTheDeviceBoxGoesWhenEmptied) {
  Player& player = MakePlayer();
  Game().mainMenu.volume = 1.0f;
  // Builds the contact by hand, with the object and its collider filled in, in place of a real
  // collision.
  auto bump = [&](GameObject& box) {
    Contact collision;
    collision.gameObject = &box;
    collision.collider = box.Get<Collider>();
    player.OnContactBegin(collision);
  };
  ThePlayer().curHP = 10;
  GameObject& hp = Thing("HP Box", "Box", false);
  bump(hp);
  EXPECT_FLOAT_EQ(ThePlayer().curHP, 150);
  bump(hp);  // at full health it still plays and stays
  EXPECT_FALSE(hp.IsDestroying());
  EXPECT_EQ(OneShots(player), 2u);

  // A box fills the whole reserve, 3 to 90, where an ammo pick-up would add a quarter.
  ThePlayer().weapon.Ammo = 90;
  ThePlayer().weapon.curAmmo = 3;
  GameObject& ammo = Thing("Ammo Box", "Box", false);
  bump(ammo);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 90);
  EXPECT_FALSE(ammo.IsDestroying());

  // The defaults (6 mines, 1 turret) with 1 of 3 mines and no turret: 5 mines and the turret.
  ThePlayer().weapon.mines = 3;
  // The box may lift the stock above `mines`: 1 + 5 = 6 with a maximum of 3. The maximum only
  // decides whether the box gives anything.
  ThePlayer().weapon.curmines = 1;
  ThePlayer().weapon.turret = false;
  Make("Device Box", [](GameObject& root) {
    root.SetTag("Box");
    root.Add<BoxCollider>();
    root.Add<DeviceBoxManager>();
  });
  GameObject& device = *world().Find("Device Box");
  bump(device);
  EXPECT_EQ(ThePlayer().weapon.curmines, 6);
  EXPECT_TRUE(ThePlayer().weapon.turret);
  EXPECT_FALSE(device.IsDestroying()) << "one mine is left";
  bump(device);  // 6 is not below 3: nothing
  EXPECT_FALSE(device.IsDestroying());
  ThePlayer().weapon.curmines = 2;
  bump(device);  // the last mine: empty now, so it goes
  EXPECT_EQ(ThePlayer().weapon.curmines, 3);
  EXPECT_TRUE(device.IsDestroying());

  // Without a stock it only plays the sound; a box by another tag is not a box.
  GameObject& plain = Thing("Device", "Box", false);
  GameObject& crate = Thing("HP Crate", "Untagged", false);
  const size_t sounds = OneShots(player);
  ThePlayer().curHP = 10;
  bump(plain);
  bump(crate);
  // One sound for two bumps: the tagged box plays it, the untagged crate is ignored despite its
  // "HP".
  EXPECT_EQ(OneShots(player), sounds + 1);
  EXPECT_FLOAT_EQ(ThePlayer().curHP, 10);
  EXPECT_FALSE(plain.IsDestroying());
}

TEST_F(GameTest, PickUpsAndBoxesMeetThePlayerThroughThePhysics) {
  MakePlayer({0, 0});
  ThePlayer().curHP = 100;
  ThePlayer().weapon.Ammo = 40;
  ThePlayer().weapon.curAmmo = 0;
  GameObject& pickUp = Thing("Bonus HP", "Bonus", true, {0.2f, 0});
  // The box is 1 high and centred at 1.2, so its lower edge is at 0.7 and the player has to walk
  // up into it. The pick-up already overlaps the starting point.
  GameObject& box = Thing("Ammo Box", "Box", false, {0, 1.2f});
  Need<BoxCollider>(pickUp).SetSize({0.4f, 0.4f});
  Need<BoxCollider>(box).SetSize({1, 1});
  Input::State().PressKey(Key::W);
  Frames(30);
  EXPECT_EQ(Count("Bonus HP"), 0);
  // Half a second of regeneration adds up to 0.5 to the 120, hence the wide tolerance.
  EXPECT_NEAR(ThePlayer().curHP, 120, 1.0f);
  EXPECT_EQ(ThePlayer().weapon.curAmmo, 40);
  EXPECT_EQ(Count("Ammo Box"), 1);
}

}  // namespace shamble::test
