#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/ObjectTree.h"

namespace shamble {

class ReadContext;
class TemplateLibrary;

// Reads the objects of a scene or template file in two passes: every object with its component
// types first, then every component's fields, so a reference may name any object of the file,
// before or after it.
class ObjectReader {
 public:
  // Objects nest at most this deep; deeper children are reported and left out.
  static constexpr int kMaxDepth = 100;

  ObjectReader(ReadContext& context, TemplateLibrary& library) : context_(context), library_(library) {}

  // One object and its children at the context's path. A template's root passes its name (used
  // when the object gives none) and is allowed the file's "version" member.
  void ReadObject(const nlohmann::json& value, int parent, const std::string* templateName = nullptr);
  // Reads the fields of every component read so far and hands over the tree.
  ObjectTree Finish();

 private:
  struct PendingComponent {
    size_t object;
    size_t component;
    const nlohmann::json* value;
    std::string path;
  };

  void ReadComponentType(const nlohmann::json& value, size_t object);
  void ReadFields(const PendingComponent& pending);
  bool ReadLayer(const nlohmann::json& value, int& layer);
  bool ReadScale(const nlohmann::json& value, Vector3& scale);

  ReadContext& context_;
  TemplateLibrary& library_;
  int depth_ = 0;  // of the object being read, below the first one
  ObjectTree tree_;
  std::vector<PendingComponent> pending_;
};

}  // namespace shamble
