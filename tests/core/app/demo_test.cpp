#include "core/app/demo.h"

#include <gtest/gtest.h>

#include "../util/scratch_folder.h"
#include "core/app/commands.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/graphics/display_list.h"
#include "core/headless_platform.h"
#include "core/seal/design_state.h"

namespace rg4 {
namespace {

// A script whose text n reads "Text n".
std::string Script(int texts) {
  std::string s = "header\r\nheader\r\n";
  for (int n = 1; n <= texts; ++n)
    s += "-- " + std::to_string(n) + "\r\nT1\r\nText " + std::to_string(n) + "\r\n\r\n";
  return s;
}

class Demo : public testing::Test {
 protected:
  void SetUp() override {
    SetPlatform(&platform_);
    Config().PltDir = folder_.path();
    Shell().Cancelled = false;
    Shell().DemoRunning = false;
  }
  void TearDown() override {
    SetPlatform(nullptr);
    Shell().DemoRunning = false;
    Shell().Cancelled = false;
    ResetDesignState();
  }

  // Commands that log their name, the last text shown before them and whether the demo flag was
  // set; cancelled names set Cancelled like a dialog left with "Abbrechen".
  DemoCommands Recording(std::vector<std::string> cancelled = {}) {
    const auto command = [this, cancelled](std::string name) {
      return [this, cancelled, name] {
        const auto boxes = platform_.RequestsOfKind("info");
        log_.push_back(name + " after " + (boxes.empty() ? "" : boxes.back().text) +
                       (Shell().DemoRunning ? "" : " (flag clear)"));
        for (const auto& c : cancelled)
          if (c == name) Shell().Cancelled = true;
      };
    };
    return {command("pictures"),      command("texts"),   command("application"),
            command("recalculation"), command("quick"),   command("printout"),
            command("cad"),           command("settings")};
  }

  std::vector<std::string> TextsShown() const {
    std::vector<std::string> texts;
    for (const auto& r : platform_.RequestsOfKind("info")) texts.push_back(r.text);
    return texts;
  }

  HeadlessPlatform platform_;
  test::ScratchFolder folder_;
  std::vector<std::string> log_;
};

TEST_F(Demo, ReadsTheTextOfEachBlock) {
  folder_.Write("rg4.dem", "h1\r\nh2\r\ncomment\r\nKF\r\nthe text\r\nspare\r\n");
  ReadDemoText(1);
  EXPECT_EQ(DemoMessagetype().text, "the text");  // the fifth line of the file
  EXPECT_EQ(DemoMessagetype().kind, 'K');
  EXPECT_EQ(DemoMessagetype().flag, 'F');
  ReadDemoText(2);
  EXPECT_EQ(DemoMessagetype().text, "Demotext Nr.2 nicht vorhanden !");
  EXPECT_EQ(DemoMessagetype().kind, '0');

  DemoMessagetype().kind = 'X';
  std::filesystem::remove(folder_ / "rg4.dem");
  ReadDemoText(1);
  EXPECT_EQ(DemoMessagetype().text,
            "Demosteuerdatei " + folder_.path() + "/rg4.dem nicht gefunden !");
  EXPECT_EQ(DemoMessagetype().kind, 'X');  // unchanged
}

TEST_F(Demo, WalksThroughElevenTextsAndEightCommandsInOrder) {
  folder_.Write("rg4.dem", Script(11));
  Design().ToleranceClass = 0;
  Design().d4.nom = 99;
  DemoCommands commands = Recording();
  commands.application = [&] {
    EXPECT_EQ(Design().ToleranceClass, 2);  // the demo's fresh case
    EXPECT_EQ(Design().MediumType, Hydraulic);
    EXPECT_EQ(Design().MotionType, Dynamic);
    EXPECT_EQ(Design().d4.nom, 15);
    log_.push_back("application after " + platform_.RequestsOfKind("info").back().text);
  };
  RunDemo(commands);

  const std::vector<std::string> expected = {
      "pictures after Text 1",      "texts after Text 2",    "application after Text 3",
      "recalculation after Text 5", "quick after Text 6",    "printout after Text 7",
      "cad after Text 8",           "settings after Text 9",
  };
  EXPECT_EQ(log_, expected);
  const auto texts = TextsShown();
  ASSERT_EQ(texts.size(), 12u);  // the intro, then texts 1..11
  EXPECT_NE(texts[0].find("Schließen/ESC"), std::string::npos);
  EXPECT_EQ(texts[11], "Text 11");
  EXPECT_FALSE(Shell().DemoRunning);
  EXPECT_TRUE(platform_.RequestsOfKind("confirm").empty());
}

TEST_F(Demo, ACancelledCommandAsksWhetherToEnd) {
  folder_.Write("rg4.dem", Script(11));
  platform_.Answer("no");
  RunDemo(Recording({"application"}));
  ASSERT_EQ(platform_.RequestsOfKind("confirm").size(), 1u);
  EXPECT_EQ(platform_.RequestsOfKind("confirm")[0].text, "Demomodus beenden ?");
  EXPECT_EQ(log_.at(3), "recalculation after Text 5");  // text 4 came next, then on as usual
  EXPECT_EQ(log_.size(), 8u);
  EXPECT_FALSE(Shell().DemoRunning);

  log_.clear();
  platform_.Clear();
  platform_.Answer("yes");
  RunDemo(Recording({"application"}));
  EXPECT_EQ(log_.size(), 3u);  // nothing after the application command
  EXPECT_EQ(TextsShown().back(), "Text 3");
  EXPECT_FALSE(Shell().DemoRunning);
  EXPECT_TRUE(Shell().Cancelled);
}

TEST_F(Demo, AMissingScriptShowsWhyAndGoesOn) {
  RunDemo(Recording());
  EXPECT_EQ(log_.size(), 8u);
  const auto texts = TextsShown();
  ASSERT_EQ(texts.size(), 12u);
  EXPECT_EQ(texts[5], "Demosteuerdatei " + folder_.path() + "/rg4.dem nicht gefunden !");
}

TEST_F(Demo, NoResultGraphicAndNoReviewDuringTheWalkthrough) {
  folder_.Write("rg4.dem", Script(11));
  Config().HelpLevel = 2;
  DemoCommands commands = Recording();
  bool drawnAfterRecalculation = true;
  commands.recalculation = [&] {
    gw::ResetGraphicsWindow();
    Design().d2.nom = 0.1;  // warnings galore: the review would otherwise ask
    Recalculate();
    drawnAfterRecalculation = !TheDisplayList().Empty();
  };
  RunDemo(commands);
  EXPECT_FALSE(drawnAfterRecalculation);
  EXPECT_TRUE(platform_.RequestsOfKind("choose").empty());
  Config().HelpLevel = 1;
}

}  // namespace
}  // namespace rg4
