/*
 * Loads templates from JSON files on demand and keeps each result, good or failed, under its name
 * for later requests. Find is the way in: it enters the name in the map, then Read parses the
 * text, turns it into an object tree and marks the template ready. Reading one template can call
 * back into Find or Source for others, so the entry's reading flag is what ends a cycle. LoadAll
 * runs the same path over the whole folder.
 */
#include "platform/data/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/data/DataFile.h"
#include "platform/data/ObjectReader.h"
#include "platform/data/ReadContext.h"
#include "platform/data/WorldLimits.h"
#include "platform/store/Files.h"

namespace shamble {

GameObject* DataTemplate::Build(World& world) const {
  // Find hands out a pointer while the template is still being read, so a holder may have one
  // whose reading failed later.
  if (!ready_) {
    Log::Error("Template \"" + name() + "\" could not be read and builds nothing");
    return nullptr;
  }
  return tree_.Build(world);
}

const Template* TemplateLibrary::Find(std::string_view name, std::vector<std::string>& errors) {
  if (auto it = entries_.find(name); it != entries_.end()) {
    // A template that refers to itself, directly or through others, is still being read: the
    // reference can hold it already, since nothing builds it before reading ends.
    if (it->second.reading || it->second.tmpl->ready_) return it->second.tmpl.get();
    errors.insert(errors.end(), it->second.errors.begin(), it->second.errors.end());
    return nullptr;
  }
  if (name.empty() || name.find('/') != std::string_view::npos) {
    errors.push_back("\"" + std::string(name) + "\" is not a template name");
    return nullptr;
  }
  // Entered before Read so that a nested Find of the same name stops at the lookup above. The
  // reference survives nested insertions because std::map never moves its elements.
  Entry& entry = entries_[std::string(name)];
  entry.tmpl = std::make_unique<DataTemplate>(std::string(name));
  const bool ok = Read(*entry.tmpl, JoinPath(folder_, std::string(name) + ".json"), entry.errors);
  entry.reading = false;
  if (ok) return entry.tmpl.get();
  errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
  return nullptr;
}

const Template* TemplateLibrary::Find(std::string_view name, std::string& error) {
  std::vector<std::string> errors;
  const Template* found = Find(name, errors);
  if (!found) error = JoinErrors(errors);
  return found;
}

const nlohmann::json* TemplateLibrary::Source(std::string_view name, std::vector<std::string>& errors) {
  const Template* found = Find(name, errors);
  // The cast holds because entries_ stores nothing but DataTemplate objects.
  return found ? &static_cast<const DataTemplate*>(found)->source_ : nullptr;
}

bool TemplateLibrary::Read(DataTemplate& tmpl, const std::string& path, std::vector<std::string>& errors) {
  std::string error;
  // Stored in the template before parsing, since Source may be asked for this text while the
  // reader below is still running.
  tmpl.source_ = ReadDataFile(path, error);
  const nlohmann::json& root = tmpl.source_;
  if (root.is_discarded()) {
    errors.push_back(error);
    return false;
  }
  const size_t before = errors.size();
  ReadContext context(path, errors);
  context.templates = this;
  const int version = CheckVersion(root, context, kOldestObjectFileVersion, kObjectFileVersion);
  if (!version) return false;
  ObjectReader reader(context, *this, version);
  reader.ReadObject(root, -1, &tmpl.name());
  ObjectTree tree = reader.Finish();
  // The reader carries on after an error, so a grown error list is the sign of failure.
  if (errors.size() != before) return false;
  size_t components = 0;
  for (const ObjectSpec& object : tree.objects) components += object.components.size();
  // Counted on the finished tree, so the objects of nested instances count too.
  if (tree.objects.size() > kMaxTemplateObjects || components > kMaxTemplateComponents) {
    errors.push_back(path + ": " + std::to_string(tree.objects.size()) + " objects and " +
                     std::to_string(components) + " components; a template holds at most " +
                     std::to_string(kMaxTemplateObjects) + " objects and " +
                     std::to_string(kMaxTemplateComponents) + " components (colliders among them)");
    return false;
  }
  if (!tree.objects.empty()) tmpl.SetTag(tree.objects.front().tag);
  tmpl.tree_ = std::move(tree);
  // Set last, so a template that fails a check above stays unready and Build refuses it.
  tmpl.ready_ = true;
  return true;
}

bool TemplateLibrary::LoadAll(std::string& error) {
  // The error-code forms throughout: the web build has no exceptions to catch a throw with.
  std::error_code failure;
  std::vector<std::string> names;
  for (std::filesystem::directory_iterator it(folder_, failure), end; !failure && it != end;
       it.increment(failure)) {
    // "Door.json" gives "Door", which Find turns back into the file's path.
    if (it->path().extension() == ".json") names.push_back(it->path().stem().string());
  }
  if (failure) {
    error = "cannot list the templates in " + folder_ + ": " + failure.message();
    return false;
  }
  // Directory order is unspecified; sorting keeps the error lines in a repeatable order.
  std::sort(names.begin(), names.end());
  std::vector<std::string> errors;
  for (const std::string& name : names) {
    std::vector<std::string> lines;
    Find(name, lines);
    // A broken template shows once, not again under every template that uses it.
    for (std::string& line : lines) {
      if (std::find(errors.begin(), errors.end(), line) == errors.end()) errors.push_back(std::move(line));
    }
  }
  if (errors.empty()) return true;
  error = JoinErrors(errors);
  return false;
}

}  // namespace shamble
