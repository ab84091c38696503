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

  // A file past the size any text of the game has is refused before it is read.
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
}
#endif

}  // namespace shamble
