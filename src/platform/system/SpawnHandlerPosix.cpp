/*
 * Starts outside programs with posix_spawnp and keeps their process ids in one list until they are
 * reaped. Each start first collects those that have ended, and WaitForHandlers blocks for the rest
 * and empties the list. The list is shared without a lock, so calls must not overlap.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/system/SpawnHandler.h"

extern char** environ;

namespace shamble {

namespace {

std::vector<pid_t>& Running() {
  static std::vector<pid_t> pids;
  return pids;
}

// Handlers that ended are collected without waiting, so none lingers as a zombie.
void ReapFinished() {
  // waitpid returns 0 only while the child still runs; a reaped child or an error drops the entry.
  std::erase_if(Running(), [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool SpawnHandler(const std::string& program, const std::string& argument, std::string& error) {
  ReapFinished();
  // argv takes pointers to writable characters, hence the copies.
  std::string programCopy = program, argumentCopy = argument;
  char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};
  // The handler gets the default signal handling, whatever the game set for itself.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  const int result = ::posix_spawnp(&pid, programCopy.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (result != 0) {
    // posix_spawnp returns the error number instead of setting errno.
    error = std::strerror(result);
    return false;
  }
  Running().push_back(pid);
  return true;
}

int WaitForHandlers() {
  int count = 0;
  for (pid_t pid : Running()) {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    ++count;
  }
  Running().clear();
  return count;
}

}  // namespace shamble
