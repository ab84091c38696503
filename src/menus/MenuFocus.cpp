/*
 * Gives a menu a keyboard and gamepad focus. Each frame Tick reads the keys and pad, then either
 * goes back a step or builds a fresh list of reachable controls with Targets, looks up the
 * remembered one in it and moves to or presses an entry. Only the identity of the focused control
 * is kept between frames, never a list position, because tabs, pages and panels change the list.
 * Focus records that identity, publishes its name in the shared game state and shows the frame
 * round it. All rectangles are in screen pixels with y growing upwards.
 */
#include "menus/MenuFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "settings/ReturnToMainMenu.h"
#include "state/DebugControllerState.h"
#include "state/GameState.h"
#include "state/SceneNames.h"
#include "uikit/UIPanelController.h"

namespace shamble {

namespace {

// Climbs from the object itself towards the root and takes the first canvas it meets, so a nested
// canvas wins over the one around it. An object under no canvas counts as order 0.
int CanvasOrder(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    if (const Canvas* canvas = t->gameObject().Get<Canvas>()) return canvas->sortOrder;
  }
  return 0;
}

// Half a pixel of slack on each side lets a panel whose edges suffer from rounding still count as
// covering the screen.
bool CoversScreen(const UiRect& r) {
  return r.x <= 0.5f && r.y <= 0.5f && r.xMax() >= static_cast<float>(Input::ScreenWidth()) - 0.5f &&
         r.yMax() >= static_cast<float>(Input::ScreenHeight()) - 0.5f;
}

Vector2 Centre(const UiRect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

// The names only make up the published text, such as "GUI slot 3". Find compares action and index
// instead, so a wording can change without losing the focus.
const char* GuiName(MainMenu::GuiAction action) {
  switch (action) {
    case MainMenu::GuiAction::Play:
      return "Play";
    case MainMenu::GuiAction::Tab:
      return "tab";
    case MainMenu::GuiAction::Reset:
      return "Reset";
    case MainMenu::GuiAction::Volume:
      return "Volume";
    case MainMenu::GuiAction::Joystick:
      return "Joystick";
    case MainMenu::GuiAction::NextPage:
      return "next page";
    case MainMenu::GuiAction::PreviousPage:
      return "previous page";
    case MainMenu::GuiAction::Slot:
      return "slot";
  }
  return "";
}

bool PadDown(PadButton button) { return Input::State().PadButtonWentDown(button); }

}  // namespace

// The name lives in the shared game state, not in this component, so it is cleared both here and
// in OnDestroy; otherwise it could name a control of an earlier menu.
void MenuFocus::OnCreate() {
  Game().menuFocus.focused.clear();
  ShowFrame(nullptr);
}

void MenuFocus::OnDestroy() { Game().menuFocus.focused.clear(); }

std::vector<MenuFocus::Target> MenuFocus::Targets() const {
  // The topmost panel that covers the screen (the help panel's backdrop) keeps the focus inside.
  const GameObject* modal = nullptr;
  // Starting from the lowest int lets a panel of any sort order, even a negative one, become the
  // first candidate. On equal orders the image found later wins.
  int modalOrder = std::numeric_limits<int>::min();
  for (const Image* image : world().FindAll<Image>()) {
    const RectFrame* f = image->Get<RectFrame>();
    if (!image->enabled() || !image->raycastTarget || !f || !CoversScreen(f->ScreenRect())) continue;
    const int order = CanvasOrder(image->gameObject());
    if (order >= modalOrder) {
      modal = &image->gameObject();
      modalOrder = order;
    }
  }
  std::vector<Target> out;
  // Widgets that cannot be used now are left out, so the focus steps over them. With a covering
  // panel open, only widgets under that panel's object remain.
  for (Selectable* widget : world().FindAll<Selectable>()) {
    const RectFrame* f = widget->Get<RectFrame>();
    if (!widget->enabled() || !widget->interactable || !f) continue;
    if (modal && !widget->transform().IsChildOf(modal->transform())) continue;
    Target t;
    t.widget = widget;
    t.rect = f->ScreenRect();
    t.name = widget->gameObject().name();
    out.push_back(t);
  }
  // GUI buttons are not tested against the covering panel here; this relies on GuiButtons
  // returning none while the help panel is open.
  if (const MainMenu* menu = world().FindFirst<MainMenu>()) {
    const float h = static_cast<float>(Input::ScreenHeight());
    for (const MainMenu::GuiButton& b : menu->GuiButtons()) {
      Target t;
      t.isGui = true;
      t.gui = b;
      // GUI rectangles count y from the top, UI rectangles from the bottom. On a screen 600 high,
      // a button at y 50 with height 40 gets its lower edge at 600 - 50 - 40 = 510.
      t.rect = {b.rect.x, h - b.rect.y - b.rect.height, b.rect.width, b.rect.height};
      t.name = std::string("GUI ") + GuiName(b.action);
      if (b.action == MainMenu::GuiAction::Tab || b.action == MainMenu::GuiAction::Slot)
        t.name += " " + std::to_string(b.index);
      out.push_back(t);
    }
  }
  // Reading order: rows from the top (a few pixels count as one row), then from the left.
  std::stable_sort(out.begin(), out.end(), [](const Target& a, const Target& b) {
    const float ta = a.rect.yMax(), tb = b.rect.yMax();
    if (std::abs(ta - tb) > 8.0f) return ta > tb;
    return a.rect.x < b.rect.x;
  });
  return out;
}

// A widget is matched by its reference, a GUI button by action and index. A focus on slot 2
// therefore stays on slot 2 when the page turns, though the slot then shows another item. The
// result is -1 before the first focus and when the control is gone.
int MenuFocus::Find(const std::vector<Target>& targets) const {
  if (!has_) return -1;
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    if (gui_ ? t.isGui && t.gui.action == action_ && t.gui.index == index_ : !t.isGui && t.widget == widget_)
      return static_cast<int>(i);
  }
  return -1;
}

// Play where there is one, else the first control in reading order.
int MenuFocus::Start(const std::vector<Target>& targets) const {
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].isGui && targets[i].gui.action == MainMenu::GuiAction::Play) return static_cast<int>(i);
  }
  return targets.empty() ? -1 : 0;
}

// Copies what Find needs, so the target may belong to a list that is dropped right after the call.
void MenuFocus::Focus(const Target& target) {
  has_ = true;
  gui_ = target.isGui;
  widget_ = target.widget;
  action_ = target.gui.action;
  index_ = target.gui.index;
  Game().menuFocus.focused = target.name;
  shown_ = true;
  ShowFrame(&target);
}

void MenuFocus::Press(const Target& target) {
  if (target.isGui) {
    if (MainMenu* menu = world().FindFirst<MainMenu>()) menu->PressGuiButton(target.gui);
  } else if (Selectable* widget = target.widget.Get()) {
    widget->Click();
  }
}

// One press undoes one layer, hence the return after each closing. With nothing open, a scene
// without a ReturnToMainMenu component ignores the press.
void MenuFocus::Back() {
  // The topmost thing first: an open dropdown's list, then a panel, then the screen itself.
  if (Dropdown* open = OpenDropdown(world())) {
    open->Hide();
    return;
  }
  for (UIPanelController* panel : world().FindAll<UIPanelController>()) {
    const GameObject* shown = panel->UIPanel.Get();
    // Asks for the state in the tree, so a panel hidden through its parent does not use up the
    // press.
    if (shown && shown->activeInTree()) {
      panel->HideUIPanel();
      return;
    }
  }
  if (world().FindFirst<ReturnToMainMenu>()) world().LoadScene(SceneNames::kMainMenuIndex);
}

// Null hides the frame. Without a frame assigned the focus still works, only unseen.
void MenuFocus::ShowFrame(const Target* target) {
  RectFrame* f = frame.Get();
  if (!f) return;
  f->gameObject().SetActive(target != nullptr);
  if (!target) return;
  constexpr float kPad = 3.0f;
  // With anchors and pivot in the lower left corner, position and size can be set directly from
  // the rectangle. A target at (100, 200) sized 50 by 20 gets a frame at (97, 197) sized 56 by 26.
  f->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  f->pivot = {0.0f, 0.0f};
  f->anchoredPosition = {target->rect.x - kPad, target->rect.y - kPad};
  f->sizeDelta = {target->rect.width + 2 * kPad, target->rect.height + 2 * kPad};
}

void MenuFocus::Tick() {
  if (Game().console.consoleOpen) return;
  // Only the frame goes; the remembered control stays, so the next key carries on from it.
  if (Input::ButtonPressed(0) || Input::TouchCount() > 0) {
    shown_ = false;
    ShowFrame(nullptr);
  }
  const bool back = Input::Pressed(Key::Backspace) || PadDown(PadButton::B);
  const bool press = Input::Pressed(Key::Return) || Input::Pressed(Key::Space) || PadDown(PadButton::A);
  const bool shift = Input::Held(Key::LeftShift) || Input::Held(Key::RightShift);
  const bool tab = Input::Pressed(Key::Tab);
  // One direction at most survives: with several pressed in the same frame the later test wins, so
  // down beats up and either beats left and right. NearestThatWay counts on a unit step along one
  // axis.
  Vector2 way{0.0f, 0.0f};
  if (Input::Pressed(Key::LeftArrow) || PadDown(PadButton::Left)) way = {-1.0f, 0.0f};
  if (Input::Pressed(Key::RightArrow) || PadDown(PadButton::Right)) way = {1.0f, 0.0f};
  if (Input::Pressed(Key::UpArrow) || PadDown(PadButton::Up)) way = {0.0f, 1.0f};
  if (Input::Pressed(Key::DownArrow) || PadDown(PadButton::Down)) way = {0.0f, -1.0f};
  if (back) {
    Back();
    return;
  }
  if (!press && !tab && way.x == 0.0f && way.y == 0.0f) {
    // The screen may have changed under the focus (a tab, a page): the frame follows.
    if (shown_) {
      const std::vector<Target> targets = Targets();
      const int at = Find(targets);
      ShowFrame(at >= 0 ? &targets[static_cast<size_t>(at)] : nullptr);
    }
    return;
  }
  const std::vector<Target> targets = Targets();
  if (targets.empty()) return;
  int at = Find(targets);
  // Also reached when the focused control has left the screen: the focus then restarts at Play or
  // the first control, and an arrow or Tab only shows it without moving on.
  if (at < 0) {
    // The first key shows where the focus is; Return presses that.
    at = Start(targets);
    Focus(targets[static_cast<size_t>(at)]);
    if (press) Press(targets[static_cast<size_t>(at)]);
    return;
  }
  // The focus is set before the press, since the press may change the screen. The list is a local
  // copy and is not rebuilt by that.
  if (press) {
    Focus(targets[static_cast<size_t>(at)]);
    Press(targets[static_cast<size_t>(at)]);
    return;
  }
  if (tab) {
    const int n = static_cast<int>(targets.size());
    // Adding n - 1 steps back without a negative remainder. With 5 controls, Shift+Tab from 0
    // gives (0 + 4) % 5 = 4, and Tab from 4 gives 5 % 5 = 0.
    Focus(targets[static_cast<size_t>((at + (shift ? n - 1 : 1)) % n)]);
    return;
  }
  // With nothing that way the same control is focused again, which still brings back a frame
  // hidden by the mouse.
  Focus(targets[static_cast<size_t>(NearestThatWay(targets, at, way))]);
}

int MenuFocus::NearestThatWay(const std::vector<Target>& targets, int at, Vector2 way) {
  const Vector2 from = Centre(targets[static_cast<size_t>(at)].rect);
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (size_t i = 0; i < targets.size(); ++i) {
    if (static_cast<int>(i) == at) continue;
    const Vector2 c = Centre(targets[i].rect);
    // The dot product gives the distance along the pressed direction, the cross product the
    // distance to its side. Going right from (100, 100), a control at (200, 100) scores 100, while
    // one at (150, 140) scores 50 + 2 * 40 = 130 and loses although it is closer.
    const float ahead = (c.x - from.x) * way.x + (c.y - from.y) * way.y;
    const float aside = std::abs((c.x - from.x) * way.y - (c.y - from.y) * way.x);
    // Drops controls behind or level with the current one, which would otherwise win with a small
    // or negative score.
    if (ahead < 1.0f) continue;
    const float score = ahead + 2.0f * aside;
    // The strict comparison leaves a tie to the control that comes first in reading order.
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best >= 0 ? best : at;
}

}  // namespace shamble
