#include "gui/opening_picture.h"

#include <gtest/gtest.h>

#include "../core/util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/graphics/display_list.h"
#include "core/seal/check_calculation.h"
#include "gui_test_support.h"

namespace rg4gui {
namespace {

std::string Shown() {
  return rg4::TheDisplayList().ToText();
}

// The window opens on the case named on the command line (even with HelpLevel 0, as on a first
// start), never on the start picture; without such a case the start picture stays.
TEST(OpeningPicture, ACaseFromTheCommandLineShowsItselfElseTheStartPictureStays) {
  struct Case {
    const char* name;
    bool loaded;
    int helpLevel;
  };
  for (const Case c : {Case{"case, help level 0", true, 0}, Case{"case, help level 1", true, 1},
                       Case{"no case", false, 1}}) {
    SCOPED_TRACE(c.name);
    test::QtPlatformScope scope;
    rg4::test::ScratchFolder folder;
    rg4::Config().TempDir = folder.MakeFolder("temp");
    rg4::Config().PltDir = folder.path();
    rg4::Config().HelpLevel = c.helpLevel;
    folder.Write("start.plt", "IN;SP1;PU0,0;PD4000,0,4000,3000;PU;\r\n");
    rg4::Shell().LoadedFromCommandLine = c.loaded;
    rg4::CheckCalculation();
    rg4::gw::Clear();

    const bool start = DrawOpeningPicture(true);
    EXPECT_EQ(start, !c.loaded);
    const std::string opening = Shown();
    ShowCaseWhenOpen(start);
    if (c.loaded) {
      // Nothing before the window shows; then the case's own picture.
      EXPECT_TRUE(opening.empty());
      EXPECT_FALSE(Shown().empty());
    } else {
      EXPECT_EQ(Shown(), opening);
      EXPECT_FALSE(opening.empty());
    }
  }
}

}  // namespace
}  // namespace rg4gui
