/*
 * Writes the level editor's layout, which is the player's pose and the placed items, to a JSON
 * file and reads it back. LateTick refreshes a snapshot, and OnDisable compares its items with
 * those last saved or loaded to decide whether a recovery file is due. SaveGame goes through
 * Snapshot, ToJson and WriteFileAtomic. LoadGame goes through ReadSave, which parses and checks
 * the file before the scene changes, then moves the player and calls PlaceItems. Outcomes reach
 * the player through Say, whose message OnGui draws until its time is up.
 */
#include "editor/GameStateManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/LevelEditorManager.h"
#include "editor/LevelEditorObject.h"
#include "pause/PauseScreen.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/data/WorldLimits.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiContext.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/store/Files.h"
#include "platform/store/JsonText.h"
#include "platform/store/Paths.h"
#include "player/Player.h"
#include "state/GameState.h"

namespace shamble {

namespace {

using json = nlohmann::json;

// How long a line about saving, loading or the layout stays on screen.
constexpr double kMessageSeconds = 3.0;

// The fewest significant digits that read back to the same float: 0.1f is "0.1", not the
// double's "0.10000000149011612".
void AppendFloat(std::string& out, float value) {
  // "-0" would read back as the integer 0 and lose its sign.
  if (value == 0.0f && std::signbit(value)) {
    out += "-0.0";
    return;
  }
  // The longest text, such as "-1.23456789e-38", takes 15 characters and the terminator.
  char text[32];
  // Tries one digit more each time until the text reads back as the same value: 2.75f gives "3",
  // then "2.8", then "2.75", which matches. Nine significant digits are enough for any finite
  // float, so the last try holds even without the break. Infinity and NaN have no JSON form;
  // ToJson refuses them before they get here.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  out += text;
}

// The name is written without escaping, so it must be plain text with no quotes or backslashes.
void AppendMember(std::string& out, const char* name, float value) {
  out += '"';
  out += name;
  out += "\":";
  AppendFloat(out, value);
}

void AppendVector(std::string& out, const GameStateManager::SerializableVector3& v) {
  out += '{';
  AppendMember(out, "x", v.x);
  out += ',';
  AppendMember(out, "y", v.y);
  out += ',';
  AppendMember(out, "z", v.z);
  out += '}';
}

void AppendQuaternion(std::string& out, const GameStateManager::SerializableQuaternion& q) {
  out += '{';
  AppendMember(out, "x", q.x);
  out += ',';
  AppendMember(out, "y", q.y);
  out += ',';
  AppendMember(out, "z", q.z);
  out += ',';
  AppendMember(out, "w", q.w);
  out += '}';
}

bool Finite(const GameStateManager::SerializableVector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// The calls need the shamble:: prefix: inside this function the bare name finds this overload
// first and hides the one that takes a single float.
bool WithinWorld(const GameStateManager::SerializableVector3& v) {
  return shamble::WithinWorld(v.x) && shamble::WithinWorld(v.y) && shamble::WithinWorld(v.z);
}
bool Finite(const GameStateManager::SerializableQuaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The words carry their article so that they fit straight after "got " in the reader's messages.
// The JSON library keeps signed, unsigned and floating numbers as separate types; to a person
// mending the file they are all just numbers.
const char* KindOf(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a string";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return "a number";
    default:
      return "something else";
  }
}

// Reads one record of the file; the first problem ends the reading with its JSON path.
class Reader {
 public:
  // Keeps a reference, so the caller's string must outlive the reader; FromJson declares its
  // string first for that reason.
  explicit Reader(std::string& error) : error_(error) {}

  // Returns false every time, so a check can report and give up in one statement. A later failure
  // would overwrite the message, which is why callers chain their reads with && and stop at the
  // first false.
  bool Fail(const std::string& path, const std::string& what) {
    error_ = path + ": " + what;
    return false;
  }

  // The result points into the parsed document and is valid as long as that document is. Callers
  // check with Object first; otherwise a value of the wrong kind would be reported as a missing
  // member.
  const json* Member(const json& object, const std::string& path, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) {
      Fail(Join(path, name), "missing");
      return nullptr;
    }
    return &*found;
  }

  bool Object(const json& value, const std::string& path) {
    if (value.is_object()) return true;
    return Fail(path, std::string("expected an object, got ") + KindOf(value));
  }

  // On failure `out` keeps its old value, and the message names the full path of the member.
  bool Float(const json& object, const std::string& path, const char* name, float& out) {
    const json* value = Member(object, path, name);
    if (!value) return false;
    const std::string at = Join(path, name);
    if (!value->is_number()) return Fail(at, std::string("expected a number, got ") + KindOf(*value));
    const double wide = value->get<double>();
    // Narrowing comes before the finite test so that numbers too large for a float are caught:
    // 1e39 is a fine double but becomes infinity here and is refused, while 0.1 is merely rounded.
    const float narrow = static_cast<float>(wide);
    if (!std::isfinite(narrow)) return Fail(at, "expected a finite number within a float's range");
    out = narrow;
    return true;
  }

  // The && chain also guards the pointer: a missing member ends it before *value is read. A
  // failure at "z" leaves x and y already written, so the caller must drop the whole record on
  // false.
  bool Vector(const json& object, const std::string& path, const char* name,
              GameStateManager::SerializableVector3& out) {
    const json* value = Member(object, path, name);
    const std::string at = Join(path, name);
    return value && Object(*value, at) && Float(*value, at, "x", out.x) && Float(*value, at, "y", out.y) &&
           Float(*value, at, "z", out.z);
  }

  bool Rotation(const json& object, const std::string& path, const char* name,
                GameStateManager::SerializableQuaternion& out) {
    const json* value = Member(object, path, name);
    const std::string at = Join(path, name);
    return value && Object(*value, at) && Float(*value, at, "x", out.x) && Float(*value, at, "y", out.y) &&
           Float(*value, at, "z", out.z) && Float(*value, at, "w", out.w);
  }

  // Accepts whole numbers that fit 32 bits; whether a template has that id is left to PlaceItems,
  // as the list of templates is not known here.
  bool Id(const json& object, const std::string& path, int32_t& out) {
    const json* value = Member(object, path, "prefabID");
    if (!value) return false;
    const std::string at = Join(path, "prefabID");
    const char* problem = "expected a whole number (32 bits), got ";
    // The unsigned test has to come first: the library's is_number_integer() is also true for
    // unsigned values, and one above the signed 64-bit range would turn negative when read as
    // int64_t. 2147483647 passes here, 2147483648 is refused.
    if (value->is_number_unsigned()) {
      const uint64_t n = value->get<uint64_t>();
      if (n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return Fail(at, problem + value->dump());
      out = static_cast<int32_t>(n);
      return true;
    }
    // Negative numbers from the file come this way. -1 is a legal value: Snapshot writes it for an
    // item that matches no template.
    if (value->is_number_integer()) {
      const int64_t n = value->get<int64_t>();
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
        return Fail(at, problem + value->dump());
      }
      out = static_cast<int32_t>(n);
      return true;
    }
    // A number with a fraction or exponent is quoted as it stands, so 2.5 gives "got 2.5";
    // anything else is named by its kind, as in "got a string".
    return Fail(at, problem + (value->is_number() ? value->dump() : std::string(KindOf(*value))));
  }

 private:
  // Builds the place shown in messages: "placedItems[2].position" and "x" give
  // "placedItems[2].position.x". Members of the root are read with an empty path and show just
  // their name.
  static std::string Join(const std::string& path, const char* name) {
    return path.empty() ? std::string(name) : path + "." + name;
  }
  std::string& error_;
};

}  // namespace

// Puts the text together by hand, with a fixed member order, no spaces and AppendFloat's short
// numbers. The same data therefore gives the same text, which lets ItemsText serve as a comparison
// key. A value that is not finite ends the work with `error` set and no partial text.
std::optional<std::string> GameStateManager::ToJson(const SaveData& data, std::string& error) {
  if (!Finite(data.playerPosition) || !Finite(data.playerRotation)) {
    error = "the player's pose is not a finite number";
    return std::nullopt;
  }
  std::string out = "{\"playerPosition\":";
  AppendVector(out, data.playerPosition);
  out += ",\"playerRotation\":";
  AppendQuaternion(out, data.playerRotation);
  out += ",\"placedItems\":[";
  for (size_t i = 0; i < data.placedItems.size(); ++i) {
    const ItemData& item = data.placedItems[i];
    if (!Finite(item.position) || !Finite(item.rotation)) {
      error = "placed item " + std::to_string(i) + " is not at a finite place";
      return std::nullopt;
    }
    if (i > 0) out += ',';
    out += "{\"prefabID\":" + std::to_string(item.prefabID) + ",\"position\":";
    AppendVector(out, item.position);
    out += ",\"rotation\":";
    AppendQuaternion(out, item.rotation);
    out += '}';
  }
  out += "]}";
  return out;
}

// `file` serves only as a prefix for the messages. Members with unknown names are ignored.
// Positions are checked for being finite but not for the world's bounds: ReadSave tests the
// player's and PlaceItems tests the items'.
std::optional<GameStateManager::SaveData> GameStateManager::FromJson(std::string_view text,
                                                                     const std::string& file,
                                                                     std::string& error) {
  std::string syntax;
  const json root = ParseJsonText(text, syntax);
  // A discarded root means the text is not valid JSON, and `syntax` says why. Problems with the
  // content of valid JSON are collected in `problem` instead.
  if (root.is_discarded()) {
    error = file + ": " + syntax;
    return std::nullopt;
  }
  std::string problem;
  Reader read(problem);
  SaveData data;
  bool ok = read.Object(root, "(root)") && read.Vector(root, "", "playerPosition", data.playerPosition) &&
            read.Rotation(root, "", "playerRotation", data.playerRotation);
  // The lookup is skipped once the pose has failed, so that a missing "placedItems" cannot replace
  // the first message.
  const json* items = ok ? read.Member(root, "", "placedItems") : nullptr;
  if (ok && !items) ok = false;
  if (ok && !items->is_array())
    ok = read.Fail("placedItems", std::string("expected an array, got ") + KindOf(*items));
  if (ok) {
    data.placedItems.reserve(items->size());
    // One bad entry refuses the whole file: `ok` ends the loop, and the items read so far are
    // dropped with `data`.
    for (size_t i = 0; ok && i < items->size(); ++i) {
      const std::string at = "placedItems[" + std::to_string(i) + "]";
      const json& entry = (*items)[i];
      ItemData item;
      ok = read.Object(entry, at) && read.Id(entry, at, item.prefabID) &&
           read.Vector(entry, at, "position", item.position) &&
           read.Rotation(entry, at, "rotation", item.rotation);
      if (ok) data.placedItems.push_back(item);
    }
  }
  if (!ok) {
    error = file + ": " + problem;
    return std::nullopt;
  }
  return data;
}

void GameStateManager::OnCreate() {
  GameObject* playerObject = playerTransform.Get();
  // The revive point is where the player stands at creation. LoadGame moves the player but not
  // this point, so a fall after a load leads back here and not to the loaded position.
  if (playerObject) start_ = playerObject->transform().position();
  // A placed zombie that gets the better of the player must not throw the layout away with the
  // scene: the player stands up again where it started.
  if (Player* player = playerObject ? playerObject->Get<Player>() : nullptr) {
    // Without a player object, or without a Player component on it, no handler is set.
    player->SetReviveInstead([this](Player& fallen) {
      fallen.transform().SetPosition(start_);
      Log::Info("Level editor: the player fell and stands up again; the layout stays");
      Say("revived", "You fell: back on your feet, the layout stays");
    });
  }
  // The flag lives in the game state and not in this component, so a manager that wrote a recovery
  // file on its way out can tell the next one. Clearing it here makes the notice appear once per
  // file written.
  if (Game().levelEditor.recoveryWritten) {
    Game().levelEditor.recoveryWritten = false;
    Say("recovered", "Your unsaved layout was kept in savegame.recovery.json");
  }
}

void GameStateManager::Tick() {
  // While the pause screen is open neither key does anything.
  if (PauseScreen::IsOpen()) return;
  // Saving comes before loading, so if both keys are pressed in one tick the load reads what was
  // just saved.
  if (Input::Pressed(Key::LeftBracket)) SaveGame();
  if (Input::Pressed(Key::RightBracket)) LoadGame();
}

// The layout is kept up to date here, after every frame tick, since by the time the scene is
// left its items are already on their way out.
void GameStateManager::LateTick() { now_ = Snapshot(); }

void GameStateManager::OnDisable() { KeepUnsavedLayout(); }

// Works from the last snapshot and not from the scene. Nothing is written when there is no
// snapshot, when it holds no items, or when its items match those last saved or loaded. Moving the
// player alone is therefore no reason for a recovery file, and neither is a layout that has been
// emptied.
void GameStateManager::KeepUnsavedLayout() {
  if (!now_ || now_->placedItems.empty() || ItemsText(*now_) == savedItems_) return;
  const std::string path = GetRecoveryFilePath();
  std::string error;
  const std::optional<std::string> text = ToJson(*now_, error);
  // Both steps report through the same `error`, so the message below fits whichever failed;
  // without a text the write is not tried.
  if (!text || !WriteFileAtomic(path, *text, &error)) {
    Log::Error("Level editor: the unsaved layout could not be kept in " + path + ": " + error);
    return;
  }
  // Set after the write has succeeded, so the next scene does not announce a file that could not
  // be written.
  Game().levelEditor.recoveryWritten = true;
  Log::Info("Level editor: the unsaved layout (" + std::to_string(now_->placedItems.size()) +
            " items) was kept in " + path);
}

// Copies the items alone and leaves the pose at its default, so where the player stands has no
// effect on the comparison. The order of the items does count: the same items listed in another
// order make a different text.
std::string GameStateManager::ItemsText(const SaveData& data) {
  SaveData items;
  items.placedItems = data.placedItems;
  std::string error;
  return ToJson(items, error).value_or("");
}

// Holds one message at a time: a new one replaces the old and starts the three seconds again.
// `english` is shown when the "LevelEditor" texts have no entry for the key.
void GameStateManager::Say(const char* key, const char* english) {
  message_ = Localization::FindText({"LevelEditor", key}).value_or(english);
  messageUntil_ = Time::Now() + kMessageSeconds;
}

void GameStateManager::OnGui() {
  // Without a current GUI context the message is kept, expired or not, until a later call can deal
  // with it.
  if (message_.empty() || !GuiContext::Current()) return;
  if (Time::Now() >= messageUntil_) {
    message_.clear();
    return;
  }
  // A dark strip across the middle of the screen, below the palette and its legend.
  const float w = static_cast<float>(Input::ScreenWidth());
  const float h = static_cast<float>(Input::ScreenHeight());
  GuiStyle style;
  style.background = style.hoverBackground = style.activeBackground = {0.0f, 0.0f, 0.0f, 0.7f};
  // The font follows the shorter side of the screen within limits: a height of 720 gives 21.6,
  // while 1080 would give 32.4 and is held at 26.
  style.fontSize = std::clamp(0.03f * std::min(w, h), 16.0f, 26.0f);
  const float height = 2.0f * style.fontSize;
  // The outer min comes last so that the strip fits a narrow screen. At a width of 1920 it is 1152
  // wide; at 400 the minimum of 420 would stick out, so it becomes 384 with 8 pixels free on
  // either side.
  const float width = std::min(w - 16.0f, std::max(0.6f * w, 420.0f));
  Gui::Box({0.5f * (w - width), 0.42f * h, width, height}, message_, style);
}

std::string GameStateManager::GetSaveFilePath() const {
  return JoinPath(StoragePaths::DataFolder(), saveFileName);
}

std::string GameStateManager::GetRecoveryFilePath() const {
  return JoinPath(StoragePaths::DataFolder(), recoveryFileName);
}

// Returns an index into ItemPrefabs, or -1 when the manager is gone or no template name fits. An
// item with -1 is still saved, but PlaceItems skips it.
int32_t GameStateManager::GetPrefabID(const GameObject& object) const {
  const LevelEditorManager* manager = levelEditorManager.Get();
  if (!manager) return -1;
  // The first template whose name the instance's name contains wins: with Box listed before
  // BoxLarge, a BoxLarge instance is saved as a Box. Stored files rely on this order.
  for (size_t i = 0; i < manager->ItemPrefabs.size(); ++i) {
    // An empty slot is passed over but keeps its index, so the ids of the templates after it stay
    // the same.
    const Template* tmpl = manager->ItemPrefabs[i].Get();
    if (tmpl && object.name().find(tmpl->name()) != std::string::npos) return static_cast<int32_t>(i);
  }
  return -1;
}

// Gives nothing unless both the player and the manager are there. The LevelEditorObject marker
// decides what counts as a placed item; an object without it is not saved.
std::optional<GameStateManager::SaveData> GameStateManager::Snapshot() const {
  GameObject* player = playerTransform.Get();
  if (!player || !levelEditorManager) return std::nullopt;
  SaveData data;
  data.playerPosition = SerializableVector3(player->transform().position());
  data.playerRotation = SerializableQuaternion(player->transform().rotation());
  for (const LevelEditorObject* marker : world().FindAll<LevelEditorObject>()) {
    const GameObject& item = marker->gameObject();
    data.placedItems.push_back({GetPrefabID(item), SerializableVector3(item.transform().position()),
                                SerializableQuaternion(item.transform().rotation())});
  }
  return data;
}

void GameStateManager::SaveGame() {
  const std::string path = GetSaveFilePath();
  GameObject* player = playerTransform.Get();
  if (!player || !levelEditorManager) {
    Log::Error("GameStateManager " + gameObject().name() + ": " +
               (player ? "levelEditorManager" : "playerTransform") + " is not set; nothing saved");
    Say("save_failed", "The layout could not be saved");
    return;
  }
  // Snapshot comes back empty under just the two conditions tested above, so it can be read here
  // without another check.
  const SaveData data = *Snapshot();
  std::string error;
  // A link that leads nowhere is kept for the player to mend, and a fresh save takes its place.
  if (const std::optional<std::string> broken = SetAsideBrokenLink(path, &error)) {
    // There are three outcomes: a returned text means a broken link was moved aside and saving
    // goes on, an error without a text stops the save, and neither means there was nothing to
    // move.
    Log::Error("Saving the game: " + *broken + ", writing a fresh save");
  } else if (!error.empty()) {
    Log::Error("Cannot save the game to " + path + ": " + error);
    Say("save_failed", "The layout could not be saved");
    return;
  }
  const std::optional<std::string> text = ToJson(data, error);
  if (!text || !WriteFileAtomic(path, *text, &error)) {
    Log::Error("Cannot save the game to " + path + ": " + error);
    Say("save_failed", "The layout could not be saved");
    return;
  }
  Log::Info("Game saved to: " + path);
  // Updated after a successful write only. After a failed save the layout still counts as unsaved,
  // so KeepUnsavedLayout can write it to the recovery file later.
  savedItems_ = ItemsText(data);
  Say("saved", "Layout saved");
}

// Runs its checks one after another and returns data if they all pass. Each failure logs the
// details, shows the player a short message and leaves the scene as it was.
std::optional<GameStateManager::SaveData> GameStateManager::ReadSave(const std::string& path) {
  if (const std::optional<std::string> broken = BrokenLinkAt(path)) {
    // Not "not found": the save is somewhere the link no longer leads. The next save keeps the
    // link aside.
    Log::Error("Cannot load the game: " + *broken);
    Say("load_failed", "The saved layout cannot be read; nothing changed");
    return std::nullopt;
  }
  // Having no save yet is an ordinary state, hence a warning in the log and a hint about the key
  // instead of an error.
  if (!FileExists(path)) {
    Log::Warning("Save file not found at: " + path);
    Say("no_save", "No saved layout yet: [ saves one");
    return std::nullopt;
  }
  if (!playerTransform.Get() || !levelEditorManager) {
    Log::Error("GameStateManager " + gameObject().name() + ": " +
               (playerTransform.Get() ? "levelEditorManager" : "playerTransform") +
               " is not set; nothing loaded");
    Say("load_failed", "The saved layout cannot be read; nothing changed");
    return std::nullopt;
  }
  std::string error;
  const std::optional<std::string> text = ReadTextFile(path, &error);
  // `error` comes from the reading or from the parsing, whichever failed; FromJson is not called
  // without a text.
  std::optional<SaveData> data = text ? FromJson(*text, path, error) : std::nullopt;
  if (!data) {
    Log::Error("Cannot load the game: " + error);
    Say("load_failed", "The saved layout cannot be read; nothing changed");
    return std::nullopt;
  }
  // The player stands where the world can carry it, or the file changes nothing.
  if (!WithinWorld(data->playerPosition)) {
    Log::Error("Cannot load the game: " + path +
               ": playerPosition: out of the world's bounds; every part must lie within " +
               std::to_string(static_cast<int>(kWorldExtent)) + " of 0");
    Say("load_failed", "The saved layout cannot be read; nothing changed");
    return std::nullopt;
  }
  return data;
}

// Call it after ReadSave has succeeded, since the manager is used here without another check. Each
// entry is placed or skipped on its own, so one bad item does not stop the rest. The tests run in
// a fixed order, and an entry is counted under the first reason that applies.
void GameStateManager::PlaceItems(const SaveData& data, const std::string& path) {
  const LevelEditorManager* manager = levelEditorManager.Get();
  const size_t templates = manager->ItemPrefabs.size();
  // A load adds to what is placed; what would take the world past the limit stays out.
  const std::vector<LevelEditorObject*> markers = world().FindAll<LevelEditorObject>();
  // Starts from what already stands in the scene, so loading the same file repeatedly cannot pass
  // the limit.
  size_t placed = markers.size();
  // Items heaped on one spot touch each other all at once: their contacts grow with the square
  // of their number (two thousand on one spot took seconds a frame and a gigabyte).
  std::map<std::pair<int, int>, size_t> onSquare;
  // Rounds down and does not cut toward zero: x = -0.5 belongs to square -1 and x = 0.5 to square
  // 0. A bare cast would put both on 0 and make that square twice as wide. Height z plays no part.
  const auto squareOf = [](Vector3 at) {
    return std::make_pair(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
  };
  for (const LevelEditorObject* marker : markers)
    ++onSquare[squareOf(marker->gameObject().transform().position())];
  std::string outside;  // the first entry out of bounds, and how many were
  size_t outsideCount = 0;
  size_t overLimit = 0;
  size_t crowded = 0;
  for (size_t i = 0; i < data.placedItems.size(); ++i) {
    const ItemData& item = data.placedItems[i];
    // Skips -1 and ids past the end of the current list, without a message. The sign is tested
    // before the cast to an unsigned type.
    if (item.prefabID < 0 || static_cast<size_t>(item.prefabID) >= templates) continue;
    const Template* tmpl = manager->ItemPrefabs[item.prefabID].Get();
    if (!tmpl) continue;
    // Tested before squareOf, so a far-off position is never turned into a square's whole numbers.
    if (!WithinWorld(item.position)) {
      // Only the first such entry is named; the rest just add to the count, which keeps the log to
      // one line however many there are.
      if (outsideCount++ == 0) outside = "placedItems[" + std::to_string(i) + "].position";
      continue;
    }
    if (placed >= kMaxPlacedItems) {
      ++overLimit;
      continue;
    }
    // A reference into the map: a square not seen before starts at 0, and the increment below
    // updates the stored count for later entries.
    size_t& here = onSquare[squareOf(item.position.ToVector3())];
    if (here >= kMaxItemsPerSquare) {
      ++crowded;
      continue;
    }
    ++here;
    GameObject* made = world().Spawn(*tmpl, item.position.ToVector3(), item.rotation.ToQuaternion());
    ++placed;
    // A template that carries the marker already must not get a second one: each marker is
    // written as an entry, so every save and load round would double the item.
    if (made && !made->Get<LevelEditorObject>()) made->Add<LevelEditorObject>();
  }
  // The skipped items are reported after the loop, in one line for each reason.
  if (outsideCount > 0) {
    Log::Error(path + ": " + outside + ": out of the world's bounds; every part must lie within " +
               std::to_string(static_cast<int>(kWorldExtent)) + " of 0 (" + std::to_string(outsideCount) +
               (outsideCount == 1 ? " item" : " items") + " skipped)");
  }
  if (overLimit > 0) {
    Log::Error(path + ": " + std::to_string(overLimit) + (overLimit == 1 ? " item" : " items") +
               " not loaded: the level holds at most " + std::to_string(kMaxPlacedItems) + " placed items");
  }
  if (crowded > 0) {
    Log::Error(path + ": " + std::to_string(crowded) + (crowded == 1 ? " item" : " items") +
               " not loaded: at most " + std::to_string(kMaxItemsPerSquare) +
               " placed items stand on one square unit of the level");
  }
}

void GameStateManager::LoadGame() {
  const std::string path = GetSaveFilePath();
  const std::optional<SaveData> data = ReadSave(path);
  GameObject* player = playerTransform.Get();  // there when the save could be read
  if (!data || !player) return;
  // From here on the scene changes. The file has been read in full and the player's position lies
  // within the world, so what can still be left out is single items.
  player->transform().SetPosition(data->playerPosition.ToVector3());
  player->transform().SetRotation(data->playerRotation.ToQuaternion());
  PlaceItems(*data, path);
  Log::Info("Game loaded from: " + path);
  // The arena holds the file's items now (and whatever stood there before): what the file has
  // is saved.
  if (const std::optional<SaveData> loaded = Snapshot()) savedItems_ = ItemsText(*loaded);
  // Shown even if PlaceItems left some items out; the bounds and the limits are mentioned in the
  // log, not on screen.
  Say("loaded", "Layout loaded");
}

}  // namespace shamble
