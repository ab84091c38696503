/*
 * Turns JSON descriptions of objects into a flat ObjectTree in two passes. ReadObject starts the
 * first: it walks the JSON depth first, appends one spec per object, expands each template
 * instance in place and queues the components it meets in pending_ with their fields unread.
 * Finish runs the second, reading the fields once the whole tree stands and the overrides are
 * gathered. The queue keeps pointers into the JSON, so those documents must stay alive and
 * unchanged until Finish returns. Errors are reported at the context's current path, and reading
 * mostly goes on past them.
 */
#include "platform/data/ObjectReader.h"

#include <algorithm>

#include "platform/data/ComponentType.h"
#include "platform/data/FieldCodecs.h"
#include "platform/data/ReadContext.h"
#include "platform/data/TemplateLibrary.h"
#include "platform/data/TypeRegistry.h"

namespace shamble {

namespace {

// Must list the keys that ReadPoseMember and ReadNode accept. "version" is accepted too, but just
// at a template's root, so the text leaves it out.
constexpr const char* kObjectMembers =
    "unknown member; an object has name, tag, layer, active, position, rotation, scale, components and "
    "children";
constexpr const char* kInstanceMembers =
    "unknown member; an instance has template, name, tag, layer, active, position, rotation, scale, "
    "overrides, components and children";

// Sets the context's path for as long as it lives, and puts the old one back.
class PathSwap {
 public:
  // The path is taken by value, so a caller may build it from context.path() itself.
  PathSwap(ReadContext& context, std::string path) : context_(context), saved_(context.path()) {
    context_.SetPath(std::move(path));
  }
  ~PathSwap() { context_.SetPath(std::move(saved_)); }
  // A copy would put the saved path back a second time, at the wrong moment.
  PathSwap(const PathSwap&) = delete;
  PathSwap& operator=(const PathSwap&) = delete;

 private:
  ReadContext& context_;
  std::string saved_;
};

}  // namespace

// A non-null templateName marks the value as the root of a template: it may then lack a name,
// taking this one, and may carry "version".
void ObjectReader::ReadObject(const nlohmann::json& value, int parent, const std::string* templateName) {
  ReadNode(value, parent, templateName, LinkScope{}, 0);
}

// The result says whether the key is known, not whether its value was good: a bad value reports
// its own error and still returns true, so the caller adds no "unknown member" on top. Values go
// straight into the node, so for an instance just the members it gives replace what the template
// set.
bool ObjectReader::ReadPoseMember(const std::string& key, const nlohmann::json& member, ObjectSpec& node) {
  if (key == "tag") {
    ReadString(member, node.tag, context_);
  } else if (key == "layer") {
    ReadLayer(member, node.layer);
  } else if (key == "active") {
    ReadBool(member, node.active, context_);
  } else if (key == "position") {
    if (ReadVector3(member, node.position, context_)) CheckWithinWorld(node.position, member, context_);
  } else if (key == "rotation") {
    ReadFloat(member, node.rotation, context_);
  } else if (key == "scale") {
    if (ReadScale(member, node.scale)) CheckWithinWorld(node.scale, member, context_);
  } else {
    return false;
  }
  return true;
}

// Here depth counts templates expanded inside one another and goes to children unchanged; how deep
// children nest is counted apart, in treeDepth_.
void ObjectReader::ReadNode(const nlohmann::json& value, int parent, const std::string* templateName,
                            const LinkScope& scope, int depth) {
  if (!value.is_object()) {
    context_.Error("expected an object, got " + Describe(value));
    return;
  }
  if (value.contains("template")) {
    ReadInstance(value, parent, templateName, scope, depth);
    return;
  }
  ObjectSpec node;
  node.parent = parent;
  for (const auto& [key, member] : value.items()) {
    ReadContext::Scope at(context_, key);
    if (key == "name") {
      // "components" and "children" are merely let through here. They are read further down,
      // because both need the index the object gets in the tree.
      ReadString(member, node.name, context_);
    } else if (!ReadPoseMember(key, member, node) && key != "components" && key != "children" &&
               !(templateName && key == "version")) {
      context_.Error(kObjectMembers);
    }
  }
  // Asks for the member rather than for an empty node.name, so a name of the wrong type gets its
  // own error and not "missing" as well.
  if (!value.contains("name")) {
    if (templateName) {
      node.name = *templateName;
    } else {
      ReadContext::Scope at(context_, "name");
      context_.Error("missing; every object but a template's root needs a name");
    }
  }
  // An index and not a reference, since reading children grows the vector and may move its
  // elements. Parents come before their children: a root at 0 with children A and B, where A has
  // one child, gives A 1, A's child 2 and B 3.
  const size_t index = tree_.objects.size();
  tree_.objects.push_back(std::move(node));
  ReadComponents(value, index, scope);
  ReadChildren(value, index, scope, depth);
}

// Runs twice for an instance's root: first with the template's JSON, then with the instance's own,
// whose components are appended after the template's.
void ObjectReader::ReadComponents(const nlohmann::json& value, size_t object, const LinkScope& scope) {
  const auto components = value.find("components");
  if (components == value.end()) return;
  ReadContext::Scope at(context_, "components");
  if (!components->is_array()) {
    context_.Error("expected an array, got " + Describe(*components));
    return;
  }
  for (size_t k = 0; k < components->size(); ++k) {
    ReadContext::Scope item(context_, k);
    ReadComponentType((*components)[k], object, scope);
  }
}

void ObjectReader::ReadChildren(const nlohmann::json& value, size_t object, const LinkScope& scope,
                                int depth) {
  const auto children = value.find("children");
  if (children == value.end()) return;
  ReadContext::Scope at(context_, "children");
  if (!children->is_array()) {
    context_.Error("expected an array, got " + Describe(*children));
    return;
  }
  // The count carries on through expanded templates, so children inside a template are measured
  // from where the outer file places it. The object itself stays in the tree and loses just its
  // children; an empty array at the limit is no error.
  if (treeDepth_ >= kMaxDepth && !children->empty()) {
    context_.Error("objects nest deeper than " + std::to_string(kMaxDepth) + " levels here; left out");
    return;
  }
  ++treeDepth_;
  for (size_t i = 0; i < children->size(); ++i) {
    ReadContext::Scope item(context_, i);
    ReadNode((*children)[i], static_cast<int>(object), nullptr, scope, depth);
  }
  --treeDepth_;
}

// The value must have a "template" member, which ReadNode checks before coming here. The pointer
// returned leads into that JSON; null means the instance is to be dropped.
const std::string* ObjectReader::InstanceTemplate(const nlohmann::json& value, int depth) {
  const nlohmann::json& kind = value["template"];
  {
    ReadContext::Scope at(context_, "template");
    if (version_ < 2) {
      context_.Error("instances of templates need \"version\": " + std::to_string(kObjectFileVersion));
      return nullptr;
    }
    if (!kind.is_string()) {
      context_.Error("expected a template name, got " + Describe(kind));
      return nullptr;
    }
  }
  const std::string& kindName = kind.get_ref<const std::string&>();
  // Taken after the scope above has closed, so it is the path of the instance and not of its
  // "template" member. Deeper levels leave it alone.
  if (depth == 0) outermost_ = context_.path();
  // Ends the recursion for a template that places itself. The limit on children would not do: a
  // template whose root is an instance of itself never enters ReadChildren, so treeDepth_ would
  // not grow.
  if (depth >= kInstanceDepthLimit) {
    // Reported once, where this file's own instance starts: the chain below is all alike.
    if (!tooDeep_) {
      // An instance at the top of the document can have an empty path; joining would then give
      // ".template" with a stray dot.
      PathSwap at(context_, outermost_.empty() ? "template" : outermost_ + ".template");
      context_.Error("instances nested more than " + std::to_string(kInstanceDepthLimit) +
                     " deep; does template \"" + kindName + "\" place itself?");
    }
    tooDeep_ = true;
    return nullptr;
  }
  return &kindName;
}

// Without a "name" member, the result is the enclosing template's name if this instance is that
// template's root, else the name of the template it places. With kindName "Crate", "Crate 2"
// passes and "Big Crate" is an error. The prefix rule is waived for a template's root, which may
// be built on a template with an unrelated name.
std::string ObjectReader::InstanceName(const nlohmann::json& value, const std::string* templateName,
                                       const std::string& kindName) {
  std::string name = templateName ? *templateName : kindName;
  if (const auto given = value.find("name"); given != value.end()) {
    ReadContext::Scope at(context_, "name");
    // The game tells kinds of things apart by the words in their names, and instances made while
    // playing are named so too.
    if (ReadString(*given, name, context_) && !templateName && name.rfind(kindName, 0) != 0)
      context_.Error("an instance's name begins with its template's name \"" + kindName + "\", got " +
                     Describe(*given));
  }
  return name;
}

// Needs the template's objects in the tree already: pose members overwrite the root's spec in
// place, and overrides are matched against components that are already queued.
void ObjectReader::ReadInstanceMembers(const nlohmann::json& value, size_t root, size_t firstPending,
                                       const std::string* templateName, const LinkScope& scope) {
  for (const auto& [key, member] : value.items()) {
    ReadContext::Scope at(context_, key);
    if (key == "overrides") {
      if (!member.is_object()) {
        context_.Error("expected an object of \"Component.field\" or \"Path/Component.field\" keys, got " +
                       Describe(member));
        continue;
      }
      for (const auto& [path, override] : member.items())
        ReadOverride(path, override, root, firstPending, scope);
    } else if (!ReadPoseMember(key, member, tree_.objects[root]) && key != "template" && key != "name" &&
               key != "components" && key != "children" && !(templateName && key == "version")) {
      context_.Error(kInstanceMembers);
    }
  }
}

// Expands the template at the end of the tree, then lays the instance's own members over the
// result.
void ObjectReader::ReadInstance(const nlohmann::json& value, int parent, const std::string* templateName,
                                const LinkScope& scope, int depth) {
  const std::string* kind = InstanceTemplate(value, depth);
  if (!kind) return;
  const std::string& kindName = *kind;
  std::vector<std::string> lines;
  const nlohmann::json* source = library_.Source(kindName, lines);
  if (!source) {
    ReadContext::Scope at(context_, "template");
    context_.Error("template \"" + kindName + "\" could not be loaded");
    context_.AddErrors(lines);
    return;
  }
  const std::string name = InstanceName(value, templateName, kindName);

  // These two sizes mark where the instance begins: objects from root on and queue entries from
  // firstPending on come from its template.
  const size_t root = tree_.objects.size();
  const size_t firstPending = pending_.size();
  {
    // The template's text was checked when the library read it; its references stay among the
    // instance's own objects.
    const auto written = source->find("name");
    // Keeps the root's name as the template's text has it, because the object is renamed below
    // while references in that text were written against the old name.
    LinkScope inner{static_cast<int>(root), written != source->end() && written->is_string()
                                                ? written->get<std::string>()
                                                : kindName};
    ReadContext::Scope at(context_, "template");
    ReadNode(*source, parent, &kindName, inner, depth + 1);
  }
  // Nothing was added if the template's root was refused, for example because it is itself an
  // instance that failed. Indexing root would then run past the end.
  if (tree_.objects.size() == root) return;

  // The order matters. ReadOverride searches by the root's final name, and it runs before the
  // instance's own components and children are added, so overrides reach just what came from the
  // template.
  tree_.objects[root].name = name;
  ReadInstanceMembers(value, root, firstPending, templateName, scope);
  ReadComponents(value, root, scope);
  ReadChildren(value, root, scope, depth);
}

// The last dot ends the target and the last slash before it ends the path:
// "Body/Arm/Collider.size" gives path "Body/Arm", type "Collider" and field "size". Without a
// slash the target is the root. The value is not read here, only attached to the queued component.
void ObjectReader::ReadOverride(const std::string& key, const nlohmann::json& value, size_t root,
                                size_t firstPending, const LinkScope& scope) {
  // The key is quoted in the path because it has dots and slashes of its own, as in
  // overrides["Body/Collider.size"].
  PathSwap at(context_, context_.path() + "[" + nlohmann::json(key).dump() + "]");
  const size_t dot = key.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == key.size()) {
    context_.Error("expected \"Component.field\" or \"Path/Component.field\"");
    return;
  }
  const std::string target = key.substr(0, dot);
  const std::string field = key.substr(dot + 1);
  const size_t slash = target.rfind('/');
  const std::string typeName = slash == std::string::npos ? target : target.substr(slash + 1);
  size_t object = root;
  if (slash != std::string::npos) {
    const std::string& rootName = tree_.objects[root].name;
    std::string unused;
    const int found =
        tree_.FindPath(rootName + "/" + target.substr(0, slash), unused, static_cast<int>(root), rootName);
    if (found < 0) {
      context_.Error("the instance has no object \"" + target.substr(0, slash) + "\"");
      return;
    }
    object = static_cast<size_t>(found);
  }
  const std::vector<ComponentSpec>& components = tree_.objects[object].components;
  // Takes the first match, so with two components of one type on an object the override goes to
  // the earlier one.
  const auto component = std::find_if(components.begin(), components.end(),
                                      [&](const ComponentSpec& c) { return c.type->name() == typeName; });
  if (component == components.end()) {
    context_.Error(
        (object == root ? std::string("the instance's root") : "\"" + target.substr(0, slash) + "\"") +
        " has no " + typeName);
    return;
  }
  // "enabled" is held by the ComponentSpec and is not looked up as a declared field, so it has to
  // be let through by name.
  if (field != "enabled" && !component->type->FindField(field)) {
    context_.Error(typeName + " has no field \"" + field + "\"");
    return;
  }
  const auto k = static_cast<size_t>(component - components.begin());
  // Nested templates finish first, so inner overrides are appended before outer ones; ReadFields
  // relies on that order. The scope stored is that of the text holding the override, so a
  // reference in it is looked up there and not inside the template.
  for (size_t p = firstPending; p < pending_.size(); ++p) {
    if (pending_[p].object == object && pending_[p].component == k) {
      pending_[p].overrides.push_back({field, &value, context_.path(), scope});
      return;
    }
  }
}

// Settles the type alone and queues the rest. A component whose type is missing or unknown gets
// neither a spec nor a queue entry, so its fields are not looked at.
void ObjectReader::ReadComponentType(const nlohmann::json& value, size_t object, const LinkScope& scope) {
  if (!value.is_object()) {
    context_.Error("expected an object, got " + Describe(value));
    return;
  }
  ReadContext::Scope at(context_, "type");
  const auto type = value.find("type");
  if (type == value.end()) {
    context_.Error("missing; every component names its type");
    return;
  }
  if (!type->is_string()) {
    context_.Error("expected a string, got " + Describe(*type));
    return;
  }
  const ComponentType* found = library_.types().Find(type->get_ref<const std::string&>());
  if (!found) {
    context_.Error("no component type \"" + type->get<std::string>() + "\"");
    return;
  }
  std::vector<ComponentSpec>& components = tree_.objects[object].components;
  components.push_back({found, true, {}});
  std::string path = context_.path();
  // The "type" scope is still open, so its ".type" is cut off to leave the path of the component,
  // which ReadFields extends with field names.
  path.resize(path.size() - std::string_view(".type").size());
  pending_.push_back({object, components.size() - 1, &value, std::move(path), scope, {}});
}

// Call it once, after the last ReadObject. Waiting until now lets a reference name an object that
// stands later in the file. The tree is moved out, so the reader no longer holds it.
ObjectTree ObjectReader::Finish() {
  const std::string path = context_.path();
  context_.tree = &tree_;
  for (const PendingComponent& pending : pending_) ReadFields(pending);
  // The context must not keep pointing at a tree that is about to be moved away, nor at the link
  // scope of the last component read.
  context_.tree = nullptr;
  context_.linkRoot = -1;
  context_.linkRootName.clear();
  context_.SetPath(path);
  pending_.clear();
  return std::move(tree_);
}

void ObjectReader::ReadFields(const PendingComponent& pending) {
  // The reference stays good because this pass adds no objects or components.
  ComponentSpec& node = tree_.objects[pending.object].components[pending.component];
  // The outermost instance has the last word on a field; what it overrides is not read at all.
  std::vector<const Override*> winners;
  // Walks from the outermost override inwards and keeps the first one seen for each field. Queued
  // as speed 2, color, speed 5, the walk collects speed 5 and color, and the reversal below gives
  // color, speed 5.
  for (auto it = pending.overrides.rbegin(); it != pending.overrides.rend(); ++it) {
    const bool seen =
        std::any_of(winners.begin(), winners.end(), [&](const Override* o) { return o->field == it->field; });
    if (!seen) winners.push_back(&*it);
  }
  std::reverse(winners.begin(), winners.end());  // errors in the order the file has them
  const auto overridden = [&](const std::string& key) {
    return std::any_of(winners.begin(), winners.end(), [&](const Override* o) { return o->field == key; });
  };
  context_.SetPath(pending.path);
  context_.linkRoot = pending.scope.root;
  context_.linkRootName = pending.scope.rootName;
  for (const auto& [key, member] : pending.value->items()) {
    if (key == "type" || overridden(key)) continue;
    ReadContext::Scope at(context_, key);
    ReadField(node, key, member);
  }
  // Each override may come from a different text, so it brings its own path for errors and its own
  // scope for references.
  for (const Override* o : winners) {
    context_.SetPath(o->path);
    context_.linkRoot = o->scope.root;
    context_.linkRootName = o->scope.rootName;
    ReadField(node, o->field, *o->value);
  }
}

// A field that fails to read adds no entry to node.fields, so what is there was read successfully.
// "enabled" is tested first and would hide a declared field of that name.
void ObjectReader::ReadField(ComponentSpec& node, const std::string& key, const nlohmann::json& member) {
  if (key == "enabled") {
    ReadBool(member, node.enabled, context_);
  } else if (const DeclaredField* field = node.type->FindField(key)) {
    if (auto loaded = field->Read(member, context_)) node.fields.push_back(std::move(loaded));
  } else {
    context_.Error(node.type->name() + " has no field \"" + key + "\"");
  }
}

bool ObjectReader::ReadLayer(const nlohmann::json& value, int& layer) {
  // The range is checked in 64 bits before the cast; 4294967296 cast straight to a 32-bit int
  // would become layer 0. A number such as 3.0 is not an integer to the JSON library and falls
  // through to the error.
  if (value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() < kLayerCount) {
    layer = static_cast<int>(value.get<int64_t>());
    return true;
  }
  if (value.is_string()) {
    // With no layer table in the library, names cannot be looked up and only numbers work.
    const int index =
        library_.layers() ? library_.layers()->IndexOf(value.get_ref<const std::string&>()) : -1;
    if (index >= 0) {
      layer = index;
      return true;
    }
    context_.Error("no layer named " + Describe(value) + " in the project");
    return false;
  }
  context_.Error("expected a layer number from 0 to 31 or a layer name, got " + Describe(value));
  return false;
}

bool ObjectReader::ReadScale(const nlohmann::json& value, Vector3& scale) {
  // A single number scales evenly; a planar [x, y] keeps z at 1.
  if (value.is_number()) {
    float uniform = 1.0f;
    if (!ReadFloat(value, uniform, context_)) return false;
    scale = {uniform, uniform, uniform};
    return true;
  }
  // Handled apart from three parts because ReadVector3 would set z to 0 and flatten the object:
  // [2, 3] has to become (2, 3, 1).
  if (value.is_array() && value.size() == 2) {
    Vector2 planar;
    if (!ReadVector2(value, planar, context_)) return false;
    scale = {planar.x, planar.y, 1.0f};
    return true;
  }
  if (value.is_array() && value.size() == 3) return ReadVector3(value, scale, context_);
  context_.Error("expected a number, [x, y] or [x, y, z], got " + Describe(value));
  return false;
}

}  // namespace shamble
