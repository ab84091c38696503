#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/ui/Image.h"

namespace shamble {

// Fades a full-screen image out when its scene starts (FadeIn); FadeOut is the mirror image,
// which covers the screen and keeps catching clicks.
class FadeManager : public Component {
 public:
  Ref<Image> fadeImage;
  float fadeDuration = 10.0f;

  void OnCreate() override;
  void FadeIn();
  void FadeOut();

 private:
  Sequence FadeInSequence();
  Sequence FadeOutSequence();
};

}  // namespace shamble
