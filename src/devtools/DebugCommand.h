/*
 * Pairs the texts that identify a console command with the callable that runs it. The accessors
 * return references into the command, so they hold only while it lives.
 */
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

// A command without arguments.
class DebugCommand : public DebugCommandBase {
 public:
  DebugCommand(std::string id, std::string description, std::string format, std::function<void()> action)
      : DebugCommandBase(std::move(id), std::move(description), std::move(format)),
        command(std::move(action)) {}

  void Invoke() const {
    // Calling an empty std::function throws, so a command built without an action does nothing
    // instead.
    if (command) command();
  }

 private:
  std::function<void()> command;
};

}  // namespace shamble
