#pragma once

#include <map>
#include <string>

#include "platform/core/Math.h"
#include "platform/ui/GuiPass.h"

struct ImDrawData;
struct ImGuiContext;

namespace shamble {

// The Dear ImGui context behind the GUI pass. Each frame it feeds ImGui from our Input (so a
// scripted run drives the GUI as a window's events would) and opens and closes the ImGui frame
// around the OnGui hooks. Its font atlas is built on the CPU, so it needs no GPU: headless runs
// have a working GUI pass too. One at a time; the latest made is the one Gui draws into.
class GuiContext : public GuiPass {
 public:
  GuiContext();
  ~GuiContext() override;
  GuiContext(const GuiContext&) = delete;
  GuiContext& operator=(const GuiContext&) = delete;

  void BeginFrame(float deltaSeconds) override;
  void EndFrame() override;

  // What the last closed frame drew (ImGui's own draw lists, positions in pixels from the top-left
  // corner), for imgui_impl_opengl3; null before the first frame has closed.
  ImDrawData* DrawData() const;
  ImGuiContext* imgui() const { return context_; }
  bool InFrame() const { return inFrame_; }

  // The context whose frame is open, or null.
  static GuiContext* Current();

 private:
  friend class Gui;
  void FeedInput(float deltaSeconds);

  ImGuiContext* context_;
  bool inFrame_ = false;
  bool framesClosed_ = false;
  // The frame's controls in call order: each gets its own ImGui window and id from its place.
  int nextControl_ = 0;
  Color backgroundTint_;
  // What each text field last left in its string, to tell when code changed the string.
  std::map<unsigned, std::string> fieldTexts_;
  // The first finger stands in for the left button; a tap that began and ended in one frame is
  // held for that frame and let go in the next, where it ended.
  bool touchHeld_ = false;
  Vector2 touchAt_;
};

}  // namespace shamble
