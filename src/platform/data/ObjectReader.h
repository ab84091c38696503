#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"
#include "platform/data/ObjectTree.h"

namespace shamble {

class ReadContext;
class TemplateLibrary;

// How deep instances may place instances; deeper is a template that places itself.
constexpr int kInstanceDepthLimit = 8;

// Reads the objects of a scene or template file in two passes: every object with its component
// types first, then every component's fields, so a reference may name any object of the file,
// before or after it. An object that names a template is replaced by the template's objects,
// read from the template's own text, with the instance's pose, name and overrides on top.
class ObjectReader {
 public:
  // Objects nest at most this deep; deeper children are reported and left out.
  static constexpr int kMaxDepth = 100;

  ObjectReader(ReadContext& context, TemplateLibrary& library, int version = kObjectFileVersion)
      : context_(context), library_(library), version_(version) {}

  // One object and its children at the context's path. A template's root passes its name (used
  // when the object gives none) and is allowed the file's "version" member.
  void ReadObject(const nlohmann::json& value, int parent, const std::string* templateName = nullptr);
  // Reads the fields of every component read so far and hands over the tree.
  ObjectTree Finish();

 private:
  // Where the references of a piece of text start: the file's roots, or an instance's root that
  // the template's text calls `rootName`.
  struct LinkScope {
    int root = -1;
    std::string rootName;
  };
  // A field value that an instance sets in an object of its template.
  struct Override {
    std::string field;
    const nlohmann::json* value;
    std::string path;
    LinkScope scope;
  };
  struct PendingComponent {
    size_t object;
    size_t component;
    const nlohmann::json* value;
    std::string path;
    LinkScope scope;
    std::vector<Override> overrides;  // later ones (outer instances) win
  };

  void ReadNode(const nlohmann::json& value, int parent, const std::string* templateName,
                const LinkScope& scope, int depth);
  void ReadInstance(const nlohmann::json& value, int parent, const std::string* templateName,
                    const LinkScope& scope, int depth);
  // The steps of ReadInstance: the template it names (none after an error), the instance's name,
  // and its members beside the template's.
  const std::string* InstanceTemplate(const nlohmann::json& value, int depth);
  std::string InstanceName(const nlohmann::json& value, const std::string* templateName,
                           const std::string& kindName);
  void ReadInstanceMembers(const nlohmann::json& value, size_t root, size_t firstPending,
                           const std::string* templateName, const LinkScope& scope);
  void ReadOverride(const std::string& key, const nlohmann::json& value, size_t root, size_t firstPending,
                    const LinkScope& scope);
  void ReadComponents(const nlohmann::json& value, size_t object, const LinkScope& scope);
  void ReadChildren(const nlohmann::json& value, size_t object, const LinkScope& scope, int depth);
  void ReadComponentType(const nlohmann::json& value, size_t object, const LinkScope& scope);
  bool ReadPoseMember(const std::string& key, const nlohmann::json& member, ObjectSpec& node);
  void ReadFields(const PendingComponent& pending);
  void ReadField(ComponentSpec& node, const std::string& key, const nlohmann::json& member);
  bool ReadLayer(const nlohmann::json& value, int& layer);
  bool ReadScale(const nlohmann::json& value, Vector3& scale);

  ReadContext& context_;
  TemplateLibrary& library_;
  int version_;
  int treeDepth_ = 0;  // of the children being read, below the first object
  ObjectTree tree_;
  std::vector<PendingComponent> pending_;
  std::string outermost_;  // the path of the file's own instance being expanded
  bool tooDeep_ = false;
};

}  // namespace shamble
