// Any bytes through the save file's reader: it must answer with a record or an error line, never
// crash, hang or read out of bounds; what it accepts must be written and read back unchanged.
// Fuzz seeds: fuzz/seeds/savegame/*
// Fuzz links: shamble_game
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "editor/GameStateManager.h"

namespace {

using shamble::GameStateManager;

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool Same(const GameStateManager::SerializableVector3& a, const GameStateManager::SerializableVector3& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

bool Same(const GameStateManager::SerializableQuaternion& a,
          const GameStateManager::SerializableQuaternion& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<GameStateManager::SaveData> read = GameStateManager::FromJson(text, "fuzz.json", error);
  if (!read) {
    if (error.rfind("fuzz.json: ", 0) != 0) std::abort();  // every rejection names the file
    return 0;
  }
  const std::optional<std::string> written = GameStateManager::ToJson(*read, error);
  if (!written) std::abort();  // the reader accepts finite floats only, which always have a form
  const std::optional<GameStateManager::SaveData> again =
      GameStateManager::FromJson(*written, "fuzz.json", error);
  if (!again || again->placedItems.size() != read->placedItems.size()) std::abort();
  if (!Same(again->playerPosition, read->playerPosition) ||
      !Same(again->playerRotation, read->playerRotation))
    std::abort();
  for (size_t i = 0; i < read->placedItems.size(); ++i) {
    const auto& a = read->placedItems[i];
    const auto& b = again->placedItems[i];
    if (a.prefabID != b.prefabID || !Same(a.position, b.position) || !Same(a.rotation, b.rotation))
      std::abort();
  }
  return 0;
}
