#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace shamble {

class ItemController;
class World;

// The level editor's palette and placement: a press of the left button (a tap on a touch
// screen, A on a gamepad) puts the item of the button clicked last under the pointer.
class LevelEditorManager : public Component {
 public:
  // Parallel: entry i of each is item kind i, and ItemButtons[i].ID is i.
  std::vector<Ref<ItemController>> ItemButtons;
  std::vector<TemplateRef> ItemPrefabs;
  std::vector<TemplateRef> ItemImage;
  int32_t CurrentButtonPressed = 0;

  void OnCreate() override;
  void Tick() override;

  // The button of `kind`, or null (with an error line) when the palette has none.
  ItemController* ButtonOf(int32_t kind) const;
  // Places the waiting item of the button clicked last at `at`; nothing when none waits.
  void Place(Vector2 at);
  // A palette click in this frame: a tap that ends on a palette button only clicks it.
  void NotePaletteClick();

  // How long a finger rests (seconds) before it removes the item under it, and how far it may
  // wander (pixels) and still count as a tap or a press.
  static constexpr double kLongPress = 0.5;
  static constexpr float kTapSlack = 24.0f;

 private:
  struct Finger {
    double began = 0.0;
    Vector2 start;
    bool moved = false;
    bool usedUp = false;  // removed an item already, or began on the player's own controls
  };
  void ReadTouches();
  void ReadGamepad(int slot);
  bool OnPlayersControls(Vector2 pixels) const;

  std::map<int, Finger> fingers_;
  int64_t paletteClickFrame_ = -1;
};

// Where a screen point lies on the play plane through the main camera; nothing without one.
std::optional<Vector2> EditorWorldPoint(const World& world, Vector2 screen);
// The item under a world point removed and given back to its stock; false when none is there.
bool RemoveEditorItemAt(Vector2 at);

}  // namespace shamble
