#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace shamble {

class LevelEditorManager;

// Saves the player's pose and every placed item of the level editor to "savegame.json" in the
// persistent data folder ([), and adds them back from it (]); both say on screen how it went.
// Leaving the editor with placed items that were never saved (or changed since) keeps them in
// "savegame.recovery.json" beside the save file, never over it, and the next visit says so. A
// fall in the editor does not end it: the player stands up again at its start, and the layout
// stays.
class GameStateManager : public Component {
 public:
  // The most placed items a level holds, so a file cannot grow it past what plays at full frame
  // rate, load after load: two thousand zombies spread over the floor step in about 5 ms a frame
  // even in the debug build (shamble-bench-horde --n=2000). Heaped on one spot they would touch
  // each other all at once (two thousand took seconds a frame), so a square unit of the level
  // holds at most kMaxItemsPerSquare of them.
  static constexpr size_t kMaxPlacedItems = 2000;
  static constexpr size_t kMaxItemsPerSquare = 16;
  static constexpr const char* kSaveFileName = "savegame.json";

  struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    SerializableVector3() = default;
    explicit SerializableVector3(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    Vector3 ToVector3() const { return {x, y, z}; }
  };
  struct SerializableQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
    SerializableQuaternion() = default;
    explicit SerializableQuaternion(Quaternion q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    Quaternion ToQuaternion() const { return {x, y, z, w}; }
  };
  struct ItemData {
    int32_t prefabID = -1;
    SerializableVector3 position;
    SerializableQuaternion rotation;
  };
  struct SaveData {
    SerializableVector3 playerPosition;
    SerializableQuaternion playerRotation;
    std::vector<ItemData> placedItems;
  };

  Ref<GameObject> playerTransform;
  Ref<LevelEditorManager> levelEditorManager;

  void OnCreate() override;
  void Tick() override;
  void LateTick() override;
  void OnGui() override;
  void OnDisable() override;

  void SaveGame();
  void LoadGame();
  std::string GetSaveFilePath() const;
  // "savegame.recovery.json" beside the save file.
  std::string GetRecoveryFilePath() const;
  // The line shown on screen now (empty: none), in the selected language.
  const std::string& message() const { return message_; }
  // The index of the first template whose name the object's name contains, or -1.
  int32_t GetPrefabID(const GameObject& object) const;

  // The file's text: compact, members in their order, each float in the shortest form that
  // reads back to the same value. Nothing when a value has no JSON form (not finite).
  static std::optional<std::string> ToJson(const SaveData& data, std::string& error);
  // The whole file or nothing: a missing member, a wrong kind, a prefabID that is no 32-bit
  // whole number or a number that is no finite float rejects it, `error` naming `file` and
  // the JSON path.
  static std::optional<SaveData> FromJson(std::string_view text, const std::string& file, std::string& error);

 private:
  // What would be saved now: the player's pose and every placed item.
  std::optional<SaveData> Snapshot() const;
  // The placed items alone as the file writes them, to tell an unsaved layout from a saved one.
  static std::string ItemsText(const SaveData& data);
  void Say(const char* key, const char* english);
  // The steps of LoadGame: the save file read and checked (an error line and the player's line
  // on the screen when it cannot be used), then its items placed beside what stands already.
  std::optional<SaveData> ReadSave(const std::string& path);
  void PlaceItems(const SaveData& data, const std::string& path);
  void KeepUnsavedLayout();

  std::string saveFileName = kSaveFileName;
  std::string recoveryFileName = "savegame.recovery.json";
  std::optional<SaveData> now_;  // the layout as the last late tick saw it
  std::string savedItems_;       // the items as last saved or loaded ("" before either)
  std::string message_;
  double messageUntil_ = 0.0;
  Vector3 start_;
};

}  // namespace shamble
