#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "platform/store/Files.h"
#include "support/TempFolder.h"

namespace shamble {

TEST(Files, JoinPathAndParentFolder) {
  struct Case {
    const char* a;
    const char* b;
    const char* joined;
    const char* parent;
  };
  // Joining leaves one slash between the parts whichever side brings it, and an empty part adds
  // none. A bare name has the parent ".", and a file in the root has "/".
  const Case cases[] = {
      {"/home/u", "prefs.json", "/home/u/prefs.json", "/home/u"},
      {"/home/u/", "prefs.json", "/home/u/prefs.json", "/home/u"},
      {"/home/u", "/prefs.json", "/home/u/prefs.json", "/home/u"},
      {"", "prefs.json", "prefs.json", "."},
      {"/", "prefs.json", "/prefs.json", "/"},
      {"rel/dir", "", "rel/dir", "rel"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JoinPath(c.a, c.b), c.joined) << c.a << " + " << c.b;
    EXPECT_EQ(ParentFolder(c.joined), c.parent) << c.joined;
  }
}

TEST(Files, AtomicWriteCreatesFoldersAndReplacesTheWholeFile) {
  TempFolder dir;
  const std::string path = dir / "a/b/data.json";
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path, "a longer first version", &error)) << error;
  EXPECT_EQ(TextOf(path), "a longer first version");

  // Bigger than one read buffer, with a NUL inside, and shorter ones after a longer one.
  std::string big(100000, 'z');
  // The NUL shows that the length comes from the string and not from a terminator, which would cut
  // the text at 5000 bytes.
  big[5000] = '\0';
  ASSERT_TRUE(WriteFileAtomic(path, big, &error)) << error;
  EXPECT_EQ(TextOf(path), big);
  ASSERT_TRUE(WriteFileAtomic(path, "", &error)) << error;
  EXPECT_EQ(TextOf(path), "");

  EXPECT_EQ(dir.Names("a/b"), std::vector<std::string>{"data.json"}) << "no temporary may stay behind";
}

TEST(Files, FailuresSayWhyAndChangeNothing) {
  TempFolder dir;
  std::string error;
  EXPECT_FALSE(ReadTextFile(dir / "missing.json", &error));
  EXPECT_NE(error.find(dir / "missing.json"), std::string::npos) << error;

  // Inputs that are not files: a device that never ends, a pipe with no writer, a folder.
  std::vector<std::string> notFiles = {"/dev/zero", dir / "folder.json"};
#ifndef __EMSCRIPTEN__
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  notFiles.push_back(dir / "pipe");
#endif
  ASSERT_TRUE(CreateFolders(dir / "folder.json"));
  for (const std::string& path : notFiles) {
    EXPECT_FALSE(ReadTextFile(path, &error)) << path;
    EXPECT_EQ(error, "cannot read " + path + ": not a regular file");
  }
  ::unlink((dir / "pipe").c_str());
  ::rmdir((dir / "folder.json").c_str());

  // A file past the size any text of the game has is refused before it is read (not in a
  // page's memory file system, where the file would take its whole size).
#ifndef __EMSCRIPTEN__
  {
    const std::string big = dir / "big.json";
    const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxTextFileBytes + 1)), 0);
    ::close(fd);
    EXPECT_FALSE(ReadTextFile(big, &error));
    EXPECT_EQ(error, "cannot read " + big + ": bigger than 64 MB, more than any text file of the game");
    ::unlink(big.c_str());
  }
#endif

  // A regular file where a folder should be.
  ASSERT_TRUE(WriteFileAtomic(dir / "blocker", "keep me", &error)) << error;
  EXPECT_FALSE(WriteFileAtomic(dir / "blocker/inside/data.json", "x", &error));
  EXPECT_NE(error.find(dir / "blocker"), std::string::npos) << error;
  EXPECT_EQ(TextOf(dir / "blocker"), "keep me");

  // A folder that the rename cannot replace: the temporary is cleaned up.
  ASSERT_TRUE(WriteFileAtomic(dir / "folder/child", "child", &error)) << error;
  EXPECT_FALSE(WriteFileAtomic(dir / "folder", "x", &error));
  EXPECT_NE(error.find("rename"), std::string::npos) << error;
  EXPECT_EQ(TextOf(dir / "folder/child"), "child");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"blocker", "folder"}));
}

TEST(Files, InterruptedWriteLeavesTheOldFile) {
  TempFolder dir;
  const std::string path = dir / "data.json";
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path, "old", &error)) << error;

  int interrupts = 0;
  // The number is how many bytes get written before the callback runs: with 4, the temporary holds
  // "new " at that moment. When the callback returns, the write fails.
  InterruptNextWriteForTesting(4, [&] { ++interrupts; });
  EXPECT_FALSE(WriteFileAtomic(path, "new and longer", &error));
  EXPECT_EQ(interrupts, 1);
  EXPECT_NE(error.find("interrupted"), std::string::npos) << error;
  EXPECT_EQ(TextOf(path), "old");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"data.json"});

  // The interruption was for one write only.
  ASSERT_TRUE(WriteFileAtomic(path, "new and longer", &error)) << error;
  EXPECT_EQ(interrupts, 1);
  EXPECT_EQ(TextOf(path), "new and longer");
}

TEST(Files, KeepAsideNeverReplacesAnything) {
  TempFolder dir;
  const std::string path = dir / "prefs.json";
  ASSERT_TRUE(WriteFileAtomic(path, "mine"));
  ASSERT_TRUE(WriteFileAtomic(path + ".unreadable-1", "someone else's"));

  std::string error;
  // Number 1 is taken by another file, so the next free number is used and returned as part of the
  // new path.
  EXPECT_EQ(KeepAside(path, "unreadable", &error), path + ".unreadable-2") << error;
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(TextOf(path + ".unreadable-1"), "someone else's");
  EXPECT_EQ(TextOf(path + ".unreadable-2"), "mine");

  // Nothing to move: reported, and no claimed name is left behind.
  EXPECT_FALSE(KeepAside(path, "unreadable", &error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"prefs.json.unreadable-1", "prefs.json.unreadable-2"}));
}

TEST(Files, ReplaceKeepingAsideKeepsTheOldTextUnderAFreeName) {
  TempFolder dir;
  const std::string path = dir / "prefs.json";
  ASSERT_TRUE(WriteFileAtomic(path, "old"));
  ASSERT_TRUE(WriteFileAtomic(path + ".unreadable-1", "someone else's"));

  std::string error;
  EXPECT_EQ(ReplaceKeepingAside(path, "new", "unreadable", &error), path + ".unreadable-2") << error;
  EXPECT_EQ(TextOf(path), "new");
  EXPECT_EQ(TextOf(path + ".unreadable-1"), "someone else's");
  EXPECT_EQ(TextOf(path + ".unreadable-2"), "old");

  // A write that fails half-way leaves the file where and as it was, and no second name.
  InterruptNextWriteForTesting(1, [] {});
  EXPECT_FALSE(ReplaceKeepingAside(path, "newer", "unreadable", &error));
  EXPECT_NE(error.find("interrupted"), std::string::npos) << error;
  EXPECT_EQ(TextOf(path), "new");
  EXPECT_EQ(dir.Names(),
            (std::vector<std::string>{"prefs.json", "prefs.json.unreadable-1", "prefs.json.unreadable-2"}));
}

#ifndef __EMSCRIPTEN__
// A store kept behind a link (a dotfiles folder, a synced drive) was replaced by a regular file
// at the first write, and the link's target kept the old text.
TEST(Files, WritesGoThroughLinksAndBrokenLinksAreNamed) {
  TempFolder dir;
  ASSERT_TRUE(CreateFolders(dir / "real"));
  ASSERT_TRUE(WriteFileAtomic(dir / "real/prefs.json", "old"));
  ASSERT_EQ(::symlink("real/prefs.json", (dir / "relative").c_str()), 0);
  ASSERT_EQ(::symlink((dir / "relative").c_str(), (dir / "chain").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere.json", (dir / "dangling").c_str()), 0);
  ASSERT_EQ(::symlink("loop-b", (dir / "loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", (dir / "loop-b").c_str()), 0);
  std::string error;
  for (const char* name : {"relative", "chain"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(WriteFileAtomic(dir / name, name, &error)) << error;
    EXPECT_EQ(TextOf(dir / "real/prefs.json"), name);
    EXPECT_EQ(KindOfPath(dir / name), PathKind::RegularFile);
    struct stat info {};
    ASSERT_EQ(::lstat((dir / name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
    EXPECT_FALSE(BrokenLinkAt(dir / name));
  }
  // Kept aside behind a link: the target moves and the link is left for the fresh store.
  const std::optional<std::string> aside = ReplaceKeepingAside(dir / "chain", "new", "unreadable", &error);
  ASSERT_TRUE(aside) << error;
  EXPECT_EQ(*aside, dir / "real/prefs.json.unreadable-1");
  EXPECT_EQ(TextOf(dir / "chain"), "new");
  EXPECT_EQ(dir.Names("real"), (std::vector<std::string>{"prefs.json", "prefs.json.unreadable-1"}));

  EXPECT_EQ(BrokenLinkAt(dir / "dangling"),
            (dir / "dangling") + " is a link to " + (dir / "nowhere.json") + ", which does not exist");
  EXPECT_EQ(BrokenLinkAt(dir / "loop-a"), (dir / "loop-a") + " is a link that loops");
  EXPECT_FALSE(BrokenLinkAt(dir / "missing.json")) << "no file at all is no broken link";
  EXPECT_FALSE(WriteFileAtomic(dir / "loop-a", "x", &error));
  EXPECT_EQ(error, "cannot write " + (dir / "loop-a") + ": a link that loops");

  // Set aside, the broken link keeps its name and target for the player; the path is free.
  EXPECT_EQ(SetAsideBrokenLink(dir / "loop-a", &error),
            (dir / "loop-a") + " is a link that loops; kept the link as " + (dir / "loop-a.link-1"));
  EXPECT_FALSE(FileExists(dir / "loop-a"));
  EXPECT_FALSE(SetAsideBrokenLink(dir / "chain", &error));
  EXPECT_EQ(TextOf(dir / "chain"), "new");
}
#endif

// A page runs one process and cannot fork: there every temporary found is stale.
#ifndef __EMSCRIPTEN__
TEST(Files, OnlyTemporariesOfStoppedWritersAreRemoved) {
  TempFolder dir;
  const std::string path = dir / "prefs.json";
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const std::string stale = path + ".tmp-" + std::to_string(gone);
  const std::string ours = path + ".tmp-" + std::to_string(::getpid());  // an earlier run's number
  const std::string running = path + ".tmp-" + std::to_string(::getppid());
  for (const std::string& name : {stale, ours, running, path + ".tmp-x1", dir / "other.json.tmp-1"}) {
    ASSERT_TRUE(WriteFileAtomic(name, "half"));
  }

  std::vector<std::string> removed = RemoveStaleTemporaries(path);
  std::sort(removed.begin(), removed.end());
  std::vector<std::string> expected = {stale, ours};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(removed, expected);
  EXPECT_TRUE(FileExists(running)) << "its writer may still be writing";
  EXPECT_EQ(dir.Names().size(), 3u);

  // Behind a link the temporaries sit beside the target.
  ASSERT_TRUE(CreateFolders(dir / "real"));
  ASSERT_EQ(::symlink((dir / "real/save.json").c_str(), (dir / "save.json").c_str()), 0);
  ASSERT_TRUE(WriteFileAtomic(dir / "real/save.json.tmp-" + std::to_string(gone), "half"));
  EXPECT_EQ(RemoveStaleTemporaries(dir / "save.json"),
            std::vector<std::string>{dir / "real/save.json.tmp-" + std::to_string(gone)});
}
#endif

}  // namespace shamble
