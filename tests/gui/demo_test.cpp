#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMessageBox>

#include "../core/util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "gui/dialogs/qt_input_dialogs.h"
#include "gui/main_window.h"
#include "gui_test_support.h"

namespace rg4gui {
namespace {

// The demo from the Help menu walks through the real menu commands. Every dialog a command opens
// is cancelled and every "Demomodus beenden ?" answered No, so the walkthrough runs to its end.
TEST(DemoFromTheMenu, ShowsEveryTextBetweenTheCommandsAndEndsItsFlag) {
  test::QtPlatformScope scope;
  rg4::test::ScratchFolder folder;
  rg4::Config().PltDir = folder.path();
  rg4::Config().TempDir = folder.path();
  std::string demo = "header\r\nheader\r\n";
  for (int n = 1; n <= 11; ++n) demo += "--\r\nT1\r\nText " + std::to_string(n) + "\r\n\r\n";
  folder.Write("rg4.dem", demo);

  QtInputDialogs forms;
  rg4::SetInputDialogs(&forms);
  Thh window;
  QStringList boxes;
  QStringList opened;
  bool flagDuringForms = true;
  test::ModalScript script;
  for (int k = 0; k < 80; ++k) {
    script.Then([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        boxes << box->text();
        if (box->text() == "Demomodus beenden ?")
          test::Answer(box, QMessageBox::No);
        else
          box->done(QMessageBox::Ok);
        return;
      }
      opened << w->objectName();
      flagDuringForms = flagDuringForms && rg4::Shell().DemoRunning;
      if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    });
  }
  window.Item("mi_helpdemo")->trigger();

  QStringList texts;
  for (const QString& b : boxes)
    if (b.startsWith("Text ")) texts << b;
  QStringList expected;
  for (int n = 1; n <= 11; ++n) expected << QString("Text %1").arg(n);
  EXPECT_EQ(texts, expected);
  // The edit commands open their forms: drawing texts, application, dimensions.
  for (const char* form : {"TEingabetext1", "TForm_rg4abm", "TForm_rg4abm1"})
    EXPECT_TRUE(opened.contains(form)) << form << " not in " << opened.join(", ").toStdString();
  EXPECT_TRUE(flagDuringForms);
  EXPECT_FALSE(rg4::Shell().DemoRunning);
  rg4::SetInputDialogs(nullptr);
}

}  // namespace
}  // namespace rg4gui
