// Scene files that place templates, read and built: the input is a template's text, a NUL byte,
// then a scene's text. The template ("fz") sits in a folder with a few fixed ones it and the
// scene may place: a plain one, one that places it, and one that places itself.
// Fuzz seeds: data/scenes/*.json
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"

namespace {

using namespace shamble;

class Part : public Component {
 public:
  int32_t count = 0;
  float speed = 0.0f;
  std::string label;
  std::vector<Vector2> path;
  Ref<GameObject> door;
  Ref<Part> other;
  std::vector<Ref<GameObject>> targets;
  TemplateRef spawn;
};

const TypeRegistry& FuzzTypes() {
  static TypeRegistry* types = [] {
    auto* r = new TypeRegistry;
    r->Add<Part>("Part")
        .Field("count", &Part::count)
        .Field("speed", &Part::speed)
        .Field("label", &Part::label)
        .Field("path", &Part::path)
        .Field("door", &Part::door)
        .Field("other", &Part::other)
        .Field("targets", &Part::targets)
        .Field("spawn", &Part::spawn);
    return r;
  }();
  return *types;
}

void Put(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "shamble-scene-fuzz";
    std::filesystem::create_directories(dir);
    Put(dir / "box.json", R"({"version": 2, "components": [{"type": "Part", "door": "@box/Lid", "count": 1}],
      "children": [{"name": "Lid", "components": [{"type": "Part", "other": "@box"}]}]})");
    Put(dir / "shelf.json", R"({"version": 2, "children": [{"template": "box", "name": "box 1",
      "overrides": {"Lid/Part.label": "top"}}, {"template": "fz", "name": "fz 1"}]})");
    Put(dir / "loop.json", R"({"version": 2, "children": [{"template": "loop"}]})");
    return dir;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\0');
  const std::string_view tmpl = split == std::string_view::npos ? std::string_view() : input.substr(0, split);
  const std::string_view scene = split == std::string_view::npos ? input : input.substr(split + 1);
  Put(Folder() / "fz.json", tmpl);

  Log::Clear();
  TemplateLibrary library(FuzzTypes(), Folder().string());
  std::string error;
  std::unique_ptr<SceneContent> content = ReadSceneText(scene, "fuzz.json", library, error);
  if (!content) return 0;
  // What reads must build: every reference resolves among the objects the instance made.
  World world;
  const int index =
      world.scenes().Add("Fuzz", CodeSceneLoader([&content](World& into) { content->Build(into); }));
  world.LoadSceneNow(index);
  return 0;
}
