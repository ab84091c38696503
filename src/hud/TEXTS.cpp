#include "hud/TEXTS.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "state/GameState.h"

namespace shamble {

namespace {

// Up to half the distance the text has its full size 0.1; the fading line starts at that very
// size, (1 - 1/2) × 0.2, so the half-way point itself belongs to the full size and the text never
// blinks out there.
float CharacterSizeAt(float d, float visDist) {
  if (d <= visDist * 0.5f) return TEXTS::kFullCharacterSize;
  if (d < visDist) return (1.0f - d / visDist) * (2.0f * TEXTS::kFullCharacterSize);
  return 0.0f;
}

}  // namespace

void TEXTS::OnCreate() {
  text = Get<TextMesh>();
  if (!text)
    Log::Error("TEXTS on \"" + gameObject().name() + "\": no TextMesh on its object; nothing is sized");
}

void TEXTS::Tick() {
  TextMesh* shown = text.Get();
  if (!shown) return;
  const Vector3 at = transform().position();
  const Vector3 player{ThePlayer().Player_Pos.x, ThePlayer().Player_Pos.y, 0.0f};
  shown->characterSize = CharacterSizeAt((at - player).Length(), vis_dist);
}

}  // namespace shamble
