#include "core/output/result_printout.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <functional>

#include "core/base/languages.h"
#include "core/base/printout_texts.h"
#include "core/output/explanations.h"
#include "core/output/html_text.h"
#include "core/util/message_language.h"
#include "core/util/oem.h"
#include "golden.h"
#include "printout_fixture.h"

namespace rg4::testing_printout {
namespace {

// Explanations for the golden cases (code page 850, CR LF): one short entry, one whose cause
// is longer than a printed line, and no entry for "Warnung: el > " (printed as "no
// description").
const char* kExplanations =
    "Warnung: gf > 85 %!\r\n"
    "Die Nut ist fast voll; bei W\x84rme quillt der O-Ring & dr\x81"
    "ckt in den Spalt.\r\n"
    "Nut breiter <b1> oder Schnur d\x81nner w\x84hlen.\r\n"
    "Fehler : sq < 10.2 % !\r\n"
    "Die Verpressung reicht im ung\x81nstigsten Fall der Toleranzen nicht aus, um den Spalt "
    "sicher abzudichten; bei tiefen Temperaturen schrumpft der O-Ring zus\x84tzlich.\r\n"
    "Nut flacher machen oder dickere Schnur w\x84hlen.\r\n";

void AddGoldenMessages(int count) {
  const char* all[] = {"Warnung: gf > 85 %!",
                       "Fehler : sq < 10.2 % !",
                       "Warnung: el > 8 %",
                       "Fatal  : d4 = 0 !",
                       "Warnung: sqe < 10.2 % !",
                       "Fehler : el < 0.5%",
                       "Warnung: sq > 27.5 % !",
                       "Fehler : gf > 85 %!",
                       "Warnung: rd > 5 %",
                       "Fehler : rd > 5 %",
                       "Error: function tan in Unit math"};
  // The squeeze error carries the value that broke its limit, as the calculation adds it.
  for (int i = 0; i < count; ++i) AddMessage(all[i], i == 1 ? "sq min 9.1 % < 9.2 %" : "");
}

struct GoldenCase {
  const char* golden;
  std::function<void()> setCase;
  int device;
  int separatorMode;
  int messages;
  std::function<void()> configure;  // unit system, separators
};

class ResultPrintoutGolden : public PrintoutTest, public testing::WithParamInterface<GoldenCase> {};

// Each golden shows one thing:
//  outer_mode1..4: the framed outer-sealing printout in the four separator modes, with page
//    breaks, headers with page marks, date and time, rows for d4, d5, d3, b1 and the gap rows,
//    and a message section (mode 1 carries all eleven messages, one with a wrapped cause);
//  inner_tab: inner sealing (compression row, H9 groove) on the tab device, comma decimals;
//  axial_tab: axial sealing (pressure row; d7, d8 without fit; h and b4; no gap rows);
//  outer_tab_point: point decimals for the spreadsheet while the display uses commas;
//  outer_inch_tab: inch lengths and unit "in", percentages unchanged.
const GoldenCase kGoldenCases[] = {
    {"outer_mode1.txt", SetOuterCase, DeviceScreen, 1, 11, [] {}},
    {"outer_mode2.txt", SetOuterCase, DeviceScreen, 2, 3, [] {}},
    {"outer_mode3.txt", SetOuterCase, DeviceScreen, 3, 3, [] {}},
    {"outer_mode4.txt", SetOuterCase, DeviceScreen, 4, 3, [] {}},
    {"inner_tab.txt", SetInnerCase, DeviceTabDataFile, 2, 3, [] {}},
    {"axial_tab.txt", SetAxialCase, DeviceTabDataFile, 2, 0, [] {}},
    {"outer_tab_point.txt", SetOuterCase, DeviceTabDataFile, 2, 2,
     [] {
       Config().DecimalSeparator = 2;
       Config().SpreadsheetDecimalSeparator = 1;
     }},
    {"outer_inch_tab.txt", SetOuterCase, DeviceTabDataFile, 2, 0, [] { Config().UnitSystem = 1; }},
};

TEST_P(ResultPrintoutGolden, MatchesGolden) {
  const GoldenCase& c = GetParam();
  WriteExplanations(kExplanations);
  c.setCase();
  AddGoldenMessages(c.messages);
  Config().SeparatorMode = c.separatorMode;
  c.configure();
  const bool tab = IsTabDevice(c.device);
  if (tab) UseWorkFolderName();

  PrintResult(c.device);

  ASSERT_FALSE(Shell().Cancelled);
  if (tab) {
    // The delivered file is the display-text copy named after the data file.
    // Its header names that file, which is written as "<tmp>/case.txt".
    ExpectGolden(c.golden, Normalized(Read(root_ / "work" / "case.txt"),
                                      (root_ / "work").string() + "/", false));
  } else {
    ExpectGolden(c.golden, Normalized(TextOut().content, Tmp(), true));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultPrintoutGolden, testing::ValuesIn(kGoldenCases),
                         [](const auto& info) {
                           std::string name = info.param.golden;
                           return name.substr(0, name.find('.'));
                         });

// Runs the strict checker over an HTML file; its output starts with "OK" when well-formed.
std::string CheckHtml(const std::string& path) {
  const std::string command = "/usr/bin/python3 " + std::string(RG4_FIXTURE_DIR) +
                              "/tools/html_check.py '" + path + "' 2>&1";
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    ::pclose(p);
  }
  return out;
}

// The words of one language's fixed texts that the other language's printout must not hold:
// the printout's names, the message labels, the section heading and the not-found text.
std::vector<std::string> FixedWords(int language) {
  const int saved = Config().Language;
  Config().Language = language;
  const PrintoutTexts& t = CurrentPrintoutTexts();
  std::vector<std::string> words = {t.Sign,
                                    t.Unit,
                                    t.Design,
                                    t.Application,
                                    t.OuterSealing,
                                    t.Static,
                                    t.Pneumatic,
                                    t.BoreDiameter,
                                    t.ShaftDiameter,
                                    t.GrooveDiameter,
                                    t.GrooveWidth,
                                    t.GrooveRadius,
                                    t.InsideDiameter,
                                    t.CrossSection,
                                    t.CrossSectionReduction,
                                    t.Volume,
                                    t.Gap,
                                    t.Eccentric,
                                    t.SealingFaceDistance,
                                    t.GrooveFill,
                                    t.Elongation,
                                    t.Admissible,
                                    t.Squeeze,
                                    t.Designation,
                                    t.NonStandard,
                                    t.ProgramTitle,
                                    MessageSectionHeading(),
                                    NoExplanationInLanguage(),
                                    t.Sheet};
  words.push_back(language == 2 ? "Error  :" : "Fehler :");
  words.push_back(language == 2 ? "Warning:" : "Warnung:");
  Config().Language = saved;
  return words;
}

// Whole words only: "Volume" is part of the German "Volumen".
bool HasWord(const std::string& text, const std::string& word) {
  const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool before = at > 0 && letter(text[at - 1]);
    const bool after = at + word.size() < text.size() && letter(text[at + word.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// A printout in one language holds no fixed text of the other (texts typed by the user aside):
// names, title, message labels and texts, causes and remedies from that language's file.
TEST_F(PrintoutTest, EachLanguagePrintsOnlyItsOwnTexts) {
  WriteExplanations("Warnung: gf > 85 %!\r\nNut fast voll.\r\nNut breiter.\r\n");
  fs::create_directories(root_ / "plt" / "en");
  std::ofstream(root_ / "plt" / "en" / "rg4.err", std::ios::binary)
      << "Warnung: gf > 85 %!\r\nGroove nearly full.\r\nWiden the groove.\r\n";
  for (const int language : {1, 2}) {
    for (const int device : {DeviceScreen, DeviceTabDataFile}) {
      SCOPED_TRACE(std::to_string(language) + " on device " + std::to_string(device));
      ResetTextOutput();
      ResetExplanationCache();
      ClearMessages();
      Config().Language = language;
      SetOuterCase();
      Design().DrawingHeader = "";
      Design().DrawingRemark1 = "";
      AddMessage("Warnung: gf > 85 %!", "gf max 86.0 % > 85.0 %");
      AddMessage("Fehler : el > 8 %", "el max 9.4 % > 9.2 %");  // no entry in either file
      AddMessage("Toleranzgrad 3 nicht definiert f\x81r Lage a");
      UseWorkFolderName();
      PrintResult(device);
      ASSERT_FALSE(Shell().Cancelled);
      const std::string out = device == DeviceScreen ? Cp850ToUtf8(TextOut().content)
                                                     : Read(root_ / "work" / "case.txt");
      for (const std::string& word : FixedWords(language == 1 ? 2 : 1)) {
        const std::string shown = Cp850ToUtf8(word);
        if (HasWord(shown, "O-Ring") && shown.size() <= 7) continue;  // the same in both
        EXPECT_FALSE(HasWord(out, shown)) << "[" << shown << "] in\n" << out;
      }
      EXPECT_EQ(out.find(language == 2 ? "Nut fast voll" : "Groove nearly full"),
                std::string::npos);
      EXPECT_NE(out.find(language == 2 ? "Groove nearly full" : "Nut fast voll"),
                std::string::npos);
      // The list keeps 36 characters of a message: "... f\x81r L".
      EXPECT_NE(out.find(language == 2 ? "tolerance grade 3 not defined for position"
                                       : "Toleranzgrad 3 nicht definiert f\xC3\xBCr L"),
                std::string::npos);
    }
  }
  Config().Language = 0;
  ResetExplanationCache();
}

TEST_F(PrintoutTest, HtmlPrintoutIsWellFormedAndEscapesEveryText) {
  // Markup characters in the drawing texts and in cause and remedy must arrive as text.
  WriteExplanations(kExplanations);
  SetOuterCase();
  Design().DrawingHeader = "<script>alert(1)</script>";
  Design().DrawingRemark2 =
      "R&D \"Pr\x81"
      "fung\"";
  AddGoldenMessages(3);
  Config().HtmlBrowser = "";
  const std::string page = Tmp() + "case.htm";
  platform_.Answer(page);

  PrintResult(DeviceHtml);

  ASSERT_FALSE(Shell().Cancelled);
  const std::string html = Read(page);
  ExpectGolden("outer_html.html", Normalized(html, Tmp(), false));
  const std::string check = CheckHtml(page);
  ASSERT_EQ(check.rfind("OK\n", 0), 0u) << check;
  EXPECT_NE(check.find("TEXT:<script>alert(1)</script>\n"), std::string::npos) << check;
  EXPECT_NE(check.find("TEXT:R&D \"Pr\xC3\xBC"
                       "fung\"\n"),
            std::string::npos)
      << check;
  EXPECT_NE(check.find("TEXT:Nut breiter <b1> oder Schnur d\xC3\xBCnner w\xC3\xA4hlen.\n"),
            std::string::npos)
      << check;
}

TEST_F(PrintoutTest, CheckerRejectsBrokenMarkup) {
  // The checker itself must catch what an unescaped text would do to the page.
  const std::string page = (root_ / "work" / "bad.htm").string();
  std::ofstream(page) << "<HTML><BODY><TABLE><TR><TD>a</b></TD></TR></TABLE></BODY></HTML>";
  EXPECT_NE(CheckHtml(page).find("ERROR:"), std::string::npos);
}

TEST_F(PrintoutTest, FatalCalculationShowsTheReviewAndWritesNothing) {
  SetOuterCase();
  AddFatalMessage("Fatal  : d4 = 0 !");
  Shell().Interactive = true;
  platform_.Answer("cancel");

  PrintResult(DeviceScreen);

  EXPECT_TRUE(TextOut().content.empty());
  EXPECT_EQ(platform_.RequestsOfKind("choose").size(), 1u);
  EXPECT_TRUE(platform_.RequestsOfKind("viewer").empty());
}

TEST_F(PrintoutTest, RowsDependOnTheSealingType) {
  struct Expect {
    std::function<void()> setCase;
    std::vector<std::string> present, absent;
  };
  const Expect cases[] = {
      {SetOuterCase,
       {"\td4\t", "\td5\t", "\td3\t", "\tb1\t", "\ts\t", "\tsq exz\t"},
       {"\td7\t", "\th\t", "\tb4\t", "\tcp\t",
        "Au\xE1"
        "endruck"}},
      {SetInnerCase, {"\tcp\t", "\ts exz\t", "\tt\t"}, {"\td7\t", "\tb4\t"}},
      {SetAxialCase,
       {"\td7\t", "\td8 tol\t", "\th\t", "\tb4\t", "\tcp\t",
        "Au\xE1"
        "endruck"},
       {"\td4\t", "\tb1\t", "\ts\t", "\tsq exz\t", "\tt exz\t"}},
  };
  for (const auto& c : cases) {
    ResetDesignState();
    c.setCase();
    Config().TextDevice = DeviceTabDataFile;
    UseWorkFolderName();
    PrintResult();
    const std::string& out = TextOut().content;
    for (const auto& s : c.present) EXPECT_NE(out.find(s), std::string::npos) << s;
    for (const auto& s : c.absent) EXPECT_EQ(out.find(s), std::string::npos) << s;
  }
}

TEST_F(PrintoutTest, ToleranceTextsOfTheValueRows) {
  // d1 symmetric: nominal and plus-minus; r1 without deviations: the nominal alone; a diameter
  // without fit: the number and one blank.
  SetAxialCase();
  Design().r1 = Tol(0.3, 0, 0);
  Config().TextDevice = DeviceTabDataFile;
  UseWorkFolderName();
  PrintResult();
  const std::string& out = TextOut().content;
  EXPECT_NE(out.find("\td1\tmm\t11,89 \xF1 0,19\r\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\tr1\tmm\t0,3\r\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\td7\tmm\t20 \r\n"), std::string::npos) << out;
}

}  // namespace
}  // namespace rg4::testing_printout
