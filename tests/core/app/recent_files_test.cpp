#include "core/app/recent_files.h"

#include <gtest/gtest.h>

#include "core/base/shell_state.h"

namespace rg4 {
namespace {

TEST(RecentFiles, FifthFilePushesTheOldestOut) {
  Shell().CurrentDir = "/data/";
  for (const char* name : {"a", "b", "c", "d", "e"}) AddRecentFile(name);
  EXPECT_EQ(Shell().RecentFiles[0], "/data/e.rg4");
  EXPECT_EQ(Shell().RecentFiles[3], "/data/b.rg4");
}

TEST(RecentFiles, ReopeningMovesToFrontWithoutDuplicate) {
  Shell().CurrentDir = "/data";  // a folder without closing slash still gives a proper path
  for (const char* name : {"a", "b", "c"}) AddRecentFile(name);
  AddRecentFile("A");  // entry 3, letter case ignored
  EXPECT_EQ(Shell().RecentFiles[0], "/data/A.rg4");
  EXPECT_EQ(Shell().RecentFiles[1], "/data/c.rg4");
  EXPECT_EQ(Shell().RecentFiles[2], "/data/b.rg4");
  EXPECT_EQ(Shell().RecentFiles[3], "");
}

TEST(RecentFiles, RemoveMovesLaterEntriesUp) {
  Shell().RecentFiles = {"1", "2", "3", "4"};
  RemoveRecentFile(2);
  EXPECT_EQ(Shell().RecentFiles, (std::array<std::string, 4>{"1", "3", "4", ""}));
  RemoveRecentFile(0);  // out of range: nothing happens
  RemoveRecentFile(5);
  EXPECT_EQ(Shell().RecentFiles[0], "1");
}

TEST(RecentFiles, CaptionShortensLongPaths) {
  Shell().RecentFiles[0] = "/home/engineer/projects/pumps/2026/hydraulics/seal-case-12.rg4";
  Shell().RecentFiles[1] = "/short/case.rg4";
  EXPECT_EQ(RecentFileCaption(1), "&1 /.../seal-case-12.rg4");
  EXPECT_EQ(RecentFileCaption(2), "&2 /short/case.rg4");
}

}  // namespace
}  // namespace rg4
