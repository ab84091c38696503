#pragma once

#include <functional>
#include <string>
#include <utility>

namespace shamble {

// A console command's identity: the text that runs it and two texts for a reader.
class DebugCommandBase {
 public:
  DebugCommandBase(std::string id, std::string description, std::string format)
      : _commandId(std::move(id)),
        _commandDescription(std::move(description)),
        _commandFormat(std::move(format)) {}
  // Virtual so that deleting a command through a base pointer destroys its action too.
  virtual ~DebugCommandBase() = default;

  const std::string& commandId() const { return _commandId; }
  const std::string& commandDescription() const { return _commandDescription; }
  const std::string& commandFormat() const { return _commandFormat; }

 private:
  std::string _commandId;
  std::string _commandDescription;
  std::string _commandFormat;
};

// A command without arguments; `report`, when given, says afterwards what it did, for the
// console to show.
class DebugCommand : public DebugCommandBase {
 public:
  DebugCommand(std::string id, std::string description, std::string format, std::function<void()> action,
               std::function<std::string()> report = {})
      : DebugCommandBase(std::move(id), std::move(description), std::move(format)),
        command(std::move(action)),
        report_(std::move(report)) {}

  void Invoke() const {
    if (command) command();
  }
  // What the last run did ("quzm: 1000 money added, 2000 in all"); the id when it cannot say.
  std::string Report() const { return report_ ? report_() : commandId() + ": done"; }

 private:
  std::function<void()> command;
  std::function<std::string()> report_;
};

}  // namespace shamble
