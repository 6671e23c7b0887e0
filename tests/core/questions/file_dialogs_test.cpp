#include "core/questions/file_dialogs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/questions/generic_dialogs.h"

namespace rg4 {
namespace {

using test::ReadBytes;
using test::ScratchFolder;

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform);
    Shell().Interactive = true;
    Shell().CurrentDir = dir.path();  // without the closing "/" on purpose
  }

  HeadlessPlatform platform;
  ScratchFolder dir;
};

TEST_F(FileDialogs, AskOverwriteAsksAndNeverDeletesTheOldFile) {
  struct Case {
    const char* answer;
    bool cancelled;
  } cases[] = {{"yes", false}, {"no", true}, {"cancel", true}};
  const std::string path = dir.Write("a.rg4", "old");
  for (const auto& c : cases) {
    platform.Clear();
    Shell().Cancelled = false;
    platform.Answer(c.answer);
    AskOverwrite(path);
    EXPECT_EQ(Shell().Cancelled, c.cancelled) << c.answer;
    ASSERT_EQ(platform.Requests().size(), 1u) << c.answer;
    EXPECT_EQ(platform.Requests()[0].kind, "confirm");
    EXPECT_EQ(platform.Requests()[0].text, path +
                                               " existiert bereits.   \xC3\xBC"
                                               "berschreiben ?");
    EXPECT_EQ(DialogHelpNumber(), 3055);
    EXPECT_EQ(ReadBytes(path), "old") << c.answer;
  }
}

TEST_F(FileDialogs, AskOverwriteDoesNotAsk) {
  const std::string aktuell = dir.Write("aktuell.rg4", "old");
  const std::string other = dir.Write("other.rg4", "old");
  AskOverwrite(aktuell);
  AskOverwrite(dir / "new.rg4");
  Shell().OverwriteQuestion = false;
  AskOverwrite(other);
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_TRUE(platform.Requests().empty());
  // Checking a new name leaves no file behind.
  EXPECT_EQ(dir.Entries(), (std::set<std::string>{"aktuell.rg4", "other.rg4"}));
}

TEST_F(FileDialogs, AskOverwriteReportsATargetThatCannotBeWritten) {
  dir.MakeFolder("folder.rg4");
  for (const std::string& path : {dir / "missing/a.rg4", dir / "folder.rg4"}) {
    platform.Clear();
    Shell().Cancelled = false;
    Shell().OverwriteQuestion = false;
    AskOverwrite(path);
    EXPECT_TRUE(Shell().Cancelled) << path;
    ASSERT_EQ(platform.Requests().size(), 1u) << path;
    EXPECT_EQ(platform.Requests()[0].text, "Ung\xC3\xBCltiger Dateiname \"" + path + "\" !");
  }
}

TEST_F(FileDialogs, ChooseDataFileWithANameBuildsThePathInTheCurrentFolder) {
  EXPECT_EQ(ChooseDataFile("test"), dir / "test.rg4");
  EXPECT_EQ(ChooseDataFile(dir / "x.dat"), dir / "x.dat");  // a name with a point is a path
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_TRUE(platform.Requests().empty());
}

TEST_F(FileDialogs, ChooseDataFileInArchiveModeOnlyWritesAktuell) {
  Shell().LoadedFromCommandLine = true;
  Config().ArchiveMode = true;
  for (const char* name : {"test", ""}) {
    platform.Clear();
    Shell().Cancelled = false;
    EXPECT_EQ(ChooseDataFile(name), "");
    EXPECT_TRUE(Shell().Cancelled);
    ASSERT_EQ(platform.RequestsOfKind("error").size(), 1u);
    EXPECT_EQ(platform.RequestsOfKind("error")[0].text,
              "File- und User- Befehle sind im Archivierungsmodus nicht m\xC3\xB6glich.");
  }
  Shell().Cancelled = false;
  EXPECT_EQ(ChooseDataFile("aktuell"), dir / "aktuell.rg4");
  EXPECT_TRUE(Shell().LoadedFromCommandLine);
}

TEST_F(FileDialogs, ChooseDataFileOutsideArchiveModeForgetsTheCommandLineFile) {
  Shell().LoadedFromCommandLine = true;
  ChooseDataFile("test");
  EXPECT_FALSE(Shell().LoadedFromCommandLine);
}

TEST_F(FileDialogs, ChooseDataFileWithoutANameAsksForOne) {
  const std::string other = dir.MakeFolder("other");
  Shell().CurrentFileName = "old";
  platform.Answer(other + "/case.txt");
  EXPECT_EQ(ChooseDataFile(""), other + "/case.rg4");
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(Shell().CurrentDir, other + "/");
  EXPECT_EQ(Shell().CurrentFileName, "case");
  const auto asked = platform.RequestsOfKind("savefile");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, dir.path() + "/");
  EXPECT_EQ(asked[0].details, (std::vector<std::string>{"old", "*.rg4"}));
}

TEST_F(FileDialogs, ChooseDataFileProposesDemoWhileTheDemoRuns) {
  Shell().DemoRunning = true;
  platform.Answer(dir / "demo.rg4");
  ChooseDataFile("");
  EXPECT_EQ(platform.RequestsOfKind("savefile")[0].details[0], "demo");
}

TEST_F(FileDialogs, ChooseDataFileCancelledChangesNothing) {
  Shell().CurrentFileName = "old";
  dir.Write("case.rg4", "old");
  for (const char* answers : {"cancel", "no"}) {
    platform.Clear();
    Shell().Cancelled = false;
    Shell().CurrentDir = dir.path();
    if (std::string(answers) == "no") platform.Answer(dir / "case.rg4");
    platform.Answer(answers);
    EXPECT_EQ(ChooseDataFile(""), "") << answers;
    EXPECT_TRUE(Shell().Cancelled) << answers;
    EXPECT_EQ(Shell().CurrentFileName, "old") << answers;
  }
  EXPECT_EQ(ReadBytes(dir / "case.rg4"), "old");
}

TEST_F(FileDialogs, ChooseFile) {
  std::string folder = dir.path() + "/";
  platform.Answer(dir / "sub/name.rg4");
  EXPECT_EQ(ChooseFile("*.rg4", folder, ChooseFullPath), dir / "sub/name.rg4");
  EXPECT_EQ(folder, dir / "sub/");
  EXPECT_EQ(platform.Requests()[0].text, dir.path());
  EXPECT_EQ(platform.Requests()[0].details[0], "*.rg4");

  platform.Answer(dir / "name.rg4");
  EXPECT_EQ(ChooseFile("*.rg4", folder, ChooseBaseName), "name");
  EXPECT_FALSE(Shell().Cancelled);

  EXPECT_EQ(ChooseFile("*.rg4", folder, ChooseFullPath), "");
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(folder, dir.path() + "/");
}

TEST_F(FileDialogs, ChooseFileFromKeepsThePathOnCancel) {
  EXPECT_EQ(ChooseFileFrom(" /usr/bin/xdg-open ", "*"), " /usr/bin/xdg-open ");
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(platform.Requests()[0].text, "/usr/bin");
}

}  // namespace
}  // namespace rg4
