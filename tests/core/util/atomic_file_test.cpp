#include "core/util/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/util/io_code.h"
#include "scratch_folder.h"

namespace rg4 {
namespace {

using test::ReadBytes;
using test::ScratchFolder;

const std::string OldContent = "old content\r\n";
const std::string NewContent = "new content, longer than the old one\r\n";

// A user other than the one running the tests (nobody, unless the tests run as nobody).
uid_t Stranger() {
  return ::geteuid() == 65534 ? 65533 : 65534;
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

class AtomicSave : public testing::Test {
 protected:
  ScratchFolder dir;
  std::string target = dir / "rg4.cfg";
};

TEST_F(AtomicSave, ReplacesTheContent) {
  dir.Write("rg4.cfg", OldContent);
  EXPECT_EQ(SaveFileAtomically(target, NewContent), IoOk);
  EXPECT_EQ(ReadBytes(target), NewContent);
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg"}));
}

TEST_F(AtomicSave, AFailedWriteAtAnyPointLeavesTheOldFileByteForByte) {
  for (long long failAfter : {0LL, 1LL, 10LL, static_cast<long long>(NewContent.size()) - 1}) {
    dir.Write("rg4.cfg", OldContent);
    ScopedWriteFailure failure(failAfter);
    EXPECT_EQ(SaveFileAtomically(target, NewContent), IoWriteError) << failAfter;
    EXPECT_EQ(ReadBytes(target), OldContent) << failAfter;
    EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg"})) << "temporary file left";
  }
}

TEST_F(AtomicSave, AFailedFirstSaveCreatesNothing) {
  ScopedWriteFailure failure(3);
  EXPECT_NE(SaveFileAtomically(target, NewContent), IoOk);
  EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(AtomicSave, TheFailureHookEndsWithItsScope) {
  { ScopedWriteFailure failure(0); }
  EXPECT_EQ(SaveFileAtomically(target, NewContent), IoOk);
}

TEST_F(AtomicSave, AnUncommittedFileIsDropped) {
  dir.Write("rg4.cfg", OldContent);
  {
    AtomicFile file;
    ASSERT_EQ(file.Create(target), IoOk);
    ASSERT_EQ(file.Write(NewContent), IoOk);
  }
  EXPECT_EQ(ReadBytes(target), OldContent);
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg"}));
}

TEST_F(AtomicSave, KeepsThePermissionsOfTheReplacedFile) {
  dir.Write("rg4.cfg", OldContent);
  ::chmod(target.c_str(), 0640);
  ASSERT_EQ(SaveFileAtomically(target, NewContent), IoOk);
  EXPECT_EQ(ModeOf(target), 0640u);
}

TEST_F(AtomicSave, KeepsGroupAndSetIdBitsOfTheUsersOwnFile) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file any group";
  dir.Write("rg4.cfg", OldContent);
  ASSERT_EQ(::chown(target.c_str(), ::geteuid(), 5678), 0);
  ::chmod(target.c_str(), 02660);
  ASSERT_EQ(SaveFileAtomically(target, NewContent), IoOk);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(st.st_gid, 5678u);
  EXPECT_EQ(st.st_mode & 07777, 02660u);  // set after the group, so the set-id bit survives
}

// A file another user prepared hands on neither owner nor mode: a world-writable file of
// nobody's must not make this user's results nobody's or everybody's.
TEST_F(AtomicSave, AFileOfAnotherUserIsReplacedByOneOfThisUserWithTheUsualMode) {
  dir.Write("rg4.cfg", OldContent);
  if (::chown(target.c_str(), Stranger(), Stranger()) != 0) GTEST_SKIP() << "chown to another user";
  ::chmod(target.c_str(), 0666);
  const mode_t mask = ::umask(022);
  const int code = SaveFileAtomically(target, NewContent);
  ::umask(mask);
  ASSERT_EQ(code, IoOk);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_NE(st.st_gid, Stranger());
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(ReadBytes(target), NewContent);
}

// A file without any write permission is refused even where a rename would pass (the folder is
// writable, and root may write anything): the file stays byte for byte.
TEST_F(AtomicSave, RefusesAFileMarkedReadOnly) {
  dir.Write("rg4.cfg", OldContent);
  ::chmod(target.c_str(), 0444);
  EXPECT_EQ(SaveFileAtomically(target, NewContent), IoWriteProtected);
  EXPECT_EQ(ReadBytes(target), OldContent);
  EXPECT_EQ(ModeOf(target), 0444u);
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg"}));
}

TEST_F(AtomicSave, ANewFileGetsTheUsualPermissions) {
  const mode_t mask = ::umask(022);
  ASSERT_EQ(SaveFileAtomically(target, NewContent), IoOk);
  ::umask(mask);
  EXPECT_EQ(ModeOf(target), 0644u);
}

TEST_F(AtomicSave, ReplacesTheFileALinkPointsTo) {
  const std::string real = dir.Write("real.cfg", OldContent);
  std::filesystem::create_symlink(real, target);
  ASSERT_EQ(SaveFileAtomically(target, NewContent), IoOk);
  EXPECT_TRUE(std::filesystem::is_symlink(target));
  EXPECT_EQ(ReadBytes(real), NewContent);
}

// Links planted by another user in a folder both may write. The test hands its own links to
// another owner, which needs root or CAP_CHOWN.
class PlantedLink : public AtomicSave {
 protected:
  std::string victim = dir.Write("notes.txt", OldContent);

  // A link at name to pointed, owned by owner; false when the owner cannot be set here.
  bool Link(const std::string& pointed, const std::string& name, uid_t owner) {
    std::filesystem::create_symlink(pointed, dir / name);
    return ::lchown((dir / name).c_str(), owner, static_cast<gid_t>(-1)) == 0;
  }
};

TEST_F(PlantedLink, ALinkOfAnotherUserIsRefusedAndNothingIsTouched) {
  if (!Link(victim, "case.txt", Stranger())) GTEST_SKIP() << "lchown to another user not allowed";
  EXPECT_EQ(SaveFileAtomically(dir / "case.txt", NewContent), IoForeignLink);
  EXPECT_EQ(LastRefusedLink().link, dir / "case.txt");
  EXPECT_EQ(LastRefusedLink().owner, Stranger());
  EXPECT_EQ(ReadBytes(victim), OldContent);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "case.txt"));
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"notes.txt", "case.txt"}));
}

TEST_F(PlantedLink, EveryLinkOfAChainMustBeTrusted) {
  // case.txt (own) -> relay (stranger's) -> notes.txt: the stranger's link is the one refused.
  if (!Link("notes.txt", "relay", Stranger())) GTEST_SKIP() << "lchown to another user not allowed";
  ASSERT_TRUE(Link("relay", "case.txt", ::geteuid()));
  AtomicFile file;
  EXPECT_EQ(file.Create(dir / "case.txt"), IoForeignLink);
  EXPECT_EQ(LastRefusedLink().link, dir / "relay");
  EXPECT_EQ(ReadBytes(victim), OldContent);
}

TEST_F(PlantedLink, OwnAndRootLinksAreFollowedRelativeToTheirFolder) {
  ASSERT_TRUE(Link("notes.txt", "own", ::geteuid()));
  ASSERT_EQ(SaveFileAtomically(dir / "own", NewContent), IoOk);
  EXPECT_EQ(ReadBytes(victim), NewContent);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "own"));
  if (!Link("notes.txt", "roots", 0)) GTEST_SKIP() << "lchown to root not allowed";
  ASSERT_EQ(SaveFileAtomically(dir / "roots", OldContent), IoOk);
  EXPECT_EQ(ReadBytes(victim), OldContent);
}

TEST_F(AtomicSave, RefusesWhatIsNoFile) {
  dir.MakeFolder("rg4.cfg");
  EXPECT_EQ(SaveFileAtomically(target, NewContent), IoAccessDenied);
  EXPECT_TRUE(std::filesystem::is_directory(target));
  EXPECT_NE(SaveFileAtomically(dir / "missing/rg4.cfg", NewContent), IoOk);
  EXPECT_NE(SaveFileAtomically("/dev/null", NewContent), IoOk);
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg"}));
}

TEST_F(AtomicSave, CommitTogetherReplacesAtFinishAndSyncsEachFolderOnce) {
  const std::string other = dir.MakeFolder("other");
  dir.Write("rg4.cfg", OldContent);
  const long long before = FolderSyncCount();
  {
    CommitTogether outer;
    ASSERT_EQ(SaveFileAtomically(target, NewContent), IoOk);
    {
      CommitTogether inner;
      ASSERT_EQ(SaveFileAtomically(dir / "case.txt", NewContent), IoOk);
      ASSERT_EQ(SaveFileAtomically(other + "/case.txt", OldContent), IoOk);
      EXPECT_EQ(inner.Finish(), IoOk);  // the outer scope still holds the files
    }
    EXPECT_EQ(ReadBytes(target), OldContent);
    EXPECT_FALSE(std::filesystem::exists(dir / "case.txt"));
    EXPECT_EQ(outer.Finish(), IoOk);
    EXPECT_EQ(ReadBytes(target), NewContent);
    EXPECT_EQ(ReadBytes(dir / "case.txt"), NewContent);
    EXPECT_EQ(ReadBytes(other + "/case.txt"), OldContent);
    EXPECT_EQ(FolderSyncCount(), before + 2);
  }
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg", "case.txt", "other"}));
  ASSERT_EQ(SaveFileAtomically(target, OldContent), IoOk);  // outside a scope: at once
  EXPECT_EQ(ReadBytes(target), OldContent);
  EXPECT_EQ(FolderSyncCount(), before + 3);
}

TEST_F(AtomicSave, CommitTogetherWithoutFinishOrWithAFailedRenameLeavesNoPartFiles) {
  dir.Write("rg4.cfg", OldContent);
  {
    CommitTogether together;
    ASSERT_EQ(SaveFileAtomically(target, NewContent), IoOk);
    ASSERT_EQ(SaveFileAtomically(dir / "case.txt", NewContent), IoOk);
  }
  EXPECT_EQ(ReadBytes(target), OldContent);
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg"}));

  CommitTogether together;
  ASSERT_EQ(SaveFileAtomically(target, NewContent), IoOk);
  ASSERT_EQ(SaveFileAtomically(dir / "case.txt", NewContent), IoOk);
  ASSERT_EQ(SaveFileAtomically(dir / "case.rg4", NewContent), IoOk);
  dir.MakeFolder("case.txt");  // the second rename now fails
  EXPECT_NE(together.Finish(), IoOk);
  EXPECT_EQ(together.FailedTarget(), dir / "case.txt");
  EXPECT_EQ(ReadBytes(target), NewContent);  // renamed before the failure
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"rg4.cfg", "case.txt"}));
}

}  // namespace
}  // namespace rg4
