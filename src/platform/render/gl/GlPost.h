#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlTarget.h"

namespace shamble {

struct PostProcessProfile;

// The screen effects between the main camera's picture and the screen: motion blur keeps a
// history of frames, bloom a chain of ever smaller blurred pictures of the bright parts, and one
// last pass does lens distortion, chromatic aberration, the bloom's glow, colour adjustments,
// vignette and film grain. Without a profile (or with every effect off) it is a plain copy.
class GlPost {
 public:
  static std::unique_ptr<GlPost> Create(GlslDialect dialect, std::string& error);
  ~GlPost();

  // Draws `scene` into the viewport (x, y, w, h) of the default framebuffer. `frame` moves the
  // film grain. `overlay` (premultiplied, the size of `scene`), when given, goes over the scene
  // after motion blur and before the other effects: what it holds is never smeared.
  void Draw(const GlTarget& scene, const PostProcessProfile* profile, GLint x, GLint y, GLsizei w, GLsizei h,
            int64_t frame, const GlTarget* overlay = nullptr);
  // Whether any effect of the profile is on; without one the picture may go to the screen as is.
  static bool AnyOn(const PostProcessProfile* profile);
  // A frame drawn without Draw: the motion blur's history no longer follows the picture.
  void Skip() { historyValid_ = false; }

 private:
  GlPost() = default;
  const GlTarget& MotionBlur(const GlTarget& scene, float intensity, const GlTarget* overlay);
  void Bloom(const GlTarget& source, float threshold, float scatter);
  void Fullscreen() const { glDrawArrays(GL_TRIANGLES, 0, 3); }

  GLuint vao_ = 0;
  GLuint motionBlurProgram_ = 0;
  GLuint bloomDownProgram_ = 0;
  GLuint bloomUpProgram_ = 0;
  GLuint postProgram_ = 0;
  GlTarget history_[2];  // the blurred picture of the last frame, and the one being made
  GlTarget picture_;     // the blurred picture with the overlay over it
  // Write the next history (by its index) and picture_ in one pass; attached anew only after a
  // resize made new textures, since changing attachments costs the driver a revalidation.
  GLuint bothFramebuffers_[2] = {0, 0};
  bool bothValid_[2] = {false, false};
  int historyIndex_ = 0;
  bool historyValid_ = false;
  std::vector<std::unique_ptr<GlTarget>> bloomLevels_;  // half, quarter, ... of the picture
};

}  // namespace shamble
