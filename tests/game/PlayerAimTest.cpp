/*
 * Checks how the player aims: choosing a target in touch mode, turning to the cursor in mouse
 * mode, drawing the laser, stepping the zoom and moving the camera, with camera shake and the
 * cursor follower at the end. AimTest builds the pivot and its parts around the origin of the play
 * plane, so expected angles and distances follow directly from the positions in the tables.
 * Touches and wheel steps are queued for the next frame, while mouse moves are written straight
 * into the input state. Results are read from the objects and from the shared game state, which
 * carries over from row to row within a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "platform/input/InputSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "player/CameraShake.h"
#include "player/FollowScript.h"
#include "player/PlayerAIM.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"

namespace shamble::test {
namespace {

// The aim pivot as the player template has it: the component with its camera, marker and laser
// parts (the laser and its direction point and dot are the pivot's children), on an orthographic
// main camera so that a pixel maps to one point of the play plane.
class AimTest : public CombatTest {
 protected:
  AimTest() {
    engine->SetInputSource(&input);
    GameObject& cameraObject = world().CreateObject("Main Camera");
    camera = &cameraObject.Add<Camera>();
    camera->isMain = true;
    camera->SetOrthographic(true);
    // The camera stands in front of the plane z = 0, at the depth that belongs to the starting
    // zoom of 6.
    cameraObject.transform().SetPosition({0, 0, -6});

    GameObject& marker = world().CreateObject("Marker");
    marker.Add<Sprite>();
    GameObject& pivot = Make("AimPivot", [&](GameObject& root) {
      GameObject& laser = world().CreateObject("Laser", &root.transform());
      // The thickness of 0.5 here and the dot's 0.6 below are the sizes the laser test expects to
      // find again after both have been shrunk to nothing.
      laser.transform().SetLocalScale({1, 0.5f, 1});
      laser.Add<Sprite>();
      GameObject& direction = world().CreateObject("LaserDirection", &root.transform());
      // One unit along the pivot's own x axis, so this point turns with the pivot and gives the
      // direction of the beam.
      direction.transform().SetLocalPosition({1, 0, 0});
      GameObject& dot = world().CreateObject("Point", &root.transform());
      dot.transform().SetLocalScale({0.6f, 0.6f, 1});
      dot.Add<Sprite>();
      PlayerAIM& component = root.Add<PlayerAIM>();
      component.Camera = &cameraObject;
      component.Marker = &marker;
      component.Laser = &laser;
      component.LaserDirection = &direction;
      component.Point = &dot;
    });
    aim = pivot.Get<PlayerAIM>();
  }

  // The input member is destroyed before the base class that holds the engine, so the engine must
  // let go of its pointer first.
  ~AimTest() override { engine->SetInputSource(nullptr); }

  // Queues a write for the next frame. It runs after the caller has moved on, so lambdas passed
  // here must capture by value.
  void Next(std::function<void(InputState&)> write) { input.queue.push_back(std::move(write)); }

  GameObject& Pivot() { return aim->gameObject(); }
  GameObject& Marker() { return *aim->Marker; }
  GameObject& Laser() { return *aim->Laser; }
  GameObject& Dot() { return *aim->Point; }
  Color LaserColor() { return Need<Sprite>(Laser()).color; }
  Color DotColor() { return Need<Sprite>(Dot()).color; }

  // An enemy that stands still: no player to chase in these scenes.
  GameObject& Foe(Vector3 at) {
    GameObject& enemy = MakeEnemy(at.XY(), 100.0f).gameObject();
    // MakeEnemy takes only x and y; setting the position again brings in z, which the row with an
    // enemy raised off the plane needs.
    enemy.transform().SetPosition(at);
    return enemy;
  }
  // The pixel under a point of the play plane.
  static Vector2 PixelOf(const Camera& cam, Vector2 worldPoint) {
    const Vector3 screen = cam.WorldToScreen({worldPoint.x, worldPoint.y, 0});
    return {screen.x, screen.y};
  }
  // The position is a fraction of a 1920x1080 screen: {0.15, 0.78} becomes pixel (288, 842.4). The
  // touch begins in the next frame and lasts until EndTouch is queued for the same finger.
  void Press(int finger, Vector2 fraction) {
    Next([=](InputState& state) { state.BeginTouch(finger, {fraction.x * 1920, fraction.y * 1080}); });
  }

  NextFrameInput input;
  Camera* camera = nullptr;
  PlayerAIM* aim = nullptr;
};

TEST_F(AimTest, TouchModeTakesTheNearestEnemyThatNoWallHides) {
  // Each row lists enemies, walls, boxes, the range and the index of the enemy expected, with -1
  // for none. In the first row the distances are 6 and 4, so index 1 wins; a wall at {0, 2} then
  // stands in the way of that one and leaves index 0. The range is exclusive: an enemy at 10 is
  // out and one at 9.99 is in.
  const std::vector<SightScene> scenes = {
      {"nearest of two", {{6, 0, 0}, {0, 4, 0}}, {}, {}, 10, 1},
      {"a wall hides the nearer", {{6, 0, 0}, {0, 4, 0}}, {{0, 2}}, {}, 10, 0},
      {"walls hide both", {{6, 0, 0}, {0, 4, 0}}, {{0, 2}, {3, 0}}, {}, 10, -1},
      // The ray to the second meets the first, which hides nothing; the distance is measured in
      // 3D to the enemy under test, so the first (raised off the plane) is the farther one.
      {"an enemy behind an enemy", {{3, 0, 5}, {5, 0, 0}}, {}, {}, 10, 1},
      {"a box hides nothing", {{4, 0, 0}}, {}, {{2, 0}}, 10, 0},
      {"beyond maxdist", {{12, 0, 0}}, {}, {}, 10, -1},
      {"exactly at maxdist", {{10, 0, 0}}, {}, {}, 10, -1},
      {"just inside maxdist", {{9.99f, 0, 0}}, {}, {}, 10, 0},
      {"a tie keeps the first listed", {{0, -5, 0}, {5, 0, 0}, {-5, 0, 0}}, {}, {}, 10, 0},
      // The ray is 20 units long: past that, an enemy counts as seen only through a non-wall hit.
      {"past the ray's reach", {{22, 0, 0}}, {}, {}, 30, -1},
      {"past the reach behind a box", {{22, 0, 0}}, {}, {{15, 0}}, 30, 0},
      {"past the reach behind a wall", {{22, 0, 0}}, {{15, 0}}, {}, 30, -1},
  };
  Game().mainMenu.ControlMode = ControlMode::Touch;
  ThePlayer().Move_Angle = 270.0f;  // moving right
  for (const SightScene& scene : scenes) {
    SCOPED_TRACE(scene.name);
    const Placed placed = Place(scene, [this](Vector3 at) -> GameObject& { return Foe(at); });
    aim->maxdist = scene.maxdist;
    // No row expects 45 degrees, so an angle left over from here fails the check whether or not
    // there is a target.
    Pivot().transform().SetEulerZ(45.0f);
    Frames(2);

    if (scene.expected < 0) {
      EXPECT_EQ(aim->target(), nullptr);
      EXPECT_FALSE(ThePlayer().aim.HasTarget);
      EXPECT_FALSE(Marker().ownActive());
      EXPECT_LT(Apart(Pivot().transform().eulerZ(), 0.0f), 1e-3f) << "Move_Angle + 90 = 360";
    } else {
      GameObject* expected = placed.foes[static_cast<size_t>(scene.expected)];
      const Vector3 at = expected->transform().position();
      EXPECT_EQ(aim->target(), expected);
      EXPECT_TRUE(ThePlayer().aim.HasTarget);
      EXPECT_TRUE(Marker().ownActive());
      EXPECT_NEAR(Marker().transform().position().x, at.x, 1e-4f);
      EXPECT_NEAR(Marker().transform().position().y, at.y, 1e-4f);
      // The distance includes z. In the row with the raised enemy, {3, 0, 5} is about 5.83 away
      // and {5, 0, 0} is 5, so the second is nearer although the first has the smaller x.
      EXPECT_NEAR(aim->mindist, at.Length(), 1e-4f);
      // Compared as a difference between angles, since atan2 gives -90 for the enemy at {0, -5}
      // and the same direction can also be written as 270.
      EXPECT_LT(Apart(Pivot().transform().eulerZ(), std::atan2(at.y, at.x) * kRadToDeg), 1e-3f);
    }
    // Enemies and walls of this row must be gone before the next one is placed, or they would be
    // found or block the view there.
    Clear(placed);
  }
}

TEST_F(AimTest, TheTargetIsChosenAnewEveryFrameAndTheMarkerFollowsIt) {
  Game().mainMenu.ControlMode = ControlMode::Touch;
  ThePlayer().Move_Angle = 0.0f;  // moving up: the pivot points to +y without a target
  GameObject& foe = Foe({5, 0, 0});
  Frames(2);
  ASSERT_EQ(aim->target(), &foe);

  foe.transform().SetPosition({3, 3, 0});
  Frames(2);
  EXPECT_NEAR(Marker().transform().position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(Marker().transform().position().y, 3.0f, 1e-4f);
  EXPECT_NEAR(Pivot().transform().eulerZ(), 45.0f, 1e-3f);

  // The wall is centred halfway between the pivot and the enemy at {3, 3}. With the target lost,
  // the pivot falls back to Move_Angle + 90 = 90.
  MakeWall({1.5f, 1.5f}, {0.5f, 0.5f});
  Frames(2);
  EXPECT_EQ(aim->target(), nullptr);
  EXPECT_FALSE(ThePlayer().aim.HasTarget);
  EXPECT_FALSE(Marker().ownActive());
  EXPECT_NEAR(Pivot().transform().eulerZ(), 90.0f, 1e-3f);

  // A target that dies is simply not found again.
  foe.transform().SetPosition({-4, 0, 0});
  // The wall is still there, but the enemy now stands on the other side of the pivot, so the line
  // to it is free again.
  Frames(2);
  ASSERT_EQ(aim->target(), &foe);
  world().Destroy(&foe);
  Frames(2);
  EXPECT_EQ(aim->target(), nullptr);
  EXPECT_FALSE(ThePlayer().aim.HasTarget);
}

TEST_F(AimTest, MouseModeSearchesNothingAndTurnsThePivotToTheCursor) {
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  ThePlayer().aim.HasTarget = true;  // the mouse mode keeps what touch mode left
  // Within reach of a touch mode search, so a target that stays null shows that none was made.
  Foe({3, 0, 0});
  // Away from the origin, so the angle has to be taken from the pivot: the cursor at {3, 3} is {2,
  // 2} from it, which gives 45, and {0, 2} is {-1, 1}, which gives 135.
  Pivot().transform().SetPosition({1, 1, 0});
  const struct {
    Vector2 cursor;
    float degrees;
  } cases[] = {{{3, 3}, 45}, {{1, 4}, 90}, {{-2, 1}, 180}, {{1, -1}, 270}, {{0, 2}, 135}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    // The pixel is worked out anew for each row because the camera follows the pivot, and the same
    // pixel means another point once the camera has moved.
    Input::State().MoveMouse(PixelOf(*camera, c.cursor));
    Frames(1);
    EXPECT_LT(Apart(Pivot().transform().eulerZ(), c.degrees), 1e-2f);
  }
  EXPECT_EQ(aim->target(), nullptr);
  EXPECT_TRUE(ThePlayer().aim.HasTarget);
  EXPECT_FALSE(Marker().ownActive()) << "hidden at creation";

  // The cursor exactly on the pivot gives no direction: the aim stays.
  Input::State().MoveMouse(PixelOf(*camera, {1, 1}));
  Frames(1);
  // 135 is the angle of the last row, kept because the difference between cursor and pivot is
  // zero.
  EXPECT_NEAR(Pivot().transform().eulerZ(), 135.0f, 1e-2f);
}

TEST_F(AimTest, TheLaserReachesWhatItHitsAndIsGreenOnlyOnAnEnemyWithNoWallAtTheMuzzle) {
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  Input::State().MoveMouse(PixelOf(*camera, {5, 0}));  // aim along +x
  // Colour and length are decided apart: a wall in the line turns the beam red but leaves it
  // visible, and only a wall at the muzzle also takes away its length. Another enemy at the muzzle
  // changes neither.
  const struct {
    const char* name;
    bool enemy;
    const char* pointBlank;
    Color color;
    bool hidden;
  } cases[] = {
      {"enemy", true, "", Color::Green(), false},
      {"enemy, another enemy at the muzzle", true, "Enemy", Color::Green(), false},
      {"wall", false, "", Color::Red(), false},
      {"enemy, a wall at the muzzle", true, "Wall", Color::Red(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written directly by the test, with no weapon finding anything at its muzzle.
    ThePlayer().weapon.PointBlank = c.pointBlank;
    GameObject& thing = c.enemy ? Foe({4, 0, 0}) : MakeWall({4, 0}, {0.6f, 0.6f});
    const float surface = 4.0f - 0.3f;  // both are 0.3 units deep towards the laser
    Frames(2);
    EXPECT_EQ(LaserColor(), c.color);
    EXPECT_EQ(DotColor(), c.color);
    EXPECT_FLOAT_EQ(Laser().transform().localScale().y, 0.5f);
    EXPECT_FLOAT_EQ(Laser().transform().localScale().z, 0.0f);
    if (c.hidden) {
      EXPECT_FLOAT_EQ(Laser().transform().localScale().x, 0.0f);
      // With no length the dot lies on the pivot itself.
      EXPECT_FLOAT_EQ(Dot().transform().localPosition().x, 0.0f);
      EXPECT_FLOAT_EQ(Dot().transform().localPosition().y, 0.0f);
    } else {
      // The sprite needs 25 units of scale for one unit of the world: 3.7 units to the surface
      // give a scale of 92.5.
      EXPECT_NEAR(Laser().transform().localScale().x, surface * 25.0f, 1e-2f);
      EXPECT_NEAR(Dot().transform().position().x, surface, 1e-3f);
      EXPECT_NEAR(Dot().transform().position().y, 0.0f, 1e-3f);
    }
    // The thing must be out of the line before the next row puts its own in the same place.
    world().Destroy(&thing);
    Frames(1);
  }

  // Nothing in the line: 500 scale units, the dot 20 units ahead, the colour kept.
  ThePlayer().weapon.PointBlank = "";
  // Blue is neither of the colours the aim sets, so finding it again shows that the colour was
  // left alone.
  Need<Sprite>(Laser()).color = Color::Blue();
  Frames(1);
  // The full reach of 20 units times 25.
  EXPECT_FLOAT_EQ(Laser().transform().localScale().x, 500.0f);
  EXPECT_NEAR(Dot().transform().position().x, 20.0f, 1e-4f);
  EXPECT_NEAR(Dot().transform().position().y, 0.0f, 1e-4f);
  EXPECT_EQ(LaserColor(), Color::Blue());

  // Out of mouse mode the beam and the dot shrink to nothing; back in it they show as made.
  Game().mainMenu.ControlMode = ControlMode::Touch;
  Frames(1);
  EXPECT_EQ(Laser().transform().localScale(), (Vector3{0, 0, 0}));
  EXPECT_EQ(Dot().transform().localScale(), (Vector3{0, 0, 0}));
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  Frames(1);
  // The thickness comes back as 0.5 and the length as 500, since there is still nothing in the
  // line.
  EXPECT_EQ(Laser().transform().localScale(), (Vector3{500, 0.5f, 0}));
  EXPECT_EQ(Dot().transform().localScale(), (Vector3{0.6f, 0.6f, 1}));
}

TEST_F(AimTest, TouchButtonsStepTheZoomOncePerPressWithinItsLimits) {
  Game().mainMenu.ControlMode = ControlMode::Touch;
  const Vector2 zoomOut{0.15f, 0.78f}, zoomIn{0.05f, 0.78f};
  // The zoom starts at 6 and moves by 1 between 3 and 8, so the third press outwards stays at 8
  // and the sixth inwards stays at 3. The presses at {0.15, 0.9}, {0.25, 0.78} and {0, 0.7} miss
  // both buttons. Rows build on each other, so their order matters.
  const struct {
    Vector2 where;
    float expected;
  } presses[] = {{zoomOut, 7}, {zoomOut, 8},      {zoomOut, 8}, {{0.15f, 0.9f}, 8}, {{0.25f, 0.78f}, 8},
                 {zoomIn, 7},  {zoomIn, 6},       {zoomIn, 5},  {zoomIn, 4},        {zoomIn, 3},
                 {zoomIn, 3},  {{0.0f, 0.7f}, 3}, {zoomOut, 4}};
  // Each press gets a new finger number, which also names the row in a failure message.
  int finger = 1;
  for (const auto& press : presses) {
    SCOPED_TRACE(finger);
    Press(finger, press.where);
    Frames(5);  // the finger stays down: one step only
    EXPECT_FLOAT_EQ(ThePlayer().aim.CamZoom, press.expected);
    Next([finger](InputState& state) { state.EndTouch(finger); });
    ++finger;
    // The queued end of the touch takes effect in this frame, before the next finger comes down.
    Frames(1);
  }
  // Two fingers beginning together each count.
  Press(20, zoomOut);
  // Both touches are queued before a single frame runs, so they begin together: from 4 the zoom
  // goes to 6, not 5.
  Press(21, zoomOut);
  Frames(1);
  EXPECT_FLOAT_EQ(ThePlayer().aim.CamZoom, 6.0f);

  // The buttons belong to touch control.
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  Press(22, zoomOut);
  Frames(1);
  EXPECT_FLOAT_EQ(ThePlayer().aim.CamZoom, 6.0f);
}

TEST_F(AimTest, TheWheelStepsTheZoomInEveryModeAndTheCameraFollowsThePivot) {
  // Only the sign of the wheel counts: -0.1 moves 7 to 8 just as -1 moves 6 to 7. Positive values
  // zoom in, zero does nothing, and the limits of 3 and 8 hold as they do for the buttons.
  const struct {
    ControlMode mode;
    float wheel;
    float from;
    float expected;
  } cases[] = {{ControlMode::Touch, -1, 6, 7},   {ControlMode::Mouse, -0.1f, 7, 8},
               {ControlMode::Mouse, -1, 8, 8},   {ControlMode::Touch, 1, 8, 7},
               {ControlMode::Mouse, 0.1f, 4, 3}, {ControlMode::Touch, 1, 3, 3},
               {ControlMode::Mouse, 0, 5, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ControlModeName(c.mode)) + " " + std::to_string(c.wheel) + " from " +
                 std::to_string(c.from));
    Game().mainMenu.ControlMode = c.mode;
    ThePlayer().aim.CamZoom = c.from;
    // Built from the row's own values, so the pivot is somewhere else in every row and the camera
    // has to move each time: the first row puts it at {6, 1}.
    Pivot().transform().SetPosition({c.from, -c.wheel, 0});
    Next([wheel = c.wheel](InputState& state) { state.Scroll(wheel); });
    Frames(1);
    EXPECT_FLOAT_EQ(ThePlayer().aim.CamZoom, c.expected);
    const Vector3 at = camera->transform().position();
    EXPECT_FLOAT_EQ(at.x, c.from);
    EXPECT_FLOAT_EQ(at.y, -c.wheel);
    // The depth is the zoom with its sign turned, and it already holds the new step: the first row
    // ends at -7 after one frame, not at -6.
    EXPECT_FLOAT_EQ(at.z, -c.expected);
  }
}

TEST_F(AimTest, CameraShakeJittersWithinItsRadiusRestsOneFrameAndStartsAgain) {
  GameObject& shaken = world().CreateObject("Shaken");
  shaken.transform().SetLocalPosition({2, 3, -6});
  // The component sits on one object and moves another, the one given as cameraTransform.
  Make("Shaker", [&](GameObject& root) { root.Add<CameraShake>().cameraTransform = &shaken; });
  const Vector3 rest{2, 3, -6};
  std::vector<bool> atRest;
  float farthest = 0.0f;
  // A cycle takes at most 62 frames, so 125 frames hold the rest at the start and the one after it
  // with room to spare.
  for (int frame = 0; frame < 125; ++frame) {
    Frames(1);
    const float off = (shaken.transform().localPosition() - rest).Length();
    farthest = std::max(farthest, off);
    // An exact comparison: at rest the position must be put back as it was, not merely close to
    // it.
    atRest.push_back(off == 0.0f);
  }
  EXPECT_LE(farthest, 0.1f + 1e-6f);
  // A lower bound as well, because an object that never moved would pass the upper one.
  EXPECT_GT(farthest, 0.05f);
  // Created with nothing left to run, it rests at once; then 60 frames of 1/60 s take the second.
  std::vector<int> rests;
  for (size_t i = 0; i < atRest.size(); ++i) {
    if (atRest[i]) rests.push_back(static_cast<int>(i));
  }
  ASSERT_GE(rests.size(), 2u);
  EXPECT_EQ(rests[0], 0);
  // 60 frames of shaking and one of rest make 61; 62 allows for one frame more when the added
  // steps of 1/60 s fall just short of the full second.
  const int cycle = rests[1] - rests[0];
  EXPECT_GE(cycle, 61);
  EXPECT_LE(cycle, 62);

  // Without a duration it never moves its own object.
  GameObject& still =
      Make("Still", [](GameObject& root) { root.Add<CameraShake>().shakeDuration = 0.0f; }, {1, 1});
  // The object stands at {1, 1}, so being reset to the origin would be noticed too.
  Frames(10);
  EXPECT_EQ(still.transform().localPosition(), (Vector3{1, 1, 0}));
}

TEST_F(AimTest, FollowScriptKeepsItsObjectUnderTheCursor) {
  GameObject& follower = Make("Cursor", [](GameObject& root) { root.Add<FollowScript>(); });
  // The two points lie on opposite sides of the origin on both axes, so a swapped sign cannot
  // pass.
  for (Vector2 point : {Vector2{2, -1}, Vector2{-3.5f, 2}}) {
    Input::State().MoveMouse(PixelOf(*camera, point));
    Frames(1);
    EXPECT_NEAR(follower.transform().position().x, point.x, 1e-4f);
    EXPECT_NEAR(follower.transform().position().y, point.y, 1e-4f);
    // The camera is at a depth of its own, and the object must still stay on the play plane.
    EXPECT_FLOAT_EQ(follower.transform().position().z, 0.0f);
  }
}

}  // namespace
}  // namespace shamble::test
