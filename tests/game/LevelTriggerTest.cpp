/*
 * Checks the zones that act on whoever enters them: teleports, the flashlight's switch and the
 * wall that appears behind a trigger, and also the flashlight that goes out in front of certain
 * walls. Zone builds a trigger collider with one component whose references are set before
 * creation, since unset references and unknown layers are reported at that moment. Some tests move
 * bodies and run frames so that physics makes the contact; others call OnOverlapBegin themselves
 * and need no frame. What a zone reacts to differs, either the visitor's tag or its layer, and the
 * tests pin that down for each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LevelFixture.h"
#include "level/FlashlightControl.h"
#include "level/FlashlightTrigger.h"
#include "level/InvisibleWallTrigger.h"
#include "level/TeleportPlayer.h"
#include "level/TeleportTrigger.h"
#include "platform/core/Math.h"
#include "platform/render/Light2D.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

class LevelTriggerTest : public LevelTest {
 protected:
  // A 1 × 1 trigger zone with one component, made through a template so its fields are set
  // before it is created.
  template <class T>
  T& Zone(Vector2 at, const std::function<void(T&)>& setup) {
    GameObject& object = Make(
        "Zone",
        [&](GameObject& root) {
          root.Add<BoxCollider>().SetIsTrigger(true);
          setup(root.Add<T>());
        },
        at);
    return Need<T>(object);
  }
  static Collider& Of(GameObject& object) { return Need<Collider>(object); }
};

}  // namespace

TEST_F(LevelTriggerTest, TeleportPlayerSendsOnlyWhatIsTaggedPlayer) {
  GameObject& target = Place("Target", {6.0f, -4.0f});
  // Place takes only x and y, so z is set here; a value other than 0 shows that the teleport
  // copies all three coordinates.
  target.transform().SetPosition({6.0f, -4.0f, 0.25f});
  Zone<TeleportPlayer>({0.0f, 0.0f}, [&](TeleportPlayer& t) { t.teleportTarget = target; });
  Player& player = MakePlayer({3.0f, 0.0f});
  GameObject& stranger = Visitor({-3.0f, 0.0f}, "Enemy", 9);  // on the player's layer would not matter
  // Both bodies first spend some frames outside the zone, which reaches 0.5 to each side of the
  // origin, so that moving them in begins a new contact.
  Frames(3);
  player.transform().SetPosition({0.0f, 0.0f, 0.0f});
  // Also inside the zone, at 0.2 of its 0.5 half width, so only the tag explains why this one
  // stays.
  stranger.transform().SetPosition({0.2f, 0.0f, 0.0f});
  Frames(3);
  const Vector3 at = player.transform().position();
  EXPECT_NEAR(at.x, 6.0f, 0.05f);
  EXPECT_NEAR(at.y, -4.0f, 0.05f);
  EXPECT_EQ(at.z, 0.25f) << "x, y and z";
  EXPECT_NEAR(stranger.transform().position().x, 0.2f, 0.05f);
}

TEST_F(LevelTriggerTest, TeleportTriggerGoesByTheVisitorsLayerNotItsTag) {
  GameObject& destination = Place("Destination", {-5.0f, 2.0f});
  TeleportTrigger& teleport =
      Zone<TeleportTrigger>({}, [&](TeleportTrigger& t) { t.teleportDestination = destination; });
  EXPECT_EQ(Errors(), 0);
  const struct {
    const char* tag;
    int layer;
    bool sent;
  } cases[] = {{"Player", kPlayerLayer, true},
               {"Untagged", kPlayerLayer, true},
               {"Player", 0, false},
               {"Player", 9, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " on " << c.layer);
    GameObject& visitor = Visitor({1.0f, 1.0f}, c.tag, c.layer);
    // The visitor stands at (1, 1), outside the zone, and no frame is run, so this call is the
    // only contact. A visitor that is not sent keeps that position and the comparison below is
    // false.
    teleport.OnOverlapBegin(Of(visitor));
    const Vector3 at = visitor.transform().position();
    EXPECT_EQ(at == (Vector3{-5.0f, 2.0f, 0.0f}), c.sent);
  }

  // The layer name is looked up when the trigger is created: the error is there before anyone has
  // entered.
  Zone<TeleportTrigger>({}, [&](TeleportTrigger& t) {
    t.teleportDestination = destination;
    t.playerLayerName = "Ghost";
  });
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "no layer is named \"Ghost\""));
}

TEST_F(LevelTriggerTest, TheFlashlightTriggerSwitchesTheLightOnOnceForThePlayer) {
  GameObject& flashlight = Place("Flashlight");
  FlashlightTrigger& trigger =
      Zone<FlashlightTrigger>({}, [&](FlashlightTrigger& t) { t.flashlight = flashlight; });
  // No frame has run yet, so it is the creation of the trigger that put the light out.
  EXPECT_FALSE(flashlight.ownActive()) << "off from the start";
  GameObject& enemy = Visitor({5.0f, 5.0f}, "Enemy", 9);
  trigger.OnOverlapBegin(Of(enemy));
  EXPECT_FALSE(flashlight.ownActive());
  GameObject& player = Visitor({5.0f, -5.0f});
  trigger.OnOverlapBegin(Of(player));
  EXPECT_TRUE(flashlight.ownActive());
  trigger.OnOverlapBegin(Of(player));
  EXPECT_TRUE(flashlight.ownActive()) << "it never switches it off";

  FlashlightTrigger& unset = Zone<FlashlightTrigger>({}, [](FlashlightTrigger&) {});
  unset.OnOverlapBegin(Of(player));
  EXPECT_EQ(Errors(), 0) << "a trigger without a light does nothing, silently";
}

// The fan starts 22.5 degrees to one side of the axis, and its 10 rays are 4.5 degrees apart, so
// the sixth lies on the axis and the last at -22.5 + 9 * 4.5 = 18. The far edge at 22.5 gets no
// ray, which is why posts at 20 and 22.5 leave the light on. Post angles are measured in the
// world: for a light turned to 90, the last ray points to 90 + 18 = 108.
TEST_F(LevelTriggerTest, TheFlashlightGoesOutOnlyWhileItsFanMeetsAListedWallFirst) {
  // A small post 3 units out at each angle from the light's axis: at 3 units, half a degree is
  // 0.026 units, so a post of radius 0.02 is met only by a ray aimed at it.
  const struct {
    const char* what;
    float heading;  // the light's
    float postAngle;
    float postDistance;
    bool listed;
    bool shield;  // an unlisted wall in front of it
    int rays;
    bool lit;
  } cases[] = {
      {"the first ray", 0, -22.5f, 3, true, false, 10, false},
      {"the axis", 0, 0, 3, true, false, 10, false},
      {"the last ray", 0, 18, 3, true, false, 10, false},
      {"between the last ray and the edge", 0, 20, 3, true, false, 10, true},
      {"the edge itself", 0, 22.5f, 3, true, false, 10, true},
      {"beyond the first ray", 0, -25, 3, true, false, 10, true},
      {"an unlisted wall", 0, 0, 3, false, false, 10, true},
      {"beyond the radius", 0, 0, 5.5f, true, false, 10, true},
      {"behind an unlisted wall", 0, 0, 3, true, true, 10, true},
      {"no rays", 0, 0, 3, true, false, 0, true},
      {"a light turned to 90", 90, 108, 3, true, false, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& post = Place("Post");
    const float radians = c.postAngle * kDegToRad;
    post.transform().SetPosition(
        {c.postDistance * std::cos(radians), c.postDistance * std::sin(radians), 0.0f});
    post.Add<CircleCollider>().SetRadius(0.02f);
    GameObject& shield = Place("Shield", {1.0f, 0.0f});
    shield.Add<BoxCollider>().SetSize({0.1f, 0.1f});
    // The shield stands on the axis between light and post. Switched off it must not stop a ray;
    // switched on it is met first, and since it is not listed the post behind it no longer counts.
    shield.SetActive(c.shield);
    GameObject& object = Make("Flashlight", [&](GameObject& root) {
      Light2D& light = root.Add<Light2D>();
      light.kind = LightKind::Cone;
      FlashlightControl& control = root.Add<FlashlightControl>();
      control.flashlight = light;
      control.numberOfRays = c.rays;
      if (c.listed) control.wallSceneNodes = {Ref<GameObject>(post)};
    });
    object.transform().SetEulerZ(c.heading);
    // The light starts in the opposite of the expected state, so a control that did nothing would
    // fail every row, and both switching off and switching on are tested.
    Need<Light2D>(object).SetEnabled(!c.lit);
    Frames(2);
    EXPECT_EQ(Need<Light2D>(object).enabled(), c.lit);
    // All rows share one world. The objects go, and a frame passes for their removal, before the
    // next row casts its rays; a post left over could darken a light that should stay lit.
    for (GameObject* done : {&post, &shield, &object}) world().Destroy(done);
    Frames(1);
  }
}

TEST_F(LevelTriggerTest, TheInvisibleWallAppearsOnceWhereItWasPlacedUnturned) {
  // The fixture's list owns the template, because the reference handed to the trigger is made from
  // a plain pointer and has to stay valid until the wall is spawned.
  const TemplateRef wall{[&] {
    templates.push_back(
        std::make_unique<CodeTemplate>("Wall", [](GameObject& root) { root.SetTag("Wall"); }));
    return templates.back().get();
  }()};
  GameObject& spot = Place("Spot", {4.0f, 7.0f});
  // The spot is turned so that the angle of 0 expected of the wall shows that only the position is
  // taken from it.
  spot.transform().SetEulerZ(45.0f);
  InvisibleWallTrigger& trigger = Zone<InvisibleWallTrigger>({}, [&](InvisibleWallTrigger& t) {
    t.invisibleWallTemplate = wall;
    t.wallSpawnLocation = spot;
  });
  trigger.OnOverlapBegin(Of(Visitor({9.0f, 9.0f}, "Enemy", 9)));
  EXPECT_EQ(Count("Wall"), 0);
  GameObject& player = Visitor({9.0f, -9.0f});
  trigger.OnOverlapBegin(Of(player));
  // A second entry by the same player must not spawn another wall: the count stays 1 and created()
  // stays true.
  trigger.OnOverlapBegin(Of(player));
  ASSERT_EQ(Count("Wall"), 1);
  EXPECT_TRUE(trigger.created());
  const GameObject* made = world().FindTagged("Wall");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->transform().position(), (Vector3{4.0f, 7.0f, 0.0f}));
  EXPECT_EQ(made->transform().eulerZ(), 0.0f);

  // Both references are left unset, and each gets its own error at creation, without waiting for a
  // visitor.
  Zone<InvisibleWallTrigger>({}, [](InvisibleWallTrigger&) {});
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "invisibleWallTemplate is not set"));
  EXPECT_TRUE(Log::Contains(LogLevel::Error, "wallSpawnLocation is not set"));
}

}  // namespace shamble::test
