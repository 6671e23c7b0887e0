// The printout section of the operating conditions: inputs with their sources, the " op" rows
// in the order of the assembly rows, the admissible gap with its advice.
#include "core/output/operating_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "../seal/operating_test_data.h"
#include "core/base/languages.h"
#include "core/output/result_printout.h"
#include "core/seal/check_calculation.h"
#include "core/seal/operating_conditions.h"
#include "core/tables/operating_tables.h"
#include "golden.h"
#include "printout_fixture.h"

namespace rg4::testing_printout {
namespace {

// Table rows as shipped for the materials the cases name, with their names in both languages.
OperatingTables Tables() {
  OperatingTables t = test::AluminiumSteelNbrTables();
  auto row = [](double p, double g70, double g90) {
    ExtrusionLimitRow r;
    r.pressure = p;
    r.gap[0] = g70;
    r.gap[2] = g90;
    return r;
  };
  t.extrusionLimits = {row(34.5, 0.41, 0.71), row(68.9, 0.25, 0.61), row(103.4, 0.15, 0.51)};
  t.backupGrooves = {{1.78, 3.51, 5.21}};
  return t;
}

class OperatingPrintout : public PrintoutTest {
 protected:
  void SetUp() override {
    PrintoutTest::SetUp();
    InstallOperatingResolver(
        [](const OperatingInputs& in, int type, OperatingData& d, std::string& error) {
          return ResolveOperatingInputs(in, type, Tables(), d, error);
        });
    WriteExplanations("");
  }
  void SetConditions() {
    SetOuterCase();
    OperatingInputs& in = CaseOperating();
    in.TempMin = -25;
    in.TempMax = 110;
    in.Housing = "AL";
    in.Shaft = "STEEL";
    in.Compound = "NBR";
    in.Swell = 8;
    in.Pressure = 50;
    CheckCalculation();
    ASSERT_FALSE(CalcFatal());
    ASSERT_TRUE(CurrentOperatingOutcome().evaluated);
  }
  std::string PrintTab() {
    UseWorkFolderName();
    PrintResult(DeviceTabDataFile);
    EXPECT_FALSE(Shell().Cancelled);
    return Normalized(Read(root_ / "work" / "case.txt"), (root_ / "work").string() + "/", false);
  }
};

TEST_F(OperatingPrintout, GermanScreenPrintoutWithConditions) {
  SetConditions();
  Config().SeparatorMode = 2;
  PrintResult(DeviceScreen);
  ASSERT_FALSE(Shell().Cancelled);
  ExpectGolden("outer_operating_mode2.txt", Normalized(TextOut().content, Tmp(), true));
}

TEST_F(OperatingPrintout, EnglishTabPrintoutWithConditions) {
  Config().Language = LanguageEnglish;
  SetConditions();
  ExpectGolden("outer_operating_tab_en.txt", PrintTab());
}

// The conditions are resolved once; each printout names the materials in its own language.
TEST_F(OperatingPrintout, MaterialsAreNamedInThePrintoutsLanguage) {
  struct Case {
    int language;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {LanguageGerman,
       {"  AL Aluminiumlegierung (6061) (oringmet)", "  STEEL Kohlenstoffstahl (1020) (oringmet)",
        "  NBR Acrylnitril-Butadien-Kautschuk (oringmat)"}},
      {LanguageEnglish,
       {"  AL Aluminium alloy (6061) (oringmet)", "  STEEL Carbon steel (1020) (oringmet)",
        "  NBR Nitrile rubber (oringmat)"}},
      {LanguageGerman, {"  AL Aluminiumlegierung (6061) (oringmet)"}},
  };
  SetConditions();
  for (const Case& c : cases) {
    Config().Language = c.language;
    const std::string text = PrintTab();
    for (const char* line : c.lines)
      EXPECT_NE(text.find(std::string("\n") + line + "\n"), std::string::npos)
          << c.language << ": " << line << "\n"
          << text;
  }
}

TEST_F(OperatingPrintout, OpRowsFollowTheAssemblyRowsAndTheirNames) {
  SetConditions();
  const std::string text = PrintTab();
  // Every " op" row carries the name and unit of its assembly row.
  for (const char* symbol :
       {"d2", "QV", "s", "s exz", "t", "t exz", "gf", "el", "sq-", "sq", "sq exz"}) {
    const std::string op = std::string("\t") + symbol + " op\t";
    const auto at = text.find(op);
    ASSERT_NE(at, std::string::npos) << symbol;
    const std::size_t start = text.rfind('\n', at) + 1;
    const std::string line = text.substr(start, text.find('\n', at) - start);
    const std::string name = line.substr(0, line.find('\t'));
    EXPECT_NE(text.find(name + "\t" + symbol + "\t"), std::string::npos) << symbol;
  }
  EXPECT_NE(text.find("\ts zul op\tmm\t"), std::string::npos);
  // Outer sealing has no compression row, in either section.
  EXPECT_EQ(text.find("cp op"), std::string::npos);
}

// Conditions whose range is the assembly temperature, without swell: every " op" row prints the
// numbers of its assembly row, in the same format.
TEST_F(OperatingPrintout, AtTheAssemblyTemperatureEveryOpRowIsItsAssemblyRow) {
  SetOuterCase();
  OperatingInputs& in = CaseOperating();
  in.Housing = "AL";
  in.Shaft = "STEEL";
  in.Compound = "NBR";
  CheckCalculation();
  ASSERT_TRUE(CurrentOperatingOutcome().evaluated);
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(PrintTab());
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    if (fields.size() == 5) rows.push_back(fields);
  }
  int compared = 0;
  for (const auto& op : rows) {
    const std::string& symbol = op[1];
    if (symbol.size() < 3 || symbol.compare(symbol.size() - 3, 3, " op") != 0) continue;
    const std::string base = symbol.substr(0, symbol.size() - 3);
    const auto assembly = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
      return r[0] == op[0] && r[1] == base && r[2] == op[2];
    });
    ASSERT_NE(assembly, rows.end()) << symbol << " " << op[2];
    EXPECT_EQ(op[3], (*assembly)[3]) << symbol << " " << op[2];
    EXPECT_EQ(op[4], (*assembly)[4]) << symbol << " " << op[2];
    ++compared;
  }
  EXPECT_EQ(compared, 14);
}

// The back-up ring advice below "s zul op" names the groove width as the rows name their numbers:
// with the separator of the device's numbers, without the padding of a column.
TEST_F(OperatingPrintout, BackupRingAdviceWritesItsWidthLikeTheRows) {
  struct Case {
    int device;
    int spreadsheetSeparator;
    int decimalSeparator;
    const char* advice;
  };
  const Case cases[] = {
      {DeviceTabDataFile, 2, 1, "  1x St\xC3\xBCtzring, b1 3,510 mm"},
      {DeviceTabDataFile, 1, 2, "  1x St\xC3\xBCtzring, b1 3.510 mm"},
      {DeviceScreen, 2, 2, "1x St\x81tzring, b1 3,510 mm"},
      {DeviceScreen, 1, 1, "1x St\x81tzring, b1 3.510 mm"},
  };
  // The message list names the same width as the advice row, in the same form.
  const char* widths[] = {"b1 3,510 mm", "b1 3.510 mm", "b1 3,510 mm", "b1 3.510 mm"};
  std::size_t i = 0;
  for (const Case& c : cases) {
    SetConditions();
    // A piston 0.2 mm under the bore: at 50 bar the eccentric gap is beyond 70 Shore A's limit.
    Design().d5.nom = 14.8;
    CheckCalculation();
    ASSERT_TRUE(CurrentOperatingOutcome().extrusion);
    Config().SpreadsheetDecimalSeparator = c.spreadsheetSeparator;
    Config().DecimalSeparator = c.decimalSeparator;
    std::string text;
    if (c.device == DeviceTabDataFile) {
      text = PrintTab();
    } else {
      PrintResult(DeviceScreen);
      text = TextOut().content;
    }
    EXPECT_NE(text.find(c.advice), std::string::npos) << c.advice << "\n" << text;
    const std::string width = widths[i++];
    const std::size_t first = text.find(width);
    ASSERT_NE(first, std::string::npos) << width;
    EXPECT_NE(text.find(width, first + 1), std::string::npos)
        << width << " in the advice row only:\n"
        << text;
  }
}

// A compound's name may take the table's whole 64 characters and a message's detail may name
// both limits of the compound: on the page neither runs past the message section's text width.
TEST_F(OperatingPrintout, LongNamesAndDetailsStayOnThePage) {
  InstallOperatingResolver(
      [](const OperatingInputs& in, int type, OperatingData& d, std::string& error) {
        OperatingTables t = Tables();
        t.compounds[0].germanName = std::string(64, 'K');
        t.compounds[0].tempMin = -20;
        t.compounds[0].tempMax = 100;
        return ResolveOperatingInputs(in, type, t, d, error);
      });
  SetConditions();  // -25 to 110 degC: beyond both limits
  PrintResult(DeviceScreen);
  const std::string& text = TextOut().content;
  EXPECT_NE(text.find(std::string(64, 'K')), std::string::npos);
  EXPECT_NE(text.find("Werkstoff Tmax 100 \xF8"
                      "C)"),
            std::string::npos)
      << text;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    EXPECT_LE(line.size(), TextMarginWidth + TextLineWidth) << line;
  }
}

// Below the admissible gap the printout says where it was read: the table row and the hardness
// column, or the two columns it interpolated between, in a line short enough for the framed
// page (a longer one was cut off in the PDF).
TEST_F(OperatingPrintout, AdmissibleGapNamesItsTableRowAndColumns) {
  struct Case {
    int language;
    double hardness;
    const char* line;
  };
  const Case cases[] = {
      {LanguageGerman, 70, "oringext p <= 103.4 bar: Spalte 70 Shore A"},
      {LanguageGerman, 80, "oringext p <= 103.4 bar: 80 Shore A interpoliert aus 70 und 90"},
      {LanguageEnglish, 80, "oringext p <= 103.4 bar: 80 Shore A interpolated from 70 and 90"},
      {LanguageEnglish, 90, "oringext p <= 103.4 bar: column 90 Shore A"},
  };
  for (const Case& c : cases) {
    Config().Language = c.language;
    SetConditions();
    CaseOperating().Pressure = 100;
    CaseOperating().Hardness = c.hardness;
    CheckCalculation();
    PrintResult(DeviceScreen);
    const std::string& text = TextOut().content;
    const std::size_t at = text.find(c.line);
    ASSERT_NE(at, std::string::npos) << c.line << "\n" << text;
    auto lineAt = [&](std::size_t pos) {
      const std::size_t start = text.rfind('\n', pos) + 1;
      return text.substr(start, text.find_first_of("\r\n", pos) - start);
    };
    // No longer than the framed row of the admissible gap above it.
    const std::size_t row = text.rfind(" op ", at);
    ASSERT_NE(row, std::string::npos);
    EXPECT_LE(lineAt(at).size(), lineAt(row).size()) << lineAt(at) << "\n" << lineAt(row);
  }
}

// A face groove has no radial gap for the ring to be pressed into: with a pressure, the section
// says so where the admissible gap would stand, in the printout's language, and checks nothing.
TEST_F(OperatingPrintout, FaceGrooveWithPressureSaysWhyNoGapIsChecked) {
  struct Case {
    int language;
    double pressure;
    const char* row;  // none: no such row
  };
  const Case cases[] = {
      {LanguageGerman, 50,
       "  keine Extrusionspr\xC3\xBC"
       "fung: sie gilt nur f\xC3\xBCr radiale Spalte\n"},
      {LanguageEnglish, 50, "  no extrusion check: it covers radial gaps only\n"},
      {LanguageGerman, 0, nullptr},
  };
  for (const Case& c : cases) {
    Config().Language = c.language;
    SetConditions();
    SetAxialCase();
    CaseOperating().Pressure = c.pressure;
    CheckCalculation();
    ASSERT_TRUE(CurrentOperatingOutcome().evaluated);
    EXPECT_FALSE(CurrentOperatingOutcome().extrusionChecked);
    const std::string text = PrintTab();
    EXPECT_EQ(text.find("s zul op"), std::string::npos);
    EXPECT_EQ(text.find("s adm op"), std::string::npos);
    const bool has = text.find("no extrusion check") != std::string::npos ||
                     text.find("keine Extrusionspr") != std::string::npos;
    EXPECT_EQ(has, c.row != nullptr) << c.pressure;
    if (c.row != nullptr) {
      // Below the last " op" row, where the admissible gap stands for a radial seal.
      const std::size_t row = text.find(c.row);
      ASSERT_NE(row, std::string::npos) << c.row << "\n" << text;
      EXPECT_GT(row, text.rfind(" op\t"));
    }
  }
}

// The framed layout has 8 columns and a blank for a symbol: every " op" symbol ends before the
// unit, the long ones in their narrow form, in German and English.
TEST_F(OperatingPrintout, FramedSymbolsStopBeforeTheUnit) {
  for (const int language : {LanguageGerman, LanguageEnglish}) {
    Config().Language = language;
    SetConditions();
    Config().SeparatorMode = 2;
    PrintResult(DeviceScreen);
    ASSERT_FALSE(Shell().Cancelled);
    const std::string& text = TextOut().content;
    int rows = 0;
    for (std::size_t at = text.find(" op"); at != std::string::npos;
         at = text.find(" op", at + 1)) {
      const std::size_t end = at + 3;
      if (end < text.size() && text[end] != ' ' && text[end] != '\r' && text[end] != '\n') {
        ADD_FAILURE() << "symbol runs into the unit: "
                      << text.substr(text.rfind('\n', at) + 1, end + 4 - text.rfind('\n', at));
      }
      ++rows;
    }
    EXPECT_GE(rows, 14) << language;
    const char* narrow = language == LanguageGerman ? "sqexz op mm" : "sqecc op mm";
    EXPECT_NE(text.find(narrow), std::string::npos) << language;
  }
}

// The section's text rows (sources, model, advice) keep the HTML page well-formed.
TEST_F(OperatingPrintout, HtmlWithConditionsIsWellFormed) {
  SetConditions();
  Config().HtmlBrowser = "";
  const std::string page = Tmp() + "case.htm";
  platform_.Answer(page);
  PrintResult(DeviceHtml);
  ASSERT_FALSE(Shell().Cancelled);
  std::string out;
  const std::string command = "/usr/bin/python3 " + std::string(RG4_FIXTURE_DIR) +
                              "/tools/html_check.py '" + page + "' 2>&1";
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    ::pclose(p);
  }
  ASSERT_EQ(out.rfind("OK\n", 0), 0u) << out;
  EXPECT_NE(out.find("TEXT:Betriebsbedingungen\n"), std::string::npos) << out;
  EXPECT_NE(out.find("TEXT:s zul op\n"), std::string::npos) << out;
}

TEST_F(OperatingPrintout, WithoutConditionsNothingIsAdded) {
  SetOuterCase();
  CheckCalculation();
  const std::string without = PrintTab();
  EXPECT_EQ(without.find(" op\t"), std::string::npos);
  // Unknown keys alone are no conditions: the printout stays the same.
  CaseOperating().UnknownKeys = {{"Colour", "red"}};
  CheckCalculation();
  EXPECT_EQ(PrintTab(), without);
}

}  // namespace
}  // namespace rg4::testing_printout
