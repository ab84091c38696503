#pragma once

#include <string>
#include <vector>

#include "menus/MainMenu.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRect.h"

namespace shamble {

// A menu without a mouse: the arrows and the pad's d-pad move a focus to the nearest control
// that way, Tab (Shift+Tab) to the next (previous) in reading order, Return, Space and the pad's
// A press it, Backspace and the pad's B close the topmost panel or go back to the main menu.
// The controls are the screen's buttons, toggles and dropdowns that a tap would reach (under an
// open panel, only the panel's) and the main menu's GUI buttons. `frame` is drawn round the
// focused control once a key or the pad moved the focus, and hidden again by the mouse or a
// finger. Escape keeps its own meaning, and nothing moves while the console is open.
class MenuFocus : public Component {
 public:
  Ref<RectFrame> frame;

  void OnCreate() override;
  void OnDestroy() override;
  void Tick() override;

 private:
  struct Target {
    Ref<Selectable> widget;  // a UI control, or
    MainMenu::GuiButton gui{};
    bool isGui = false;
    UiRect rect;
    std::string name;
  };
  std::vector<Target> Targets() const;
  int Find(const std::vector<Target>& targets) const;
  int Start(const std::vector<Target>& targets) const;
  void Focus(const Target& target);
  void Press(const Target& target);
  void Back();
  void ShowFrame(const Target* target);
  // The nearest control from `at` the `way` the player pressed, a step aside counting twice a
  // step ahead; `at` itself when there is none that way.
  static int NearestThatWay(const std::vector<Target>& targets, int at, Vector2 way);

  Ref<Selectable> widget_;
  bool gui_ = false;
  MainMenu::GuiAction action_ = MainMenu::GuiAction::Play;
  int32_t index_ = 0;
  bool has_ = false;
  bool shown_ = false;
};

}  // namespace shamble
