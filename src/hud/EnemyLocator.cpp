/*
 * Every frame LateTick turns the number of kills still owed into a short list of target positions,
 * nearest first, and gives target i the i-th mark and the i-th arrow. Hide then switches off the
 * slots past the end of that list. Arrow geometry is worked out in screen pixels from the
 * lower-left corner: EdgePoint finds where the line to the target leaves the margin, and
 * ArrowPoint backs off from there until the HUD's rectangles are clear. Each arrow placed joins
 * those rectangles, so the order of targets decides which one gives way.
 */
#include "hud/EnemyLocator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "hud/HudLayout.h"
#include "hud/MinimapView.h"
#include "level/Finish.h"
#include "level/SpawnerPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "state/FinishState.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "state/PlayerState.h"
#include "state/Tags.h"

namespace shamble {

namespace {

// Anchors and pivot all sit at the lower-left corner, so the rectangle's pixels can be written
// straight into position and size.
void Show(RectFrame* frame, const UiRect& r) {
  if (!frame) return;
  frame->gameObject().SetActive(true);
  frame->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  frame->pivot = {0.0f, 0.0f};
  frame->anchoredPosition = {r.x, r.y};
  frame->sizeDelta = {r.width, r.height};
}

UiRect Centered(Vector2 at, float side) { return {at.x - 0.5f * side, at.y - 0.5f * side, side, side}; }

Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

// What the HUD covers on this screen in the layout in force: an arrow stays off it.
std::vector<UiRect> HudParts(float w, float h) {
  // Uses the same inputs as HudLayout::Apply, so a change of mode or screen size is followed
  // without sharing state with it.
  const HudArrangement a = ArrangeHud(CurrentHudMode(), w, h, Game().mainMenu.joystickSize);
  std::vector<UiRect> parts = {a.minimap,   a.remaining, a.health, a.weapon, a.passes[0], a.passes[1],
                               a.passes[2], a.fire,      a.reload, a.turret, a.mine};
  if (a.plates) {
    parts.push_back({0.0f, 0.0f, Game().mainMenu.joystickSize * w, 1.5f * Game().mainMenu.joystickSize * h});
    parts.push_back({0.0f, 0.7f * h, 0.2f * w, 0.15f * h});  // the zoom plates
  }
  return parts;
}

}  // namespace

// Rounding to the nearest eighth gives each picture 22.5 degrees either side of its own direction.
// A zero direction yields 0.
int ArrowOctant(Vector2 direction) {
  const float turns = std::atan2(direction.y, direction.x) / (2.0f * kPi);  // -0.5 .. 0.5
  const int octant = static_cast<int>(std::lround(turns * 8.0f));
  // The remainder keeps its sign in C++, hence the added 8: straight down is -0.25 turns, octant
  // -2, which wraps to 6.
  return (octant % 8 + 8) % 8;
}

// t is the share of the way to the target, capped by each side the line heads for. From (400, 300)
// to (1200, 300) with the right side at 760, t is 360 / 800 = 0.45 and the point is (760, 300).
// The sign tests also keep a zero component from being a divisor.
Vector2 EdgePoint(Vector2 origin, Vector2 target, const UiRect& inner) {
  const Vector2 d = target - origin;
  float t = 1.0f;
  if (d.x > 0.0f) t = std::min(t, (inner.xMax() - origin.x) / d.x);
  if (d.x < 0.0f) t = std::min(t, (inner.x - origin.x) / d.x);
  if (d.y > 0.0f) t = std::min(t, (inner.yMax() - origin.y) / d.y);
  if (d.y < 0.0f) t = std::min(t, (inner.y - origin.y) / d.y);
  return origin + d * std::max(t, 0.0f);
}

Vector2 ArrowPoint(Vector2 origin, Vector2 target, const UiRect& inner, float side,
                   const std::vector<UiRect>& hud) {
  const Vector2 edge = EdgePoint(origin, target, inner);
  const Vector2 back = origin - edge;
  const float length = back.Length();
  if (length < 1.0f) return edge;
  // Drawn back along the line towards the player, a few pixels at a time, until it is clear.
  for (float along = 0.0f; along < length; along += 4.0f) {
    const Vector2 at = edge + back * (along / length);
    const UiRect r = Centered(at, side);
    if (std::none_of(hud.begin(), hud.end(), [&](const UiRect& part) { return Overlaps(r, part); }))
      return at;
  }
  return origin;
}

void EnemyLocator::LateTick() {
  // The exit is looked up once (again each second while a level has none): a search goes
  // through every object.
  lookAgain_ -= Time::FrameSeconds();
  if (!exit_ && lookAgain_ <= 0.0f) {
    exit_ = world().FindFirst<Finish>();
    lookAgain_ = 1.0f;
  }
  const Finish* exit = exit_.Get();
  if (Label* shown = label.Get()) {
    const TextMesh* count = exit ? exit->text.Get() : nullptr;
    shown->text = count ? count->text : std::string();
  }
  // With no exit this is 0, so everything is hidden below.
  const int32_t remaining = exit ? exit->Kills - Game().finish.currentKills : 0;
  if (remaining <= 0 || remaining > revealAt) {
    Hide(0);
    return;
  }

  // The counted enemies alive now, and the spawners that will still bring some, nearest first.
  const Vector2 player = ThePlayer().Player_Pos;
  std::vector<Vector2> targets;
  for (const GameObject* enemy : world().FindAllTagged(Tags::kEnemy))
    targets.push_back(Flat(enemy->transform().position()));
  for (const GameObject* spawner : world().FindAllTagged(Tags::kSpawnerPoint)) {
    const SpawnerPoint* point = spawner->Get<SpawnerPoint>();
    if (point && point->IsActiveAndEnabled() && point->limit > 0)
      targets.push_back(Flat(spawner->transform().position()));
  }
  std::sort(targets.begin(), targets.end(),
            [&](Vector2 a, Vector2 b) { return (a - player).SqrLength() < (b - player).SqrLength(); });
  // Also bounds the index into the three-slot arrays below. With 2 kills left and 5 candidates,
  // only the 2 nearest stay; remaining is positive here, so the cast cannot wrap.
  targets.resize(std::min(targets.size(), static_cast<size_t>(std::min(remaining, kMarks))));

  RectFrame* marks[] = {mark1.Get(), mark2.Get(), mark3.Get()};
  Image* arrows[] = {arrow1.Get(), arrow2.Get(), arrow3.Get()};
  const Camera* map = minimap.Get();
  const bool mapShown = map && map->IsActiveAndEnabled();
  const Camera* view = Camera::Main(world());
  const Vector2 screen{static_cast<float>(std::max(Input::ScreenWidth(), 1)),
                       static_cast<float>(std::max(Input::ScreenHeight(), 1))};
  // Bounds for an arrow's centre, not its square: a 1280 pixel wide screen with a margin of 40
  // allows x from 40 to 1240.
  const UiRect inner{arrowMargin, arrowMargin, screen.x - 2.0f * arrowMargin, screen.y - 2.0f * arrowMargin};
  std::vector<UiRect> hudParts = HudParts(screen.x, screen.y);
  for (size_t i = 0; i < targets.size(); ++i) {
    if (mapShown && marks[i]) {
      PlaceMark(marks[i], *map, targets[i]);
    } else if (marks[i]) {
      marks[i]->gameObject().SetActive(false);
    }
    UiRect placed;
    if (arrows[i] && PlaceArrow(*arrows[i], view, player, targets[i], inner, hudParts, placed))
      hudParts.push_back(placed);  // two enemies the same way: the second arrow behind the first
  }
  Hide(targets.size());
}

void EnemyLocator::PlaceMark(RectFrame* mark, const Camera& map, Vector2 target) {
  const MinimapView mini = MinimapView::Of(map);
  const float half = 0.5f * markSize;
  Vector2 at = mini.ToPixels(target);
  // Half a mark is kept free so the whole square stays on the map: 14 pixels on a map spanning
  // 1000 to 1200 puts the centre within 1007 to 1193. The map must be at least markSize wide and
  // high, as std::clamp needs ordered bounds.
  at.x = std::clamp(at.x, mini.rect.x + half, mini.rect.xMax() - half);
  at.y = std::clamp(at.y, mini.rect.y + half, mini.rect.yMax() - half);
  Show(mark, Centered(at, markSize));
}

// `placed` is written only when the result is true.
bool EnemyLocator::PlaceArrow(Image& arrow, const Camera* view, Vector2 player, Vector2 target,
                              const UiRect& inner, const std::vector<UiRect>& hudParts, UiRect& placed) {
  const Vector3 onScreen = view ? view->WorldToScreen({target.x, target.y, 0.0f}) : Vector3{};
  const Vector2 at = Flat(onScreen);
  if (!view || (onScreen.z > 0.0f && inner.Contains(at))) {
    arrow.gameObject().SetActive(false);  // in view: the player can look for it there
    return false;
  }
  Vector2 from = Flat(view->WorldToScreen({player.x, player.y, 0.0f}));
  // EdgePoint needs a start inside `inner`, so a player near or beyond the screen's edge is pulled
  // in first.
  from.x = std::clamp(from.x, inner.x, inner.xMax());
  from.y = std::clamp(from.y, inner.y, inner.yMax());
  arrow.sprite = SpriteRef{"hud_arrow_" + std::to_string(ArrowOctant(at - from))};
  placed = Centered(ArrowPoint(from, at, inner, arrowSize, hudParts), arrowSize);
  Show(arrow.Get<RectFrame>(), placed);
  return true;
}

void EnemyLocator::Hide(size_t from) {
  RectFrame* marks[] = {mark1.Get(), mark2.Get(), mark3.Get()};
  Image* arrows[] = {arrow1.Get(), arrow2.Get(), arrow3.Get()};
  for (size_t i = from; i < static_cast<size_t>(kMarks); ++i) {
    if (marks[i]) marks[i]->gameObject().SetActive(false);
    if (arrows[i]) arrows[i]->gameObject().SetActive(false);
  }
}

}  // namespace shamble
