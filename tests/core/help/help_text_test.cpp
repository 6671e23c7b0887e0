#include "core/help/help_text.h"

#include <gtest/gtest.h>

#include "core/base/languages.h"
#include "core/graphics/display_list.h"
#include "core/graphics/hpgl.h"

#include "../util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/questions/generic_dialogs.h"

namespace rg4 {
namespace {

class HelpTexts : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform_);
    Config().PltDir = folder_.path();
  }
  void TearDown() override {
    SetPlatform(nullptr);
    Config().Language = 0;
  }

  void WriteCommon(const std::string& lines) { folder_.Write("talvorn.hlp", lines); }

  HeadlessPlatform platform_;
  test::ScratchFolder folder_;
};

TEST_F(HelpTexts, NumbersFrom4000ComeFromTheProgramsOwnFile) {
  EXPECT_EQ(HelpFilePath(4000), folder_.path() + "/rg4.hlp");
  EXPECT_EQ(HelpFilePath(3995), folder_.path() + "/talvorn.hlp");
}

TEST_F(HelpTexts, EnglishFilesComeFromTheLanguageFolderWhileTheyExistThere) {
  folder_.Write("en/rg4.hlp", "4000\r\nApplication\r\n");
  folder_.Write("rg4.hlp", "4000\r\nAnwendung\r\n");
  folder_.Write("talvorn.hlp",
                "1000\r\nMa\xE1"
                "e\r\n");
  Config().Language = LanguageEnglish;
  EXPECT_EQ(GetHelpText(4000), "Application    ");
  EXPECT_EQ(GetHelpText(1000), "Maße    ");  // no English common file: the German one
  Config().Language = LanguageGerman;
  EXPECT_EQ(GetHelpText(4000), "Anwendung    ");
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
    if (c.status == S::Found) {
      EXPECT_EQ(e.lines, c.lines);
    }
    EXPECT_EQ(e.picture, c.picture);
  }
}

TEST_F(HelpTexts, JoinedTextAndItsReplacements) {
  WriteCommon("1500\r\nonly\r\n");
  EXPECT_EQ(GetHelpText(1500), "only    ");
  EXPECT_EQ(GetHelpText(1600), "Hilfetext Nr 1600: keine Hilfe vorhanden.");
  EXPECT_EQ(GetHelpText(4100), "Datei " + folder_.path() + "/rg4.hlp nicht gefunden !");
  SetDialogHelp(1500);
  Shell().Cancelled = true;
  EXPECT_EQ(GetHelpText(0), "only    ");
  EXPECT_FALSE(Shell().Cancelled);
}

TEST_F(HelpTexts, HelpButtonShowsTheLinesAsOneParagraph) {
  WriteCommon(
      "1500\r\nGr\x94\xE1"
      "e\r\n1501\r\nzwei\r\n");
  SetDialogHelp(1500);
  ShowHelpText(0, 1);
  const auto boxes = platform_.RequestsOfKind("info");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Größe zwei    ");
  EXPECT_EQ(boxes[0].details[0], "Hilfe");
}

TEST_F(HelpTexts, ModesChooseBetweenTextAndPicture) {
  WriteCommon("1500:bild1\r\ntext\r\n");
  struct Case {
    int mode;
    bool box;
    bool picture;  // the graphics window is cleared for the picture
  };
  for (const Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
    SCOPED_TRACE(c.mode);
    platform_.Clear();
    gw::ResetGraphicsWindow();
    gw::line(0, 0, 1, 1);
    Shell().Cancelled = true;
    ShowHelpText(1500, c.mode);
    EXPECT_EQ(platform_.RequestsOfKind("info").size(), c.box ? 1u : 0u);
    const bool lineKept =
        TheDisplayList().Size() > 0 && TheDisplayList().Item(0).code == DisplayCode::Line;
    EXPECT_EQ(lineKept, !c.picture);
    EXPECT_FALSE(Shell().Cancelled);
  }
}

// The picture of an entry is drawn from the help folder: in lower case, with any folder parts of
// the name dropped, so a help file never reaches a picture outside the folder.
TEST_F(HelpTexts, PictureComesFromTheHelpFolderOnly) {
  folder_.Write("bild1.plt", "IN;PU0,0;PD4000,4000;PU;");
  folder_.Write("sub/bild1.plt", "IN;PU0,0;CI400;PU;");
  const auto drawn = [](const std::string& file) {
    gw::ResetGraphicsWindow();
    gw::Clear();
    gw::Header(0, 0, 160, 120);
    if (!file.empty()) PlotHpgl(file);
    gw::ClearViewPort();
    return TheDisplayList().ToText();
  };
  struct Case {
    const char* heading;
    std::string file;  // the picture expected, empty for none
  };
  const Case cases[] = {
      {"1500:Bild1", folder_ / "bild1.plt"},
      {"1500:../sub/bild1", folder_ / "bild1.plt"},
      {"1500:sub\\bild1", folder_ / "bild1.plt"},
      {"1500", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heading);
    WriteCommon(std::string(c.heading) + "\r\ntext\r\n");
    const std::string expected = drawn(c.file);
    gw::ResetGraphicsWindow();
    ShowHelpText(1500, 2);
    EXPECT_EQ(TheDisplayList().ToText(), expected);
    EXPECT_FALSE(Shell().Cancelled);
  }
}

TEST_F(HelpTexts, MissingFileOrEntryTakesThePlaceOfTheText) {
  ShowHelpText(1500, 1);
  WriteCommon("1400\r\nx\r\n");
  ShowHelpText(1500, 1);
  const auto boxes = platform_.RequestsOfKind("info");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Datei " + folder_.path() + "/talvorn.hlp nicht gefunden !     ");
  EXPECT_EQ(boxes[1].text, "Hilfetext Nr 1500: keine Hilfe vorhanden.     ");
}

}  // namespace
}  // namespace rg4
