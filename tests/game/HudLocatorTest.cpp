/*
 * Checks what the HUD offers for finding enemies: the remaining count, the marks on the minimap,
 * the arrows at the screen's edges and the fog that hides unseen ground. Two tests call the layout
 * and arrow arithmetic directly, without a level; the others spawn the HUD template, change the
 * game's state, run frames and read the resulting rectangles and switches. Part, Shown and Rect
 * walk down from the HUD that MakeHud spawned, so it has to run before them. Enemies have to exist
 * before MakeExit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "app/Registration.h"
#include "hud/EnemyLocator.h"
#include "hud/HudLayout.h"
#include "hud/MinimapFog.h"
#include "level/Finish.h"
#include "platform/core/Log.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "state/FinishState.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "support/Need.h"

namespace shamble::test {

namespace {

struct ScreenSize {
  int width, height;
};
// The desktop at 16:9 and a small laptop, a phone held upright and across.
constexpr ScreenSize kScreens[] = {{1920, 1080}, {1366, 768}, {390, 844}, {844, 390}};

// Strict comparisons, so rectangles that only share an edge do not overlap: one ending at x = 10
// and one starting there are apart.
bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}
// The borders themselves are allowed, with no slack for rounding.
bool OnScreen(const UiRect& r, float w, float h) {
  return r.x >= 0 && r.y >= 0 && r.xMax() <= w && r.yMax() <= h;
}
std::string At(const ScreenSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// The project's HUD template in the test's level, with a player standing at the origin.
class HudLocatorTest : public CombatTest {
 protected:
  HudLocatorTest() {
    // The library below was built on this registry while it was still empty, so the types go in
    // here, before a test looks up a template.
    RegisterAllTypes(types);
    Log::Clear();
  }

  GameObject& Instance(const std::string& name) {
    std::vector<std::string> errors;
    const Template* found = library.Find(name, errors);
    EXPECT_TRUE(found) << (errors.empty() ? "" : errors.front());
    return *world().Spawn(*found, Vector3{}, Quaternion::Identity());
  }
  GameObject& MakeHud() {
    hud = &Instance("HUD");
    return *hud;
  }
  GameObject& Part(const std::string& path) const {
    Transform* found = hud->transform().Find(path);
    EXPECT_TRUE(found) << path;
    return found->gameObject();
  }
  // The player's view: orthographic, 5 units up and down, centred on the origin.
  Camera& MakeView() {
    GameObject& object = world().CreateObject("Main Camera");
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = object.Add<Camera>();
    camera.SetOrthographic(true);
    // Half the view's height. At 1920x1080 the view then reaches 5 * 16 / 9, about 8.9 units, to
    // each side, so an enemy at (2, 1) is in view and one at (20, 0) is not.
    camera.orthographicSize = 5.0f;
    camera.isMain = true;
    return camera;
  }
  GameObject& MakeEnemy(Vector2 at) {
    // Given only a tag and a place, with no behaviour, so it stands still while frames run and the
    // expected positions hold.
    GameObject& enemy = world().CreateObject("Zombie");
    enemy.SetTag("Enemy");
    enemy.transform().SetPosition(at);
    return enemy;
  }
  // The exit counts the enemies in the level when it is made.
  Finish& MakeExit(Vector2 at) {
    return *Make(
                "Exit",
                [](GameObject& root) {
                  // The text is added first because Finish is handed a pointer to it.
                  TextMesh& text = root.Add<TextMesh>();
                  root.Add<Finish>().text = &text;
                },
                at)
                .Get<Finish>();
  }
  // Reads the part's own switch only; a hidden parent or a disabled canvas does not change the
  // answer.
  bool Shown(const std::string& path) const { return Part(path).ownActive(); }
  UiRect Rect(const std::string& path) const { return Need<RectFrame>(Part(path)).ScreenRect(); }

  // Declared before library, which takes it by name in its initialiser; members are built in the
  // order they are declared.
  TypeRegistry types;
  TemplateLibrary library{types, std::string(SHAMBLE_SOURCE_DIR) + "/data/templates"};
  GameObject* hud = nullptr;
};

}  // namespace

TEST(HudArrangementTest, TheCountTheFrameTimeAndThePauseCoverNoPartOfTheHudInAnyLayout) {
  for (const ScreenSize& screen : kScreens) {
    for (const HudMode mode : {HudMode::Touch, HudMode::Mouse, HudMode::Gamepad}) {
      const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
      const HudArrangement a = ArrangeHud(mode, w, h, 0.3f);
      const std::string where = At(screen) + " in mode " + std::to_string(static_cast<int>(mode));
      std::vector<std::pair<const char*, UiRect>> parts = {
          {"health", a.health},    {"weapon", a.weapon},   {"pass 1", a.passes[0]}, {"pass 2", a.passes[1]},
          {"pass 3", a.passes[2]}, {"minimap", a.minimap}, {"fire", a.fire},        {"reload", a.reload},
          {"turret", a.turret},    {"mine", a.mine},       {"mode", a.modeText},    {"pause", a.pause}};
      if (a.plates) {
        // The touch zones that have no gauge drawn in them: the joystick and the zoom plates.
        parts.push_back({"joystick", {0.0f, 0.0f, 0.3f * w, 0.45f * h}});
        // One rectangle for both zoom plates, side by side: at 1920x1080 it starts at (0, 756) and
        // measures 384 by 162.
        parts.push_back({"zoom", {0.0f, 0.7f * h, 0.2f * w, 0.15f * h}});
      }
      for (const auto& [name, rect] : parts) {
        EXPECT_FALSE(Overlap(a.remaining, rect)) << "the count covers the " << name << " at " << where;
        EXPECT_FALSE(Overlap(a.frameTime, rect)) << "the frame time covers the " << name << " at " << where;
      }
      for (const auto& [name, rect] : parts) {
        // The pause button is itself in the list and would overlap itself.
        if (std::string(name) != "pause") {
          EXPECT_FALSE(Overlap(a.pause, rect)) << "the pause button covers the " << name << " at " << where;
        }
      }
      EXPECT_FALSE(Overlap(a.remaining, a.frameTime)) << where;
      EXPECT_TRUE(OnScreen(a.remaining, w, h)) << where;
      EXPECT_TRUE(OnScreen(a.frameTime, w, h)) << where;
      // Under the minimap, not somewhere else on the screen.
      EXPECT_LE(a.remaining.yMax(), a.minimap.y) << where;
      // Reaching past the minimap's left edge, together with the check above, puts the count below
      // the map and at least partly within its width.
      EXPECT_GT(a.remaining.xMax(), a.minimap.x) << where;
    }
  }
}

TEST_F(HudLocatorTest, TheTemplatePutsTheCountAndTheFrameTimeWhereTheLayoutSays) {
  MakePlayer();
  MakeHud();
  // A template of its own, outside the HUD's tree, so its label is looked up from the overlay and
  // not through Part.
  GameObject& overlay = Instance("FrameTimeOverlay");
  for (const ControlMode control : {ControlMode::Touch, ControlMode::Mouse}) {
    Game().mainMenu.ControlMode = control;
    for (const ScreenSize& screen : kScreens) {
      Input::SetScreenSize(screen.width, screen.height);
      // The new mode and screen size reach the rectangles when a frame runs; reading them earlier
      // would test the previous layout.
      Frames(1);
      const UiRect frameTime =
          Need<RectFrame>(overlay.transform().Find("Frame Time")->gameObject()).ScreenRect();
      const std::string where = At(screen) + " " + ControlModeName(control);
      EXPECT_FALSE(Overlap(frameTime, Rect("Health"))) << where;
      EXPECT_FALSE(Overlap(Rect("Remaining"), Rect("Health"))) << where;
      const Camera& minimap = Need<Camera>(Part("Minimap Camera"));
      const PixelRect map =
          minimap.PixelViewport({static_cast<float>(screen.width), static_cast<float>(screen.height)});
      EXPECT_FALSE(Overlap(Rect("Remaining"), {map.x, map.y, map.width, map.height})) << where;
      EXPECT_FALSE(Overlap(frameTime, {map.x, map.y, map.width, map.height})) << where;
    }
  }
}

TEST_F(HudLocatorTest, MarksAndArrowsAppearOnceThreeOrFewerCountedEnemiesRemain) {
  MakePlayer();
  MakeView();
  // Distances from the player at the origin are 20, about 28.3, about 2.2 and 30, which fixes the
  // order of marks and arrows later on.
  std::vector<GameObject*> enemies = {&MakeEnemy({20.0f, 0.0f}), &MakeEnemy({-20.0f, 20.0f}),
                                      &MakeEnemy({2.0f, 1.0f}), &MakeEnemy({0.0f, -30.0f})};
  // Made after the four enemies, since it counts those present; the ASSERT below stops the test if
  // that count is off.
  Finish& exit = MakeExit({3.0f, 3.0f});
  MakeHud();
  Frames(1);
  ASSERT_EQ(exit.Kills, 4);
  EXPECT_EQ(Need<Label>(Part("Remaining")).text, "remaining enemies: 4");
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(Shown("Enemy Mark " + std::to_string(i))) << "four remain";
    EXPECT_FALSE(Shown("Enemy Arrow " + std::to_string(i))) << "four remain";
  }

  // The one below dies: three remain, nearest first: the one on screen, right, up-left.
  world().Destroy(enemies[3]);
  // The count shown is Kills minus currentKills, 4 - 1 = 3, so the test has to raise the kills
  // along with destroying the object.
  Game().finish.currentKills = 1;
  Frames(1);
  EXPECT_EQ(Need<Label>(Part("Remaining")).text, "remaining enemies: 3");
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Shown("Enemy Mark " + std::to_string(i))) << i;
  // Marks and arrows share their numbers: the enemy in view keeps number 1 with its arrow hidden,
  // and the next one does not move up into it.
  EXPECT_FALSE(Shown("Enemy Arrow 1")) << "the nearest is in view";
  ASSERT_TRUE(Shown("Enemy Arrow 2"));
  ASSERT_TRUE(Shown("Enemy Arrow 3"));
  // The number at the end of the sprite's name is the octant, counted as in ArrowOctant.
  EXPECT_EQ(Need<Image>(Part("Enemy Arrow 2")).sprite.name, "hud_arrow_0");  // right
  EXPECT_EQ(Need<Image>(Part("Enemy Arrow 3")).sprite.name, "hud_arrow_3");  // up and left

  // The arrows stand at the screen's edges on the line from the player, where the keys-and-mouse
  // layout leaves the edge free; the touch plates and the gauges' column push them back along
  // that line until they are clear.
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  Frames(1);
  const UiRect right = Rect("Enemy Arrow 2"), upLeft = Rect("Enemy Arrow 3");
  // Arrow centres stay 40 pixels inside the screen's edge.
  EXPECT_NEAR(right.center().x, 1920.0f - 40.0f, 1.0f);
  EXPECT_NEAR(right.center().y, 540.0f, 1.0f);
  EXPECT_NEAR(upLeft.center().y, 1080.0f - 40.0f, 1.0f);
  // Going up and left at 45 degrees, the top limit is met first, after 540 - 40 = 500 pixels, so x
  // has moved 500 too: 960 - 500 = 460.
  EXPECT_NEAR(upLeft.center().x, 960.0f - (1080.0f - 80.0f) / 2.0f, 1.0f);
  Game().mainMenu.ControlMode = ControlMode::Touch;
  Frames(1);
  // The same arrangement worked out directly, to learn which rectangles the arrows must avoid.
  const HudArrangement touch = ArrangeHud(HudMode::Touch, 1920.0f, 1080.0f, Game().mainMenu.joystickSize);
  for (const char* arrow : {"Enemy Arrow 2", "Enemy Arrow 3"}) {
    const UiRect r = Rect(arrow);
    for (const UiRect& part : {touch.reload, touch.health, touch.minimap, touch.remaining}) {
      EXPECT_FALSE(Overlap(r, part)) << arrow;
    }
    const Vector2 d = r.center() - Vector2{960.0f, 540.0f};
    EXPECT_GT(d.Length(), 300.0f) << arrow << " still out towards the edge";
  }
  EXPECT_NEAR(Rect("Enemy Arrow 2").center().y, 540.0f, 1.0f) << "on the line to the right";
  const Vector2 towards = Rect("Enemy Arrow 3").center() - Vector2{960.0f, 540.0f};
  // Up and left in equal measure means x is the negative of y; a sideways push off the line would
  // break this.
  EXPECT_NEAR(towards.x, -towards.y, 1.0f) << "on the line up and left";
  const Camera& minimap = Need<Camera>(Part("Minimap Camera"));
  const PixelRect map = minimap.PixelViewport({1920.0f, 1080.0f});
  const Vector2 middle{map.x + 0.5f * map.width, map.y + 0.5f * map.height};
  // Pixels per world unit on the map: orthographicSize units fill half of its height.
  const float perUnit = 0.5f * map.height / minimap.orthographicSize;
  EXPECT_NEAR(Rect("Enemy Mark 1").center().x, middle.x + 2.0f * perUnit, 0.5f);
  EXPECT_NEAR(Rect("Enemy Mark 1").center().y, middle.y + 1.0f * perUnit, 0.5f);
  // This enemy is 20 units to the right, past the map's reach, so its mark is held with its right
  // side flush against the map's edge.
  EXPECT_NEAR(Rect("Enemy Mark 2").xMax(), map.x + map.width, 0.5f);
  EXPECT_NEAR(Rect("Enemy Mark 2").center().y, middle.y, 0.5f);
  // Out of reach both ways, so the mark is held in the upper-left corner.
  EXPECT_NEAR(Rect("Enemy Mark 3").x, map.x, 0.5f);
  EXPECT_NEAR(Rect("Enemy Mark 3").yMax(), map.y + map.height, 0.5f);

  // The last one: one mark, one arrow (none: it is in view); then nothing once all are dead.
  world().Destroy(enemies[0]);
  world().Destroy(enemies[1]);
  // Three of four killed leaves one, the enemy at (2, 1), which now owns the only mark.
  Game().finish.currentKills = 3;
  Frames(1);
  EXPECT_TRUE(Shown("Enemy Mark 1"));
  EXPECT_FALSE(Shown("Enemy Mark 2"));
  EXPECT_FALSE(Shown("Enemy Arrow 2"));
  world().Destroy(enemies[2]);
  Game().finish.currentKills = 4;
  Frames(1);
  EXPECT_FALSE(Shown("Enemy Mark 1"));
  EXPECT_EQ(Need<Label>(Part("Remaining")).text, "");
}

TEST(EnemyArrowTest, EachDirectionPicksTheArrowThatPointsThatWay) {
  struct Case {
    Vector2 direction;
    int octant;
  };
  // Octants are 45 degrees wide, centred on their direction and counted counter-clockwise from the
  // right. (10, 3) lies at about 17 degrees, under the 22.5 limit, so it is still 0; (3, 10) at
  // about 73 is past 67.5 and gives 2.
  const Case cases[] = {{{1, 0}, 0},  {{1, 1}, 1},   {{0, 1}, 2},  {{-1, 1}, 3},
                        {{-1, 0}, 4}, {{-1, -1}, 5}, {{0, -1}, 6}, {{1, -1}, 7},
                        {{10, 3}, 0}, {{10, -3}, 0}, {{3, 10}, 2}, {{-10, -0.5f}, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(ArrowOctant(c.direction), c.octant) << c.direction.x << ", " << c.direction.y;
  }
  // Spans x 40 to 1880 and y 40 to 1040.
  const UiRect inner{40, 40, 1840, 1000};
  // The line covers 4040 across and 1000 up. It meets x = 1880 after 920 / 4040 of its length, at
  // y about 767.7, well before the top limit.
  const Vector2 edge = EdgePoint({960, 540}, {5000, 1540}, inner);
  EXPECT_NEAR(edge.x, 1880.0f, 0.01f);
  EXPECT_NEAR(edge.y, 540.0f + 1000.0f * (920.0f / 4040.0f), 0.01f);
}

TEST_F(HudLocatorTest, TheFogLiftsOnlyWhereThePlayerHasSeen) {
  Player& player = MakePlayer();
  MakeWall({2.0f, 0.0f}, {0.5f, 6.0f});  // from y -3 to 3
  MakeHud();
  MinimapFog& fog = Need<MinimapFog>(Part("Minimap Fog"));
  Frames(2);
  struct Case {
    Vector2 at;
    bool explored;
    const char* why;
  };
  // The diagonal point is about 5.7 units away and seen, the one at 7 is not, so these cases hold
  // the sight's reach between the two.
  const Case cases[] = {
      {{1.0f, 0.25f}, true, "open floor before the wall"},
      {{1.9f, 0.0f}, true, "the wall's own face"},
      {{4.0f, 0.0f}, false, "behind the wall"},
      {{0.0f, 5.0f}, true, "open floor within sight"},
      {{0.0f, 7.0f}, false, "beyond sight"},
      {{-4.0f, -4.0f}, true, "open floor, diagonally"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fog.Explored(c.at), c.explored) << c.why;
    EXPECT_FLOAT_EQ(fog.AlphaAt(c.at), c.explored ? 0.0f : 1.0f) << c.why;
  }
  // What the map draws: an opaque patch over the place behind the wall, none over the floor.
  const Camera& minimap = Need<Camera>(Part("Minimap Camera"));
  const PixelRect map = minimap.PixelViewport({1920.0f, 1080.0f});
  const float perUnit = 0.5f * map.height / minimap.orthographicSize;
  const Vector2 middle{map.x + 0.5f * map.width, map.y + 0.5f * map.height};
  // Turns a world place into a map pixel and returns the alpha of the active patch over it, or 0
  // where no patch lies. If several patches contained the pixel, the last child would win.
  auto alphaDrawnAt = [&](Vector2 world) {
    const Vector2 pixel = middle + world * perUnit;
    float alpha = 0.0f;
    for (const Transform* child : Part("Minimap Fog").transform().children()) {
      const GameObject& patch = child->gameObject();
      if (patch.ownActive() && Need<RectFrame>(patch).ScreenRect().Contains(pixel))
        alpha = Need<Image>(patch).color.a;
    }
    return alpha;
  };
  EXPECT_FLOAT_EQ(alphaDrawnAt({4.0f, 0.0f}), 1.0f);
  EXPECT_FLOAT_EQ(alphaDrawnAt({1.0f, 0.25f}), 0.0f);

  // Walked away, what was seen stays on the map, dimmed: what stands there now is not seen.
  player.transform().SetPosition({-20.0f, 0.0f, 0.0f});
  Frames(2);
  EXPECT_TRUE(fog.Explored({1.0f, 0.25f}));
  // InSight asks about now and Explored about the past, so walking 20 units off changes only the
  // first.
  EXPECT_FALSE(fog.InSight({1.0f, 0.25f}));
  EXPECT_FLOAT_EQ(fog.AlphaAt({1.0f, 0.25f}), fog.unseenAlpha);
}

TEST_F(HudLocatorTest, InTheDarkOnlyWhatALightShowsIsSeen) {
  MakePlayer();
  GameObject& dark = world().CreateObject("Darkness");
  Light2D& ambient = dark.Add<Light2D>();
  // A global light of 0.1 makes the whole level dim, so being in line of sight is no longer
  // enough.
  ambient.kind = LightKind::Global;
  ambient.intensity = 0.1f;
  GameObject& lamp = world().CreateObject("Lamp");
  lamp.transform().SetPosition({0.0f, -4.0f, 0.0f});
  Light2D& light = lamp.Add<Light2D>();
  light.range = 2.0f;
  light.innerRadius = 1.0f;
  MakeHud();
  MinimapFog& fog = Need<MinimapFog>(Part("Minimap Fog"));
  Frames(2);
  EXPECT_TRUE(fog.Explored({0.0f, 1.0f})) << "beside the player, lit or not";
  // 4 units off, nearer than the floor seen at 5 units in the test above; only the missing light
  // hides it.
  EXPECT_FALSE(fog.Explored({0.0f, 4.0f})) << "dark floor in sight";
  EXPECT_TRUE(fog.Explored({0.0f, -4.0f})) << "under the lamp";
  // Seen, and drawn as dark as it is: the unlit place beside the player nearly black on the map,
  // the lamp's floor clear.
  EXPECT_NEAR(fog.AlphaAt({0.0f, 1.0f}), fog.darkAlpha * 0.9f, 0.01f);
  // Full light under the lamp leaves no darkness to draw, whereas the 0.1 of ambient light above
  // leaves 1 - 0.1 = 0.9 of darkAlpha.
  EXPECT_NEAR(fog.AlphaAt({0.0f, -4.0f}), 0.0f, 0.01f);
  // 1.5 units from the lamp is (2 - 1.5) / (2 - 1) = 0.5 of the way down from full light; squared
  // that is 0.25, and the ambient 0.1 is added.
  EXPECT_NEAR(LightAt(world(), {0.0f, -5.5f}), 0.1f + 0.25f, 0.01f) << "half way out: a quarter";
}

}  // namespace shamble::test
