#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectFrame.h"
#include "platform/ui/UiSystem.h"

namespace shamble::test {

// A world with a UI pass on a 1920 x 1080 screen; input is written straight into Input's state,
// one frame per call.
class UiTest : public ::testing::Test {
 protected:
  static constexpr float kWidth = 1920.0f;
  static constexpr float kHeight = 1080.0f;

  UiTest() {
    Log::Clear();
    Input::Reset();
    Input::SetScreenSize(1920, 1080);
  }
  ~UiTest() override { Input::Reset(); }

  GameObject& MakeCanvas(const std::string& name, int sortOrder = 0) {
    GameObject& object = world.CreateObject(name);
    object.Add<Canvas>().sortOrder = sortOrder;
    return object;
  }
  // A frame that spans the anchors exactly, from the parent's bottom-left corner.
  GameObject& MakeFrame(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
    GameObject& object = world.CreateObject(name, &parent.transform());
    RectFrame& frame = object.Add<RectFrame>();
    frame.SetAnchors(anchorMin, anchorMax);
    frame.sizeDelta = {};
    return object;
  }
  // A point given as screen fractions from the bottom-left.
  static Vector2 At(float fx, float fy) { return {fx * kWidth, fy * kHeight}; }

  void Frame() {
    Input::State().BeginFrame();
    ui.Update(world);
  }
  void MousePress(Vector2 at) {
    Input::State().BeginFrame();
    Input::State().MoveMouse(at);
    Input::State().PressButton(0);
    ui.Update(world);
  }
  void MouseRelease(Vector2 at) {
    Input::State().BeginFrame();
    Input::State().MoveMouse(at);
    Input::State().ReleaseButton(0);
    ui.Update(world);
  }
  void Click(Vector2 at) {
    MousePress(at);
    MouseRelease(at);
  }

  World world;
  UiSystem ui;
};

}  // namespace shamble::test
