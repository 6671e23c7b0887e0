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

TEST(RecentFiles, CaptionShortensLongPathsButKeepsTheFolderOfTheFile) {
  struct Case {
    std::string path;
    std::string shown;
  };
  const Case cases[] = {
      {"/short/case.rg4", "/short/case.rg4"},
      {"/home/engineer/projects/pumps/2026/hydraulics/seal-case-12.rg4",
       "/home/.../pumps/2026/hydraulics/seal-case-12.rg4"},
      // Two cases of one name in different folders stay apart.
      {"/home/engineer/projects/customer-a/valves/block-7/case.rg4",
       "/home/.../customer-a/valves/block-7/case.rg4"},
      {"/home/engineer/projects/customer-b/valves/block-7/case.rg4",
       "/home/.../customer-b/valves/block-7/case.rg4"},
      // The holding folder is shown even when it alone is too long.
      {"/home/user/" + std::string(60, 'f') + "/case.rg4",
       "/home/.../" + std::string(60, 'f') + "/case.rg4"},
      {"relative/" + std::string(45, 'g') + "/x.rg4",
       "relative/" + std::string(45, 'g') + "/x.rg4"},
      {"/" + std::string(60, 'n') + ".rg4", "/" + std::string(60, 'n') + ".rg4"},
  };
  for (const auto& c : cases) {
    Shell().RecentFiles[0] = c.path;
    EXPECT_EQ(RecentFileCaption(1), "&1 " + c.shown) << c.path;
  }
}

}  // namespace
}  // namespace rg4
