/*
 * Runs a Door frame by frame in a level built in code and checks when it unlocks, how its leaves
 * slide and what its marker and indicators show. MakeDoor builds the door with its children; the
 * tests then change what the door reads (ThePlayer().PassCards, the position of the object tagged
 * Player, the trigger) and let frames pass before they look. Unlocking and opening are separate: a
 * card, or the end of the trigger, unlocks the door, while the distance to the player decides
 * whether an unlocked door slides open or shut. With dist 0 the distance does not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "level/Door.h"
#include "platform/render/Sprite.h"
#include "state/GameState.h"
#include "state/PlayerState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

// A door at the origin whose two leaves were placed open: door1 at local x 2, door2 turned by
// 180 degrees at local x -2, so they slide apart. The marker starts grey.
class DoorTest : public LevelTest {
 protected:
  static constexpr Color kSceneGrey{0.5f, 0.5f, 0.5f, 1.0f};

  // A null trigger makes a door that waits for none, and withLeaf false leaves both door1 and
  // door2 unset. The fields are filled inside the builder because the door measures and shuts its
  // leaves before Make returns: door1 placed at x 2 gives slideLength 2 and then stands at x 0,
  // with no frame run.
  Door& MakeDoor(const std::string& pass, float dist, GameObject* trigger, bool withLeaf = true) {
    GameObject& object = Make("Door", [&](GameObject& root) {
      Door& door = root.Add<Door>();
      door.Pass = pass;
      door.dist = dist;
      door.trigger = trigger;
      if (withLeaf) {
        GameObject& leaf1 = world().CreateObject("Leaf1", &root.transform());
        leaf1.transform().SetLocalPosition({2.0f, 0.5f, 0.0f});
        door.door1 = leaf1;
        GameObject& leaf2 = world().CreateObject("Leaf2", &root.transform());
        leaf2.transform().SetLocalPosition({-2.0f, -0.5f, 0.0f});
        leaf2.transform().SetLocalEulerZ(180.0f);
        door.door2 = leaf2;
      }
      Sprite& marker = world().CreateObject("PassColor", &root.transform()).Add<Sprite>();
      marker.color = kSceneGrey;
      door.PassColor = marker;
      door.L1 = world().CreateObject("L1", &root.transform());
      GameObject& l2 = world().CreateObject("L2", &root.transform());
      // L1 on and L2 off is the locked state; the door swaps them after it unlocks.
      l2.SetActive(false);
      door.L2 = l2;
    });
    return Need<Door>(object);
  }
  // Leaf1 and Leaf2 read through door1 and door2 without a check, so they are only for doors made
  // with leaves.
  static float Leaf1(const Door& door) { return door.door1->transform().localPosition().x; }
  static float Leaf2(const Door& door) { return door.door2->transform().localPosition().x; }
  // Frames until door1 is fully open (or shut); -1 if it does not get there within 5 seconds.
  int FramesUntil(const Door& door, bool open) {
    // Steps before it looks, so a door that is already there gives 1. The -1 of a timeout fails
    // the callers' checks for more than 0.
    for (int frame = 1; frame <= 300; ++frame) {
      Frames(1);
      if (open ? Leaf1(door) >= door.slideLength() : Leaf1(door) <= 0.0f) return frame;
    }
    return -1;
  }
  // Leaves move in whole steps, so one may stop up to a step beyond 0 or 2; the tests allow that
  // plus a rounding margin.
  static constexpr float kStep = 1.0f / 60.0f;  // one frame's travel at openingSpeed 1
};

}  // namespace

TEST_F(DoorTest, ABlueDoorOpensOnlyForABlueCardAndOnlyWhileThePlayerIsNear) {
  Door& door = MakeDoor("Blue", 1.5f, nullptr);
  EXPECT_EQ(door.slideLength(), 2.0f);
  EXPECT_EQ(Leaf1(door), 0.0f) << "starts shut";
  EXPECT_EQ(Leaf2(door), 0.0f);
  EXPECT_EQ(door.door1->transform().localPosition().y, 0.5f);
  const Color blue{0.26f, 0.37f, 0.8f, 1.0f};
  EXPECT_EQ(door.PassColor->color, blue);

  // 1 unit away is within dist 1.5, so only the wrong card holds the door. 180 frames are 3
  // seconds, longer than the 2 an opening takes.
  GameObject& player = Place("Player", {1.0f, 0.0f});
  player.SetTag("Player");
  ThePlayer().PassCards = {"Red"};
  Frames(180);
  EXPECT_FALSE(door.unlocked());
  EXPECT_EQ(Leaf1(door), 0.0f);
  EXPECT_TRUE(door.L1->ownActive());

  ThePlayer().PassCards.push_back("Blue");
  player.transform().SetPosition({0.0f, 3.0f, 0.0f});  // unlocked, but too far
  Frames(1);
  EXPECT_TRUE(door.unlocked());
  EXPECT_EQ(door.PassColor->color, (Color{blue.r, blue.g, blue.b, 0.4f}));
  EXPECT_TRUE(door.L1->ownActive()) << "the indicators follow one frame later";
  Frames(1);
  EXPECT_FALSE(door.L1->ownActive());
  EXPECT_TRUE(door.L2->ownActive());
  Frames(60);
  EXPECT_EQ(Leaf1(door), 0.0f);

  player.transform().SetPosition({0.0f, 1.4f, 0.0f});
  EXPECT_GT(FramesUntil(door, true), 0);
  EXPECT_LT(Leaf1(door), 2.0f + kStep + 1e-4f) << "at most one frame's travel past the end";
  EXPECT_NEAR(Leaf2(door), -Leaf1(door), 1e-4f) << "the turned leaf slides the other way";

  ThePlayer().PassCards.clear();  // an unlocked door stays unlocked
  // 1.6 is just outside dist 1.5, as 1.4 was just inside it. The later move to 1 unit opens the
  // door again with no card held.
  player.transform().SetPosition({1.6f, 0.0f, 0.0f});
  EXPECT_GT(FramesUntil(door, false), 0);
  EXPECT_GT(Leaf1(door), -kStep - 1e-4f);
  player.transform().SetPosition({-1.0f, 0.0f, 0.0f});
  EXPECT_GT(FramesUntil(door, true), 0);
}

TEST_F(DoorTest, ALeafTwoUnitsOutTakesAboutTwoSecondsEachWay) {
  GameObject& trigger = Place("Trigger", {5.0f, 5.0f});
  Door& door = MakeDoor("", 0.0f, &trigger);
  EXPECT_EQ(door.PassColor->color, Color::Clear()) << "no card needed: no marker";
  Frames(120);
  EXPECT_EQ(Leaf1(door), 0.0f) << "shut while its trigger stands";
  EXPECT_TRUE(door.L1->ownActive());

  world().Destroy(&trigger);
  Frames(1);  // removed at the end of this frame
  const int opening = FramesUntil(door, true);
  // 2 units at 1/60 a frame make 120 frames, or one more if the summed steps fall just short of 2.
  // Shutting is allowed 122, as it may start a step beyond 2.
  EXPECT_GE(opening, 120);
  EXPECT_LE(opening, 121);
  EXPECT_FALSE(door.L1->ownActive());
  Frames(120);
  EXPECT_GE(Leaf1(door), 2.0f) << "open wherever the player is: there is none";

  door.dist = 1.0f;  // now the missing player is far away
  const int shutting = FramesUntil(door, false);
  EXPECT_GE(shutting, 120);
  EXPECT_LE(shutting, 122);
}

TEST_F(DoorTest, OnlyTheExactCardUnlocksAndOnlyTheKnownColoursTintTheMarker) {
  const Color red{0.8f, 0.26f, 0.26f, 1.0f}, green{0.23f, 0.6f, 0.25f, 1.0f}, blue{0.26f, 0.37f, 0.8f, 1.0f};
  // "yellow" does not open a "Yellow" door, so case counts. Unlocking changes only the marker's
  // alpha, to 0.4, which is why a colour the door does not know keeps its grey.
  const struct {
    const char* pass;
    std::vector<std::string> cards;
    bool unlocked;
    Color marker;  // after the frame
  } cases[] = {
      {"Blue", {"Blue", "Blue"}, true, {blue.r, blue.g, blue.b, 0.4f}},
      {"Blue", {"Red", "Green"}, false, blue},
      {"Red", {"Green", "Red"}, true, {red.r, red.g, red.b, 0.4f}},
      {"Green", {}, false, green},
      {"Yellow", {"yellow", "Blue"}, false, kSceneGrey},
      {"Yellow", {"Yellow"}, true, {0.5f, 0.5f, 0.5f, 0.4f}},
  };
  GameObject& player = Place("Player");
  player.SetTag("Player");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pass << " with " << c.cards.size() << " cards");
    ThePlayer().PassCards = c.cards;
    Door& door = MakeDoor(c.pass, 1.5f, nullptr);
    Frames(30);
    EXPECT_EQ(door.unlocked(), c.unlocked);
    EXPECT_EQ(door.PassColor->color, c.marker);
    EXPECT_EQ(Leaf1(door) > 0.0f, c.unlocked);
    // The old door goes before the next case, so one door at a time answers to the card list.
    world().Destroy(&door.gameObject());
    Frames(1);
  }
}

// With no card, no trigger and dist 0 nothing holds this door, so the ten frames run on an
// unlocked door without leaves. Leaf1 must not be called here.
TEST_F(DoorTest, ADoorWithoutItsLeafIsReportedAndHarmless) {
  GameObject& player = Place("Player");
  player.SetTag("Player");
  Door& door = MakeDoor("", 0.0f, nullptr, false);
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "Door \"Door\": door1 is not set"));
  Frames(10);
  EXPECT_TRUE(door.unlocked());
  EXPECT_FALSE(door.L1->ownActive());
}

}  // namespace shamble::test
