#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace shamble {

class ComponentType;
class ObjectTree;
class Template;
class TemplateLibrary;
struct ObjectLink;

// Where a value being read sits (file and JSON path) and where its errors go. Readers report
// every error they find and carry on, so one pass shows all that is wrong with a file.
class ReadContext {
 public:
  // `file` may be empty for values that come from no file (a class-wide field set from the
  // command line); the path then starts the message.
  ReadContext(std::string file, std::vector<std::string>& errors)
      : file_(std::move(file)), errors_(&errors) {}

  const std::string& file() const { return file_; }
  // The JSON path of the value being read: "objects[3].components[0].door1".
  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  // "<file>: <path>: <message>".
  void Error(std::string_view message);
  // Lines reported elsewhere (a template this file uses), passed on as they are.
  void AddErrors(const std::vector<std::string>& lines);
  size_t errorCount() const { return errors_->size(); }

  // Appends ".name" or "[index]" to the path for as long as it lives.
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view member);
    Scope(ReadContext& context, size_t index);
    ~Scope() { context_.path_.resize(length_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    size_t length_;
  };

  // A reference "@Path" (or "@Path:Type" for a component) to an object of the file being read;
  // null reads as no reference. `accepts` is null for an object reference, else it tells which
  // component types the field can hold.
  bool ReadLink(const nlohmann::json& value, ObjectLink& link, bool (*accepts)(const ComponentType&));
  // "template:NAME", loaded through the file's template library.
  const Template* FindTemplate(std::string_view name);

  // The objects of the file, once they are all known; null outside a file.
  const ObjectTree* tree = nullptr;
  // Where "@Path" starts: every root of the file, or (inside a template's instance) the
  // instance's root, which the template's own text calls `linkRootName`.
  int linkRoot = -1;
  std::string linkRootName;
  TemplateLibrary* templates = nullptr;

 private:
  std::string file_;
  std::string path_;
  std::vector<std::string>* errors_;
};

// A short rendering of a JSON value for messages: `got "fast"`.
std::string Describe(const nlohmann::json& value);

// Error lines joined for one error string, the first twenty of them at most.
std::string JoinErrors(const std::vector<std::string>& errors);

}  // namespace shamble
