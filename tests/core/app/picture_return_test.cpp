// The case's picture comes back after a command showed something else in the graphics window,
// and the busy cursor never outlives the step that set it.
#include <gtest/gtest.h>

#include "../dialogs/fake_input_dialogs.h"
#include "../util/scratch_folder.h"
#include "core/app/commands.h"
#include "core/app/input_sequence.h"
#include "core/base/configuration.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/drawings/show_drawing.h"
#include "core/graphics/display_list.h"
#include "core/headless_platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"

namespace rg4 {
namespace {

// The busy requests in order ("on"/"off").
std::vector<std::string> BusyRequests(const HeadlessPlatform& p) {
  std::vector<std::string> out;
  for (const auto& r : p.RequestsOfKind("busy")) out.push_back(r.text);
  return out;
}

TEST(BusyScope, EndsWithTheOutermostScopeOnEveryPath) {
  HeadlessPlatform platform;
  SetPlatform(&platform);
  {
    BusyScope outer;
    { BusyScope inner; }
    EXPECT_EQ(BusyRequests(platform), std::vector<std::string>{"on"});
  }
  EXPECT_EQ(BusyRequests(platform), (std::vector<std::string>{"on", "off"}));
  // Showing a picture asks for the repaint and ends busy at once: the window's own replay keeps
  // its cursor, nothing is left for a box shown next.
  platform.Clear();
  gw::ClearViewPort();
  EXPECT_EQ(BusyRequests(platform), (std::vector<std::string>{"on", "off"}));
  SetPlatform(nullptr);
}

class PictureReturn : public testing::Test {
 protected:
  PictureReturn() {
    SetPlatform(&platform_);
    Config().TempDir = folder_.path();
    Config().HelpLevel = 1;
    CheckCalculation();
    ShowResultGraphic();
    casePicture_ = Picture();
  }
  ~PictureReturn() override { SetPlatform(nullptr); }

  // What a help picture button does: another picture in the window.
  static void DrawOver() {
    gw::Clear();
    gw::DrawTalvornLogo();
    gw::ClearViewPort();
  }

  // The picture's entries, without colour, line style and width (each is recorded only when it
  // differs from the one drawn last, so the first ones depend on what was shown before) and
  // without the footer with the clock time.
  static std::string Picture() {
    std::string out;
    const auto& list = TheDisplayList();
    for (std::size_t i = 0; i < list.Size(); ++i) {
      const std::string_view entry = list.EntryText(i);
      if (entry.starts_with("8;") || entry.starts_with("11;") || entry.starts_with("12;") ||
          entry.find("TALVORN") != std::string_view::npos)
        continue;
      out.append(entry).append("\n");
    }
    return out;
  }

  HeadlessPlatform platform_;
  test::ScratchFolder folder_;
  test::FakeInputDialogs dialogs_;
  test::ScopedInputDialogs scope_{dialogs_};
  std::string casePicture_;
};

TEST_F(PictureReturn, AfterAboutTheCasePictureIsBackAndTheCursorNormal) {
  ASSERT_FALSE(casePicture_.empty());
  AboutCommand();
  ASSERT_EQ(platform_.RequestsOfKind("info").size(), 1u);
  EXPECT_EQ(Picture(), casePicture_);
  EXPECT_EQ(BusyRequests(platform_).back(), "off");
}

TEST_F(PictureReturn, ADialogThatShowedAHelpPictureGivesTheCasePictureBack) {
  struct Case {
    const char* name;
    void (*command)();
    std::function<void()> test::FakeInputDialogs::*dialog;
  };
  const Case cases[] = {
      {"text", EditTextCommand, &test::FakeInputDialogs::titles},
      {"application", EditApplicationCommand, &test::FakeInputDialogs::application},
      {"design", EditDesignCommand, &test::FakeInputDialogs::design},
      {"dimensions", RecalculationCommand, &test::FakeInputDialogs::dimensions},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const bool cancel : {true, false}) {
      dialogs_.*c.dialog = [cancel] {
        DrawOver();
        Shell().Cancelled = cancel;
      };
      c.command();
      EXPECT_EQ(Shell().Cancelled, cancel);
      EXPECT_EQ(Picture(), casePicture_) << "cancel " << cancel;
    }
    dialogs_.*c.dialog = nullptr;
  }
}

TEST_F(PictureReturn, ACancelledDialogLeavesAPictureItDidNotTouch) {
  // The start picture stays until a command changes the window.
  DrawOver();
  const std::string start = Picture();
  RecalculationCommand();  // no dialog answer: cancelled
  EXPECT_TRUE(Shell().Cancelled);
  EXPECT_EQ(Picture(), start);
}

TEST_F(PictureReturn, NewTitlesShowInThePicture) {
  dialogs_.titles = [] { Design().DrawingName = "Neuer Name"; };
  EditTextCommand();
  EXPECT_NE(Picture(), casePicture_);
  ShowResultGraphic();
  const std::string withNewName = Picture();
  EditTextCommand();  // the same name again
  EXPECT_EQ(Picture(), withNewName);
}

// Not the emblem, nor an empty window: the note that there are no results, with the findings.
TEST_F(PictureReturn, ACaseWithoutResultsShowsItHasNoneAfterAbout) {
  Design().d4.nom = 0;
  CheckCalculation();
  ASSERT_TRUE(CalcFatal());
  AboutCommand();
  const std::string shown = Picture();
  EXPECT_NE(shown.find("Keine Ergebnisse"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Fatal  : d4 = 0 !"), std::string::npos) << shown;
  // No message review opened by the picture's return.
  EXPECT_TRUE(platform_.RequestsOfKind("choose").empty());
}

}  // namespace
}  // namespace rg4
