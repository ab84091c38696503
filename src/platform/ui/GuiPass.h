#pragma once

namespace shamble {

// What the frame loop asks of the immediate-mode GUI, which lives in its own module (it needs
// Dear ImGui; the core and the frame loop do not): a frame of it opens before the components'
// OnGui hooks run and closes after them.
class GuiPass {
 public:
  virtual ~GuiPass() = default;
  // Right before World::RunGui: takes this frame's input and opens the GUI frame.
  virtual void BeginFrame(float deltaSeconds) = 0;
  // Right after it: closes the frame; what it drew is then ready for the renderer.
  virtual void EndFrame() = 0;
};

}  // namespace shamble
