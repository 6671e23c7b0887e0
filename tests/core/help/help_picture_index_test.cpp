#include "core/help/help_picture_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/shell_state.h"
#include "core/headless_platform.h"
#include "core/util/atomic_file.h"
#include "core/util/file_content.h"

namespace rg4 {
namespace {

TEST(HelpPictureIndexTest, FieldsOfWellFormedAndDamagedLines) {
  struct Case {
    const char* line;
    const char* name;
    const char* info;
    bool damaged;
  };
  const Case cases[] = {
      {"\"outer\",\"Aussendichtung\"", "outer", "Aussendichtung", false},
      {",\"outer\",\"Aussendichtung\"", "outer", "Aussendichtung", false},
      {"\"outer\"", "outer", "", false},
      {"\"outer\",\"ohne Ende", "outer", "ohne Ende", false},
      {"outer,\"Text\"", "outer,", "Text", true},
      {"\"outer\";\"Text\"", "outer", ";", true},
  };
  for (const Case& c : cases) {
    const HelpPictureIndex index = ParseHelpPictureIndex(c.line);
    ASSERT_EQ(index.entries.size(), 1u) << c.line;
    EXPECT_EQ(index.entries[0].name, c.name) << c.line;
    EXPECT_EQ(index.entries[0].info, c.info) << c.line;
    EXPECT_EQ(index.damagedLine, c.damaged ? 1u : 0u) << c.line;
  }
}

TEST(HelpPictureIndexTest, LinesEndsBlankLinesAndTheLimitOf130) {
  std::string text = "\"a\",\"eins\"\r\n\r\n\"b\",\"zwei\"\n";
  for (int k = 0; k < 140; ++k) text += "\"p" + std::to_string(k) + "\",\"x\"\r\n";
  const HelpPictureIndex index = ParseHelpPictureIndex(text);
  ASSERT_EQ(index.entries.size(), HelpPictureIndexMax);
  EXPECT_EQ(index.entries[1].name, "b");
  EXPECT_EQ(index.entries[1].line, 2u);
  EXPECT_EQ(index.entries.back().name, "p127");
  EXPECT_EQ(index.lines.size(), 143u);  // every line stays for a rewrite
}

TEST(HelpPictureIndexTest, ListEntryIsPaddedAndCut) {
  EXPECT_EQ(HelpPictureListEntry({"outer", "Aussen", 0}), "outer   : Aussen");
  const std::string longInfo(70, 'x');
  EXPECT_EQ(HelpPictureListEntry({"12345678", longInfo, 0}).size(), 65u);
  EXPECT_EQ(HelpPictureIndexLine("a", "b c"), "\"a\",\"b c\"");
}

class HelpPictureIndexFileTest : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform_);
    path_ = (std::filesystem::temp_directory_path() / "index.dbh").string();
  }
  void TearDown() override { SetPlatform(nullptr); }
  HeadlessPlatform platform_;
  std::string path_;
};

TEST_F(HelpPictureIndexFileTest, DamageIsReportedOnceAndStillRead) {
  std::ofstream(path_, std::ios::binary) << "a,\"x\"\r\nb,\"y\"\r\n";
  const auto index = ReadHelpPictureIndex(path_);
  ASSERT_TRUE(index);
  EXPECT_EQ(index->entries.size(), 2u);
  ASSERT_EQ(platform_.RequestsOfKind("error").size(), 1u);
  EXPECT_NE(platform_.RequestsOfKind("error")[0].text.find("DBH file error"), std::string::npos);
  EXPECT_FALSE(ReadHelpPictureIndex(path_ + ".fehlt"));
}

TEST_F(HelpPictureIndexFileTest, FailedRewriteKeepsTheOldIndex) {
  Shell().Interactive = true;
  std::ofstream(path_, std::ios::binary) << "\"a\",\"x\"\r\n";
  {
    ScopedWriteFailure full(3);
    EXPECT_FALSE(WriteHelpPictureIndex(path_, {"\"b\",\"y\"", "\"c\",\"z\""}));
  }
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(ReadWholeFile(path_, 1000), "\"a\",\"x\"\r\n");
  EXPECT_EQ(platform_.RequestsOfKind("error").size(), 1u);
  EXPECT_TRUE(WriteHelpPictureIndex(path_, {"\"b\",\"y\""}));
  EXPECT_EQ(ReadWholeFile(path_, 1000), "\"b\",\"y\"\r\n");
}

}  // namespace
}  // namespace rg4
