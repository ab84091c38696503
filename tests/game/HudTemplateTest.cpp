/*
 * Spawns the project's HUD template and holds it to what the game expects of it: buttons drawn
 * inside the touch zones, layouts that fit each tested screen and control mode, gauges, pass-card
 * icons, hurt feedback and the card that asks for a phone to be turned. A test sets the screen,
 * the mode or the player's state, runs a frame so the layout follows, then reads rectangles and
 * component switches. Part and Rect start from root, so MakeHud has to run before them. Screen and
 * display settings live outside the HUD, and tests that change them through Screen or Display put
 * them back at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/Registration.h"
#include "controls/ShootingZones.h"
#include "hud/HUDToggle.h"
#include "hud/HealthFeedback.h"
#include "hud/HudLayout.h"
#include "hud/TurnPhoneCard.h"
#include "pause/PauseScreen.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "settings/RenderResolutionManager.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "support/Need.h"
#include "world/PassCard.h"

namespace shamble::test {

namespace {

// The touch zones the player, the aim and the weapon read from the touches themselves, in screen
// fractions (x0, y0, x1, y1). The template's buttons must be drawn inside them.
struct Zone {
  const char* button;
  // Fractions count from the screen's lower-left corner, y upwards, and give two corners rather
  // than a size.
  float x0, y0, x1, y1;
};
// Fire, for example, covers x 1024 to 1280 and y 0 to 216 on a 1280x720 screen. Neighbouring zones
// share edges, such as Turret and Fire at 0.8.
constexpr Zone kZones[] = {
    {"Fire", 0.8f, 0.0f, 1.0f, 0.3f},      {"Reload", 0.8f, 0.3f, 1.0f, 0.5f},
    {"Turret", 0.7f, 0.0f, 0.8f, 0.15f},   {"Mine", 0.6f, 0.0f, 0.7f, 0.15f},
    {"ZoomIn", 0.0f, 0.7f, 0.1f, 0.85f},   {"ZoomOut", 0.1f, 0.7f, 0.2f, 0.85f},
    {"Joystick", 0.0f, 0.0f, 0.3f, 0.45f},  // with joystick size 0.3
};

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kScreens[] = {{1280, 720}, {720, 1280}, {1920, 1080}, {2400, 1080}};

// The project's HUD template, instantiated into the test's level.
class HudTemplateTest : public GameTest {
 protected:
  HudTemplateTest() {
    // Templates are looked up by the tests after this, so their component types have to be
    // registered by then.
    RegisterAllTypes(types);
    Log::Clear();  // the fixture's own set-up lines
  }

  GameObject& MakeHud() {
    std::vector<std::string> errors;
    const Template* hud = library.Find("HUD", errors);
    EXPECT_TRUE(hud) << (errors.empty() ? "" : errors.front());
    // Only the pointer is replaced; an earlier HUD is not removed here. A test that builds several
    // has to destroy the old one or load the scene again first.
    root = world().Spawn(*hud, Vector3{}, Quaternion::Identity());
    return *root;
  }
  // Hidden parts (the pass-card icons) too, which the world's finder skips.
  GameObject& Part(const std::string& path) const {
    Transform* found = root->transform().Find(path);
    EXPECT_TRUE(found) << path;
    return found->gameObject();
  }
  UiRect Rect(const std::string& path) const { return Need<RectFrame>(Part(path)).ScreenRect(); }
  // Visits children before going deeper into each of them; the object passed in is not itself
  // visited.
  static void ForEachDescendant(const GameObject& object,
                                const std::function<void(const GameObject&)>& visit) {
    for (const Transform* child : object.transform().children()) {
      visit(child->gameObject());
      ForEachDescendant(child->gameObject(), visit);
    }
  }
  static bool Inside(const UiRect& inner, const UiRect& outer) {
    constexpr float kSlack = 0.01f;  // float rounding of the layout
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
  }
  // Touching edges do not count as overlap, which lets plates and zones lie directly side by side.
  static bool Overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  }

  TypeRegistry types;
  TemplateLibrary library{types, std::string(SHAMBLE_SOURCE_DIR) + "/data/templates"};
  GameObject* root = nullptr;
};

}  // namespace

TEST_F(HudTemplateTest, EveryButtonIsDrawnWithinItsTouchZoneOnEveryScreen) {
  // The Joystick row of kZones holds only for this size.
  Game().mainMenu.joystickSize = 0.3f;
  MakeHud();
  for (const ScreenSize& screen : kScreens) {
    Input::SetScreenSize(screen.width, screen.height);
    Frames(1);  // the square icons and the minimap follow the new screen
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    std::vector<UiRect> buttons;
    for (const Zone& zone : kZones) {
      // Turns the two corners into a position and a size: ZoomIn on 1280x720 becomes x 0, y 504,
      // 128 wide and 108 high.
      const UiRect area{zone.x0 * w, zone.y0 * h, (zone.x1 - zone.x0) * w, (zone.y1 - zone.y0) * h};
      const UiRect button = Rect(zone.button);
      const std::string where = std::string(zone.button) + " at " + std::to_string(screen.width) + "x" +
                                std::to_string(screen.height);
      EXPECT_TRUE(Inside(button, area)) << where;
      // Drawn where the zone is, not as a token somewhere in it.
      EXPECT_GT(button.width * button.height, 0.85f * area.width * area.height) << where;
      ForEachDescendant(Part(zone.button), [&](const GameObject& part) {
        // Children without a frame have no rectangle of their own and are passed over.
        if (const RectFrame* frame = part.Get<RectFrame>()) {
          EXPECT_TRUE(Inside(frame->ScreenRect(), button)) << where << ": " << part.name();
        }
      });
      // What is collected is the touch zone, not the smaller drawn button, so the minimap below
      // has to keep clear of the whole area that reacts to a finger.
      buttons.push_back(area);
    }
    // The minimap: a square in the upper-right corner, rimmed by its frame, clear of every zone.
    const Camera& minimap = Need<Camera>(Part("Minimap Camera"));
    const PixelRect view = minimap.PixelViewport({w, h});
    EXPECT_NEAR(view.width, view.height, 0.5f);
    // The margin is 2 % of the shorter side: on 1280x720 that is 14.4 pixels, so the map ends at x
    // 1265.6 and y 705.6.
    EXPECT_NEAR(view.x + view.width, w - 0.02f * std::min(w, h), 0.5f);
    EXPECT_NEAR(view.y + view.height, h - 0.02f * std::min(w, h), 0.5f);
    // The rim is a UI image and the map a camera's viewport, two separate placements that have to
    // agree to within half a pixel.
    const UiRect rim = Rect("Minimap Frame");
    EXPECT_NEAR(rim.x, view.x, 0.5f);
    EXPECT_NEAR(rim.y, view.y, 0.5f);
    EXPECT_NEAR(rim.width, view.width, 0.5f);
    for (const UiRect& zone : buttons) EXPECT_FALSE(Overlap({view.x, view.y, view.width, view.height}, zone));
  }
}

TEST_F(HudTemplateTest, HalfResolutionKeepsEveryButtonItsSizeAndItsTouchZone) {
  Game().mainMenu.joystickSize = 0.3f;
  for (const ScreenSize& screen : {ScreenSize{1280, 720}, ScreenSize{412, 915}}) {
    Display::SetSize(screen.width, screen.height);
    Screen::Reset(screen.width, screen.height, false);
    Game().renderResolution.isHalfResolution = false;
    // A fresh scene for each screen, so the HUD of the previous round does not stand beside the
    // new one.
    world().LoadSceneNow(1);
    MakeHud();
    Frames(1);
    // The rectangles at full resolution, in the order of kZones, to compare by index after the
    // switch.
    std::vector<UiRect> full;
    for (const Zone& zone : kZones) full.push_back(Rect(zone.button));

    RenderResolutionManager::SetRenderResolution(true);
    // Proves the switch took effect, 1280 to 640 or 412 to 206; without it the comparison below
    // could pass with nothing changed.
    ASSERT_EQ(Screen::width(), screen.width / 2);
    Frames(1);
    // Taken from the full size, not the halved one: the HUD's coordinates and the touch zones are
    // meant to stay in display pixels.
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    for (size_t i = 0; i < std::size(kZones); ++i) {
      const Zone& zone = kZones[i];
      const UiRect half = Rect(zone.button);
      const std::string where = std::string(zone.button) + " at " + std::to_string(screen.width) + "x" +
                                std::to_string(screen.height);
      EXPECT_FLOAT_EQ(half.x, full[i].x) << where;
      EXPECT_FLOAT_EQ(half.y, full[i].y) << where;
      EXPECT_FLOAT_EQ(half.width, full[i].width) << where;
      EXPECT_FLOAT_EQ(half.height, full[i].height) << where;
      const UiRect area{zone.x0 * w, zone.y0 * h, (zone.x1 - zone.x0) * w, (zone.y1 - zone.y0) * h};
      EXPECT_TRUE(Inside(half, area)) << where;
    }
  }
  // Sets the resolution flag and the shared screen back, so later tests do not start on a small or
  // halved screen.
  Game().renderResolution.isHalfResolution = false;
  Screen::Reset(1920, 1080, false);
}

TEST_F(HudTemplateTest, NoPartOfTheHudTakesTouchesFromTheGame) {
  // A HUD spawned without a player logs a warning, which would disturb the log checks at the end.
  MakePlayer();
  GameObject& hud = MakeHud();
  int images = 0;
  ForEachDescendant(hud, [&](const GameObject& part) {
    if (const Image* image = part.Get<Image>()) {
      ++images;
      EXPECT_FALSE(image->raycastTarget) << part.name();
    }
  });
  // Guards against passing because the walk found hardly any images to check.
  EXPECT_GT(images, 20);
  Frames(1);
  EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
  EXPECT_FALSE(Log::Contains(LogLevel::Warning, ""));
}

TEST_F(HudTemplateTest, TheGaugesShowTheirOwnValues) {
  MakeHud();
  // The seven fractions all differ, so a gauge wired to another one's value cannot pass by chance.
  // Cooldown and reload show elapsed time, as in 1 - 0.15 / 0.2 = 0.25; the others show what is
  // left.
  ThePlayer().weapon.RateOfFire = 0.2f;
  ThePlayer().weapon.curRateOfFire = 0.15f;  // cooldown 0.25
  ThePlayer().weapon.Reload = 0.8f;
  // A reload is running, so its gauge must show the timer's 0.5 and not the magazine's 0.3.
  ThePlayer().weapon.curReload = 0.4f;  // reload 0.5
  ThePlayer().weapon.Magazine = 10;
  ThePlayer().weapon.curMagazine = 3;  // magazine 0.3
  ThePlayer().HP = 150.0f;
  ThePlayer().curHP = 105.0f;  // health 0.7
  ThePlayer().weapon.Ammo = 100;
  ThePlayer().weapon.curAmmo = 90;  // reserve 0.9
  ThePlayer().weapon.turret = false;
  ThePlayer().weapon.mines = 3;
  ThePlayer().weapon.curmines = 1;
  Frames(1);
  const struct {
    const char* image;
    float fill;
  } gauges[] = {{"Fire/Cooldown", 0.25f},  {"Reload/Gauge", 0.5f},       {"Weapon/Magazine/Bar", 0.3f},
                {"Health/Bar", 0.7f},      {"Weapon/Reserve/Bar", 0.9f}, {"Turret/Full", 0.0f},
                {"Mine/Full", 1.0f / 3.0f}};
  for (const auto& gauge : gauges) {
    EXPECT_NEAR(Need<Image>(Part(gauge.image)).fillAmount(), gauge.fill, 1e-5f) << gauge.image;
  }
}

TEST_F(HudTemplateTest, TheToggleReachesTheTemplatesCanvasAndMinimap) {
  MakeHud();
  Need<HUDToggle>(root).ToggleHUD();
  EXPECT_FALSE(Need<Canvas>(root).enabled());
  // The minimap is drawn by its own camera, so disabling the canvas alone would leave the map on
  // the screen.
  EXPECT_FALSE(Need<Camera>(Part("Minimap Camera")).enabled());
}

TEST_F(HudTemplateTest, WithoutAPlayerTheIconsStayHiddenAndTheLevelIsTold) {
  MakeHud();
  // No frame has been run yet: the warning has to come while the template is being spawned.
  EXPECT_TRUE(Log::Contains(LogLevel::Warning, "no Player in the level"));
  EXPECT_FALSE(Part("Pass1").ownActive());
}

TEST_F(HudTemplateTest, ThePlayerShowsTheHudsPassCardIconsAsCardsArePickedUp) {
  // The player has to exist before the HUD, which hands its icons over to the player it finds
  // while it is spawned.
  Player& player = MakePlayer();
  MakeHud();
  const char* icons[] = {"Pass1", "Pass2", "Pass3"};
  for (const char* icon : icons) EXPECT_FALSE(Part(icon).ownActive()) << icon;
  GameObject& pickUp = Thing("Pass Blue", "Bonus", true);
  pickUp.Add<PassCard>().Pass = "Blue";
  // Calls the handler directly, so the pick-up does not depend on a physics step bringing the two
  // together.
  player.OnOverlapBegin(Need<Collider>(pickUp));
  EXPECT_FALSE(Part("Pass1").ownActive());
  // Blue belongs to the second icon; the checks on either side make sure that the other two stay
  // hidden.
  EXPECT_TRUE(Part("Pass2").ownActive());
  EXPECT_FALSE(Part("Pass3").ownActive());
  EXPECT_FALSE(Log::Contains(LogLevel::Error, ""));
}

TEST_F(HudTemplateTest, IconsTheLevelGivesThePlayerItselfStay) {
  GameObject* own = nullptr;
  Player& player = MakePlayer({}, [&own](GameObject& object, Player& p) {
    own = &object.world().CreateObject("Own Red Icon", &object.transform());
    // Set while the player is being built, so the reference is already taken when the HUD arrives.
    p.Pass1 = own;
  });
  MakeHud();
  EXPECT_EQ(player.Pass1.Get(), own);
  // Icons are handed over one by one: the reference that was still empty gets the HUD's icon
  // although Pass1 kept its own.
  EXPECT_EQ(player.Pass3.Get(), &Part("Pass3"));
}

}  // namespace shamble::test

namespace shamble::test {

namespace {

struct LayoutCase {
  int width, height;
  bool upright;  // a phone held upright: the game asks to turn it, so the plates may be thin
};
// Phones both ways, a tablet, the desktop window.
constexpr LayoutCase kLayoutScreens[] = {{360, 640, true},  {412, 915, true},   {915, 412, false},
                                         {640, 360, false}, {1024, 768, false}, {1280, 720, false}};

// The first field is the result expected; the control mode and the number of pads are the inputs
// that lead to it.
struct ModeCase {
  HudMode mode;
  ControlMode controlMode;
  int pads;
};
// In the last row the setting is still Touch, and the connected pad alone turns the HUD to
// Gamepad.
constexpr ModeCase kModes[] = {{HudMode::Touch, ControlMode::Touch, 0},
                               {HudMode::Mouse, ControlMode::Mouse, 0},
                               {HudMode::Gamepad, ControlMode::Touch, 1}};

std::string Where(const LayoutCase& screen, const ModeCase& mode) {
  return std::to_string(screen.width) + "x" + std::to_string(screen.height) + " " +
         ControlModeName(mode.controlMode) + (mode.pads ? " with a pad" : "");
}

}  // namespace

TEST_F(HudTemplateTest, EveryControlModeLaysOutThumbSizedSquareGaugesThatOverlapNothing) {
  Game().mainMenu.joystickSize = 0.3f;
  MakeHud();
  for (const LayoutCase& screen : kLayoutScreens) {
    for (const ModeCase& mode : kModes) {
      // Size, setting and pad count are all set in each round, so nothing carries over from the
      // round before.
      Input::SetScreenSize(screen.width, screen.height);
      Game().mainMenu.ControlMode = mode.controlMode;
      Input::State().SetGamepadCount(mode.pads);
      Frames(1);
      const std::string where = Where(screen, mode);
      // Stops here on a wrong mode, since the parts listed below depend on it.
      ASSERT_EQ(CurrentHudMode(), mode.mode) << where;
      const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
      const UiRect whole{0.0f, 0.0f, w, h};

      // The parts that must not cover one another, each on the screen.
      std::vector<std::pair<std::string, UiRect>> parts = {
          {"Health", Rect("Health")}, {"Weapon", Rect("Weapon")}, {"Pass1", Rect("Pass1")},
          {"Pass2", Rect("Pass2")},   {"Pass3", Rect("Pass3")},   {"Mode", Rect("Mode")},
          {"Fire", Rect("Fire")},     {"Reload", Rect("Reload")}, {"Turret", Rect("Turret")},
          {"Mine", Rect("Mine")}};
      // The map is a camera's viewport, so its rectangle comes from the camera and not from Rect.
      const PixelRect view = Need<Camera>(Part("Minimap Camera")).PixelViewport({w, h});
      parts.push_back({"minimap", {view.x, view.y, view.width, view.height}});
      // The pause button, a thumb's square, on no other part and (in touch mode) on no zone the
      // game reads touches in.
      const UiRect pause = PauseScreen::ButtonRect();
      parts.push_back({"Pause", pause});
      EXPECT_GE(std::min(pause.width, pause.height), 44.0f) << where;
      if (mode.mode == HudMode::Touch) {
        for (const Vector2 corner : {Vector2{pause.x, pause.y}, Vector2{pause.xMax(), pause.yMax()},
                                     Vector2{pause.x, pause.yMax()}, Vector2{pause.xMax(), pause.y}}) {
          EXPECT_EQ(ShootingZoneAt(corner.x / w, corner.y / h), ShootingZone::None) << where;
          // The joystick's zone is compared by its own fractions, 0.3 of the width and 0.45 of the
          // height, in addition to the shooting zones above.
          EXPECT_FALSE(corner.x / w < 0.3f && corner.y / h < 0.45f) << where << ": the joystick's zone";
        }
      }
      // These three plates join the list only in touch mode; with keys and mouse they are switched
      // off.
      if (mode.mode == HudMode::Touch) {
        parts.push_back({"ZoomIn", Rect("ZoomIn")});
        parts.push_back({"ZoomOut", Rect("ZoomOut")});
        // The joystick's plate is the zone the bottom line must keep out of.
        parts.push_back({"Joystick", Rect("Joystick")});
      }
      if (mode.mode == HudMode::Gamepad) {
        // The prompts for the pad's buttons take up room of their own, so they must fit among the
        // gauges as well.
        for (const char* pad : {"Pad Fire", "Pad Reload", "Pad Turret", "Pad Mine"}) {
          EXPECT_TRUE(Part(pad).ownActive()) << where << ": " << pad;
          parts.push_back({pad, Rect(pad)});
        }
      }
      for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_TRUE(Inside(parts[i].second, whole)) << where << ": " << parts[i].first << " off the screen";
        // A part squeezed to no width would still pass the on-screen check above.
        EXPECT_GT(parts[i].second.width, 0.0f) << where << ": " << parts[i].first;
        // Starting at i + 1 compares each pair once and keeps a part from being compared with
        // itself.
        for (size_t j = i + 1; j < parts.size(); ++j) {
          EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
              << where << ": " << parts[i].first << " overlaps " << parts[j].first;
        }
      }
      // The health bar keeps room for its gauge beside the minimap.
      EXPECT_GE(Rect("Health").width, 120.0f) << where;

      // Icons are square and readable; the action gauges are a thumb's size, except on a phone
      // held upright in touch mode, where the plates keep their zones' fractions.
      for (const char* icon : {"Fire/Icon", "Reload/Icon", "Turret/Full", "Mine/Full"}) {
        const UiRect r = Rect(icon);
        EXPECT_NEAR(r.width, r.height, 0.5f) << where << ": " << icon;
        EXPECT_GE(r.width, 20.0f) << where << ": " << icon;
      }
      // On a 360x640 phone the Turret zone is 0.1 * 360 = 36 pixels wide, so a plate inside it
      // cannot reach 44.
      if (!(screen.upright && mode.mode == HudMode::Touch)) {
        for (const char* gauge : {"Fire", "Reload", "Turret", "Mine"}) {
          const UiRect r = Rect(gauge);
          EXPECT_GE(std::min(r.width, r.height), 44.0f) << where << ": " << gauge;
        }
      }
    }
  }
}

TEST_F(HudTemplateTest, KeysAndMouseShowOnlyTheGaugesAndMSwitchesTheMode) {
  MakeHud();
  Game().mainMenu.ControlMode = ControlMode::Touch;
  Frames(1);
  EXPECT_TRUE(Part("Joystick").ownActive());
  EXPECT_TRUE(Need<Image>(Part("Fire")).enabled());
  EXPECT_EQ(Need<Label>(Part("Mode")).text, "mode_touch");

  KeyTap press(Key::M);
  engine->SetInputSource(&press);
  Frames(2);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Mouse);
  // These serve touch alone, so the objects themselves are switched off.
  for (const char* plate : {"Joystick", "ZoomIn", "ZoomOut", "Fire/EdgeTop", "Mine/EdgeLeft"}) {
    EXPECT_FALSE(Part(plate).ownActive()) << plate;
  }
  // Here only the plate's own image is disabled. Its gauge and icon are children, and switching
  // the object off would hide them too, as the activeInTree checks below would show.
  for (const char* plate : {"Fire", "Reload", "Turret", "Mine"}) {
    EXPECT_FALSE(Need<Image>(Part(plate)).enabled()) << plate;
  }
  // The gauges themselves stay and keep showing their values.
  for (const char* gauge : {"Fire/Cooldown", "Reload/Gauge", "Turret/Full", "Mine/Full", "Health/Bar"}) {
    EXPECT_TRUE(Part(gauge).activeInTree()) << gauge;
    EXPECT_TRUE(Need<Image>(Part(gauge)).enabled()) << gauge;
  }
  EXPECT_EQ(Need<Label>(Part("Mode")).text, "mode_mouse");
  // C still hides it all.
  Need<HUDToggle>(root).ToggleHUD();
  EXPECT_FALSE(Need<Canvas>(root).enabled());

  KeyTap again(Key::M);
  engine->SetInputSource(&again);
  Frames(2);
  // The engine was given a pointer to a local KeyTap, so it is taken away before the test ends.
  engine->SetInputSource(nullptr);
  EXPECT_EQ(Game().mainMenu.ControlMode, ControlMode::Touch);
  EXPECT_TRUE(Part("Joystick").ownActive());
  EXPECT_TRUE(Part("Fire/EdgeTop").ownActive());
  // Back on its zone after the compact row.
  Input::SetScreenSize(1280, 720);
  Frames(1);
  const UiRect fire = Rect("Fire");
  // The plate is inset by 4 pixels on each side of its zone: it starts at 1024 + 4 = 1028 and is
  // 256 - 8 = 248 wide.
  EXPECT_NEAR(fire.x, 0.8f * 1280 + 4, 0.5f);
  EXPECT_NEAR(fire.width, 0.2f * 1280 - 8, 0.5f);
}

TEST_F(HudTemplateTest, WithKeysAndMouseNothingIsDrawnOverTheLevelWhereThePlatesWere) {
  Game().mainMenu.ControlMode = ControlMode::Mouse;
  Input::SetScreenSize(1280, 720);
  MakeHud();
  Frames(1);
  // The joystick's and the zoom plates' zones, and the middle of the screen.
  const UiRect kept[] = {{0, 0, 384, 324}, {0, 504, 256, 108}, {320, 180, 640, 360}};
  int drawn = 0;
  ForEachDescendant(*root, [&](const GameObject& part) {
    const Image* image = part.Get<Image>();
    const RectFrame* frame = part.Get<RectFrame>();
    // Whatever cannot be seen is skipped: parts switched off in the tree, disabled images and
    // fully transparent ones.
    if (!image || !frame || !part.activeInTree() || !image->enabled() || image->color.a <= 0.0f) return;
    // Climbs from the part itself to the nearest canvas, and that one decides. The turn card has a
    // canvas of its own inside the HUD, so looking only at the root would count its images as
    // drawn.
    for (const Transform* t = &part.transform(); t; t = t->parent()) {
      if (const Canvas* canvas = t->gameObject().Get<Canvas>()) {
        if (!canvas->enabled()) return;  // a hidden canvas draws nothing
        break;
      }
    }
    ++drawn;
    EXPECT_FALSE(image->raycastTarget) << part.name();
    // On 1280x720 the first area is 0.3 by 0.45 of the screen, 384 by 324; the second is the zoom
    // plates' strip from y 504; the third is the middle half in each direction.
    for (const UiRect& zone : kept) EXPECT_FALSE(Overlap(frame->ScreenRect(), zone)) << part.name();
  });
  EXPECT_GT(drawn, 10);  // the gauges are there
}

TEST_F(HudTemplateTest, AHitPulsesTheScreensEdgesAndLowHealthBeatsItsOwnWarning) {
  MakeHud();
  HealthFeedback& feedback = Need<HealthFeedback>(root);
  const SoundSource& speaker = Need<SoundSource>(root);
  ThePlayer().HP = 150.0f;
  ThePlayer().curHP = 150.0f;
  // Lets the feedback see full health first; a hit is a drop from the value it saw before.
  Frames(2);
  auto edge = [this] { return Need<Image>(Part("Hurt/Left")).color.a; };
  EXPECT_EQ(edge(), 0.0f);

  // 120 of 150 is 80 %, so the edges must pulse without the low-health warning or its sound.
  ThePlayer().curHP = 120.0f;  // a hit
  Frames(1);
  EXPECT_GT(edge(), 0.3f);
  EXPECT_NEAR(Need<Image>(Part("Hurt/Top")).color.a, edge(), 1e-6f);
  EXPECT_FALSE(feedback.lowHealth());
  EXPECT_TRUE(speaker.oneShots().empty());
  Frames(30);  // half a second
  EXPECT_EQ(edge(), 0.0f);
  ThePlayer().curHP = 130.0f;  // regeneration is no hit
  Frames(1);
  EXPECT_EQ(edge(), 0.0f);

  // 40 / 150 is about 27 %.
  ThePlayer().curHP = 40.0f;  // below 30 %: a heartbeat at once, the heart swollen
  Frames(1);
  EXPECT_TRUE(feedback.lowHealth());
  ASSERT_EQ(speaker.oneShots().size(), 1u);
  EXPECT_EQ(speaker.oneShots()[0].clip.name, "heartbeat");
  // The icon is 24 wide at rest, so during a beat it must be wider than 28.8.
  EXPECT_GT(Rect("Health/Icon").width, 24.0f * 1.2f);
  Frames(15);
  EXPECT_NEAR(Rect("Health/Icon").width, 24.0f, 0.01f);  // between beats
  Frames(60);  // 1.27 s after the first beat: one more, 0.8 s after it
  // At 1.27 s the second beat, due at 0.8 s, has played and a third, due at 1.6 s, has not.
  EXPECT_EQ(speaker.oneShots().size(), 2u);

  // 100 / 150 is about 67 %, back above the limit, so the warning ends.
  ThePlayer().curHP = 100.0f;
  Frames(2);
  EXPECT_FALSE(feedback.lowHealth());
  // Zero is below 30 % as well, so it has to be told apart from low health.
  ThePlayer().curHP = 0.0f;  // dead: no warning
  Frames(1);
  EXPECT_FALSE(feedback.lowHealth());
}

TEST_F(HudTemplateTest, AnUprightPhoneWaitsUnderTheTurnCardUntilItIsTurned) {
  // The card is expected only when both hold: a handheld device and a screen taller than it is
  // wide.
  const struct {
    bool handheld;
    int width, height;
    bool card;
  } cases[] = {
      {true, 412, 915, true},  {true, 360, 640, true},   {true, 915, 412, false},
      {true, 640, 360, false}, {false, 412, 915, false},  // a tall desktop window plays on
      {true, 768, 1024, true},  // a tablet upright is turned too: the zones are the same
  };
  for (const auto& c : cases) {
    Display::SetHandheld(c.handheld);
    Input::SetScreenSize(c.width, c.height);
    MakeHud();
    Frames(1);
    const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_EQ(Need<Canvas>(Part("Turn Card")).enabled(), c.card) << where;
    EXPECT_EQ(Time::paused(), c.card) << where;
    // The engine's time should stand still for ten frames under the card and move on without it;
    // both outcomes are checked by comparing with c.card.
    const double before = engine->time();
    Frames(10);
    EXPECT_EQ(engine->time() == before, c.card) << where << ": the level's time";
    // Removes the HUD while the card may still be holding the pause; after the next frame that
    // pause has to be released, or the next case would start paused.
    world().Destroy(root);
    Frames(1);
    EXPECT_FALSE(Time::paused()) << where << ": the level left, nothing waits";
  }

  // Turned while it waits: the level plays on; turned back: it waits again.
  Display::SetHandheld(true);
  Input::SetScreenSize(412, 915);
  MakeHud();
  Frames(1);
  EXPECT_TRUE(Time::paused());
  // The same HUD is kept from here on, so the card has to notice a change of screen size and not
  // only the size at its creation.
  Input::SetScreenSize(915, 412);
  Frames(1);
  EXPECT_FALSE(Time::paused());
  EXPECT_FALSE(Need<Canvas>(Part("Turn Card")).enabled());
  Input::SetScreenSize(412, 915);
  Frames(1);
  EXPECT_TRUE(Time::paused());
  // The card shows over a hidden HUD too.
  Need<HUDToggle>(root).ToggleHUD();
  Frames(1);
  EXPECT_TRUE(Need<Canvas>(Part("Turn Card")).enabled());
  // The handheld setting belongs to Display and not to this HUD, so it is cleared for the tests
  // that follow.
  Display::SetHandheld(false);
}

}  // namespace shamble::test
