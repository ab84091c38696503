#pragma once

// What the fuzz targets share: a quiet log, a scratch folder for the readers that take a path,
// and component types with a field of every kind for the scene and template readers.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/data/TypeRegistry.h"
#include "platform/store/Files.h"

namespace shamble::fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Lives for one input: the log is quiet, and what the input made it keep is freed before the
// input ends, so libFuzzer's leak check (run when an input frees less than it took) stays off
// the happy path.
struct Input {
  Input() { Log::SetEcho(false); }
  ~Input() { Log::Clear(); }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
};

// A folder of this process's own under /tmp, removed at exit.
inline const std::string& Scratch() {
  static const std::string folder = [] {
    std::string pattern = "/tmp/shamble-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();
    static std::string removed = made;
    std::atexit([] {
      const std::string command = "rm -rf '" + removed + "'";
      if (std::system(command.c_str()) != 0) {
      }
    });
    return std::string(made);
  }();
  return folder;
}

// Writes `text` to `relative` inside the scratch folder, plainly: a fuzz run needs no fsync.
inline std::string WriteScratch(const std::string& relative, std::string_view text) {
  const std::string path = JoinPath(Scratch(), relative);
  CreateFolders(ParentFolder(path));
  if (FILE* file = std::fopen(path.c_str(), "wb")) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  return path;
}

enum class Mode { Easy, Normal, Hard };

class Marker : public Component {
 public:
  int32_t number = 0;
};

class Gadget : public Component {
 public:
  int32_t count = 0;
  float speed = 0.0f;
  bool armed = false;
  std::string label;
  Vector2 aim;
  Vector3 offset;
  Color tint;
  Mode mode = Mode::Normal;
  std::vector<int32_t> counts;
  std::vector<std::string> names;
  std::vector<Mode> modes;
  std::vector<Vector2> path;
  Ref<GameObject> door;
  Ref<Marker> marker;
  std::vector<Ref<GameObject>> targets;
  TemplateRef spawn;
  SpriteRef sprite;
  SoundRef sound;
  FontRef font;
  GuiStyleRef style;
  StringRef text;
};

struct Statics {
  static inline int32_t kills = 0;
  static inline std::string name;
  static inline std::vector<std::string> cards;
};

inline const EnumNames<Mode> kModeNames = {
    {"Easy", Mode::Easy}, {"Normal", Mode::Normal}, {"Hard", Mode::Hard}};

inline bool Register(TypeRegistry& registry) {
  registry.Add<Marker>("Marker").Field("number", &Marker::number);
  registry.Add<Gadget>("Gadget")
      .Field("count", &Gadget::count)
      .Field("speed", &Gadget::speed)
      .Field("armed", &Gadget::armed)
      .Field("label", &Gadget::label)
      .Field("aim", &Gadget::aim)
      .Field("offset", &Gadget::offset)
      .Field("tint", &Gadget::tint)
      .Enum("mode", &Gadget::mode, kModeNames)
      .Field("counts", &Gadget::counts)
      .Field("names", &Gadget::names)
      .Enum("modes", &Gadget::modes, kModeNames)
      .Field("path", &Gadget::path)
      .Field("door", &Gadget::door)
      .Field("marker", &Gadget::marker)
      .Field("targets", &Gadget::targets)
      .Field("spawn", &Gadget::spawn)
      .Field("sprite", &Gadget::sprite)
      .Field("sound", &Gadget::sound)
      .Field("font", &Gadget::font)
      .Field("style", &Gadget::style)
      .Field("text", &Gadget::text);
  registry.Static("Gadget.kills", &Statics::kills);
  registry.Static("Gadget.name", &Statics::name);
  registry.Static("Gadget.cards", &Statics::cards);
  return true;
}

inline TypeRegistry& Types() {
  static TypeRegistry types;
  static const bool registered = Register(types);
  (void)registered;
  return types;
}

}  // namespace shamble::fuzz
