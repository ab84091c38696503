#pragma once

#include <functional>
#include <string>
#include <utility>

namespace shamble {

class GameObject;
class World;

// A stored object tree that can be instantiated many times; parsed or written once.
class Template {
 public:
  explicit Template(std::string name) : name_(std::move(name)) {}
  virtual ~Template() = default;
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& name() const { return name_; }
  // The root's tag, so a reference to the template can say which objects it stands for.
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // Builds one instance's tree and returns its root. The world calls this inside its build batch,
  // so no component sees OnCreate until the whole tree stands.
  virtual GameObject* Build(World& world) const = 0;

 private:
  std::string name_;
  std::string tag_ = "Untagged";
};

// A template written in code: an empty root named after the template, filled by `fill`.
class CodeTemplate final : public Template {
 public:
  CodeTemplate(std::string name, std::function<void(GameObject& root)> fill)
      : Template(std::move(name)), fill_(std::move(fill)) {}
  GameObject* Build(World& world) const override;

 private:
  std::function<void(GameObject&)> fill_;
};

}  // namespace shamble
