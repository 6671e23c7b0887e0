#include "core/util/part_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/util/atomic_file.h"
#include "scratch_folder.h"

namespace rg4 {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// A writer killed half-way: the child starts a save and ends without its clean-up, as a kill
// would end it.
void KilledWriter(const std::string& target) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    AtomicFile file;
    if (file.Create(target) == 0) (void)file.Write("half of it");
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
}

void MakeOld(const std::string& path) {
  const struct timeval twoHoursAgo[2] = {{::time(nullptr) - 7200, 0}, {::time(nullptr) - 7200, 0}};
  ::lutimes(path.c_str(), twoHoursAgo);
}

std::set<std::string> PartFiles(const ScratchFolder& dir) {
  std::set<std::string> out;
  for (const auto& name : dir.Entries())
    if (name.ends_with(".rg4part")) out.insert(name);
  return out;
}

TEST(PartFiles, LeftoversOfKilledWritersGoAtTheNextSaveOnceAnHourOld) {
  ScratchFolder dir;
  const std::string target = dir / "case.rg4";
  for (int i = 0; i < 4; ++i) KilledWriter(target);
  const auto left = PartFiles(dir);
  ASSERT_EQ(left.size(), 4u);
  // Two of them are old; the two recent ones may belong to a writer still at work.
  auto it = left.begin();
  const std::string oldOne = *it++, oldTwo = *it++;
  MakeOld(dir / oldOne);
  MakeOld(dir / oldTwo);
  // Old things that only look alike stay: a link, another file's hidden name.
  fs::create_symlink(dir / "case.rg4", dir / ".x.rg4.abcdef.rg4part");
  MakeOld(dir / ".x.rg4.abcdef.rg4part");
  dir.Write(".rg4.cfg.abc123", "user's");
  MakeOld(dir / ".rg4.cfg.abc123");
  if (test::RunningAsRoot()) {
    dir.Write(".y.rg4.ghijkl.rg4part", "another user's");
    ASSERT_EQ(::chown((dir / ".y.rg4.ghijkl.rg4part").c_str(), 65534, 65534), 0);
    MakeOld(dir / ".y.rg4.ghijkl.rg4part");
  }

  ASSERT_EQ(SaveFileAtomically(target, "whole\r\n"), 0);
  const auto entries = dir.Entries();
  EXPECT_FALSE(entries.contains(oldOne));
  EXPECT_FALSE(entries.contains(oldTwo));
  EXPECT_EQ(PartFiles(dir).size(), test::RunningAsRoot() ? 4u : 3u);
  EXPECT_TRUE(entries.contains(".rg4.cfg.abc123"));
  EXPECT_EQ(test::ReadBytes(target), "whole\r\n");
}

TEST(PartFiles, APatternStaysInTheTargetsFolderAndNamesIt) {
  EXPECT_EQ(PartFilePattern("/data/case.rg4"), "/data/.case.rg4.XXXXXX.rg4part");
  EXPECT_EQ(PartFilePattern("case.rg4"), "./.case.rg4.XXXXXX.rg4part");
}

}  // namespace
}  // namespace rg4
