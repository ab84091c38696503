#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Template.h"
#include "platform/data/Layers.h"
#include "platform/data/ObjectTree.h"

namespace shamble {

class TypeRegistry;

// A template read from a file; its objects are checked and fixed once read.
class DataTemplate final : public Template {
 public:
  using Template::Template;
  // The root and its descendants; a template that failed to read builds nothing.
  GameObject* Build(World& world) const override;

 private:
  friend class TemplateLibrary;
  ObjectTree tree_;
  nlohmann::json source_;  // the file's text, which instances in other files are read from
  bool ready_ = false;
};

// The templates of a folder (<folder>/<name>.json), each read once, the first time a file or the
// game asks for it. It also carries what every data file is read with: the component types and
// the project's layer names. Templates live as long as the library.
class TemplateLibrary {
 public:
  TemplateLibrary(const TypeRegistry& types, std::string folder, const LayerNames* layers = nullptr)
      : types_(types), folder_(std::move(folder)), layers_(layers) {}
  TemplateLibrary(const TemplateLibrary&) = delete;
  TemplateLibrary& operator=(const TemplateLibrary&) = delete;

  // The template "name", or null with the error lines (a template that failed once keeps
  // failing with the same lines).
  const Template* Find(std::string_view name, std::vector<std::string>& errors);
  const Template* Find(std::string_view name, std::string& error);
  // The text of the template "name" as read from its file, for placing an instance of it; null
  // with the error lines as for Find. A template still being read (one that places itself)
  // gives its text too.
  const nlohmann::json* Source(std::string_view name, std::vector<std::string>& errors);
  // Reads every template of the folder now, so a broken one shows at start-up.
  bool LoadAll(std::string& error);

  const TypeRegistry& types() const { return types_; }
  const LayerNames* layers() const { return layers_; }
  const std::string& folder() const { return folder_; }

 private:
  bool Read(DataTemplate& tmpl, const std::string& path, std::vector<std::string>& errors);

  struct Entry {
    std::unique_ptr<DataTemplate> tmpl;
    bool reading = true;
    std::vector<std::string> errors;
  };

  const TypeRegistry& types_;
  std::string folder_;
  const LayerNames* layers_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace shamble
