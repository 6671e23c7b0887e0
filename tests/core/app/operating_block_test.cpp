// The [Operating] block of a case file: written only with conditions, read back exactly, old
// files unchanged, damage rejected with the line, unknown keys kept.
#include "core/app/operating_block.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/app/data_file.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/seal/operating_conditions.h"
#include "core/tables/operating_tables.h"
#include "core/util/file_content.h"

namespace rg4 {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  return ReadWholeFile(std::string(RG4_FIXTURE_DIR) + "/" + name, 1 << 20).value();
}

OperatingInputs FullInputs() {
  OperatingInputs in;
  in.TempMin = -40;
  in.TempMax = 120.5;
  in.TempAssembly = 23;
  in.Housing = "AL";
  in.Shaft = "STEEL";
  in.HousingAlpha = 2.3e-05;
  in.ShaftAlpha = 0.1 + 0.2;  // a number that needs all its digits
  in.Compound = "NBR";
  in.CompoundAlpha = 0.000235;
  in.Hardness = 80;
  in.Swell = -3.5;
  in.Pressure = 160;
  in.PressureSides = 2;
  return in;
}

TEST(OperatingBlock, WrittenOnlyWhenAKeyIsSet) {
  EXPECT_EQ(ComposeOperatingBlock({}), "");
  EXPECT_EQ(SplitLines(ComposeDataFile(DesignState{})).size(), 52u);
  OperatingInputs in;
  in.Swell = 0;  // set, even to its default value
  EXPECT_EQ(ComposeOperatingBlock(in), "[Operating]\r\nSwell=0\r\n");
  // The case's own conditions go with its file.
  CaseOperating() = in;
  EXPECT_EQ(SplitLines(ComposeDataFile(DesignState{})).size(), 54u);
}

TEST(OperatingBlock, KeysInOrderWithCLocaleNumbers) {
  EXPECT_EQ(ComposeOperatingBlock(FullInputs()),
            "[Operating]\r\n"
            "TempMin=-40\r\n"
            "TempMax=120.5\r\n"
            "TempAssembly=23\r\n"
            "Housing=AL\r\n"
            "Shaft=STEEL\r\n"
            "HousingAlpha=2.3e-05\r\n"
            "ShaftAlpha=0.3\r\n"  // 10 significant digits
            "Compound=NBR\r\n"
            "CompoundAlpha=0.000235\r\n"
            "Hardness=80\r\n"
            "Swell=-3.5\r\n"
            "Pressure=160\r\n"
            "PressureSides=2\r\n");
  // The decimal comma setting of the program does not reach the block.
  Config().DecimalSeparator = 2;
  EXPECT_NE(ComposeOperatingBlock(FullInputs()).find("TempMax=120.5\r\n"), std::string::npos);
  EXPECT_EQ(OperatingNumber(1234567890123.0), "1.23456789e+12");
  EXPECT_EQ(OperatingNumber(1.0 / 3), "0.3333333333");
}

TEST(OperatingBlock, FileRoundTripKeepsEveryKeyAndUnknownOnes) {
  DesignState s;
  s.d4.nom = 50;
  OperatingInputs in = FullInputs();
  in.TempMax = 1.0 / 3;  // 10 significant digits are what is kept
  in.UnknownKeys = {{"Colour", "blue"}, {"Medium", "HLP 46"}};
  const std::string text = ComposeDataFile(s, in);
  DesignState back;
  OperatingInputs backIn;
  std::string error;
  ASSERT_TRUE(ParseDataFile(text, back, backIn, error)) << error;
  OperatingInputs expected = in;
  expected.TempMax = 0.3333333333;
  expected.ShaftAlpha = 0.3;
  EXPECT_EQ(backIn, expected);
  EXPECT_EQ(back.d4.nom, 50);
  EXPECT_EQ(ComposeDataFile(back, backIn), text);
}

TEST(OperatingBlock, OldFilesReadWithoutConditionsAndWriteBackAlike) {
  for (const char* name : {"outer_default.rg4", "inner_default.rg4", "axial_default.rg4"}) {
    const std::string text = Fixture(name);
    DesignState s;
    OperatingInputs in;
    in.Swell = 10;  // a previous case's conditions do not survive the load
    std::string error;
    ASSERT_TRUE(ParseDataFile(text, s, in, error)) << name << ": " << error;
    EXPECT_FALSE(in.Any()) << name;
    // Only the date line may differ from the file.
    auto written = SplitLines(ComposeDataFile(s));
    auto read = SplitLines(text);
    ASSERT_EQ(written.size(), read.size()) << name;
    written[2] = read[2];
    EXPECT_EQ(written, read) << name;
  }
}

std::string CaseWith(const std::string& block) {
  return ComposeDataFile(DesignState{}) + block;
}

TEST(OperatingBlock, BlankLinesBeforeTheBlockAndLfEndsAreRead) {
  DesignState s;
  OperatingInputs in;
  std::string error;
  ASSERT_TRUE(
      ParseDataFile(CaseWith("\r\n\r\n[Operating]\nTempMin=-20\n\nPressure=1e2\n"), s, in, error))
      << error;
  EXPECT_EQ(in.TempMin, -20);
  EXPECT_EQ(in.Pressure, 100);
  ASSERT_TRUE(ParseDataFile(CaseWith("\r\n  \r\n"), s, in, error)) << error;
  EXPECT_FALSE(in.Any());
}

TEST(OperatingBlock, DamageIsRejectedNamingTheLine) {
  struct Case {
    const char* block;
    const char* error;
  };
  const Case cases[] = {
      {"[Operating]\r\nTempMin=1\r\nTempMin=2\r\n", "Zeile 55: doppelter Schl\x81ssel TempMin"},
      {"[Operating]\r\nTempMin=1,5\r\n", "Zeile 54: keine Zahl: TempMin=1,5"},
      {"[Operating]\r\nPressure=abc\r\n", "Zeile 54: keine Zahl: Pressure=abc"},
      {"[Operating]\r\nPressure=inf\r\n", "Zeile 54: keine Zahl: Pressure=inf"},
      {"[Operating]\r\nTempMin = 1\r\n", "Zeile 54: Leerzeichen oder leerer Wert bei TempMin "},
      {"[Operating]\r\nHousing=\r\n", "Zeile 54: Leerzeichen oder leerer Wert bei Housing"},
      {"[Operating]\r\njust text\r\n", "Zeile 54: kein key=value"},
      {"[Operating]\r\nHousing=Alu\x84\r\n", "Zeile 54: kein ASCII-Text"},
      {"[Betrieb]\r\n", "Zeile 53: erwartet [Operating]"},
  };
  for (const Case& c : cases) {
    DesignState s;
    s.d4.nom = 77;
    std::string error;
    EXPECT_FALSE(ParseDataFile(CaseWith(c.block), s, error)) << c.block;
    EXPECT_EQ(error, std::string("Ung\x81ltiges Dateiformat: ") + c.error) << c.block;
    EXPECT_EQ(s.d4.nom, 77) << c.block;
  }
}

TEST(OperatingBlock, KeysAreCaseSensitive) {
  DesignState s;
  OperatingInputs in;
  std::string error;
  ASSERT_TRUE(ParseDataFile(CaseWith("[Operating]\r\ntempmin=5\r\n"), s, in, error)) << error;
  EXPECT_FALSE(in.TempMin);
  ASSERT_EQ(in.UnknownKeys.size(), 1u);
  EXPECT_EQ(in.UnknownKeys[0].first, "tempmin");
}

class OperatingFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("rg4_op_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    SetPlatform(&platform_);
    Shell().Interactive = false;
    InstallOperatingResolver([](const OperatingInputs& in, int type, OperatingData& d,
                                std::string& error) {
      OperatingTables t;
      t.metals = {{"AL", "Aluminium", 23.6e-6, "Aluminium"}, {"STEEL", "Steel", 11.7e-6, "Stahl"}};
      t.compounds = {{"NBR", "Nitrile", 235e-6, 70, -30, 120, "Nitrilkautschuk"}};
      return ResolveOperatingInputs(in, type, t, d, error);
    });
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& block) {
    const std::string path = (dir_ / "case.rg4").string();
    std::ofstream(path, std::ios::binary) << CaseWith(block);
    return path;
  }
  fs::path dir_;
  HeadlessPlatform platform_;
};

TEST_F(OperatingFileOnDisk, UnknownCodeRefusesTheLoadNamingKeyAndCode) {
  Shell().Interactive = true;  // the reason shows in the error box
  Design().d4.nom = 42;
  LoadDataFile(Write("[Operating]\r\nHousing=AL\r\nShaft=WOOD\r\n"));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Design().d4.nom, 42);
  EXPECT_FALSE(CaseOperating().Any());
  const auto errors = platform_.RequestsOfKind("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].text.find("Shaft=WOOD"), std::string::npos) << errors[0].text;
}

TEST_F(OperatingFileOnDisk, UnknownKeyIsReportedAndKept) {
  LoadDataFile(Write("[Operating]\r\nTempMin=-10\r\nCompound=NBR\r\nMedium=oil\r\n"));
  EXPECT_FALSE(Shell().Cancelled);
  const auto notes = platform_.RequestsOfKind("note");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].text.find("Medium"), std::string::npos) << notes[0].text;
  EXPECT_EQ(CaseOperating().TempMin, -10);
  ASSERT_EQ(CaseOperating().UnknownKeys.size(), 1u);
  // The check ran with the conditions.
  EXPECT_TRUE(CurrentOperatingOutcome().evaluated);
}

}  // namespace
}  // namespace rg4
