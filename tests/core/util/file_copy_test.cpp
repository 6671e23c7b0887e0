#include "core/util/file_copy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/base/shell_state.h"
#include "scratch_folder.h"

namespace rg4 {
namespace {

using test::ReadBytes;
using test::ScratchFolder;

std::string BinaryBytes(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7919) % 256);
  return s;
}

class FileCopy : public testing::Test {
 protected:
  ScratchFolder dir;
};

TEST_F(FileCopy, CopyFileBlocksCopiesEveryByteWhateverTheSize) {
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, CopyBlockBytes, 2 * CopyBlockBytes,
                           3 * CopyBlockBytes + 17}) {
    const std::string bytes = BinaryBytes(size);
    const std::string src = dir.Write("src.bin", bytes);
    EXPECT_TRUE(CopyFileBlocks(src, dir / "dst.bin")) << size;
    EXPECT_EQ(ReadBytes(dir / "dst.bin"), bytes) << size;
  }
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(FileCopy, CopyFileBlocksFailsOnAMissingSourceWithoutCreatingTheTarget) {
  EXPECT_FALSE(CopyFileBlocks(dir / "missing", dir / "dst"));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_TRUE(dir.Entries().empty());
}

TEST_F(FileCopy, CopyingAFileOntoItselfKeepsIt) {
  const std::string src = dir.Write("a.txt", "content");
  EXPECT_TRUE(CopyFileBlocks(src, src));
  EXPECT_TRUE(CopyIntoFolder(src, dir.path()));
  EXPECT_EQ(ReadBytes(src), "content");
}

TEST_F(FileCopy, CopyIntoFolderUsesTheSourceNameInAFolder) {
  const std::string src = dir.Write("in/a.txt", "A");
  const std::string out = dir.MakeFolder("out");
  EXPECT_TRUE(CopyIntoFolder(src, out));
  EXPECT_EQ(ReadBytes(dir / "out/a.txt"), "A");
  EXPECT_TRUE(CopyIntoFolder(src, dir / "out/renamed.txt"));
  EXPECT_EQ(ReadBytes(dir / "out/renamed.txt"), "A");
}

TEST_F(FileCopy, CopyIfPresentGoesToTheFolderOfTheTargetPath) {
  const std::string src = dir.Write("in/a.txt", "A");
  dir.MakeFolder("out");
  EXPECT_TRUE(CopyIfPresent(src, dir / "out/whatever.txt"));
  EXPECT_EQ(dir.Entries("out"), (std::set<std::string>{"a.txt"}));
  EXPECT_FALSE(CopyIfPresent(dir / "in/missing.txt", dir / "out/x"));
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(FileCopy, CopyMatchingCopiesTheMatchingFilesOnly) {
  dir.Write("from/$a.dx$", "1");
  dir.Write("from/$b.dx$", "2");
  dir.Write("from/c.txt", "3");
  dir.MakeFolder("from/sub.dx$");
  dir.MakeFolder("to");
  Shell().Cancelled = true;
  CopyMatching("*.dx$", dir / "from", dir / "to");
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(dir.Entries("to"), (std::set<std::string>{"$a.dx$", "$b.dx$"}));
  EXPECT_EQ(ReadBytes(dir / "to/$b.dx$"), "2");
}

TEST_F(FileCopy, CopyMatchingWithoutAMatchCancels) {
  dir.Write("from/c.txt", "3");
  dir.MakeFolder("to");
  CopyMatching("*.dbf", dir / "from", dir / "to");
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_TRUE(dir.Entries("to").empty());
}

TEST_F(FileCopy, StarDotStarMeansEveryFile) {
  dir.Write("from/README", "r");
  dir.Write("from/a.b", "a");
  dir.MakeFolder("to");
  CopyMatching("*.*", dir / "from/", dir / "to/");
  EXPECT_EQ(dir.Entries("to"), (std::set<std::string>{"README", "a.b"}));
}

TEST_F(FileCopy, CountMatchingCountsFilesAndFolders) {
  dir.Write("$a.dx$", "");
  dir.Write("$b.dx$", "");
  dir.Write("c.txt", "");
  dir.MakeFolder("sub");
  EXPECT_EQ(CountMatching(dir / "*.dx$"), 2);
  EXPECT_EQ(CountMatching(dir / "*"), 4);
  EXPECT_EQ(CountMatching(dir / "*.none"), 0);
  EXPECT_EQ(CountMatching(dir / "missing/*"), 0);
}

TEST_F(FileCopy, DeleteMatchingDeletesMatchingFilesButNoFolders) {
  dir.Write("$a.dx$", "");
  dir.Write("$b.dx$", "");
  dir.Write("keep.txt", "");
  dir.MakeFolder("$sub.dx$");
  EXPECT_TRUE(DeleteMatching(dir.path(), "$*.dx$"));
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"keep.txt", "$sub.dx$"}));
}

TEST_F(FileCopy, DeleteFileIfPresent) {
  const std::string file = dir.Write("a.txt", "");
  dir.MakeFolder("sub");
  EXPECT_TRUE(DeleteFileIfPresent(file));
  EXPECT_FALSE(DeleteFileIfPresent(file));
  EXPECT_FALSE(DeleteFileIfPresent(dir / "sub"));
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"sub"}));
}

}  // namespace
}  // namespace rg4
