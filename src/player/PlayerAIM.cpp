/*
 * Turns the aim pivot and keeps the aim state that firing reads. In touch mode Tick searches for a
 * target, sets HasTarget and turns the pivot, and LateTick moves the marker onto that target. In
 * mouse mode Tick does nothing; LateTick turns the pivot to the cursor and then draws the laser.
 * Both the wheel and the touch zones change the same CamZoom, which LateTick turns into the
 * camera's distance.
 */
#include "player/PlayerAIM.h"

#include <cmath>

#include "pause/PauseScreen.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "state/Tags.h"
#include "world/TargetSearch.h"

namespace shamble {

namespace {

// The limits are tested before each step of 1, so a zoom that starts as a whole number between
// them stops exactly at 3 and 8.
constexpr float kMinZoom = 3.0f;
constexpr float kMaxZoom = 8.0f;
// The laser sprite spans 1/25 unit at x scale 1; 500 is its 20-unit length when nothing is hit.
constexpr float kLaserScalePerUnit = 25.0f;
constexpr float kLaserMissScale = 500.0f;
constexpr float kLaserMissLength = 20.0f;

bool IsTouchMode() { return Game().mainMenu.ControlMode == ControlMode::Touch; }
bool IsMouseMode() { return Game().mainMenu.ControlMode == ControlMode::Mouse; }

void Tint(GameObject& object, Color color) {
  if (Sprite* sprite = object.Get<Sprite>()) sprite->color = color;
}

}  // namespace

void PlayerAIM::OnCreate() {
  if (Marker) Marker->SetActive(false);
  if (Laser) laserThickness = Laser->transform().localScale().y;
  if (Point) pointScale = Point->transform().localScale();
}

void PlayerAIM::Tick() {
  if (!IsTouchMode() || PauseScreen::IsOpen()) return;
  FindTarget();
  TouchZoom();
}

void PlayerAIM::FindTarget() {
  const Vector3 from = transform().position();
  TargetSearch::Result found = search.Find(world(), from, maxdist);
  nearest = Ref<GameObject>(found.target);
  mindist = found.distance;
  hit2 = std::move(found.lastRay);

  if (GameObject* target = nearest.Get()) {
    ThePlayer().aim.HasTarget = true;
    if (Marker) Marker->SetActive(true);
    const Vector3 delta = target->transform().position() - from;
    // Closer than 1e-5 units there is no usable direction, so the pivot keeps its angle.
    if (delta.x * delta.x + delta.y * delta.y >= 1e-10f) {
      transform().SetEulerZ(std::atan2(delta.y, delta.x) * kRadToDeg);
    }
  } else {
    ThePlayer().aim.HasTarget = false;
    if (Marker) Marker->SetActive(false);
    // Without a target the pivot looks where the player walks. Move_Angle counts from straight up
    // and the pivot's angle from the x axis, hence the 90: walking up is 0 and turns the pivot to
    // 90.
    transform().SetEulerZ(ThePlayer().Move_Angle + 90.0f);
  }
}

void PlayerAIM::TouchZoom() {
  AimState& aim = ThePlayer().aim;
  const float width = static_cast<float>(Input::ScreenWidth());
  const float height = static_cast<float>(Input::ScreenHeight());
  // A screen without size would make the divisions below meaningless.
  if (width <= 0.0f || height <= 0.0f) return;
  for (int i = 0; i < Input::TouchCount(); ++i) {
    const Touch touch = Input::TouchAt(i);
    // Only the frame in which a finger lands counts, so holding it changes the zoom by one step.
    if (touch.phase != TouchPhase::Began) continue;
    const float x = touch.position.x / width;
    const float y = touch.position.y / height;
    if (!(y > 0.7f && y < 0.85f)) continue;
    // On a 1000 by 500 screen the buttons lie between y 350 and 425: x from 100 to 200 moves the
    // camera away, x up to 100 brings it closer.
    if (x > 0.1f && x < 0.2f && aim.CamZoom < kMaxZoom) {
      aim.CamZoom += 1.0f;
    } else if (x <= 0.1f && aim.CamZoom > kMinZoom) {
      aim.CamZoom -= 1.0f;
    }
  }
}

void PlayerAIM::LateTick() {
  WheelZoom();
  if (Marker && Marker->activeInTree()) {
    // The target can vanish after the search in Tick; the marker then keeps its last place until
    // the next search.
    if (GameObject* target = nearest.Get()) Marker->transform().SetPosition(target->transform().position());
  }
  const Vector3 pivot = transform().position();
  // The camera looks from negative z, so a zoom of 5 puts it at z = -5.
  if (Camera) Camera->transform().SetPosition({pivot.x, pivot.y, -ThePlayer().aim.CamZoom});
  if (IsMouseMode()) {
    // The aim comes first, so that a laser hanging from the pivot is measured in its new position.
    AimAtMouse();
    LaserSight();
  } else {
    if (Laser) Laser->transform().SetLocalScale({0, 0, 0});
    if (Point) Point->transform().SetLocalScale({0, 0, 0});
  }
}

void PlayerAIM::WheelZoom() {
  AimState& aim = ThePlayer().aim;
  if (PauseScreen::IsOpen()) return;
  if (Input::Wheel() < 0.0f && aim.CamZoom < kMaxZoom) aim.CamZoom += 1.0f;
  if (Input::Wheel() > 0.0f && aim.CamZoom > kMinZoom) aim.CamZoom -= 1.0f;
}

// The pivot and the cursor's point share the play plane, so the shortest turn of the x axis onto
// the cursor is a turn about z; straight along -x it is the half turn.
void PlayerAIM::AimAtMouse() {
  // The qualified name is needed because the member called Camera hides the class inside this
  // component.
  const shamble::Camera* main = shamble::Camera::Main(world());
  if (!main) return;
  const Vector3 pivot = transform().position();
  const Vector2 mouse = Input::MousePosition();
  // The third value is the depth from the camera to the pivot's plane: a pivot at z 0 and a camera
  // at z -5 give 5.
  const Vector3 cursor = main->ScreenToWorld({mouse.x, mouse.y, pivot.z - main->transform().position().z});
  const float dx = cursor.x - pivot.x;
  const float dy = cursor.y - pivot.y;
  if (dx == 0.0f && dy == 0.0f) return;  // no direction: the aim stays where it was
  transform().SetEulerZ(dy == 0.0f && dx < 0.0f ? -180.0f : std::atan2(dy, dx) * kRadToDeg);
}

void PlayerAIM::LaserSight() {
  if (!Laser || !LaserDirection || !Point) return;
  const Vector2 from = Laser->transform().position().XY();
  const Vector2 toward = LaserDirection->transform().position().XY() - from;
  PhysicsWorld* physics = PhysicsWorld::Current();
  // Without a physics world the sight behaves as if the ray had hit nothing.
  const auto hit = physics ? physics->CastRay(from, toward) : std::optional<RayHit>{};
  Transform& beam = Laser->transform();
  const float yScale = laserThickness;
  // Touch mode scales the dot to zero, so its size is restored on each call.
  Point->transform().SetLocalScale(pointScale);
  if (hit) {
    // A hit 4 units away gives an x scale of 100.
    beam.SetLocalScale({hit->distance * kLaserScalePerUnit, yScale, 0.0f});
    Point->transform().SetPosition({hit->point.x, hit->point.y, 0.0f});
    const bool wall = ThePlayer().weapon.PointBlank == Tags::kWall;
    const bool enemy = hit->gameObject && hit->gameObject->HasTag(Tags::kEnemy);
    // Green means that an enemy is in the line of fire; a wall right at the muzzle overrides this
    // and keeps it red.
    const Color color = enemy && !wall ? Color::Green() : Color::Red();
    Tint(*Laser, color);
    Tint(*Point, color);
    if (wall) {
      // With the muzzle at a wall the beam is hidden and the dot returns to its local origin,
      // replacing the values set above.
      beam.SetLocalScale({0.0f, yScale, 0.0f});
      Point->transform().SetLocalPosition({0, 0, 0});
    }
  } else {
    beam.SetLocalScale({kLaserMissScale, yScale, 0.0f});
    const float length = toward.Length();
    // If both points coincide the direction stays zero and the dot lies at the beam's start.
    const Vector2 unit = length > 1e-5f ? toward * (1.0f / length) : Vector2{};
    const Vector2 end = from + unit * kLaserMissLength;
    Point->transform().SetPosition({end.x, end.y, Laser->transform().position().z});
  }
}

}  // namespace shamble
