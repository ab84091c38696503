/*
 * Moves the player and applies what it touches, working mostly on state shared through ThePlayer()
 * and Game(). Tick clears the walking flag, regenerates health, ends the run at zero health, then
 * lets the keys and after them the touches set flag and heading. PhysicsTick and LateTick act on
 * what Tick left: one adds the joystick's push, the other turns the arrow. Overlaps bring bullets,
 * pick-ups and triggers, while solid contacts bring supply boxes. A hit only lowers the health;
 * Death follows from the check in a later Tick.
 */
#include "player/Player.h"

#include <cmath>
#include <string>

#include "controls/KeyBindings.h"
#include "level/LeaveLevel.h"
#include "pause/PauseScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/store/Preferences.h"
#include "state/GameState.h"
#include "state/LastLevelState.h"
#include "state/MainMenuState.h"
#include "state/Money.h"
#include "state/PreferenceKeys.h"
#include "state/SceneNames.h"
#include "state/Tags.h"
#include "world/DeviceBoxManager.h"
#include "world/PassCard.h"

namespace shamble {

namespace {

// Health a pick-up gives; damage of a rifleman's hit.
constexpr float kHealthPickUp = 20.0f;
constexpr float kEnemyBulletDamage = 10.0f;
constexpr int32_t kMoneyPickUp = 20;

// Matches anywhere in the name and minds upper and lower case, so "Ammo 2" still counts as ammo
// but "ammo" does not.
bool Contains(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// 37.5 gives 38 and 62.5 gives 62, whatever the floating-point rounding mode is.
int32_t RoundHalfToEven(double value) {
  const double below = std::floor(value);
  const double rest = value - below;
  if (rest > 0.5) return static_cast<int32_t>(below) + 1;
  if (rest < 0.5) return static_cast<int32_t>(below);
  // Only an exact half gets here: 37 is odd and goes up, 62 is even and stays.
  const auto even = static_cast<int32_t>(below);
  return even % 2 == 0 ? even : even + 1;
}

// The movement force is weighed down by the gun.
float ForceFactor() { return ThePlayer().speed / (1.0f + 0.1f * ThePlayer().weapon.weight); }

// Unsigned angle between two vectors in degrees, 0 when either has no length.
float AngleBetween(Vector2 a, Vector2 b) {
  const float lengths = a.Length() * b.Length();
  if (lengths < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN; the
  // clamp prevents that.
  return std::acos(Clamp(Vector2::Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

void Player::OnCreate() {
  ThePlayer().curHP = ThePlayer().HP;
  // Begin gets the money before a pick-up of this run can add to it; Death hands the final sum to
  // End.
  Game().lastLevel.Begin(Game().mainMenu.MONEY);
  // Looked up before the music sources are added below, so it can only find a source the object
  // already had.
  audio = Get<SoundSource>();
  const struct {
    Ref<SoundSource>* emitter;
    const SoundRef* clip;
  } music[] = {{&soundEmitter1, &backgroundMusic1},
               {&soundEmitter2, &backgroundMusic2},
               {&soundEmitter3, &backgroundMusic3}};
  for (const auto& track : music) {
    SoundSource& source = gameObject().Add<SoundSource>();
    *track.emitter = source;
    // A track without a clip still gets its source, which just never starts.
    if (track.clip->empty()) continue;
    source.clip = *track.clip;
    source.loop = true;
    source.volume = Game().mainMenu.volume;
    source.Play();
  }
  if (!Body) Log::Error("Player \"" + gameObject().name() + "\": Body is not set; the player cannot move");
}

void Player::Tick() {
  const float dt = Time::FrameSeconds();
  // Cleared before the pause check, so while the pause is open the flag stays false and
  // PhysicsTick adds no force.
  ThePlayer().go = false;
  ThePlayer().Player_Pos = transform().position().XY();
  Regenerate(dt);
  if (ThePlayer().curHP <= 0.0f) Death();
  // Escape leaves at once, paused or not.
  if (Input::Held(Key::Escape)) LeaveLevel(world());
  // The pause's taps and clicks are not the player's steps.
  if (PauseScreen::IsOpen()) return;
  KeyboardMovement(dt);
  TouchJoystick();
}

// Health stands still while delayTimer runs, and the frame that uses the timer up does not heal
// yet. After that a regen of 1 gives 0.02 health in a frame of 0.02 s.
void Player::Regenerate(float dt) {
  PlayerState& player = ThePlayer();
  if (player.delayTimer > 0.0f) {
    player.delayTimer -= dt;
  } else if (player.curHP < player.HP) {
    player.curHP += regen * dt;
  }
  // The last step usually overshoots a little, so full health is set exactly here.
  if (player.curHP >= player.HP) player.curHP = player.HP;
}

void Player::KeyboardMovement(float dt) {
  // Example: speed 3 and a gun of weight 5 give a factor of 3 / 1.5 = 2, and a frame of 0.02 s
  // then gives a force of 70 * 2 * 0.02 = 2.8.
  const float step = 70.0f * ForceFactor() * dt;
  const struct {
    Key key;
    Vector2 force;
    float angle;
  } keys[] = {{bindings::kWalkUp, {0, step}, 0.0f},
              {bindings::kWalkDown, {0, -step}, 180.0f},
              {bindings::kWalkLeft, {-step, 0}, 90.0f},
              {bindings::kWalkRight, {step, 0}, -90.0f}};
  // Forces of keys held together add up, but the heading is that of the last held key in the
  // table: up with left pushes diagonally and leaves 90. Opposite keys cancel their push, yet
  // still count as walking.
  for (const auto& k : keys) {
    if (!Input::Held(k.key)) continue;
    if (Body) Body->AddForce(k.force);
    ThePlayer().go = true;
    ThePlayer().Move_Angle = k.angle;
  }
}

void Player::TouchJoystick() {
  const int touches = Input::TouchCount();
  const float s = Game().mainMenu.joystickSize;
  const auto width = static_cast<float>(Input::ScreenWidth());
  const auto height = static_cast<float>(Input::ScreenHeight());
  for (int i = 0; i < touches; ++i) {
    const Vector2 at = Input::TouchAt(i).position;
    const Vector2 f{at.x / width, at.y / height};
    // The zone is s of the screen's width and 1.5 s of its height, starting at the origin. With s
    // = 0.4 on a 1000 by 500 screen it is 400 by 300 pixels with its centre at (200, 150), so a
    // finger at (300, 250) gives the direction (100, 100).
    if (f.x < s && f.y < 1.5f * s) {
      // The way the finger leans from the zone's centre as the player sees it, in pixels: in
      // screen fractions a finger held at 45 degrees would walk steeper on a wide screen.
      direction = {at.x - 0.5f * s * width, at.y - 0.75f * s * height};
      ThePlayer().go = true;
    }
  }
  // Without a touch the heading set by the keys must stand.
  if (touches == 0) return;
  ThePlayer().Move_Angle = AngleBetween({0.0f, 1.0f}, direction);
  // The unsigned angle cannot tell left from right, so a lean to the right is mirrored: straight
  // right measures 90 and becomes 270, the same heading as the right key's -90.
  if (direction.x > 0.0f) ThePlayer().Move_Angle = 360.0f - ThePlayer().Move_Angle;
}

void Player::LateTick() {
  // The level's music follows the volume (the pause screen changes it).
  for (const Ref<SoundSource>* emitter : {&soundEmitter1, &soundEmitter2, &soundEmitter3}) {
    if (SoundSource* source = emitter->Get()) source->volume = Game().mainMenu.volume;
  }
  // Done in the late step so that the arrow shows the heading Tick settled on in this frame.
  if (Move_Arrow) Move_Arrow->transform().SetRotation(Quaternion::EulerZ(ThePlayer().Move_Angle));
}

// The direction is normalized, so the push is equally strong however far the finger leans. The
// keys add their force in Tick instead.
void Player::PhysicsTick() {
  if (ThePlayer().go && Input::TouchCount() > 0 && Body)
    Body->AddForce(direction.Normalized() * ForceFactor());
}

// The tags are tested in order and the first match decides, so an object is handled in one way
// only.
void Player::OnOverlapBegin(Collider& other) {
  GameObject& object = other.gameObject();
  if (object.HasTag(Tags::kEnemyBullet)) {
    EnemyBullet(object);
  } else if (object.HasTag(Tags::kBonus)) {
    PickUp(object);
  } else if (object.HasTag(Tags::kTrigger)) {
    world().Destroy(&object);
  }
}

void Player::EnemyBullet(GameObject& bullet) {
  // Place and angle are read up front because the bullet is destroyed before the second effect is
  // spawned.
  const Vector3 position = bullet.transform().position();
  const Vector3 at{position.x, position.y, 0.0f};
  const float a = bullet.transform().eulerZ();
  Spawn(BloodParticle, "BloodParticle", at, a + 180.0f);
  // Other objects with the bullet tag cause the particle effect only: they are not destroyed here
  // and cost no health.
  if (!Contains(bullet.name(), "EnBul 1")) return;
  world().Destroy(&bullet);
  // The blood gets the same half turn as the particles, plus a random scatter of up to 15 degrees
  // either way.
  Spawn(Blood1, "Blood1", at, a + static_cast<float>(Random::Between(-15, 15)) + 180.0f);
  // A bullet's hit does not pause the regeneration; only touching enemies do.
  ThePlayer().curHP -= kEnemyBulletDamage;
}

// The checks are independent, so a name holding two of the words is tested for both. A pick-up
// that would give nothing, such as health at full health, is left lying for later.
void Player::PickUp(GameObject& pickUp) {
  const std::string& name = pickUp.name();
  auto consume = [&] {
    world().Destroy(&pickUp);
    PlayBonus();
  };
  if (Contains(name, "HP") && ThePlayer().curHP < ThePlayer().HP) {
    consume();
    ThePlayer().curHP += kHealthPickUp;
    // Health never ends above the maximum: 90 of 100 plus 20 gives 100.
    if (ThePlayer().curHP > ThePlayer().HP) ThePlayer().curHP = ThePlayer().HP;
  }
  if (Contains(name, "Ammo") && ThePlayer().weapon.curAmmo < ThePlayer().weapon.Ammo) {
    consume();
    // A quarter of the full supply, not of what is left: a supply of 150 gives 37.5, rounded to 38
    // rounds.
    ThePlayer().weapon.curAmmo += RoundHalfToEven(static_cast<double>(ThePlayer().weapon.Ammo) * 0.25);
    if (ThePlayer().weapon.curAmmo > ThePlayer().weapon.Ammo)
      ThePlayer().weapon.curAmmo = ThePlayer().weapon.Ammo;
  }
  if (Contains(name, "Turret") && !ThePlayer().weapon.turret) {
    consume();
    ThePlayer().weapon.turret = true;
  }
  if (Contains(name, "Mine") && ThePlayer().weapon.curmines < ThePlayer().weapon.mines) {
    consume();
    ThePlayer().weapon.curmines += 1;
  }
  // Money has no upper limit to test first, so it is taken every time; the addition saturates
  // instead of overflowing.
  if (Contains(name, "Money")) {
    consume();
    // Stored only when the run ends by death or by the exit.
    Game().mainMenu.MONEY = SaturatingAdd(Game().mainMenu.MONEY, kMoneyPickUp);
  }
  if (Contains(name, "Pass")) {
    const PassCard* card = pickUp.Get<PassCard>();
    if (!card) {
      Log::Error("Pick-up \"" + name + "\" has no PassCard: it stays where it is");
      return;
    }
    // The card's text is stored before consume destroys the object that holds it.
    ThePlayer().PassCards.push_back(card->Pass);
    ShowPassIcons();
    consume();
  }
}

void Player::ShowPassIcons() {
  const struct {
    const char* card;
    const Ref<GameObject>* icon;
    const char* field;
  } icons[] = {{"Red", &Pass1, "Pass1"}, {"Blue", &Pass2, "Pass2"}, {"Green", &Pass3, "Pass3"}};
  // Goes through all carried cards, not just the newest. A card whose text is none of the three
  // names matches no row and shows nothing.
  for (const std::string& carried : ThePlayer().PassCards) {
    for (const auto& icon : icons) {
      if (carried != icon.card) continue;
      if (GameObject* shown = icon.icon->Get()) {
        shown->SetActive(true);
      } else {
        Log::Error(std::string("Player: ") + icon.field + " is not set; the " + icon.card +
                   " card has no icon");
      }
    }
  }
}

void Player::OnContactBegin(Contact& collision) {
  // A contact may come without an object, hence the null test before the tag is read.
  if (collision.gameObject && collision.gameObject->HasTag(Tags::kBox)) SupplyBox(*collision.gameObject);
}

// Unlike a pick-up, a box fills health or ammunition completely, plays its sound even if nothing
// was missing, and stays in place. Only a device box can be removed.
void Player::SupplyBox(GameObject& box) {
  PlayerState& player = ThePlayer();
  const std::string& name = box.name();
  if (Contains(name, "HP")) {
    PlayBonus();
    player.curHP = player.HP;
  }
  if (Contains(name, "Ammo")) {
    PlayBonus();
    player.weapon.curAmmo = player.weapon.Ammo;
  }
  if (Contains(name, "Device")) {
    PlayBonus();
    DeviceBoxManager* stock = box.Get<DeviceBoxManager>();
    // The order matters: the remaining counts are read after the handout and only if it succeeded.
    // The box goes once neither mines nor turrets are left.
    if (stock && stock->TryGiveResources() && stock->remainingMines <= 0 && stock->remainingTurrets <= 0) {
      world().Destroy(&box);
    }
  }
}

void Player::PlayBonus() {
  if (SoundSource* source = audio.Get()) {
    source->PlayOneShot(bonus, Game().mainMenu.volume * 0.5f);
  } else {
    Log::Error("Player \"" + gameObject().name() + "\": no sound source for the pick-up sound");
  }
}

// The field name serves only the error message, which tells the scene's author which template to
// set.
void Player::Spawn(const TemplateRef& which, const char* field, Vector3 position, float degrees) {
  if (!which) {
    Log::Error(std::string("Player \"") + gameObject().name() + "\": " + field + " is not set");
    return;
  }
  world().Spawn(*which.Get(), position, Quaternion::EulerZ(degrees));
}

void Player::Death() {
  PlayerState& player = ThePlayer();
  if (revive_) {
    // Health is refilled before the callback runs, so the callback can still change it. Returning
    // here skips the saving, the end of the run and the scene change.
    player.curHP = player.HP;
    player.delayTimer = 0.0f;
    revive_(*this);
    return;
  }
  // Pick-ups only raise the sum in memory; this write is what stores it on death.
  Preferences::WriteInt(PreferenceKeys::kMoney, Game().mainMenu.MONEY);
  Game().lastLevel.End(LevelOutcome::Died, world().activeScene().index, Game().mainMenu.MONEY, false,
                       Game().lastLevelOutcome);
  // The cards sit in the shared player state rather than in this component, so they are emptied
  // explicitly before the menu loads.
  player.PassCards.clear();
  world().LoadScene(SceneNames::kMainMenuIndex);
}

}  // namespace shamble
