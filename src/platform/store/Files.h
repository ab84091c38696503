#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shamble {

// Joins with exactly one '/' between the parts; an empty part leaves the other as it is.
std::string JoinPath(std::string_view a, std::string_view b);

// The folder part of `path`: "." when it names no folder.
std::string ParentFolder(std::string_view path);

// True when anything (file or folder) exists at `path`.
bool FileExists(const std::string& path);

// Creates `folder` and every missing folder above it.
bool CreateFolders(const std::string& folder, std::string* error = nullptr);

// The largest text file the game reads. The biggest of its own data is well under 1 MB and an
// hour's recording of input some 15 MB; past this a mistaken path (a disk image, a video) is
// refused before it fills the memory.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

// What stands at `path`, links followed.
enum class PathKind { Missing, RegularFile, Folder, Other };
PathKind KindOfPath(const std::string& path);

// The whole file, or nothing with `error` saying why. Only regular files of at most
// kMaxTextFileBytes are read, without blocking: a device, a pipe or a folder is refused.
std::optional<std::string> ReadTextFile(const std::string& path, std::string* error = nullptr);

// Replaces `path` with `text` so that a reader sees either the old file or the new one, never a
// mix, even when the process dies half-way: a temporary file in the same folder is written and
// synced, renamed over the target, and the folder is synced. Missing parent folders are created.
// A symbolic link is written through: the file it leads to is replaced and the link stays (a
// chain of links that loops is refused).
bool WriteFileAtomic(const std::string& path, std::string_view text, std::string* error = nullptr);

// Why `path` is a link that cannot hold a store: it leads to nothing, or round in a loop.
std::optional<std::string> BrokenLinkAt(const std::string& path);

// A store's link that leads nowhere would read as "no store yet" and be replaced at the first
// write: it moves aside to "<path>.link-N" instead, so a fresh store can take its place and the
// player can mend the link. The text for the error line when it did ("<path> is a link to
// <target>, which does not exist; kept the link as <path>.link-1"); nothing for any other path,
// or when the move failed (then `error` says why, and the link stays).
std::optional<std::string> SetAsideBrokenLink(const std::string& path, std::string* error = nullptr);

// Moves `path` aside to "<path>.<tag>-N" with the first N whose name is free, so nothing that
// already exists is ever replaced. Returns the new name. Behind a link it is the file the link
// leads to that moves (beside itself); KeepAsideExactly moves the name itself.
std::optional<std::string> KeepAside(const std::string& path, std::string_view tag,
                                     std::string* error = nullptr);
std::optional<std::string> KeepAsideExactly(const std::string& path, std::string_view tag,
                                            std::string* error = nullptr);

// Replaces `path` with `text` as WriteFileAtomic does and keeps what it held under the name
// KeepAside would choose, which it returns. The new text is written and synced first, the old
// file is then linked (or copied) to its new name and only then is the new one renamed over it,
// so the old file never leaves `path` before its replacement is complete, and any failure on
// the way leaves `path` as it was.
std::optional<std::string> ReplaceKeepingAside(const std::string& path, std::string_view text,
                                               std::string_view tag, std::string* error = nullptr);

// Removes the temporaries ("<path>.tmp-<pid>") that writers of `path` killed half-way left
// behind: those whose process is gone. Returns the names removed.
std::vector<std::string> RemoveStaleTemporaries(const std::string& path);

// Tests only: the next WriteFileAtomic (or ReplaceKeepingAside) writes `bytes` bytes of its temporary file
// and then calls `interrupt`. A death test kills the process there; if `interrupt` returns, the write fails.
void InterruptNextWriteForTesting(std::size_t bytes, std::function<void()> interrupt);

}  // namespace shamble
