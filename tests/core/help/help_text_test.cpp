#include "core/app/commands_help.h"

#include <gtest/gtest.h>

#include "../util/scratch_folder.h"
#include "core/base/shell_state.h"
#include "core/config/configuration.h"
#include "core/dialogs/generic_dialogs.h"
#include "core/headless_platform.h"

namespace rg4 {
namespace {

class HelpTexts : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform_);
    Config().PltDir = folder_.path();
  }
  void TearDown() override { SetPlatform(nullptr); }

  void WriteCommon(const std::string& lines) { folder_.Write("talvorn.hlp", lines); }

  HeadlessPlatform platform_;
  test::ScratchFolder folder_;
};

TEST_F(HelpTexts, NumbersFrom4000ComeFromTheProgramsOwnFile) {
  EXPECT_EQ(HelpFilePath(4000), folder_.path() + "/rg4.hlp");
  EXPECT_EQ(HelpFilePath(3995), folder_.path() + "/talvorn.hlp");
}

TEST_F(HelpTexts, EntryLookup) {
  struct Case {
    const char* label;
    std::string file;
    int number;
    HelpEntry::Status status;
    std::array<std::string, 5> lines;
    std::string picture;
  };
  using S = HelpEntry::Status;
  const Case cases[] = {
      {"two lines and a picture, next entry starts at 1505",
       "1500:bild1\r\none\r\n1501\r\ntwo\r\n1505\r\nother\r\n",
       1500,
       S::Found,
       {"one", "two", "", "", ""},
       "bild1"},
      {"a wrong number consumes its line and leaves the slot empty",
       "1500\r\none\r\n1503\r\nthree\r\nfree text\r\n",
       1500,
       S::Found,
       {"one", "", "free text", "", ""},
       "NULL"},
      {"text lines without number fill the next slots",
       "1500\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\n",
       1500,
       S::Found,
       {"a", "b", "c", "d", "e"},
       "NULL"},
      {"leading blanks fill the number",
       " 995\r\nsmall\r\n",
       995,
       S::Found,
       {"small", "", "", "", ""},
       "NULL"},
      {"a number line's text is never taken for a heading",
       "1400\r\n1500\r\n1500\r\nyes\r\n",
       1500,
       S::Found,
       {"yes", "", "", "", ""},
       "NULL"},
      {"entry whose only text is the last line",
       "1500\r\nlast",
       1500,
       S::Found,
       {"last", "", "", "", ""},
       "NULL"},
      {"heading on the last line", "1400\r\nx\r\n1500", 1500, S::NotFound, {}, "null"},
      {"number missing", "1400\r\nx\r\n", 1500, S::NotFound, {}, "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    WriteCommon(c.file);
    const HelpEntry e = FindHelpEntry(c.number);
    EXPECT_EQ(e.status, c.status);
    if (c.status == S::Found) EXPECT_EQ(e.lines, c.lines);
    EXPECT_EQ(e.picture, c.picture);
  }
}

TEST_F(HelpTexts, JoinedTextAndItsReplacements) {
  WriteCommon("1500\r\nonly\r\n");
  EXPECT_EQ(LookUpHelpText(1500), "only    ");
  EXPECT_EQ(LookUpHelpText(1600), "Hilfetext Nr 1600: keine Hilfe vorhanden.");
  EXPECT_EQ(LookUpHelpText(4100), "Datei " + folder_.path() + "/rg4.hlp nicht gefunden !");
  SetDialogHelp(1500);
  Shell().Cancelled = true;
  EXPECT_EQ(LookUpHelpText(0), "only    ");
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(HelpTexts, HelpButtonShowsTheLinesAsOneParagraph) {
  WriteCommon(
      "1500\r\nGr\x94\xE1"
      "e\r\n1501\r\nzwei\r\n");
  SetDialogHelp(1500);
  ShowDialogHelp(0, 1);
  const auto boxes = platform_.RequestsOfKind("info");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Größe zwei    ");
  EXPECT_EQ(boxes[0].details[0], "Hilfe");
}

}  // namespace
}  // namespace rg4
