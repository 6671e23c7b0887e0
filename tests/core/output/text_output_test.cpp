#include "core/output/text_output.h"

#include <gtest/gtest.h>

#include "core/output/text_devices.h"
#include "core/output/text_frame.h"
#include "core/output/text_table.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/current_file.h"
#include "printout_fixture.h"

namespace rg4::testing_printout {
namespace {

std::vector<std::string> Lines(const std::string& content) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t at = content.find("\r\n"); at != std::string::npos;
       at = content.find("\r\n", start)) {
    out.push_back(content.substr(start, at - start));
    start = at + 2;
  }
  if (start < content.size()) out.push_back(content.substr(start));
  return out;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class TextOutputTest : public PrintoutTest {
 protected:
  // Opens device (no questions asked) and writes the first page header with column titles.
  void Begin(int device, int variant = 1) {
    if (device == DeviceConfigured) Config().TextDevice = DeviceConfigured;
    SetPageHeading("Kopf", "Zeile 2", "", "", "", 0);
    OpenTextOutput(device, "");
    ASSERT_FALSE(Shell().Cancelled);
    StartTextOutput();
    WritePageHeader(0, variant);
  }
  std::string Out() const { return TextOut().content; }
};

TEST_F(TextOutputTest, SeparatorLinesOfEachMode) {
  struct Row {
    int mode;
    std::string thin, thick, top, bottom, middle;
    char edge;
  };
  const std::string sup(SuppressedLine);
  const Row rows[] = {
      {1, std::string(70, '-'), std::string(70, '='), std::string(70, '*'), std::string(70, '*'),
       std::string(70, '*'), '*'},
      {2, std::string(70, '\xC4'), std::string(70, '\xCD'),
       "\xC9" + std::string(68, '\xCD') + "\xBB", "\xC8" + std::string(68, '\xCD') + "\xBC",
       "\xCC" + std::string(68, '\xCD') + "\xB9", '\xBA'},
      {3, std::string(70, ' '), std::string(70, ' '), std::string(70, ' '), std::string(70, ' '),
       std::string(70, ' '), ' '},
      {4, sup, sup, sup, sup, sup, ' '},
      {9, sup, sup, sup, sup, sup, ' '},  // unknown modes are compact
  };
  for (const auto& r : rows) {
    Config().SeparatorMode = r.mode;
    EXPECT_EQ(ThinRule(), r.thin) << r.mode;
    EXPECT_EQ(ThickRule(), r.thick) << r.mode;
    EXPECT_EQ(FrameTop(), r.top) << r.mode;
    EXPECT_EQ(FrameBottom(), r.bottom) << r.mode;
    EXPECT_EQ(FrameMiddle(), r.middle) << r.mode;
    EXPECT_EQ(FrameEdge(), r.edge) << r.mode;
  }
}

TEST_F(TextOutputTest, BoxDrawingBytesReachTheFileUnchanged) {
  Config().SeparatorMode = 2;
  Begin(DeviceConfigured);  // device 0: the temporary file stays for the caller
  WriteValueRow("Name", "s", "mm", "1");
  CloseTextOutput();
  const std::string file = Read(TextOut().fileName);
  EXPECT_EQ(file, Out());
  const auto lines = Lines(file);
  EXPECT_EQ(lines[0], "       \xC9" + std::string(68, '\xCD') + "\xBB");
  EXPECT_EQ(lines[1].substr(7, 1), "\xBA");
  EXPECT_EQ(lines[1].substr(76, 1), "\xBA");
  EXPECT_NE(file.find("       " + std::string(70, '\xC4') + "\r\n"), std::string::npos);
}

TEST_F(TextOutputTest, PageHeaderLayout) {
  // Page mark with total at column 60, date at 53, time at 64, edges at 1 and 70; header space
  // lines before the frame.
  Config().SeparatorMode = 1;
  Config().HeaderSpaceLines = 2;
  SetPageHeading("", "Zwei", "Drei", "Vier", "F\x81nf", 3);
  Config().TextDevice = DeviceConfigured;
  Shell().LoadedFromCommandLine = true;
  Shell().CurrentFileName = "nabe7";
  OpenTextOutput(DeviceConfigured, "");
  StartTextOutput();
  WritePageHeader(0, 0);
  const auto lines = Lines(Out());
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "       ");
  EXPECT_EQ(lines[1], "       ");
  EXPECT_EQ(lines[2], "       " + std::string(70, '*'));
  EXPECT_EQ(lines[3].substr(7),
            "*    RG4 O-Ring-Berechnung  V1.0" + std::string(27, ' ') + "Bl. 1/ 3  *  ");
  EXPECT_EQ(lines[4].substr(7), "*" + std::string(51, ' ') + "05.03.2012 9:05  *  ");
  EXPECT_EQ(lines[5].substr(7, 10), "*    nabe7");
  EXPECT_EQ(lines[10].substr(7, 10), "*    F\x81nf ");
  EXPECT_EQ(lines[11], "       " + std::string(70, '*'));
  EXPECT_EQ(TextOut().lineCount, 12);
}

// The header's file line names the real file, in OEM text, however the file system spells it.
TEST_F(TextOutputTest, PageHeaderFileLineNamesTheRealFile) {
  struct Case {
    const char* what;
    bool commandLine;
    std::string linkedPath;  // "" for a case named but not linked to a file
    std::string name;
    std::string shown;
  };
  const Case cases[] = {
      {"linked upper case", false, "/data/CASE.RG4", "CASE", "/data/CASE.RG4"},
      {"extra points", false, "/data/nabe.v2.alt.RG4", "nabe.v2.alt", "/data/nabe.v2.alt.RG4"},
      {"named only", false, "", "nabe", "/work/nabe.rg4"},
      {"umlauts", false,
       "/data/Dichtung_Gr\xC3\xB6\xC3\x9F"
       "e.rg4",
       "Dichtung_Gr\xC3\xB6\xC3\x9F"
       "e",
       "/data/Dichtung_Gr\x94\xE1"
       "e.rg4"},
      {"no OEM form", false, "/data/\xE2\x82\xAC\xE4\xB8\xAD.rg4", "\xE2\x82\xAC\xE4\xB8\xAD",
       "/data/??.rg4"},
      {"command line", true, "",
       "Gr\xC3\xB6\xC3\x9F"
       "e.rg4",
       "Gr\x94\xE1"
       "e.rg4"},
      {"too long for the folder", false, "/" + std::string(70, 'f') + "/x.rg4", "x", "x.rg4"},
  };
  Config().SeparatorMode = 1;
  Config().HeaderSpaceLines = 2;
  Config().TextDevice = DeviceConfigured;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shell().LoadedFromCommandLine = c.commandLine;
    Shell().CurrentDir = "/work/";
    if (c.linkedPath.empty()) {
      UnlinkDataFile();
      Shell().CurrentFileName = c.name;
    } else {
      LinkDataFile(c.linkedPath);
    }
    OpenTextOutput(DeviceConfigured, "");
    StartTextOutput();
    TextOut().content.clear();
    WritePageHeader(0, 0);
    const auto lines = Lines(Out());
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[5].substr(7, 5 + c.shown.size()), "*    " + c.shown);
    CloseTextOutput();
  }
}

TEST_F(TextOutputTest, LongNamePushesLaterFieldsAndRowIsCutAt72) {
  Config().SeparatorMode = 4;
  Begin(DeviceConfigured, 0);
  TextOut().content.clear();
  WriteRangeRow(std::string(40, 'N'), "sym", "mm", "  1.000", "  2.000");
  const auto lines = Lines(Out());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 7u + 72u);
  // Each field keeps its column unless the text before it reaches there; then it follows after
  // one blank.
  EXPECT_EQ(lines[0].substr(7),
            std::string(40, 'N') + " sym mm     1.000      2.000" + std::string(4, ' '));
}

TEST_F(TextOutputTest, EnsureRoomBreaksAfterMoreThanTenLinesOnShortPages) {
  Config().SeparatorMode = 1;
  Config().LinesPerPage = 15;
  for (int lines : {10, 11}) {
    ResetTextOutput();
    SetTextOutputClock([] { return std::pair<std::string, std::string>("d", "t"); });
    Begin(DeviceScreen, 0);
    TextOut().lineCount = lines;
    const int pages = TextOut().pageNo;
    EnsureRoom(0);
    EXPECT_EQ(TextOut().pageNo, lines > 10 ? pages + 1 : pages) << lines;
  }
}

TEST_F(TextOutputTest, FullPageGetsFormFeedAndNewHeader) {
  Config().SeparatorMode = 1;
  Config().LinesPerPage = 20;
  Begin(DeviceScreen, 0);
  for (int i = 0; i < 15; ++i) WriteLine("Zeile " + std::to_string(i));
  EXPECT_EQ(Count(Out(), "\f\r\n"), 1u);
  EXPECT_EQ(Count(Out(), "Bl. 2"), 1u);
  EXPECT_EQ(TextOut().pageNo, 2);
  // Every page holds at most LinesPerPage counted lines.
  for (const auto& page : {Out().substr(0, Out().find('\f')), Out().substr(Out().find('\f'))})
    EXPECT_LE(Count(page, "\r\n"), 21u);
}

TEST_F(TextOutputTest, HeaderOnFirstPageOnlyGivesBareFormFeeds) {
  Config().SeparatorMode = 1;
  Config().LinesPerPage = 10;
  Config().PrintHeaderMode = 2;
  Begin(DeviceScreen, 0);
  for (int i = 0; i < 25; ++i) WriteLine("x");
  EXPECT_EQ(Count(Out(), std::string(70, '*')), 3u);  // one header: top, middle, bottom
  EXPECT_EQ(Count(Out(), "Bl."), 0u);
  EXPECT_GE(Count(Out(), "\f\r\n"), 2u);
  EnsureRoom(0);  // a later header is a single blank line
  EXPECT_EQ(Count(Out(), std::string(70, '*')), 3u);
  CloseTextOutput();  // last page has lines: final form feed without line break
  EXPECT_EQ(Out().back(), '\f');
}

TEST_F(TextOutputTest, CompactModeBreaksOnlyInTheSecondHalfOfAPage) {
  Config().SeparatorMode = 4;
  Config().LinesPerPage = 40;
  Begin(DeviceScreen, 0);
  const int page = TextOut().pageNo;
  TextOut().lineCount = 19;
  EndPage();
  WritePageHeader(0, 0);
  EXPECT_EQ(Count(Out(), "\f"), 0u);
  EXPECT_EQ(TextOut().pageNo, page);
  TextOut().lineCount = 20;
  EndPage();
  EXPECT_EQ(Count(Out(), "\f\r\n"), 1u);
}

TEST_F(TextOutputTest, FinalFormFeedOnlyOnScreenAndPrinterDevices) {
  Config().SeparatorMode = 4;
  for (int device : {DeviceConfigured, DeviceScreen, DeviceDosFile, DeviceSystemPrinter}) {
    ResetTextOutput();
    Begin(device, 0);
    WriteLine("x");
    CloseTextOutput();
    const bool expected = device == DeviceScreen || device == DeviceSystemPrinter;
    EXPECT_EQ(Out().back() == '\f', expected) << device;
  }
}

TEST_F(TextOutputTest, ShortPagesNeverBreakInsideTheirOwnHeader) {
  // A header taller than the page must not start a new page (and so another header) forever.
  Config().SeparatorMode = 1;
  Config().LinesPerPage = 5;
  Config().HeaderSpaceLines = 8;
  Begin(DeviceScreen, 1);
  for (int i = 0; i < 12; ++i) WriteLine("x");
  EXPECT_GT(TextOut().pageNo, 1);
  EXPECT_LT(TextOut().pageNo, 20);
}

TEST_F(TextOutputTest, TabDevicesWriteNoFramesRulesOrPageBreaks) {
  Config().SeparatorMode = 1;
  Config().LinesPerPage = 10;
  Design().DrawingHeader = "Titel";
  Begin(DeviceTabFile);
  for (int i = 0; i < 30; ++i) WriteRangeRow("Name", "s", "mm", "1.5", "2.5");
  WriteLine(ThinRule());
  WriteLine(ThickRule());
  WriteLine(std::string(SuppressedLine));
  EnsureRoom(1);
  WritePageHeader(0, 1);
  const auto lines = Lines(Out());
  EXPECT_EQ(lines[0], "RG4 O-Ring-Berechnung V1.0\t05.03.2012\t9:05");
  EXPECT_EQ(lines[2], "Titel");
  EXPECT_EQ(lines[5], " ");
  EXPECT_EQ(lines[6], "Name\ts\tmm\t1,5\t2,5");
  EXPECT_EQ(Count(Out(), "RG4 O-Ring"), 1u);
  EXPECT_EQ(Count(Out(), "\f"), 0u);
  EXPECT_EQ(Count(Out(), "---"), 0u);
  EXPECT_EQ(Count(Out(), "==="), 0u);
  EXPECT_EQ(Count(Out(), "***"), 0u);
}

TEST_F(TextOutputTest, HtmlLinesCloseTheOpenTableAndTextsAreEscaped) {
  Config().HtmlBrowser = "";
  platform_.Answer(Tmp() + "p.htm");
  Begin(DeviceHtml);
  TextOut().content.clear();
  WriteValueRow("a<b", "s", "mm", "1&2");
  WriteLine("x > y");
  WriteRaw("<i>");
  WriteRangeRow("r", "s", "mm", "1", "2");  // no open table: column titles first
  EXPECT_EQ(Out(),
            "<TABLE BORDER = \"2\" WIDTH= \"100%\">\r\n"
            "<TR><TD>a&lt;b</TD><TD>s</TD><TD>mm</TD><TD><DIV ALIGN=RIGHT>1&amp;2</DIV></TD>"
            "</TR>\r\n"
            "</TABLE>\r\n"
            "<br>x &gt; y\r\n"
            "&lt;i&gt;\r\n"
            "<TABLE BORDER = \"2\" WIDTH= \"100%\">\r\n"
            "<TR><TD><CENTER></CENTER></TD><TD>Zeichen</TD><TD>Einheit</TD><TD>1</TD><TD>2</TD>"
            "</TR>\r\n"
            "<TR><TD>r</TD><TD>s</TD><TD>mm</TD><TD>1</TD><TD>2</TD></TR>\r\n");
}

TEST_F(TextOutputTest, LongTextBlocksAreWrappedCompletely) {
  // More words than the five wrap lines hold: nothing may be lost.
  Config().SeparatorMode = 4;
  Begin(DeviceConfigured, 0);
  TextOut().content.clear();
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Wort" + std::to_string(i) + " ";
  WriteTextBlock(text);
  const auto lines = Lines(Out());
  EXPECT_GT(lines.size(), 5u);
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(l.size(), 7u + 64u);
    joined += l.substr(7);
  }
  EXPECT_EQ(joined, text);
}

TEST_F(TextOutputTest, Device90OnlyFillsTheDeviceLabels) {
  TextOut().device = DeviceHtml;
  const std::string name = TextOut().fileName;
  OpenTextOutput(DeviceLabelsOnly, "");
  EXPECT_EQ(TextLine(1), "Bildschirm");
  EXPECT_EQ(TextLine(7), "HTML Datei");
  EXPECT_EQ(TextOut().device, DeviceHtml);
  EXPECT_EQ(TextOut().fileName, name);
  EXPECT_TRUE(platform_.Requests().empty());
}

TEST_F(TextOutputTest, TablesPerDevice) {
  // Tab-separated on device 6, an HTML table on 7, fixed-width columns elsewhere (9 included).
  struct Case {
    int device;
    bool ruleAfterRow;
    std::string expected;
  };
  const std::string thick = "       " + std::string(70, '=') + "\r\n";
  const std::string thin = "       " + std::string(70, '-') + "\r\n";
  const Case cases[] = {
      {DeviceTabFile, true, "Name\tWert\r\na<b\t1.5\r\n"},
      {DeviceHtml, true,
       "<TABLE BORDER = \"1\" WIDTH= \"100%\">\r\n"
       "<TR><TD><CENTER>Name</CENTER></TD><TD><CENTER>Wert</CENTER></TD></TR>\r\n"
       "<TR><TD>a&lt;b</TD><TD><DIV ALIGN=RIGHT>1.5</DIV></TD></TR>\r\n</TABLE>\r\n"},
      {DeviceScreen, true,
       thick + "       Name      Wert    \r\n" + thick + "       a<b       1.5     \r\n" + thin},
      // the tab device drops the rules of the fixed-width form
      {DeviceTabDataFile, false, "Name      Wert    \r\na<b       1.5     \r\n"},
  };
  Config().SeparatorMode = 1;
  Config().HtmlBrowser = "sh";
  for (const auto& c : cases) {
    ResetTextOutput();
    OpenTextOutput(c.device, "");
    StartTextOutput();
    TextTable table;
    BeginTextTable(table, {10, 7}, {"Name", "Wert"}, c.ruleAfterRow);
    WriteTextTableRow(table, {"a<b", "1.5"});
    EndTextTable(table);
    EXPECT_EQ(TextOut().content, c.expected) << c.device;
  }
}

TEST_F(TextOutputTest, StartStateAndHeadingLimits) {
  EXPECT_EQ(TextOut().device, DeviceScreen);
  EXPECT_EQ(TextOut().fileName, "$out.tmp");
  EXPECT_EQ(TextOut().heading[1], "RG4 O-Ring-Berechnung  V1.0");
  EXPECT_EQ(TextOut().colTitle[2], "Zeichen");
  EXPECT_EQ(TextOut().colTitle[5], "2");
  SetPageHeading(std::string(80, 'h'), "", "", "", "", 0);
  SetColumnTitles(std::string(40, 'a'), std::string(20, 'b'), "", "", "");
  EXPECT_EQ(TextOut().heading[1].size(), 65u);
  EXPECT_EQ(TextOut().colTitle[1].size(), 30u);
  EXPECT_EQ(TextOut().colTitle[2].size(), 10u);
}

}  // namespace
}  // namespace rg4::testing_printout
