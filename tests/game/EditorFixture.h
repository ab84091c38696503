/*
 * Builds a small level editor scene in code and drives it with scripted mouse and key input. The
 * constructor sets the storage home, the input and pointer sources and the camera; a test then
 * calls Build to make the templates, palette, player and state, and acts through Press, Click and
 * Keys. Press and Keys queue changes to the InputState and run the frames that apply them, while
 * Click calls the controller directly. One index, the kind, ties together a button, its item
 * template, its preview template and the ID on a placed item.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/GameStateManager.h"
#include "editor/ItemController.h"
#include "editor/LevelEditorManager.h"
#include "editor/LevelEditorObject.h"
#include "editor/NormalZombie.h"
#include "game/GameFixture.h"
#include "platform/input/InputSource.h"
#include "platform/render/Camera.h"
#include "platform/store/Paths.h"
#include "platform/ui/Label.h"
#include "support/TempFolder.h"

namespace shamble::test {

// An editor scene in code: an orthographic main camera looking at the origin, a player, the
// manager with one palette button per stock, item templates (a collider, NormalZombie, the
// marker unless told otherwise) and preview templates tagged "ItemImage". The data folder is a
// fresh temporary home.
class EditorTest : public GameTest {
 protected:
  EditorTest() {
    StoragePaths::SetHome(home.path);
    engine->SetInputSource(&input);
    engine->SetPointerSource([this]() { return PointerOnPlane(world()); });
    GameObject& cameraObject = world().CreateObject("Main Camera");
    camera = &cameraObject.Add<Camera>();
    camera->isMain = true;
    camera->SetOrthographic(true);
    cameraObject.transform().SetPosition({0, 0, -10});
    Log::Clear();
  }
  ~EditorTest() override {
    // The engine holds a pointer to input and a lambda that captured this. Both are dropped here
    // because the destructor's body runs before the members are destroyed.
    engine->SetPointerSource(nullptr);
    engine->SetInputSource(nullptr);
    StoragePaths::SetHome("");
  }

  // Item names as templates: every instance is "<name>".
  void Build(const std::vector<int>& stocks, std::vector<std::string> names = {},
             bool itemsCarryMarker = true) {
    // Missing names are filled in: Build({3, 3}) gives Item0 and Item1. Names beyond the stocks
    // give templates that have no button.
    for (size_t i = names.size(); i < stocks.size(); ++i) names.push_back("Item" + std::to_string(i));
    for (size_t i = 0; i < names.size(); ++i) {
      const int kind = static_cast<int>(i);
      // kind is captured by value because the builder runs at a later Spawn, when the loop is
      // over. The ID it sets decides which button gets the item back on a right click.
      items.push_back(std::make_unique<CodeTemplate>(names[i], [kind, itemsCarryMarker](GameObject& root) {
        root.Add<CircleCollider>().SetRadius(0.4f);
        root.Add<NormalZombie>().ID = kind;
        if (itemsCarryMarker) root.Add<LevelEditorObject>();
      }));
      previews.push_back(std::make_unique<CodeTemplate>("Preview" + std::to_string(i),
                                                        [](GameObject& root) { root.SetTag("ItemImage"); }));
    }
    // The lists are filled inside the builder because the manager checks them at creation and logs
    // an error for an empty or short palette.
    Make("Editor", [&](GameObject& root) {
      root.SetTag("LevelEditorManager");
      manager = &root.Add<LevelEditorManager>();
      for (size_t i = 0; i < stocks.size(); ++i) {
        GameObject& button = world().CreateObject("Button" + std::to_string(i), &root.transform());
        Label& label = button.Add<Label>();
        ItemController& controller = button.Add<ItemController>();
        controller.ID = static_cast<int32_t>(i);
        controller.quantity = stocks[i];
        controller.quantityText = &label;
        manager->ItemButtons.emplace_back(&controller);
        buttons.push_back(&controller);
      }
      for (auto& item : items) manager->ItemPrefabs.push_back(TemplateRef{item.get()});
      for (auto& preview : previews) manager->ItemImage.push_back(TemplateRef{preview.get()});
    });
    player = &world().CreateObject("Player");
    player->SetTag("Player");
    Make("State", [&](GameObject& root) {
      state = &root.Add<GameStateManager>();
      state->playerTransform = player;
      state->levelEditorManager = manager;
    });
    Frames(1);
  }

  Vector2 Pixel(Vector2 worldPoint) const {
    const Vector3 screen = camera->WorldToScreen({worldPoint.x, worldPoint.y, 0});
    return {screen.x, screen.y};
  }
  // One frame with the mouse at `at` (world units) and `button` pressed, then one with it let go.
  void Press(int button, Vector2 at) {
    const Vector2 pixel = Pixel(at);
    // The queued lambda copies pixel and button, as it runs only inside Frames. Press and release
    // get a frame each so that the editor sees them apart.
    input.queue.push_back([=](InputState& s) {
      s.MoveMouse(pixel);
      s.PressButton(button);
    });
    Frames(1);
    input.queue.push_back([=](InputState& s) { s.ReleaseButton(button); });
    Frames(1);
  }
  // The palette button's click with the mouse at `at`, as the button's own click would.
  void Click(int kind, Vector2 at = {-6, 3}) {
    // No mouse button goes down and no frame runs here, so a click made this way does not place an
    // item that is already waiting.
    Input::State().MoveMouse(Pixel(at));
    buttons[static_cast<size_t>(kind)]->ButtonClicked();
  }
  void Keys(std::vector<Key> keys) {
    input.queue.push_back([=](InputState& s) {
      for (Key key : keys) s.PressKey(key);
    });
    Frames(1);
    input.queue.push_back([=](InputState& s) {
      for (Key key : keys) s.ReleaseKey(key);
    });
    Frames(1);
  }

  std::vector<GameObject*> Placed(int kind) {
    std::vector<GameObject*> found;
    const std::string prefix = items[static_cast<size_t>(kind)]->name() + "";
    // An object marked for destruction can stay listed until the frame ends, so it is skipped. The
    // whole name must match, so two kinds with the same name would be counted together.
    for (const auto& object : world().objects()) {
      if (!object->IsDestroying() && object->name() == prefix) found.push_back(object.get());
    }
    return found;
  }
  int Previews() { return static_cast<int>(world().FindAllTagged("ItemImage").size()); }
  std::string SaveFile() const { return home / "savegame.json"; }

  TempFolder home;
  NextFrameInput input;
  // The raw pointers from here to buttons refer to objects the world owns and go stale when a
  // scene is loaded. Build only appends, so buttons, items and previews must be emptied before it
  // is called again.
  Camera* camera = nullptr;
  LevelEditorManager* manager = nullptr;
  GameStateManager* state = nullptr;
  GameObject* player = nullptr;
  std::vector<ItemController*> buttons;
  // The manager's TemplateRefs point at these templates, so they must live as long as the scene
  // that uses them.
  std::vector<std::unique_ptr<CodeTemplate>> items;
  std::vector<std::unique_ptr<CodeTemplate>> previews;
};

}  // namespace shamble::test
