#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/tables/dbf_header.h"
#include "core/tables/table_ops.h"
#include "core/tables/table_transfer.h"
#include "core/util/format.h"
#include "core/util/program_folders.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::Order;
using table_test::ReadBytes;
using table_test::ScratchDir;
using table_test::WriteBytes;

class TableOpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table_test::UseFolders(dir_.path(), dir_.path());
    path_ = dir_.File("sample.dbf");
    ASSERT_TRUE(table_test::MakeSampleTable(path_));
    ASSERT_TRUE(t_.Open(path_));
    SetPlatform(&p_);
    Shell().Interactive = true;
  }
  std::vector<std::string> Notes() const {
    std::vector<std::string> texts;
    for (const auto& r : p_.RequestsOfKind("note")) texts.push_back(r.text);
    return texts;
  }
  ScratchDir dir_;
  std::string path_;
  DbfTable t_;
  HeadlessPlatform p_;
};

TEST_F(TableOpsTest, FindTextTriesPointsForCommas) {
  struct Case {
    const char* text;
    bool found;
    long recno;
  };
  const Case cases[] = {
      {"1,5", true, 3},  // "1.50" through the second pass
      {"3.53", true, 4},
      {"2,7", false, 4},
      {"fluor", true, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindText(t_, c.text, true), c.found) << c.text;
    EXPECT_EQ(t_.RecNo(), c.recno) << c.text;
  }
  // A comma that is really in the table is found in the first pass.
  t_.Go(5);
  t_.SetCField("NAME", "1,5 Zoll");
  ASSERT_TRUE(t_.Replace());
  EXPECT_TRUE(FindText(t_, "1,5", true));
  EXPECT_EQ(t_.RecNo(), 5);
}

TEST_F(TableOpsTest, SearchAsksSearchesAndSearchesOn) {
  TableSearchState state;
  p_.Answer("2,62");
  SetDialogHelp(77);
  EXPECT_TRUE(SearchTable(t_, state));
  EXPECT_EQ(t_.RecNo(), 2);
  EXPECT_EQ(state.SearchText, "2,62");
  EXPECT_TRUE(state.afound);
  EXPECT_EQ(DialogHelpNumber(), 77);  // restored after the search
  ASSERT_EQ(p_.RequestsOfKind("input").size(), 1u);
  EXPECT_EQ(p_.RequestsOfKind("input")[0].text, "Suchbegriff eingeben");

  EXPECT_TRUE(SearchTableNext(t_, state));
  EXPECT_EQ(t_.RecNo(), 5);
  EXPECT_FALSE(SearchTableNext(t_, state));
  EXPECT_FALSE(state.afound);
  EXPECT_EQ(t_.RecNo(), 5);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"2,62 nicht gefunden"}));

  p_.Answer("cancel");
  EXPECT_FALSE(SearchTable(t_, state));
  EXPECT_FALSE(Shell().Cancelled);
  EXPECT_EQ(state.SearchText, "2,62");
  EXPECT_EQ(Notes().size(), 1u);
  ASSERT_EQ(p_.RequestsOfKind("input").size(), 2u);
  EXPECT_EQ(p_.RequestsOfKind("input")[1].details[0], "2,62");  // preset with the last text
}

TEST_F(TableOpsTest, SortByColumnKeepsTheCurrentRecord) {
  t_.Go(4);
  ASSERT_TRUE(SortByColumn(t_, 3));
  EXPECT_TRUE(std::filesystem::exists(WorkFilePath("$tlvtemp.ndx")));
  EXPECT_EQ(t_.RecNo(), 4);
  EXPECT_EQ(Order(t_), (std::vector<long>{5, 3, 2, 1, 4}));  // Chloropren .. Silikon
  EXPECT_FALSE(SortByColumn(t_, 4));                         // a logical field cannot be indexed
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(p_.RequestsOfKind("error").size(), 1u);
}

TEST_F(TableOpsTest, AppendAndPackThroughTheCommands) {
  ASSERT_TRUE(AppendBlankRecord(t_));
  EXPECT_EQ(t_.RecCount(), 6);
  EXPECT_EQ(t_.RecNo(), 6);
  ASSERT_TRUE(t_.DeleteRec());
  ASSERT_TRUE(PackTable(t_));
  EXPECT_EQ(t_.RecCount(), 5);
}

TEST_F(TableOpsTest, HtmlExportEscapesNamesAndValues) {
  t_.Close();
  // A table written elsewhere may carry characters in field names that our tables never have.
  std::string bytes = ReadBytes(path_);
  bytes.replace(32 * 3, 4, "N<&M");
  WriteBytes(path_, bytes);
  ASSERT_TRUE(t_.Open(path_)) << t_.LastError();
  t_.Go(1);
  t_.SetCField("N<&M", "<script>\"x\"</script>");
  ASSERT_TRUE(t_.Replace());
  t_.Go(2);
  t_.SetCField("N<&M",
               "Gr\x94\xE1"
               "e");
  ASSERT_TRUE(t_.DeleteRec());
  t_.Go(3);

  const std::vector<std::string> lines = HtmlExportLines(t_, dir_.File("out.htm"));
  ASSERT_EQ(lines.size(), 8u + 1 + 5 + 3);  // head, titles, every record (deleted too), end
  EXPECT_EQ(lines[0], "<HTML>");
  EXPECT_EQ(lines[1], "<head><meta charset=\"utf-8\"><title>sample.dbf</title></head>");
  EXPECT_EQ(lines[2], "<BODY BGCOLOR=\"C0C0C0\">");
  EXPECT_EQ(lines[3], "<P>RG4V1.0</P>");
  EXPECT_EQ(lines[4], "<P>" + UpperAscii(dir_.File("out.htm")) + "</P>");
  EXPECT_EQ(lines[6], "<HR>");
  EXPECT_EQ(lines[7], "<TABLE BORDER = \"1\" WIDTH= \"100%\">");
  EXPECT_EQ(lines[8],
            "<TR><TD><CENTER>CODE</CENTER></TD><TD><CENTER>D2</CENTER></TD><TD><CENTER>N&lt;&amp;"
            "M</CENTER></TD><TD><CENTER>OK</CENTER></TD><TD><CENTER>DAY</CENTER></TD></TR>");
  EXPECT_EQ(lines[9],
            "<TR><TD>NBR</TD><TD>1.78</TD><TD>&lt;script&gt;&quot;x&quot;&lt;/script&gt;</TD>"
            "<TD>T</TD><TD>20240105</TD></TR>");
  EXPECT_EQ(lines[10],
            "<TR><TD>FKM</TD><TD>2.62</TD><TD>Gr\xC3\xB6\xC3\x9F"
            "e</TD><TD>F</TD>"
            "<TD>20231231</TD></TR>");
  EXPECT_EQ(lines.back(), "</HTML>");
  EXPECT_EQ(t_.RecNo(), 3);  // the export leaves the current record where it was

  p_.Answer(dir_.File("out.htm"));
  ASSERT_TRUE(ExportHtml(t_));
  const auto asked = p_.RequestsOfKind("savefile");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].details[0], "sample.htm");
  const std::string file = ReadBytes(dir_.File("out.htm"));
  EXPECT_NE(file.find("&lt;script&gt;"), std::string::npos);
  EXPECT_EQ(file.find("<script>"), std::string::npos);
  const auto started = p_.RequestsOfKind("program");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].text, Config().HtmlBrowser);
  EXPECT_EQ(started[0].details, (std::vector<std::string>{dir_.File("out.htm")}));
}

TEST_F(TableOpsTest, DelimitedTextRoundTrip) {
  t_.Go(3);
  t_.SetCField("NAME", "Sa\"y, hi");
  ASSERT_TRUE(t_.Replace());
  p_.Answer(dir_.File("out.txt"));
  ASSERT_TRUE(SaveAsDelimited(t_));
  const std::string text = ReadBytes(dir_.File("out.txt"));
  EXPECT_EQ(text.substr(0, text.find("\r\n", 0) + 2), "\"NBR\",1.78,\"Nitril\",T,20240105\r\n");
  EXPECT_NE(text.find("\"EPDM\",1.50,\"Sa\"\"y, hi\",T,\r\n"), std::string::npos);
  EXPECT_EQ(text.back(), '\x1A');
  EXPECT_EQ(t_.RecNo(), 3);

  DbfTable copy;
  ASSERT_TRUE(copy.Create(dir_.File("copy.dbf"), table_test::SampleFields()));
  p_.Answer(dir_.File("out.txt"));
  ASSERT_TRUE(AppendDelimited(copy));
  ASSERT_EQ(copy.RecCount(), 5);
  for (long r = 1; r <= 5; ++r) {
    t_.Go(r);
    copy.Go(r);
    EXPECT_EQ(copy.RecordTexts(), t_.RecordTexts()) << r;
  }
}

TEST_F(TableOpsTest, AppendDelimitedTakesShortLongAndLfLines) {
  WriteBytes(dir_.File("in.txt"), "\"A\",1.5\n\n\"B\",2,\"Name\",F,20240101,\"extra\"\r\nC\n\x1A");
  long appended = 0;
  ASSERT_EQ(AppendDelimitedFile(t_, dir_.File("in.txt"), appended), "");
  EXPECT_EQ(appended, 3);
  ASSERT_EQ(t_.RecCount(), 8);
  t_.Go(6);
  EXPECT_EQ(t_.RecordTexts(), (std::vector<std::string>{"A", "1.50", "", "", ""}));
  t_.Go(7);
  EXPECT_EQ(t_.RecordTexts(), (std::vector<std::string>{"B", "2.00", "Name", "F", "20240101"}));
  t_.Go(8);
  EXPECT_EQ(t_.GetF(1), "C");
}

TEST_F(TableOpsTest, AppendDbfMatchesFieldsByName) {
  DbfTable other;
  ASSERT_TRUE(other.Create(dir_.File("other.dbf"),
                           {{"NAME", 'C', 30, 0}, {"EXTRA", 'N', 3, 0}, {"D2", 'N', 8, 3}}));
  for (const char* name : {"Erste", "Zweite"}) {
    ASSERT_TRUE(other.Append());
    other.SetCField("NAME", name);
    other.SetCField("D2", "4.125");
    other.SetCField("EXTRA", "7");
    ASSERT_TRUE(other.Replace());
  }
  ASSERT_TRUE(other.DeleteRec());
  other.Close();

  p_.Answer(dir_.File("other.dbf"));
  ASSERT_TRUE(AppendDbf(t_));
  ASSERT_EQ(t_.RecCount(), 7);
  t_.Go(6);
  EXPECT_EQ(t_.RecordTexts(), (std::vector<std::string>{"", "4.13", "Erste", "", ""}));
  EXPECT_FALSE(t_.IsDeleted());
  t_.Go(7);
  EXPECT_EQ(t_.GetF(3), "Zweite");
  EXPECT_TRUE(t_.IsDeleted());  // the delete mark comes along

  p_.Answer("cancel");
  EXPECT_FALSE(AppendDbf(t_));
  EXPECT_TRUE(Shell().Cancelled);
  Shell().Cancelled = false;
  p_.Answer(dir_.File("missing.dbf"));
  EXPECT_FALSE(AppendDbf(t_));
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(t_.RecCount(), 7);
}

}  // namespace
}  // namespace rg4
