/*
 * Fills the caller's type registry with the HUD's component types, each under a string name and
 * with the members that scene data may set. Three file-local helpers share the work by subject,
 * and RegisterHudTypes passes the same registry through them in turn. Nothing is kept here: each
 * entry goes straight into the registry. The compiler checks the member pointers but not the
 * strings beside them, so renaming a member leaves its registered name as it was.
 */
#include "hud/HudTypes.h"

#include "hud/EnemyLocator.h"
#include "hud/FitSquare.h"
#include "hud/HUDToggle.h"
#include "hud/HealthFeedback.h"
#include "hud/HintText.h"
#include "hud/HudGauges.h"
#include "hud/HudLayout.h"
#include "hud/JSize.h"
#include "hud/MinimapFog.h"
#include "hud/MinimapFollow.h"
#include "hud/TEXTS.h"
#include "hud/TextSize.h"
#include "hud/TurnPhoneCard.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

namespace {

// The gauges, the layout and the sizes that follow the screen.
void RegisterGauges(TypeRegistry& r) {
  // The one type here registered under a name other than its class: look for "UI", not
  // "HudGauges".
  r.Add<HudGauges>("UI")
      .Field("cooldown", &HudGauges::cooldown)
      .Field("reload", &HudGauges::reload)
      .Field("magazine", &HudGauges::magazine)
      .Field("HP", &HudGauges::HP)
      .Field("Ammo", &HudGauges::Ammo)
      .Field("Turret", &HudGauges::Turret)
      .Field("Mine", &HudGauges::Mine);
  r.Add<HUDToggle>("HUDToggle")
      .Field("hudCanvas", &HUDToggle::hudCanvas)
      .Field("minimapCamera", &HUDToggle::minimapCamera);
  // vis_dist and the joystick image are private: the scenes do not set them.
  r.Add<TEXTS>("TEXTS");
  r.Add<TextSize>("TextSize").Field("Size", &TextSize::Size);
  // No fields, as OnCreate finds the Image on its own object and takes the size from the game
  // state: a joystickSize of 0.3 puts the frame's upper anchor at (0.3, 0.45).
  r.Add<JSize>("JSize");
  r.Add<MinimapFollow>("MinimapFollow")
      .Field("size", &MinimapFollow::size)
      .Field("margin", &MinimapFollow::margin)
      .Field("distance", &MinimapFollow::distance)
      .Field("frame", &MinimapFollow::frame);
  // Only the references to parts are registered; the remembered touch anchors and the last applied
  // mode and screen size are private working state.
  r.Add<HudLayout>("HudLayout")
      .Field("joystick", &HudLayout::joystick)
      .Field("fire", &HudLayout::fire)
      .Field("reload", &HudLayout::reload)
      .Field("turret", &HudLayout::turret)
      .Field("mine", &HudLayout::mine)
      .Field("zoomIn", &HudLayout::zoomIn)
      .Field("zoomOut", &HudLayout::zoomOut)
      .Field("health", &HudLayout::health)
      .Field("weapon", &HudLayout::weapon)
      .Field("pass1", &HudLayout::pass1)
      .Field("pass2", &HudLayout::pass2)
      .Field("pass3", &HudLayout::pass3)
      .Field("modeText", &HudLayout::modeText)
      .Field("remaining", &HudLayout::remaining);
}

// What the HUD tells: hints, health, the turn-the-phone card.
void RegisterMessages(TypeRegistry& r) {
  r.Add<HintText>("HintText")
      .Field("touch", &HintText::touch)
      .Field("mouse", &HintText::mouse)
      .Field("gamepad", &HintText::gamepad);
  r.Add<HealthFeedback>("HealthFeedback")
      .Field("hurtEdges", &HealthFeedback::hurtEdges)
      .Field("heart", &HealthFeedback::heart)
      .Field("bar", &HealthFeedback::bar)
      .Field("heartbeat", &HealthFeedback::heartbeat)
      .Field("lowFraction", &HealthFeedback::lowFraction)
      .Field("pulseSeconds", &HealthFeedback::pulseSeconds)
      .Field("beatInterval", &HealthFeedback::beatInterval)
      .Field("edgeAlpha", &HealthFeedback::edgeAlpha);
  r.Add<TurnPhoneCard>("TurnPhoneCard")
      .Field("card", &TurnPhoneCard::card)
      .Field("message", &TurnPhoneCard::message);
}

// The minimap's fog and the enemies' marks and arrows.
void RegisterMapAndLocator(TypeRegistry& r) {
  // Reveal and Shade raise cell to at least 0.05, and Reveal raises rays to at least 4. With sight
  // 6 and cell 0.5 a look tests about 25 x 25 cells; halving cell makes that roughly four times as
  // many. Shade rounds alphas to eighths, so 0.6 is drawn as 0.625 and 0.85 as 0.875. Draw takes
  // only red, green and blue from color.
  r.Add<MinimapFog>("MinimapFog")
      .Field("minimap", &MinimapFog::minimap)
      .Field("cell", &MinimapFog::cell)
      .Field("sight", &MinimapFog::sight)
      .Field("nearSight", &MinimapFog::nearSight)
      .Field("seenLight", &MinimapFog::seenLight)
      .Field("rays", &MinimapFog::rays)
      .Field("color", &MinimapFog::color)
      .Field("unseenAlpha", &MinimapFog::unseenAlpha)
      .Field("darkAlpha", &MinimapFog::darkAlpha)
      .Field("shadeSeconds", &MinimapFog::shadeSeconds);
  // Marks and arrows are numbered members, so a further one needs its own Field line.
  r.Add<EnemyLocator>("EnemyLocator")
      .Field("label", &EnemyLocator::label)
      .Field("minimap", &EnemyLocator::minimap)
      .Field("mark1", &EnemyLocator::mark1)
      .Field("mark2", &EnemyLocator::mark2)
      .Field("mark3", &EnemyLocator::mark3)
      .Field("arrow1", &EnemyLocator::arrow1)
      .Field("arrow2", &EnemyLocator::arrow2)
      .Field("arrow3", &EnemyLocator::arrow3)
      .Field("revealAt", &EnemyLocator::revealAt)
      .Field("markSize", &EnemyLocator::markSize)
      .Field("arrowSize", &EnemyLocator::arrowSize)
      .Field("arrowMargin", &EnemyLocator::arrowMargin);
  r.Add<FitSquare>("FitSquare").Field("fraction", &FitSquare::fraction);
}

}  // namespace

// The helpers have internal linkage, so a type added to one of them is registered only through
// this call.
void RegisterHudTypes(TypeRegistry& r) {
  RegisterGauges(r);
  RegisterMessages(r);
  RegisterMapAndLocator(r);
}

}  // namespace shamble
