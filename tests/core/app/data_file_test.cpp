#include "core/app/data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/util/atomic_file.h"
#include "core/util/file_content.h"

namespace rg4 {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> LinesOf(const DesignState& s) {
  return SplitLines(ComposeDataFile(s));
}

TEST(DataFileLayout, DefaultStateWrites52Lines) {
  const auto lines = LinesOf(DesignState{});
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], std::string(65, '-'));
  EXPECT_EQ(lines[4], std::string(65, '-'));
  EXPECT_EQ(lines[11], "15.0000000");  // d4 nom
  EXPECT_EQ(lines[12], "0");           // d4 ut
  EXPECT_EQ(lines[14], "H8");          // d4 iso
  EXPECT_EQ(lines[23], "11.8900000");  // d1 nom
  EXPECT_EQ(lines[24], "-0.1900000");  // d1 ut
  EXPECT_EQ(lines[29], "2.4000000");   // b1 nom
  EXPECT_EQ(lines[42], "");            // d7 iso is empty
  EXPECT_EQ(lines[51], "0");           // tolerance class
}

TEST(DataFileLayout, LinesEndWithCrLf) {
  const std::string text = ComposeDataFile(DesignState{});
  EXPECT_EQ(text.substr(65, 2), "\r\n");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST(DataFileLayout, WholeNegativeValuesBelowOneAreShort) {
  DesignState s;
  s.d5.ut = -1;
  s.d5.ot = 0.5;
  const auto lines = LinesOf(s);
  EXPECT_EQ(lines[16], "-1");
  EXPECT_EQ(lines[17], "0.5000000");
}

TEST(DataFileLayout, CommaSeparatorRoundTrips) {
  Config().DecimalSeparator = 2;
  DesignState s;
  s.d4.ut = 0.027;
  const auto lines = LinesOf(s);
  EXPECT_EQ(lines[11], "15,0000000");
  DesignState back;
  back.d4.nom = 0;
  std::string error;
  ASSERT_TRUE(ParseDataFile(ComposeDataFile(s), back, error)) << error;
  EXPECT_DOUBLE_EQ(back.d4.nom, 15);
  EXPECT_DOUBLE_EQ(back.d4.ut, 0.027);
}

TEST(DataFileLayout, RoundTripKeepsEveryInput) {
  DesignState s;
  s.DrawingName = "Kolben";
  s.DrawingNumber = "Z-4711";
  s.DrawingHeader = "Kopf";
  s.DrawingRemark1 = "Bem 1";
  s.DrawingRemark2 = "Bem 2";
  s.DrawingName2 = "Name 2";
  s.SealingType = AxialSealing;
  s.MotionType = Dynamic;
  s.MediumType = Hydraulic;
  s.PressureSide = OuterPressure;
  s.ORingSeries = 2;
  s.ToleranceClass = 1;
  s.d7 = {31.5, 0, 0.16, 0, 0, "H11"};
  s.d8 = {22.25, -0.13, 0, 0, 0, "h11"};
  s.h = {2.6, -0.05, 0.05};
  s.d1 = {24.99, -0.25, 0.25};
  s.d2 = {3.53, -0.1, 0.1};
  s.r1 = {0.6, -0.2, 0.2};
  s.b1 = {4.7, 0, 0.25};
  DesignState back;
  std::string error;
  ASSERT_TRUE(ParseDataFile(ComposeDataFile(s), back, error)) << error;
  EXPECT_EQ(ComposeDataFile(back), ComposeDataFile(s));
  EXPECT_EQ(back.DrawingNumber, "Z-4711");
  EXPECT_EQ(back.d8.iso, "h11");
  EXPECT_EQ(back.SealingType, AxialSealing);
}

struct DamagedCase {
  const char* name;
  std::string content;
};

class DamagedDataFileTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedDataFileTest, IsRejectedAndStateStaysUnchanged) {
  DesignState state;
  state.DrawingName = "unchanged";
  const std::string before = ComposeDataFile(state);
  std::string error;
  EXPECT_FALSE(ParseDataFile(GetParam().content, state, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ComposeDataFile(state), before);
  EXPECT_EQ(state.DrawingName, "unchanged");
}

std::string WithLine(int lineNumber, const std::string& text) {
  auto lines = SplitLines(ComposeDataFile(DesignState{}));
  lines[lineNumber - 1] = text;
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

std::string FirstLines(int n) {
  auto lines = SplitLines(ComposeDataFile(DesignState{}));
  std::string out;
  for (int i = 0; i < n; ++i) out += lines[i] + "\r\n";
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedDataFileTest,
    testing::Values(DamagedCase{"empty", ""}, DamagedCase{"truncated", FirstLines(51)},
                    DamagedCase{"no_dashed_first_line", WithLine(1, "RG4 data")},
                    DamagedCase{"binary", std::string("\0\xff\x01garbage\n\n", 12)},
                    DamagedCase{"sealing_type_out_of_range", WithLine(36, "7")},
                    DamagedCase{"class_negative", WithLine(52, "-1")}),
    [](const auto& info) { return info.param.name; });

TEST(DataFileReading, LongTextsAreCutAndLineFeedsSuffice) {
  DesignState s;
  auto lines = SplitLines(ComposeDataFile(DesignState{}));
  lines[8] = std::string(100000, 'x');  // DrawingName
  lines[11] = " 16.5 ";                 // blanks around a number are no damage
  std::string content;
  for (const auto& l : lines) content += l + "\n";  // LF only
  std::string error;
  ASSERT_TRUE(ParseDataFile(content, s, error)) << error;
  EXPECT_EQ(s.DrawingName.size(), DrawingNameMax);
  EXPECT_DOUBLE_EQ(s.d4.nom, 16.5);
}

// A number that does not read must not load as 0: the file is refused with the line and field
// of the first bad number, and the state keeps what it held.
struct BadNumberCase {
  const char* name;
  int line;
  std::string text;
  std::string expected;  // the part of the message naming line, field and text (OEM)
};

class BadNumberTest : public testing::TestWithParam<BadNumberCase> {};

TEST_P(BadNumberTest, RefusesTheFileNamingLineAndField) {
  const auto& c = GetParam();
  DesignState state;
  state.DrawingName = "unchanged";
  const std::string before = ComposeDataFile(state);
  std::string error;
  EXPECT_FALSE(ParseDataFile(WithLine(c.line, c.text), state, error));
  EXPECT_EQ(error, "Ung\x81ltiges Dateiformat: " + c.expected);
  EXPECT_EQ(ComposeDataFile(state), before);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, BadNumberTest,
    testing::Values(
        BadNumberCase{"trailing_letters", 12, "12abc",
                      "Zeile 12 (d4 nom): \"12abc\" ist keine Zahl"},
        BadNumberCase{"negative_with_letters", 25, "-0.19abc",
                      "Zeile 25 (d1 ut): \"-0.19abc\" ist keine Zahl"},
        BadNumberCase{"nan", 13, "nan", "Zeile 13 (d4 ut): \"nan\" ist keine Zahl"},
        BadNumberCase{"inf", 29, "inf", "Zeile 29 (d2 ot): \"inf\" ist keine Zahl"},
        BadNumberCase{"overflow", 40, "1e400", "Zeile 40 (d7 nom): \"1e400\" ist keine Zahl"},
        BadNumberCase{"empty_real", 24, "", "Zeile 24 (d1 nom): leer statt einer Zahl"},
        BadNumberCase{"empty_choice", 51, "", "Zeile 51 (O-Ring-Reihe): leer statt einer Zahl"},
        BadNumberCase{"fraction_as_choice", 36, "1.5",
                      "Zeile 36 (Konstruktion): \"1.5\" ist keine Zahl"},
        BadNumberCase{"two_points", 48, "2.0.1", "Zeile 48 (h nom): \"2.0.1\" ist keine Zahl"}),
    [](const auto& info) { return info.param.name; });

// Saving and loading through real files in a scratch folder.
class DataFileOnDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("rg4_data_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Shell().CurrentDir = dir_.string() + "/";
    Shell().Interactive = true;
    SetPlatform(&platform_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string Read(const std::string& name) {
    return ReadWholeFile((dir_ / name).string(), 1 << 20).value_or("<missing>");
  }
  fs::path dir_;
  HeadlessPlatform platform_;
};

TEST_F(DataFileOnDiskTest, SaveUnderNameWithExtensionDoesNotAppendItTwice) {
  Shell().OverwriteQuestion = false;
  SaveDataFile((dir_ / "case.rg4").string());
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_TRUE(fs::exists(dir_ / "case.rg4"));
  EXPECT_FALSE(fs::exists(dir_ / "case.rg4.rg4"));
}

TEST_F(DataFileOnDiskTest, SaveThenLoadGivesComputedResults) {
  Shell().OverwriteQuestion = false;
  Design().d4.nom = 16;
  SaveDataFile("case");
  ASSERT_FALSE(Shell().Cancelled);
  ResetDesignState();
  LoadDataFile((dir_ / "case.rg4").string());
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_DOUBLE_EQ(Design().d4.nom, 16);
  EXPECT_DOUBLE_EQ(Design().d4.min, 16);  // the check calculation ran
  EXPECT_GT(Design().GrooveDepthInclGap.max, 0);
}

TEST_F(DataFileOnDiskTest, FailedWriteKeepsThePreviousFileIntact) {
  Shell().OverwriteQuestion = false;
  SaveDataFile("case");
  const std::string before = Read("case.rg4");
  Design().d4.nom = 99;
  {
    ScopedWriteFailure full_disk(100);
    SaveDataFile("case");
  }
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Read("case.rg4"), before);
  EXPECT_EQ(platform_.RequestsOfKind("error").size(), 1u);
  // No temporary file is left behind.
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);
}

TEST_F(DataFileOnDiskTest, ReadOnlyFolderKeepsThePreviousFileIntact) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  Shell().OverwriteQuestion = false;
  SaveDataFile("case");
  const std::string before = Read("case.rg4");
  fs::permissions(dir_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  Design().d4.nom = 99;
  SaveDataFile("case");
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Read("case.rg4"), before);
}

TEST_F(DataFileOnDiskTest, LoadOfDamagedFileReportsAndKeepsState) {
  std::ofstream(dir_ / "bad.rg4", std::ios::binary) << "just text\n";
  Design().d4.nom = 42;
  LoadDataFile((dir_ / "bad.rg4").string());
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_DOUBLE_EQ(Design().d4.nom, 42);
  EXPECT_EQ(platform_.RequestsOfKind("error").size(), 1u);
}

// Only a regular file of sensible size is read; anything else is refused at once with its
// reason, and a FIFO without a writer must not block the load.
TEST_F(DataFileOnDiskTest, LoadRefusesWhatIsNoDataFileAndSaysWhy) {
  ASSERT_EQ(::mkfifo((dir_ / "pipe.rg4").c_str(), 0600), 0);
  fs::create_directory(dir_ / "folder.rg4");
  std::string big = ComposeDataFile(DesignState());
  big.resize(64 * 1024 + 1, ' ');
  std::ofstream(dir_ / "big.rg4", std::ios::binary) << big;
  struct Case {
    std::string path;
    std::string message;
  };
  const std::string d = dir_.string() + "/";
  const Case cases[] = {
      {d + "missing.rg4", "Datei " + d + "missing.rg4 nicht gefunden oder kein Zugriffsrecht !"},
      {d + "pipe.rg4",
       "Datei " + d + "pipe.rg4 ist keine gewöhnliche Datei (Ordner, Gerät oder FIFO) !"},
      {d + "folder.rg4",
       "Datei " + d + "folder.rg4 ist keine gewöhnliche Datei (Ordner, Gerät oder FIFO) !"},
      {"/dev/zero", "Datei /dev/zero ist keine gewöhnliche Datei (Ordner, Gerät oder FIFO) !"},
      {d + "big.rg4",
       "Datei " + d + "big.rg4 ist zu groß für eine Berechnungsdatei (mehr als 64 KB) !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    platform_.Clear();
    Shell().Cancelled = false;
    Design().d4.nom = 42;
    LoadDataFile(c.path);
    EXPECT_TRUE(Shell().Cancelled);
    EXPECT_DOUBLE_EQ(Design().d4.nom, 42);
    const auto errors = platform_.RequestsOfKind("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, c.message);
  }
}

TEST_F(DataFileOnDiskTest, FailedSaveNamesTheFileAndItsReason) {
  Shell().OverwriteQuestion = false;
  SaveDataFile("case");
  {
    ScopedWriteFailure fullDisk(100);
    SaveDataFile("case");
  }
  const auto errors = platform_.RequestsOfKind("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, (dir_ / "case.rg4").string() + ": no space left on the device");
}

TEST_F(DataFileOnDiskTest, LoadOfBadNumberReportsFileLineAndField) {
  std::string content = ComposeDataFile(DesignState{});
  content.replace(content.find("11.8900000"), 10, "11.89abc");
  std::ofstream(dir_ / "bad.rg4", std::ios::binary) << content;
  Design().d1.nom = 42;
  LoadDataFile((dir_ / "bad.rg4").string());
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_DOUBLE_EQ(Design().d1.nom, 42);
  const auto errors = platform_.RequestsOfKind("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text,
            "Ungültiges Dateiformat: Zeile 24 (d1 nom): \"11.89abc\" ist keine "
            "Zahl: " +
                (dir_ / "bad.rg4").string());
}

TEST_F(DataFileOnDiskTest, LoadInBatchShowsNothing) {
  Shell().Interactive = false;
  LoadDataFile((dir_ / "missing.rg4").string());
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_TRUE(platform_.Requests().empty());
}

TEST_F(DataFileOnDiskTest, TemplateIsLoadedFromCurrentFolder) {
  DesignState t;
  t.d4.nom = 33;
  std::ofstream(dir_ / "null.rg4", std::ios::binary) << ComposeDataFile(t);
  EXPECT_TRUE(LoadTemplateIfPresent());
  EXPECT_DOUBLE_EQ(Design().d4.nom, 33);
}

}  // namespace
}  // namespace rg4
