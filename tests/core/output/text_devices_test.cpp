#include "core/output/text_devices.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/base/shell_state.h"
#include "core/output/text_frame.h"
#include "core/output/text_output.h"
#include "core/util/atomic_file.h"
#include "printout_fixture.h"

namespace rg4::testing_printout {
namespace {

// Hand-over at close: which file goes where, with which program and arguments.
class TextDeviceTest : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    Shell().Interactive = true;
    Config().SeparatorMode = 1;
  }
  // A short output on device: header, one row, closed.
  void Print(int device) {
    SetPageHeading("Kopf", "", "", "", "", 0);
    OpenTextOutput(device, "");
    if (Shell().Cancelled) return;
    StartTextOutput();
    WritePageHeader(0, 0);
    WriteValueRow("Nutf\x81llung", "gf", "%", "12.5");
    EndPage();
    CloseTextOutput();
  }
  // An executable script standing in for an external program.
  std::string FakeProgram(const std::string& name) {
    const std::string path = Tmp() + name;
    std::ofstream(path) << "#!/bin/sh\n";
    ::chmod(path.c_str(), 0755);
    return path;
  }
  std::vector<HeadlessPlatform::Request> Errors() { return platform_.RequestsOfKind("error"); }
};

TEST_F(TextDeviceTest, ScreenShowsDisplayCopyInViewerAndRemovesTheTemporaryFile) {
  Print(DeviceScreen);
  ASSERT_FALSE(Shell().Cancelled);
  EXPECT_EQ(TextOut().fileName, Work() + "$OUT1.TMP");
  const auto viewer = platform_.RequestsOfKind("viewer");
  ASSERT_EQ(viewer.size(), 1u);
  EXPECT_EQ(viewer[0].text, Work() + "outwin.txt");
  // The caption says what the window shows, not the work file's path.
  EXPECT_EQ(viewer[0].details, std::vector<std::string>{"RG4 - Kopf - case.rg4"});
  const std::string copy = Read(Work() + "outwin.txt");
  EXPECT_NE(copy.find("Nutf\xC3\xBCllung"), std::string::npos);  // display text (UTF-8)
  EXPECT_FALSE(fs::exists(Work() + "$OUT1.TMP"));
}

TEST_F(TextDeviceTest, TheViewersCaptionNamesTheCasesFile) {
  Shell().CurrentFileName = "Dichtung_Gr\u00F6\u00DFe";
  Print(DeviceScreen);
  const auto viewer = platform_.RequestsOfKind("viewer");
  ASSERT_EQ(viewer.size(), 1u);
  EXPECT_EQ(viewer[0].details,
            std::vector<std::string>{"RG4 - Kopf - Dichtung_Gr\u00F6\u00DFe.rg4"});
}

TEST_F(TextDeviceTest, TextPrinterHandsTheRawBytesToTheQueueWithoutAShell) {
  // Preamble file in the current folder, pause question answered no, queue of port 2.
  const auto previous = fs::current_path();
  fs::current_path(root_ / "work");
  std::ofstream("TEXT.HXP", std::ios::binary) << "\x1B"
                                                 "E";
  Config().PrinterPort = 2;
  Config().PrinterQueues[1] = "werkstatt";
  platform_.Answer("no");
  Print(DeviceTextPrinter);
  fs::current_path(previous);

  ASSERT_FALSE(Shell().Cancelled);
  const auto programs = platform_.RequestsOfKind("program");
  ASSERT_EQ(programs.size(), 1u);
  EXPECT_EQ(programs[0].text, "lp");
  const std::vector<std::string> args{"-d", "werkstatt", "-o", "raw", Work() + "LPT2"};
  EXPECT_EQ(programs[0].details, args);
  const std::string file = Read(Work() + "LPT2");
  EXPECT_EQ(file.rfind("\x1B"
                       "E       ****",
                       0),
            0u);                                             // preamble before the first line
  EXPECT_NE(file.find("\f"), std::string::npos);             // form feed without line break
  EXPECT_NE(file.find("Nutf\x81llung"), std::string::npos);  // OEM bytes unchanged
}

TEST_F(TextDeviceTest, PrinterPauseAnsweredNoCancels) {
  platform_.Answer("yes");  // pause after each page
  platform_.Answer("no");   // "Blatt in Drucker einlegen.  Fortfahren ?"
  Print(DeviceTextPrinter);
  EXPECT_TRUE(Shell().Cancelled);
  const auto questions = platform_.RequestsOfKind("yesno");
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions[1].text, "Blatt in Drucker einlegen.  Fortfahren ?");
  EXPECT_TRUE(platform_.RequestsOfKind("program").empty());
}

TEST_F(TextDeviceTest, SystemPrinterPrintsTheOemFileAndRemovesIt) {
  Print(DeviceSystemPrinter);
  const auto prints = platform_.RequestsOfKind("print");
  ASSERT_EQ(prints.size(), 1u);
  EXPECT_EQ(prints[0].text, Work() + "$OUT1.TMP");
  EXPECT_FALSE(fs::exists(Work() + "$OUT1.TMP"));
}

TEST_F(TextDeviceTest, TextProgramGetsTheDisplayCopyAsItsOneArgument) {
  Config().TextProgram = FakeProgram("editor with blanks");
  Print(DeviceTextProgram);
  const auto programs = platform_.RequestsOfKind("program");
  ASSERT_EQ(programs.size(), 1u);
  EXPECT_EQ(programs[0].text, Config().TextProgram);
  EXPECT_EQ(programs[0].details, std::vector<std::string>{Work() + "outwin.txt"});
  EXPECT_TRUE(Errors().empty());
}

TEST_F(TextDeviceTest, MissingProgramsAreReportedAndTheOutputStays) {
  struct Case {
    int device;
    std::string* setting;
    std::string keptFile;
  };
  const std::string missing = Tmp() + "nirgends/prog";
  const Case cases[] = {
      {DeviceTextProgram, &Config().TextProgram, Work() + "$OUT1.TMP"},
      {DeviceHtml, &Config().HtmlBrowser, Work() + "rg4.htm"},
  };
  for (const auto& c : cases) {
    platform_.Clear();
    *c.setting = missing;
    Print(c.device);
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 1u) << c.device;
    EXPECT_EQ(errors[0].text, missing + " not found");
    EXPECT_TRUE(platform_.RequestsOfKind("program").empty());
    EXPECT_TRUE(fs::exists(c.keptFile)) << c.keptFile;
  }
}

TEST_F(TextDeviceTest, ProgramThatDoesNotStartCountsAsNotFound) {
  Config().HtmlBrowser = FakeProgram("browser");
  platform_.programsStart = false;
  Print(DeviceHtml);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].text, Config().HtmlBrowser + " not found");
}

TEST_F(TextDeviceTest, BrowserOpensTheHtmlFileByName) {
  Config().HtmlBrowser = "sh";  // found on the search path
  Print(DeviceHtml);
  const auto programs = platform_.RequestsOfKind("program");
  ASSERT_EQ(programs.size(), 1u);
  EXPECT_EQ(programs[0].text, "sh");
  EXPECT_EQ(programs[0].details, std::vector<std::string>{Work() + "rg4.htm"});
  const std::string html = Read(Work() + "rg4.htm");
  EXPECT_NE(html.find("Nutf\xC3\xBCllung"), std::string::npos);  // written as display text
}

TEST_F(TextDeviceTest, FileDeviceAsksForNameAddsExtensionAndChecksOverwrite) {
  const std::string chosen = (root_ / "work" / "bericht").string();
  std::ofstream(chosen + ".txt") << "alt";
  platform_.Answer(chosen);
  platform_.Answer("yes");  // overwrite
  Print(DeviceFile);
  ASSERT_FALSE(Shell().Cancelled);
  EXPECT_EQ(platform_.RequestsOfKind("savefile")[0].details[0], "case.txt");
  const auto confirm = platform_.RequestsOfKind("confirm");
  ASSERT_EQ(confirm.size(), 1u);
  EXPECT_NE(confirm[0].text.find("existiert bereits"), std::string::npos);
  EXPECT_NE(Read(chosen + ".txt").find("Nutf\x81llung"), std::string::npos);  // OEM file
  EXPECT_NE(Read(Work() + "outwin.txt").find("Nutf\xC3\xBCllung"), std::string::npos);
}

TEST_F(TextDeviceTest, RefusedOverwriteOrCancelledChoiceWritesNothing) {
  const std::string chosen = (root_ / "work" / "bericht.txt").string();
  std::ofstream(chosen) << "alt";
  for (const char* second : {"no", ""}) {
    Shell().Cancelled = false;
    platform_.Clear();
    if (*second) {
      platform_.Answer(chosen);
      platform_.Answer(second);
    } else {
      platform_.Answer("cancel");  // the save dialog itself
    }
    Print(DeviceFile);
    EXPECT_TRUE(Shell().Cancelled);
    EXPECT_EQ(Read(chosen), "alt");
  }
}

// A file the user chose is replaced only by a complete printout: a printout that fails or is
// cancelled after it started leaves the old file byte for byte, and a failure names the file.
TEST_F(TextDeviceTest, AChosenFileKeepsItsOldContentUntilThePrintoutIsComplete) {
  enum class Ending { Cancelled, DiskFull, ReadOnly };
  struct Case {
    const char* what;
    int device;
    const char* name;
    Ending ending;
    std::string message;  // "" when nothing is reported
  };
  const std::string folder = (root_ / "work").string() + "/";
  const Case cases[] = {
      {"file, cancelled", DeviceFile, "bericht.txt", Ending::Cancelled, ""},
      {"file, disk full", DeviceFile, "bericht.txt", Ending::DiskFull,
       folder + "bericht.txt: no space left on the device"},
      {"file, read-only", DeviceFile, "bericht.txt", Ending::ReadOnly,
       "Datei schreibgesch\xC3\xBCtzt: " + folder + "bericht.txt"},
      {"tab file, disk full", DeviceTabFile, "tabelle.txt", Ending::DiskFull,
       folder + "tabelle.txt: no space left on the device"},
      {"html without browser, cancelled", DeviceHtml, "bericht.htm", Ending::Cancelled, ""},
  };
  Config().TextDeviceDialog = true;  // the tab device asks for its file
  Config().HtmlBrowser = "";         // the HTML device asks for its file
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder + c.name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "alt";
    ::chmod(path.c_str(), c.ending == Ending::ReadOnly ? 0444 : 0644);
    Shell().Cancelled = false;
    platform_.Clear();
    platform_.Answer(path);
    platform_.Answer("yes");  // overwrite
    SetPageHeading("Kopf", "", "", "", "", 0);
    OpenTextOutput(c.device, "");
    ASSERT_FALSE(Shell().Cancelled);
    StartTextOutput();
    WritePageHeader(0, 0);
    WriteValueRow("Nutf\x81llung", "gf", "%", "12.5");
    EXPECT_EQ(Read(path), "alt");  // nothing is emptied while the printout is written
    if (c.ending == Ending::Cancelled) Shell().Cancelled = true;
    {
      ScopedWriteFailure diskFull(c.ending == Ending::DiskFull ? 10 : -1);
      CloseTextOutput();
    }
    EXPECT_TRUE(Shell().Cancelled);
    EXPECT_EQ(Read(path), "alt");
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder))
      files += entry.path().filename().string().find(".rg4part") != std::string::npos;
    EXPECT_EQ(files, 0u) << "no partly written file is left";
    const auto errors = Errors();
    if (c.message.empty()) {
      EXPECT_TRUE(errors.empty());
    } else {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0].text, c.message);
    }
    ::chmod(path.c_str(), 0644);
  }
}

TEST_F(TextDeviceTest, AChosenFileIsReplacedWholeAndKeepsItsMode) {
  const std::string path = (root_ / "work" / "bericht.txt").string();
  std::ofstream(path) << "alt";
  ::chmod(path.c_str(), 0640);
  platform_.Answer(path);
  platform_.Answer("yes");
  Print(DeviceFile);
  ASSERT_FALSE(Shell().Cancelled);
  EXPECT_NE(Read(path).find("Nutf\x81llung"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(TextDeviceTest, DeviceChoiceDialogOffersSevenLabels) {
  Config().TextDeviceDialog = true;
  Config().TextDevice = 3;
  platform_.Answer("cancel");
  Print(DeviceConfigured);
  EXPECT_TRUE(Shell().Cancelled);
  const auto choose = platform_.RequestsOfKind("choose");
  ASSERT_EQ(choose.size(), 1u);
  EXPECT_EQ(choose[0].text, "Ausgabe auf ..");
  EXPECT_EQ(choose[0].details.size(), 7u);
  EXPECT_EQ(choose[0].details[4], "externes Textprogramm");
  EXPECT_TRUE(TextOut().content.empty());
}

TEST_F(TextDeviceTest, TabFileCountsItsCopies) {
  Print(DeviceTabFile);
  Print(DeviceTabFile);
  EXPECT_EQ(SpreadsheetCounter(), 2);
  EXPECT_TRUE(fs::exists(Work() + "$$1.txt"));
  EXPECT_TRUE(fs::exists(Work() + "$$2.txt"));
  EXPECT_EQ(Read(Work() + "$$2.txt").rfind("RG4 O-Ring-Berechnung V1.0\t05.03.2012\t9:05\r\n", 0),
            0u);
}

TEST_F(TextDeviceTest, DosFileIsKeptWithDisplayCopy) {
  Print(DeviceDosFile);
  EXPECT_EQ(TextOut().fileName, Work() + "OUTDOS.TXT");
  EXPECT_NE(Read(Work() + "OUTDOS.TXT").find("Nutf\x81llung"), std::string::npos);
  EXPECT_NE(Read(Work() + "outwin.txt").find("Nutf\xC3\xBCllung"), std::string::npos);
}

TEST_F(TextDeviceTest, FileErrorsAreReportedAndCancel) {
  struct Case {
    std::string path;
    std::string expected;
  };
  // A full disk accepts the new file, not all of its bytes.
  const std::string full = (root_ / "work" / "voll.txt").string();
  const std::string noFolder = (root_ / "kein" / "ordner.txt").string();
  const Case cases[] = {
      {full, full + ": no space left on the device"},
      {noFolder, "file write error: " + noFolder},
  };
  for (const auto& c : cases) {
    Shell().Cancelled = false;
    platform_.Clear();
    platform_.Answer(c.path);
    platform_.Answer("yes");
    ScopedWriteFailure diskFull(100);
    Print(DeviceFile);
    EXPECT_TRUE(Shell().Cancelled) << c.path;
    // The message names the file it is about.
    const std::string& expected = c.expected;
    ASSERT_EQ(Errors().size(), 1u) << c.path;
    EXPECT_EQ(Errors()[0].text, expected);
    EXPECT_EQ(TextOut().lastError, expected);
    EXPECT_FALSE(fs::exists(Work() + "outwin.txt"));
  }
}

TEST_F(TextDeviceTest, UnusableTemporaryFolderCancelsAtOpen) {
  Config().TempDir = (root_ / "fehlt").string();
  Print(DeviceScreen);
  EXPECT_TRUE(Shell().Cancelled);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0].text.rfind("file write error: " + Config().TempDir, 0), 0u)
      << Errors()[0].text;
  EXPECT_TRUE(platform_.RequestsOfKind("viewer").empty());
}

}  // namespace
}  // namespace rg4::testing_printout
