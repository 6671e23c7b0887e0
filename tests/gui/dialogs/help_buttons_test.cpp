#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "../../core/util/scratch_folder.h"
#include "../gui_test_support.h"
#include "core/base/configuration.h"
#include "core/seal/design_state.h"
#include "gui/dialogs/TForm_rg4abm.h"
#include "gui/dialogs/TForm_rg4abm1.h"

namespace rg4gui {
namespace {

class HelpButtons : public testing::Test {
 protected:
  void SetUp() override {
    rg4::Config().PltDir = folder_.path();
    folder_.Write("rg4.hlp",
                  "4000:types\r\nAnwendung\r\n4001\r\nzweite Zeile\r\n4220\r\nBohrung d4\r\n");
    folder_.Write("talvorn.hlp",
                  "1000\r\nMa\xE1"
                  "e\r\n");
    rg4::ResetDesignState();
  }
  void TearDown() override { rg4::Config().HelpLevel = 1; }

  // Clicks the button and returns the text of the box it shows.
  QString BoxOf(QWidget* form, const char* button) {
    QString text;
    test::ModalScript script;
    script.Then([&](QWidget* box) {
      text = static_cast<QMessageBox*>(box)->text();
      static_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
    });
    test::Child<QPushButton>(form, button)->click();
    EXPECT_EQ(script.Pending(), 0u);
    return text;
  }

  test::QtPlatformScope scope_;
  rg4::test::ScratchFolder folder_;
};

TEST_F(HelpButtons, ShowTheirHelpTextAsOneParagraph) {
  TForm_rg4abm application;
  EXPECT_EQ(BoxOf(&application, "Button_help"), "Anwendung zweite Zeile    ");
  TForm_rg4abm1 dimensions;
  EXPECT_EQ(BoxOf(&dimensions, "Button_help"), "Maße     ");
}

TEST_F(HelpButtons, LabelsCarryTheirHintOnlyAboveHelpLevelZero) {
  for (const int level : {0, 1, 2}) {
    SCOPED_TRACE(level);
    rg4::Config().HelpLevel = level;
    TForm_rg4abm1 form;
    const QString hint = test::Child<QLabel>(&form, "Label_d4")->toolTip();
    EXPECT_EQ(hint, level > 0 ? "Bohrung d4    " : "");
  }
}

}  // namespace
}  // namespace rg4gui
