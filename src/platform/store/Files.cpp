#include "platform/store/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace shamble {

namespace {

struct PendingInterrupt {
  std::size_t bytes = 0;
  std::function<void()> interrupt;
};

PendingInterrupt& Interrupt() {
  static PendingInterrupt pending;
  return pending;
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Call right after the failing call, before anything else can change errno.
bool FailErrno(std::string* error, std::string_view what, const std::string& path) {
  const int code = errno;
  return Fail(error, std::string(what) + " " + path + ": " + std::strerror(code));
}

bool FailRename(std::string* error, const std::string& from, const std::string& to) {
  const int code = errno;
  return Fail(error, "cannot rename " + from + " to " + to + ": " + std::strerror(code));
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Without the folder synced, a crash right after the rename may bring back the old name.
bool SyncFolder(const std::string& folder, std::string* error) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return FailErrno(error, "cannot open folder", folder);
  // Some file systems cannot sync a folder at all; the rename is all they offer.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  const int syncErrno = errno;
  ::close(fd);
  errno = syncErrno;
  return synced || FailErrno(error, "cannot sync folder", folder);
}

bool WriteTemporary(int fd, std::string_view text, const std::string& temporary, std::string* error) {
  PendingInterrupt& pending = Interrupt();
  if (pending.interrupt) {
    const std::function<void()> interrupt = std::move(pending.interrupt);
    pending.interrupt = nullptr;
    if (!WriteAll(fd, text.substr(0, pending.bytes))) return FailErrno(error, "cannot write", temporary);
    interrupt();
    return Fail(error, "write of " + temporary + " interrupted");
  }
  if (!WriteAll(fd, text)) return FailErrno(error, "cannot write", temporary);
  if (::fsync(fd) != 0) return FailErrno(error, "cannot sync", temporary);
  return true;
}

// Where a chain of symbolic links starting at `path` ends: the first name that is no link
// (which may not exist yet). A relative link counts from its own folder.
struct LinkEnd {
  std::string path;
  bool isLink = false;
  bool loops = false;
};

LinkEnd FollowLinks(const std::string& path) {
  // As many hops as the system itself follows before it calls a chain a loop.
  constexpr int kMostHops = 40;
  LinkEnd end{path};
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (::lstat(end.path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return end;
    if (hops == kMostHops) {
      end.loops = true;
      return end;
    }
    std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(end.path.c_str(), target.data(), target.size());
    if (length < 0) return end;
    target.resize(static_cast<std::size_t>(length));
    end.isLink = true;
    end.path = !target.empty() && target.front() == '/' ? target : JoinPath(ParentFolder(end.path), target);
  }
}

}  // namespace

std::string JoinPath(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  std::string joined(a);
  if (joined.back() != '/') joined += '/';
  if (b.front() == '/') b.remove_prefix(1);
  joined += b;
  return joined;
}

std::string ParentFolder(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return ".";
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool CreateFolders(const std::string& folder, std::string* error) {
  if (folder.empty() || IsFolder(folder)) return true;
  const std::string parent = ParentFolder(folder);
  if (parent != folder && !CreateFolders(parent, error)) return false;
  if (::mkdir(folder.c_str(), 0755) != 0 && !(errno == EEXIST && IsFolder(folder))) {
    return FailErrno(error, "cannot create folder", folder);
  }
  return true;
}

PathKind KindOfPath(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return PathKind::Missing;
  if (S_ISREG(info.st_mode)) return PathKind::RegularFile;
  if (S_ISDIR(info.st_mode)) return PathKind::Folder;
  return PathKind::Other;
}

std::optional<std::string> ReadTextFile(const std::string& path, std::string* error) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    FailErrno(error, "cannot open", path);
    return std::nullopt;
  }
  // A device or a pipe may never end (/dev/zero), and a folder has no text.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    Fail(error, "cannot read " + path + ": not a regular file");
    ::close(fd);
    return std::nullopt;
  }
  const auto tooBig = [&] {
    Fail(error, "cannot read " + path + ": bigger than " + std::to_string(kMaxTextFileBytes >> 20) +
                    " MB, more than any text file of the game");
    ::close(fd);
    return std::nullopt;
  };
  if (static_cast<std::size_t>(info.st_size) > kMaxTextFileBytes) return tooBig();
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    // A file that grows while it is read stops at the limit too.
    if (got > 0 && text.size() + static_cast<std::size_t>(got) > kMaxTextFileBytes) return tooBig();
    if (got < 0) {
      if (errno == EINTR) continue;
      FailErrno(error, "cannot read", path);
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

namespace {

std::string TemporaryFor(const std::string& path) {
  // One name per process: a temporary left by a killed writer is never reused half-written, and
  // two running copies of the game never write into the same temporary.
  return path + ".tmp-" + std::to_string(::getpid());
}

// Writes and syncs the temporary for `path`; on failure nothing of it is left.
bool PrepareTemporary(const std::string& path, std::string_view text, std::string* error) {
  if (!CreateFolders(ParentFolder(path), error)) return false;
  const std::string temporary = TemporaryFor(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return FailErrno(error, "cannot create", temporary);
  bool ok = WriteTemporary(fd, text, temporary, error);
  if (::close(fd) != 0 && ok) ok = FailErrno(error, "cannot close", temporary);
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

bool CommitTemporary(const std::string& path, std::string* error) {
  const std::string temporary = TemporaryFor(path);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    FailRename(error, temporary, path);
    ::unlink(temporary.c_str());
    return false;
  }
  if (!SyncFolder(ParentFolder(path), error)) return false;
#ifdef __EMSCRIPTEN__
  // In a page the files live in memory until they are copied back to the browser's storage; the
  // page's script does that (web/pre.js). Elsewhere, under node, there is no such script.
  emscripten_run_script("if (Module.shamblePersist) Module.shamblePersist();");
#endif
  return true;
}

enum class Linked { Done, NameTaken, Failed };

// A second name for `path`: a hard link where the file system has them, else a synced copy.
Linked LinkOrCopy(const std::string& path, const std::string& aside, std::string* error) {
  if (::link(path.c_str(), aside.c_str()) == 0) return Linked::Done;
  if (errno == EEXIST) return Linked::NameTaken;
  const std::optional<std::string> text = ReadTextFile(path, error);
  if (!text) return Linked::Failed;
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return Linked::NameTaken;
    FailErrno(error, "cannot create", aside);
    return Linked::Failed;
  }
  bool ok = WriteAll(fd, *text) || FailErrno(error, "cannot write", aside);
  if (ok && ::fsync(fd) != 0) ok = FailErrno(error, "cannot sync", aside);
  if (::close(fd) != 0 && ok) ok = FailErrno(error, "cannot close", aside);
  if (ok) return Linked::Done;
  ::unlink(aside.c_str());
  return Linked::Failed;
}

bool ProcessIsGone(long pid) {
#ifdef __EMSCRIPTEN__
  // A page runs one process: whatever it finds was left by an earlier visit.
  (void)pid;
  return true;
#else
  if (pid == static_cast<long>(::getpid())) return true;  // an earlier process with our number
  return pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
#endif
}

}  // namespace

std::optional<std::string> BrokenLinkAt(const std::string& path) {
  const LinkEnd end = FollowLinks(path);
  if (end.loops) return path + " is a link that loops";
  if (end.isLink && !FileExists(end.path))
    return path + " is a link to " + end.path + ", which does not exist";
  return std::nullopt;
}

std::optional<std::string> SetAsideBrokenLink(const std::string& path, std::string* error) {
  std::optional<std::string> broken = BrokenLinkAt(path);
  if (!broken) return std::nullopt;
  // The link itself moves: rename works on the name, not on where it leads.
  std::string moveError;
  if (const std::optional<std::string> aside = KeepAsideExactly(path, "link", &moveError)) {
    return *broken + "; kept the link as " + *aside;
  }
  Fail(error, *broken + "; could not keep it aside (" + moveError + ")");
  return std::nullopt;
}

bool WriteFileAtomic(const std::string& given, std::string_view text, std::string* error) {
  // A link is written through: its target gets the new text and the link stays a link.
  const LinkEnd end = FollowLinks(given);
  if (end.loops) return Fail(error, "cannot write " + given + ": a link that loops");
  const std::string& path = end.path;
  return PrepareTemporary(path, text, error) && CommitTemporary(path, error);
}

std::optional<std::string> ReplaceKeepingAside(const std::string& given, std::string_view text,
                                               std::string_view tag, std::string* error) {
  const LinkEnd end = FollowLinks(given);
  if (end.loops) {
    Fail(error, "cannot write " + given + ": a link that loops");
    return std::nullopt;
  }
  const std::string& path = end.path;
  if (!PrepareTemporary(path, text, error)) return std::nullopt;
  const std::string stem = path + "." + std::string(tag) + "-";
  for (int n = 1; n < 10000; ++n) {
    const std::string aside = stem + std::to_string(n);
    std::string linkError;
    const Linked linked = LinkOrCopy(path, aside, &linkError);
    if (linked == Linked::NameTaken) continue;
    if (linked == Linked::Failed) {
      Fail(error, "cannot keep " + path + " as " + aside + ": " + linkError);
      ::unlink(TemporaryFor(path).c_str());
      return std::nullopt;
    }
    if (!CommitTemporary(path, error)) {
      // The original is still at `path`; the second name would only be a stray copy.
      if (FileExists(path)) ::unlink(aside.c_str());
      return std::nullopt;
    }
    return aside;
  }
  Fail(error, "no free name left for " + stem + "N");
  ::unlink(TemporaryFor(path).c_str());
  return std::nullopt;
}

std::vector<std::string> RemoveStaleTemporaries(const std::string& given) {
  std::vector<std::string> removed;
  // A store reached through a link writes its temporaries beside the link's target.
  const LinkEnd end = FollowLinks(given);
  if (end.isLink && !end.loops) removed = RemoveStaleTemporaries(end.path);
  const std::string& path = given;
  const std::string folder = ParentFolder(path);
  const std::size_t slash = path.find_last_of('/');
  const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp-";
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return removed;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos) continue;
    if (!ProcessIsGone(std::strtol(std::string(digits).c_str(), nullptr, 10))) continue;
    const std::string stale = JoinPath(folder, name);
    if (::unlink(stale.c_str()) == 0) removed.push_back(stale);
  }
  ::closedir(listing);
  return removed;
}

std::optional<std::string> KeepAside(const std::string& path, std::string_view tag, std::string* error) {
  // A store behind a link keeps its unreadable file aside beside the target; the link stays.
  const LinkEnd end = FollowLinks(path);
  return KeepAsideExactly(end.loops ? path : end.path, tag, error);
}

std::optional<std::string> KeepAsideExactly(const std::string& path, std::string_view tag,
                                            std::string* error) {
  const std::string stem = path + "." + std::string(tag) + "-";
  for (int n = 1; n < 10000; ++n) {
    const std::string aside = stem + std::to_string(n);
    // Claiming the name with O_EXCL first makes "never replace anything" hold even against
    // another process choosing a name at the same moment; the rename then replaces only our claim.
    const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      FailErrno(error, "cannot create", aside);
      return std::nullopt;
    }
    ::close(fd);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      FailRename(error, path, aside);
      ::unlink(aside.c_str());
      return std::nullopt;
    }
    return aside;
  }
  Fail(error, "no free name left for " + stem + "N");
  return std::nullopt;
}

void InterruptNextWriteForTesting(std::size_t bytes, std::function<void()> interrupt) {
  Interrupt() = {bytes, std::move(interrupt)};
}

}  // namespace shamble
