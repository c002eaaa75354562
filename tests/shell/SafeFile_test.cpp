#include "shell/SafeFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "TempFolder.h"

namespace holdem {
namespace {

namespace fs = std::filesystem;
using testing::EndedProcess;
using testing::Slurp;
using testing::Spit;

class SafeFile : public ::testing::Test {
 protected:
  std::set<std::string> Entries(const fs::path& folder) const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename());
    return names;
  }
  fs::perms Mode(const fs::path& p) const { return fs::status(p).permissions() & fs::perms::all; }

  const testing::TempFolder folder{"safefile"};
  const fs::path dir = folder.Path();
  const fs::path file = dir / "game.sgf";
};

// Runs a write in a child that the file size limit kills half way, as a
// kill in the middle of a save would; the child leaves its temporary file.
void KilledWrite(const fs::path& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCore{0, 0}, tiny{16, 16};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    ReplaceFile(path.string(), std::string(4096, 'k'));
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
}

TEST_F(SafeFile, AWriteProtectedFileIsNeverReplaced) {
  Spit(file, "old");
  for (const fs::perms mode :
       {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, fs::perms::none}) {
    fs::permissions(file, mode);
    // Also for root, whom the mode bits do not stop.
    EXPECT_FALSE(ReplaceFile(file.string(), "new"));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Slurp(file), "old");
    fs::permissions(file, mode);
    EXPECT_EQ(Mode(file), mode);
  }
  EXPECT_EQ(Entries(dir), std::set<std::string>{"game.sgf"});
  // Writable by its group only: protected unless the mode lets this user in.
  fs::permissions(file, fs::perms::group_write | fs::perms::owner_read);
  if (::geteuid() != 0) {
    EXPECT_FALSE(ReplaceFile(file.string(), "new"));
  }
}

TEST_F(SafeFile, AReplacedFileKeepsItsModeAndANewOneTakesTheDefault) {
  ASSERT_TRUE(ReplaceFile(file.string(), "first"));
  EXPECT_NE(Mode(file) & fs::perms::owner_write, fs::perms::none);
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
  fs::permissions(file, mode);
  ASSERT_TRUE(ReplaceFile(file.string(), "second"));
  EXPECT_EQ(Slurp(file), "second");
  EXPECT_EQ(Mode(file), mode);
}

TEST_F(SafeFile, ALinkIsFollowedAndStaysALink) {
  fs::create_directory(dir / "real");
  fs::create_directory(dir / "links");
  Spit(dir / "real" / "game.sgf", "old");
  const struct {
    const char* what;
    fs::path link, to, target;
  } cases[] = {
      {"relative to its folder", dir / "links" / "a.sgf", "../real/game.sgf",
       dir / "real" / "game.sgf"},
      {"absolute", dir / "b.sgf", dir / "real" / "game.sgf", dir / "real" / "game.sgf"},
      {"a link to a link", dir / "c.sgf", "b.sgf", dir / "real" / "game.sgf"},
      {"to a file not yet made", dir / "d.sgf", "real/new.sgf", dir / "real" / "new.sgf"},
  };
  for (const auto& c : cases) {
    fs::create_symlink(c.to, c.link);
    const std::string bytes = std::string("saved through ") + c.what;
    ASSERT_TRUE(ReplaceFile(c.link.string(), bytes)) << c.what;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.what;
    EXPECT_EQ(Slurp(c.target), bytes) << c.what;
  }
  // The temporary file went beside the target, and none is left.
  EXPECT_EQ(Entries(dir / "real"), (std::set<std::string>{"game.sgf", "new.sgf"}));
  EXPECT_EQ(Entries(dir / "links"), std::set<std::string>{"a.sgf"});

  fs::create_symlink("loop2.sgf", dir / "loop1.sgf");
  fs::create_symlink("loop1.sgf", dir / "loop2.sgf");
  EXPECT_FALSE(ReplaceFile((dir / "loop1.sgf").string(), "x"));
  EXPECT_TRUE(fs::is_symlink(dir / "loop1.sgf"));
  // A link to a write-protected file protects it all the same.
  fs::permissions(dir / "real" / "game.sgf", fs::perms::owner_read);
  EXPECT_FALSE(ReplaceFile((dir / "b.sgf").string(), "x"));
}

TEST_F(SafeFile, WhatAKilledWriteLeftIsRemovedByTheNextWriteOfThatFileOnly) {
  Spit(file, "last good save");
  KilledWrite(file);
  ASSERT_EQ(Entries(dir).size(), 2u);  // the save and the temporary file
  KilledWrite(file);                   // removes the first one's, leaves its own
  ASSERT_EQ(Entries(dir).size(), 2u);
  EXPECT_EQ(Slurp(file), "last good save");

  const std::string ended = std::to_string(EndedProcess());
  const std::string running = std::to_string(::getppid());
  const std::set<std::string> kept = {
      "game.sgf",
      "other.sgf.tmp" + ended + "-1",   // another file's
      "game.sgf.tmp" + running + "-1",  // a save still running elsewhere
      "game.sgf.tmp" + ended + "-x",    // not a name the writer makes
      "game.sgf.tmp-" + ended + "-1",
      "game.sgf.tmp" + ended,
      "game.sgf.tmp" + ended + "-1.bak",
      "game.sgf.tmp" + ended + "-2",  // a folder
      "game.sgf.tmp" + ended + "-3",  // a link
      "agame.sgf.tmp" + ended + "-1",
  };
  for (const std::string& name : kept) {
    if (name.ends_with("-2")) {
      fs::create_directory(dir / name);
    } else if (name.ends_with("-3")) {
      fs::create_symlink("game.sgf", dir / name);
    } else if (name != "game.sgf") {
      Spit(dir / name, "keep");
    }
  }
  Spit(dir / ("game.sgf.tmp" + ended + "-7"), "left by a killed save");
  // An earlier process that had this one's id left it: no write of ours runs.
  Spit(dir / ("game.sgf.tmp" + std::to_string(::getpid()) + "-999"), "left by a killed save");
  ASSERT_TRUE(ReplaceFile(file.string(), "new save"));
  EXPECT_EQ(Entries(dir), kept);
  EXPECT_EQ(Slurp(file), "new save");
}

TEST_F(SafeFile, ReadsOnlyAnOrdinaryFileUpToItsLimit) {
  Spit(file, "0123456789");
  std::string out;
  ASSERT_TRUE(ReadFilePrefix(file.string(), 4, out));
  EXPECT_EQ(out, "0123");
  EXPECT_FALSE(ReadFilePrefix(dir.string(), 4, out));
  EXPECT_FALSE(ReadFilePrefix((dir / "none").string(), 4, out));
}

}  // namespace
}  // namespace holdem
