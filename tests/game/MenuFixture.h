/*
 * Gives menu tests a scene list, a main menu built in code and a keyboard driven by the test.
 * MenuTest hooks its QueuedInput into the engine when it is constructed, so whatever a test queues
 * reaches the input state at the start of the next frame. MakeMenu wires up the references of
 * MainMenu by hand, and the static helpers read the result back from the same fields. Nothing
 * queued has an effect until a frame runs.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "menus/MainMenu.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectFrame.h"
#include "support/Need.h"

namespace shamble::test {

// Input written into the next frame, after the state has let go of the last frame's edges.
struct QueuedInput : InputSource {
  std::vector<std::function<void(InputState&)>> queue;
  void BeginFrame(int64_t, double, InputState& state) override {
    for (auto& write : queue) write(state);
    // Each write acts in one frame only; left in the queue, a press would be repeated every frame.
    queue.clear();
  }
};

// The game's scene list in its first places: 0 "MainMenu", 1 "Tutorial", 2 "Languages".
class MenuTest : public GameTest {
 protected:
  MenuTest() {
    world().scenes().Set(1, "Tutorial", CodeSceneLoader([](World&) {}));
    AddScene("Languages", [](World&) {});
    engine->SetInputSource(&keys);
  }

  // A main menu as the scene has it: three screens, tabs, the slots with their labels, the
  // marker in a full-screen frame, the money label, the menu's own sound source.
  MainMenu& MakeMenu(int gunSprites = MainMenu::kGuns, int levelSprites = MainMenu::kLevels,
                     bool money = true) {
    // Set inside the builder, which has to run before Make returns, because the reference handed
    // back is taken from it.
    MainMenu* menu = nullptr;
    Make("Menu", [&](GameObject& root) {
      root.Add<RectFrame>();
      auto child = [&](const std::string& name) -> GameObject& {
        GameObject& o = world().CreateObject(name, &root.transform());
        o.Add<RectFrame>();
        return o;
      };
      root.Add<SoundSource>();
      MainMenu& m = root.Add<MainMenu>();
      m.joy = &child("Joy").Add<Image>();
      m.vol = &child("Vol").Add<Image>();
      m.canvas1 = &child("Canvas1");
      m.canvas2 = &child("Canvas2");
      m.canvas3 = &child("Canvas3");
      m.s1 = &child("Tab1").Add<Image>();
      m.s2 = &child("Tab2").Add<Image>();
      m.s3 = &child("Tab3").Add<Image>();
      m.selected = &child("Selected").Add<Image>();
      m.lines = &child("Lines");
      // With money false the child is not created and moneytext stays unset.
      if (money) {
        GameObject& label = child("Money");
        label.Add<Label>();
        m.moneytext = &label;
      }
      m.volumeValue = &child("VolumeValue").Add<Label>();
      m.joystickValue = &child("JoystickValue").Add<Label>();
      m.resetLabel = &child("ResetLabel").Add<Label>();
      m.resetLabel->text = "Reset progress";
      m.select = SoundRef{"select"};
      m.select2 = SoundRef{"select2"};
      // Pointers to the menu's own fields let one loop assign them; k = 0 fills S1, Name1, Price1
      // and Stats1.
      Ref<Image>* slots[] = {&m.S1, &m.S2, &m.S3, &m.S4, &m.S5};
      Ref<Label>* names[] = {&m.Name1, &m.Name2, &m.Name3, &m.Name4, &m.Name5};
      Ref<Label>* prices[] = {&m.Price1, &m.Price2, &m.Price3, &m.Price4, &m.Price5};
      Ref<Label>* stats[] = {&m.Stats1, &m.Stats2, &m.Stats3, &m.Stats4, &m.Stats5};
      for (int k = 0; k < 5; ++k) {
        *slots[k] = &child("S" + std::to_string(k + 1)).Add<Image>();
        *names[k] = &child("Name" + std::to_string(k + 1)).Add<Label>();
        *prices[k] = &child("Price" + std::to_string(k + 1)).Add<Label>();
        *stats[k] = &child("Stats" + std::to_string(k + 1)).Add<Label>();
      }
      // Names count from 0, so gunSprites = 2 gives gun0 and gun1.
      for (int i = 0; i < gunSprites; ++i) m.GunSprites.push_back(SpriteRef{"gun" + std::to_string(i)});
      for (int i = 0; i < levelSprites; ++i) m.LevelSprites.push_back(SpriteRef{"level" + std::to_string(i)});
      menu = &m;
    });
    return *menu;
  }

  // k counts from 0: 0 reads S1 and 4 reads S5. A larger k runs off the array.
  static Color SlotColor(const MainMenu& menu, int k) {
    const Ref<Image>* slots[] = {&menu.S1, &menu.S2, &menu.S3, &menu.S4, &menu.S5};
    return (*slots[k])->color;
  }
  // Every name is followed by a bar, the last one too, so an expected string ends in "|".
  static std::string Names(const MainMenu& menu) {
    std::string out;
    for (const Ref<Label>* name : {&menu.Name1, &menu.Name2, &menu.Name3, &menu.Name4, &menu.Name5})
      out += (*name)->text + "|";
    return out;
  }
  static size_t Clicks(const MainMenu& menu) { return Need<SoundSource>(menu).oneShots().size(); }

  // Runs one frame with the key pressed and only queues the release, so the key is still down on
  // return. A second Tap straight after would put release and press into the same frame; run a
  // frame in between for a clean press.
  void Tap(Key key) {
    keys.queue.push_back([key](InputState& s) { s.PressKey(key); });
    Frames(1);
    keys.queue.push_back([key](InputState& s) { s.ReleaseKey(key); });
  }

  QueuedInput keys;
};

}  // namespace shamble::test
