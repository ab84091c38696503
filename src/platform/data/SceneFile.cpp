/*
 * Turns JSON into a scene that is ready to build, or into null and one joined error string. The
 * path and text entry points differ only in how they get the JSON; both pass it to ReadScene,
 * which feeds the elements of "objects" to a single ObjectReader and takes the finished tree from
 * it. Errors gather in one vector that the ReadContext writes to, and the tree is kept only if
 * that vector is still empty at the end.
 */
#include "platform/data/SceneFile.h"

#include "platform/data/DataFile.h"
#include "platform/data/ObjectReader.h"
#include "platform/data/ReadContext.h"

namespace shamble {

std::unique_ptr<SceneContent> ReadSceneFile(const std::string& path, TemplateLibrary& library,
                                            std::string& error) {
  const nlohmann::json root = ReadDataFile(path, error);
  if (root.is_discarded()) return nullptr;
  return ReadScene(root, path, library, error);
}

std::unique_ptr<SceneContent> ReadSceneText(std::string_view text, const std::string& file,
                                            TemplateLibrary& library, std::string& error) {
  const nlohmann::json root = ParseDataText(text, file, error);
  if (root.is_discarded()) return nullptr;
  return ReadScene(root, file, library, error);
}

std::unique_ptr<SceneContent> ReadScene(const nlohmann::json& root, const std::string& file,
                                        TemplateLibrary& library, std::string& error) {
  std::vector<std::string> errors;
  ReadContext context(file, errors);
  context.templates = &library;
  // Zero means the version was not accepted. Reading stops here, unlike for later errors, because
  // the reader is constructed with the version.
  const int version = CheckVersion(root, context, kOldestObjectFileVersion, kObjectFileVersion);
  if (!version) {
    error = JoinErrors(errors);
    return nullptr;
  }
  ObjectReader reader(context, library, version);
  for (const auto& [key, member] : root.items()) {
    if (key == "version") continue;
    ReadContext::Scope at(context, key);
    if (key != "objects") {
      context.Error("unknown member; a scene file has version and objects");
    } else if (!member.is_array()) {
      context.Error("expected an array, got " + Describe(member));
    } else {
      for (size_t i = 0; i < member.size(); ++i) {
        // The two scopes nest, so an error in the third element is reported under "objects[2]";
        // each cuts the path back when it ends.
        ReadContext::Scope item(context, i);
        reader.ReadObject(member[i], -1);
      }
    }
  }
  // The loop sees only members that are present, so a missing "objects" needs its own test. An
  // empty array passes.
  if (!root.contains("objects")) {
    ReadContext::Scope at(context, "objects");
    context.Error("missing; a scene lists its objects (an empty scene has [])");
  }
  // Finish() comes before the error test, so whatever it reports also rejects the scene.
  ObjectTree tree = reader.Finish();
  if (!errors.empty()) {
    error = JoinErrors(errors);
    return nullptr;
  }
  return std::make_unique<DataScene>(std::move(tree));
}

SceneBuild SceneFileLoader(std::string path, TemplateLibrary& library) {
  return
      [path = std::move(path), &library](std::string& error) { return ReadSceneFile(path, library, error); };
}

}  // namespace shamble
