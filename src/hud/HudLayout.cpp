#include "hud/HudLayout.h"

#include <algorithm>
#include <vector>

#include "controls/KeyBindings.h"
#include "controls/ShootingZones.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Image.h"
#include "state/GameState.h"
#include "state/MainMenuState.h"
#include "uikit/FrameTimeLabel.h"

namespace shamble {

namespace {

constexpr float kGap = 12.0f;        // from the screen's edges and between groups, pixels
constexpr float kBarHeight = 28.0f;  // the health bar; magazine and reserve share 56
constexpr float kWeaponHeight = 56.0f;
constexpr float kPassWidth = 48.0f;
constexpr float kPassHeight = 36.0f;
constexpr float kModeTextHeight = 20.0f;
constexpr float kPadLabelHeight = 18.0f;
constexpr float kModeTextRoom = 300.0f;    // the longest mode line at its font size, with a margin
constexpr float kRemainingWidth = 260.0f;  // "remaining enemies: 12" in the languages we have
constexpr float kRemainingHeight = 24.0f;
constexpr float kFrameTimeWidth = 230.0f;  // the overlay's own size (FrameTimeOverlay)
constexpr float kFrameTimeHeight = 34.0f;

UiRect Shrunk(const UiRect& r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

UiRect Zone(const ZoneBounds& b, float w, float h) {
  return Shrunk({b.x0 * w, b.y0 * h, (b.x1 - b.x0) * w, (b.y1 - b.y0) * h}, 4.0f);
}

// Moves `r` down below whatever of `taken` it covers, until it covers none.
UiRect Below(UiRect r, const std::vector<UiRect>& taken) {
  for (bool moved = true; moved;) {
    moved = false;
    for (const UiRect& t : taken) {
      if (!Overlaps(r, t)) continue;
      r.y = t.y - 6.0f - r.height;
      moved = true;
    }
  }
  return r;
}

void Place(RectFrame& frame, const UiRect& r) {
  frame.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  frame.pivot = {0.0f, 0.0f};
  frame.anchoredPosition = {r.x, r.y};
  frame.sizeDelta = {r.width, r.height};
}

// The plate's own background and its rims; the gauges inside stay.
void ShowPlate(RectFrame* frame, bool shown) {
  if (!frame) return;
  if (Image* background = frame->Get<Image>()) background->SetEnabled(shown);
  for (Transform* child : frame->transform().children()) {
    GameObject& part = child->gameObject();
    if (part.name().rfind("Edge", 0) == 0) part.SetActive(shown);
  }
}

// "Pad Fire" and so on under the HUD: the pad's button over its gauge.
void ShowPadLabel(Transform& hud, RectFrame* frame, const UiRect& gauge, bool shown) {
  if (!frame) return;
  Transform* label = hud.Find("Pad " + frame->gameObject().name());
  if (!label) return;
  label->gameObject().SetActive(shown);
  if (RectFrame* f = label->gameObject().Get<RectFrame>()) {
    Place(*f, {gauge.x, gauge.yMax() + 2.0f, gauge.width, kPadLabelHeight});
  }
}

}  // namespace

bool Overlaps(const UiRect& a, const UiRect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

HudMode CurrentHudMode() {
  if (Game().mainMenu.ControlMode == ControlMode::Mouse) return HudMode::Mouse;
  return Input::GamepadCount() > 0 ? HudMode::Gamepad : HudMode::Touch;
}

ControlMode DeviceControlMode() {
  return Input::State().touchScreen() || Input::GamepadCount() > 0 ? ControlMode::Touch : ControlMode::Mouse;
}

void FollowDeviceControlMode() {
  if (!Game().mainMenu.controlModeChosen) Game().mainMenu.ControlMode = DeviceControlMode();
}

namespace {

// Fire, reload, turret and mine: on their touch zones, or a row in the lower-right corner, as
// large as a thumb would want and small beside the level.
void PlaceWeaponButtons(HudArrangement& a, HudMode mode, float w, float h, float shorter) {
  if (mode == HudMode::Touch) {
    a.fire = Zone(kFireZone, w, h);
    a.reload = Zone(kReloadZone, w, h);
    a.turret = Zone(kTurretZone, w, h);
    a.mine = Zone(kMineZone, w, h);
    return;
  }
  const float side = std::clamp(0.1f * shorter, 44.0f, 72.0f);
  const float step = side + (a.padLabels ? 10.0f : 8.0f);
  UiRect* row[] = {&a.fire, &a.reload, &a.turret, &a.mine};
  for (int i = 0; i < 4; ++i) {
    *row[i] = {w - kGap - side - static_cast<float>(i) * step, kGap, side, side};
  }
}

// The gauges' column: top left, clear of the zoom plates in touch mode and of the minimap. Gives
// the column's left edge; `top` ends below the weapon's gauge.
float PlaceGauges(HudArrangement& a, HudMode mode, float w, float h, float& top) {
  const float left = mode == HudMode::Touch ? 0.2f * w + kGap : kGap;
  const float columnWidth = std::clamp(a.minimap.x - kGap - left, 60.0f, 300.0f);
  top = h - kGap;
  a.health = {left, top - kBarHeight, columnWidth, kBarHeight};
  top -= kBarHeight + 4.0f;
  a.weapon = {left, top - kWeaponHeight, columnWidth, kWeaponHeight};
  top -= kWeaponHeight + 6.0f;
  for (int i = 0; i < 3; ++i) {
    a.passes[static_cast<size_t>(i)] = {left + static_cast<float>(i) * (kPassWidth + 8.0f), top - kPassHeight,
                                        kPassWidth, kPassHeight};
  }
  return left;
}

// The pause button: in touch mode in the top-left corner above the zoom plates (the game reads
// no touch there); otherwise right of the gauges' column, or under it where the minimap leaves
// no room beside it.
void PlacePauseButton(HudArrangement& a, HudMode mode, float w, float h, float shorter, float left) {
  if (mode == HudMode::Touch) {
    const float side = std::clamp(std::min(0.1f * w, 0.15f * h) - 8.0f, 44.0f, 64.0f);
    a.pause = {6.0f, h - 6.0f - side, side, side};
    return;
  }
  const float side = std::clamp(0.06f * shorter, 44.0f, 56.0f);
  const float x = a.health.xMax() + kGap;
  if (x + side <= a.minimap.x - kGap) {
    a.pause = {x, h - kGap - side, side, side};
  } else {
    a.pause = {left, a.passes[0].y - 8.0f - side, side, side};
  }
}

// The count under the minimap, right-aligned with it; below the gauges' column where a narrow
// screen brings the two together. The frame-time overlay below both, at the column's left.
void PlaceCounts(HudArrangement& a, float w, float left, float top) {
  std::vector<UiRect> column = {a.health,    a.weapon,  a.passes[0], a.passes[1],
                                a.passes[2], a.minimap, a.pause};
  const float remainingWidth = std::min(kRemainingWidth, w - 2.0f * kGap);
  a.remaining = Below({a.minimap.xMax() - remainingWidth, a.minimap.y - 4.0f - kRemainingHeight,
                       remainingWidth, kRemainingHeight},
                      column);
  column.push_back(a.remaining);
  a.frameTime =
      Below({left, top - kPassHeight - 6.0f - kFrameTimeHeight, kFrameTimeWidth, kFrameTimeHeight}, column);
}

// The mode's line along the bottom: between the joystick and the mine plate in touch mode (a
// strip the game has no control in), left of the gauges' row otherwise where the line fits
// there (a phone held upright has no room), else just above the row (and the pad's labels).
void PlaceModeText(HudArrangement& a, HudMode mode, float w, float joystickSize) {
  if (mode == HudMode::Touch) {
    const float x0 = std::max(joystickSize, 0.0f) * w + kGap;
    const float x1 = 0.6f * w - kGap;
    a.modeText = {x0, 4.0f, std::max(x1 - x0, 0.0f), kModeTextHeight};
    return;
  }
  const float x1 = a.mine.x - kGap;
  if (x1 - kGap >= kModeTextRoom) {
    a.modeText = {kGap, kGap, x1 - kGap, kModeTextHeight};
  } else {
    const float above = a.mine.yMax() + (a.padLabels ? kPadLabelHeight + 4.0f : 0.0f) + 6.0f;
    a.modeText = {kGap, above, w - 2.0f * kGap, kModeTextHeight};
  }
}

}  // namespace

HudArrangement ArrangeHud(HudMode mode, float w, float h, float joystickSize) {
  HudArrangement a;
  a.plates = mode == HudMode::Touch;
  a.padLabels = mode == HudMode::Gamepad;
  const float shorter = std::min(w, h);
  const float mapSide = 0.3f * shorter;
  const float mapGap = 0.02f * shorter;
  a.minimap = {w - mapGap - mapSide, h - mapGap - mapSide, mapSide, mapSide};
  PlaceWeaponButtons(a, mode, w, h, shorter);
  float top = 0.0f;
  const float left = PlaceGauges(a, mode, w, h, top);
  PlacePauseButton(a, mode, w, h, shorter, left);
  PlaceCounts(a, w, left, top);
  PlaceModeText(a, mode, w, joystickSize);
  return a;
}

void HudLayout::FindParts() {
  const struct {
    Ref<RectFrame>* part;
    const char* name;
  } parts[] = {{&joystick, "Joystick"}, {&fire, "Fire"},     {&reload, "Reload"},   {&turret, "Turret"},
               {&mine, "Mine"},         {&zoomIn, "ZoomIn"}, {&zoomOut, "ZoomOut"}, {&health, "Health"},
               {&weapon, "Weapon"},     {&pass1, "Pass1"},   {&pass2, "Pass2"},     {&pass3, "Pass3"}};
  for (const auto& p : parts) {
    if (p.part->Get()) continue;
    if (Transform* child = transform().Find(p.name)) *p.part = child->gameObject().Get<RectFrame>();
  }
  if (!modeText.Get()) {
    if (Transform* child = transform().Find("Mode")) modeText = child->gameObject().Get<Label>();
  }
}

void HudLayout::OnCreate() {
  FindParts();
  RectFrame* frames[] = {fire.Get(), reload.Get(), turret.Get(), mine.Get()};
  for (size_t i = 0; i < 4; ++i) {
    if (!frames[i]) continue;
    touchFrames_[i] = {frames[i]->anchorMin, frames[i]->anchorMax, frames[i]->anchoredPosition,
                       frames[i]->sizeDelta, frames[i]->pivot};
  }
  Apply();
}

void HudLayout::SwitchControlMode() {
  Game().mainMenu.ControlMode = Switched(Game().mainMenu.ControlMode);
  Game().mainMenu.controlModeChosen = true;
}

void HudLayout::Tick() {
  if (Input::Pressed(bindings::kSwitchControlMode)) SwitchControlMode();
}

void HudLayout::LateTick() {
  if (!applied_ || CurrentHudMode() != mode_ || Input::ScreenWidth() != width_ ||
      Input::ScreenHeight() != height_ || Game().mainMenu.joystickSize != joystickSize_)
    Apply();
}

void HudLayout::Apply() {
  applied_ = true;
  mode_ = CurrentHudMode();
  width_ = Input::ScreenWidth();
  height_ = Input::ScreenHeight();
  joystickSize_ = Game().mainMenu.joystickSize;
  const HudArrangement a = ArrangeHud(mode_, static_cast<float>(std::max(width_, 1)),
                                      static_cast<float>(std::max(height_, 1)), joystickSize_);
  for (RectFrame* plate : {joystick.Get(), zoomIn.Get(), zoomOut.Get()}) {
    if (plate) plate->gameObject().SetActive(a.plates);
  }
  RectFrame* frames[] = {fire.Get(), reload.Get(), turret.Get(), mine.Get()};
  const UiRect rects[] = {a.fire, a.reload, a.turret, a.mine};
  for (size_t i = 0; i < 4; ++i) {
    RectFrame* frame = frames[i];
    if (!frame) continue;
    ShowPlate(frame, a.plates);
    ShowPadLabel(transform(), frame, rects[i], a.padLabels);
    if (a.plates) {
      // The template's own anchoring follows every screen by itself.
      const Anchoring& t = touchFrames_[i];
      frame->SetAnchors(t.anchorMin, t.anchorMax);
      frame->anchoredPosition = t.anchoredPosition;
      frame->sizeDelta = t.sizeDelta;
      frame->pivot = t.pivot;
    } else {
      Place(*frame, rects[i]);
    }
  }
  if (RectFrame* f = health.Get()) Place(*f, a.health);
  if (RectFrame* f = weapon.Get()) Place(*f, a.weapon);
  RectFrame* passes[] = {pass1.Get(), pass2.Get(), pass3.Get()};
  for (size_t i = 0; i < 3; ++i) {
    if (passes[i]) Place(*passes[i], a.passes[i]);
  }
  if (RectFrame* f = remaining.Get()) Place(*f, a.remaining);
  // The overlay is a canvas of its own beside the HUD (the "1" key shows it).
  if (FrameTimeLabel* overlay = world().FindFirst<FrameTimeLabel>(true)) {
    if (RectFrame* f = overlay->Get<RectFrame>()) Place(*f, a.frameTime);
  }
  if (Label* label = modeText.Get()) {
    if (RectFrame* f = label->Get<RectFrame>()) Place(*f, a.modeText);
    const char* key = mode_ == HudMode::Mouse     ? "mode_mouse"
                      : mode_ == HudMode::Gamepad ? "mode_gamepad"
                                                  : "mode_touch";
    // Before any language is loaded (tools, bare tests) there is nothing to say it in.
    label->text = Localization::SelectedLocale() ? Localization::Text({"HUD", key}) : std::string(key);
  }
}

}  // namespace shamble
