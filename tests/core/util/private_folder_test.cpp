#include "core/util/private_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/configuration.h"
#include "core/util/program_folders.h"

namespace rg4 {
namespace {

namespace fs = std::filesystem;

class PrivateFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "pfolder.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    base_ = pattern + "/";
  }
  void TearDown() override {
    RemovePrivateFolder();
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  // Runs body in a child process and returns the folder the child made, read through a pipe;
  // the child then ends as ending says.
  template <typename Ending>
  std::string FolderOfChild(Ending ending, int* status) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      const std::string folder = PrivateFolderBeneath(base_);
      std::ofstream(folder + "$$$1.txt") << "work";
      (void)!::write(fds[1], folder.c_str(), folder.size());
      ::close(fds[1]);
      ending();
      ::_exit(0);
    }
    ::close(fds[1]);
    char buffer[4096];
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    ::close(fds[0]);
    ::waitpid(pid, status, 0);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  }

  std::string base_;
};

TEST_F(PrivateFolderTest, OneFolderOfItsOwnWithMode0700BeneathTheBase) {
  const std::string folder = PrivateFolderBeneath(base_);
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.rfind(base_, 0), 0u) << folder;
  EXPECT_EQ(folder.back(), '/');
  struct stat st {};
  ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(PrivateFolderBeneath(base_), folder) << "the same folder for the whole run";
}

TEST_F(PrivateFolderTest, ANewBaseMovesTheWorkAndRemovesTheOldFolder) {
  const std::string first = PrivateFolderBeneath(base_);
  std::ofstream(first + "outwin.txt") << "x";
  fs::create_directory(base_ + "other");
  const std::string second = PrivateFolderBeneath(base_ + "other");
  EXPECT_EQ(second.rfind(base_ + "other/", 0), 0u);
  EXPECT_FALSE(fs::exists(first));
}

TEST_F(PrivateFolderTest, AVanishedFolderIsMadeAgain) {
  const std::string first = PrivateFolderBeneath(base_);
  fs::remove_all(first);
  const std::string second = PrivateFolderBeneath(base_);
  ASSERT_FALSE(second.empty());
  EXPECT_TRUE(fs::is_directory(second));
}

TEST_F(PrivateFolderTest, RemovalTakesTheContentWithIt) {
  const std::string folder = PrivateFolderBeneath(base_);
  std::ofstream(folder + "$drawing.dx$") << "0\nEOF\n";
  fs::create_directory(folder + "sub");
  std::ofstream(folder + "sub/file") << "x";
  fs::create_symlink("/etc/passwd", folder + "link");
  RemovePrivateFolder();
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::exists("/etc/passwd"));
  EXPECT_TRUE(fs::is_empty(base_));
}

TEST_F(PrivateFolderTest, NormalExitAndTheStopSignalsRemoveTheFolder) {
  const struct {
    const char* what;
    void (*ending)();
    int signal;  // 0: a normal exit
  } cases[] = {
      {"exit", [] { std::exit(0); }, 0},
      {"SIGTERM", [] { ::raise(SIGTERM); }, SIGTERM},
      {"SIGINT", [] { ::raise(SIGINT); }, SIGINT},
      {"SIGHUP", [] { ::raise(SIGHUP); }, SIGHUP},
  };
  for (const auto& c : cases) {
    int status = 0;
    const std::string folder = FolderOfChild(c.ending, &status);
    ASSERT_FALSE(folder.empty()) << c.what;
    EXPECT_FALSE(fs::exists(folder)) << c.what;
    if (c.signal) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << c.what;
    } else {
      EXPECT_TRUE(WIFEXITED(status)) << c.what;
    }
  }
}

TEST_F(PrivateFolderTest, FoldersOfKilledRunsGoAtTheNextStartOthersStay) {
  int status = 0;
  // _exit skips the exit handlers, as a kill would.
  const std::string dead = FolderOfChild([] { ::_exit(0); }, &status);
  ASSERT_TRUE(fs::exists(dead));

  const std::string mine = PrivateFolderBeneath(base_);  // a running process: this one
  fs::create_directory(base_ + "rg4-work-mynote");       // not made by the program (mode)
  fs::permissions(base_ + "rg4-work-mynote", fs::perms::owner_all | fs::perms::group_read);
  fs::create_symlink(dead, base_ + "rg4-work-linkto");  // never followed
  fs::create_directory(base_ + "rg4-work-others");      // another user's
  fs::permissions(base_ + "rg4-work-others", fs::perms::owner_all);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown((base_ + "rg4-work-others").c_str(), 65534, 65534), 0);
  }

  RemoveDeadPrivateFolders(base_);
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_TRUE(fs::is_directory(mine));
  EXPECT_TRUE(fs::is_directory(base_ + "rg4-work-mynote"));
  EXPECT_TRUE(fs::is_symlink(base_ + "rg4-work-linkto"));
  if (::geteuid() == 0) {
    EXPECT_TRUE(fs::is_directory(base_ + "rg4-work-others"));
  }
}

TEST_F(PrivateFolderTest, AForkedChildLeavesItsParentsFolderAlone) {
  const std::string folder = PrivateFolderBeneath(base_);
  const pid_t pid = ::fork();
  if (pid == 0) std::exit(0);  // runs the exit handlers the parent registered
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST(WorkFolder, LiesBeneathTempDirAndNamesWorkFilesInside) {
  std::string pattern = (fs::temp_directory_path() / "wfolder.XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  Config().TempDir = pattern;
  const std::string folder = WorkFolder();
  EXPECT_EQ(folder.rfind(pattern + "/", 0), 0u);
  EXPECT_EQ(WorkFilePath("OUTDOS.TXT"), folder + "OUTDOS.TXT");
  // A temporary folder where nothing can be made gives no work folder, and no path that
  // would land in the current folder instead.
  Config().TempDir = pattern + "/missing";
  EXPECT_EQ(WorkFilePath("OUTDOS.TXT"), "");
  RemovePrivateFolder();
  fs::remove_all(pattern);
}

}  // namespace
}  // namespace rg4
