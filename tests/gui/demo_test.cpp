#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMessageBox>

#include "../core/util/scratch_folder.h"
#include "core/app/data_file.h"
#include "core/app/input_history.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/seal/design_state.h"
#include "core/util/current_file.h"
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

// The demo runs on a case of its own. A user's case open when it starts comes back with its file
// name and modified state when it ends, whether it runs to its end or the user stops it; a save
// afterwards writes the user's own inputs, byte for byte the file as it was.
TEST(DemoFromTheMenu, GivesBackTheUsersCaseAndNeverSavesDemoDataIntoIt) {
  struct Case {
    const char* name;
    bool stopEarly;
  };
  for (const Case& c : {Case{"to its end", false}, Case{"stopped at the first question", true}}) {
    SCOPED_TRACE(c.name);
    rg4::ResetShell();
    test::QtPlatformScope scope;
    rg4::test::ScratchFolder folder;
    rg4::Config().PltDir = folder.path();
    rg4::Config().TempDir = folder.MakeFolder("temp");
    rg4::DesignState mine;
    mine.DrawingName =
        "Dichtung Gr\x94\xE1"
        "e";
    mine.d4.nom = 40;
    mine.d2.nom = 2.62;
    const std::string bytes = rg4::ComposeDataFile(mine);
    const std::string path = folder.Write("Dichtung_Gr\u00F6\u00DFe.rg4", bytes);
    rg4::LoadDataFile(path);
    ASSERT_FALSE(rg4::Shell().Cancelled);
    rg4::LinkDataFile(path);
    rg4::Shell().Modified = false;
    rg4::StartInputHistory();

    QtInputDialogs forms;
    rg4::SetInputDialogs(&forms);
    Thh window;
    window.UpdateCaption();
    const QString caption = window.windowTitle();
    QString titleDuringDemo;
    test::ModalScript script;
    for (int k = 0; k < 80; ++k) {
      script.Then([&](QWidget* w) {
        if (titleDuringDemo.isEmpty())
          titleDuringDemo = QString::fromStdString(rg4::Shell().CurrentFileName + "|" +
                                                   rg4::Shell().CurrentFilePath);
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
          if (box->text() == "Demomodus beenden ?")
            test::Answer(box, c.stopEarly ? QMessageBox::Yes : QMessageBox::No);
          else
            box->done(QMessageBox::Ok);
          return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
      });
    }
    window.Item("mi_helpdemo")->trigger();
    EXPECT_EQ(titleDuringDemo, "|") << "the demo runs on an unnamed case";
    EXPECT_FALSE(rg4::Shell().DemoRunning);
    EXPECT_FALSE(rg4::Shell().Modified);
    EXPECT_EQ(rg4::CurrentDataFilePath(), path);
    EXPECT_EQ(window.windowTitle(), caption);
    EXPECT_DOUBLE_EQ(rg4::Design().d4.nom, 40);

    window.Item("mi_FileSave")->trigger();
    EXPECT_EQ(rg4::test::ReadBytes(path), bytes);
    rg4::SetInputDialogs(nullptr);
  }
}

}  // namespace
}  // namespace rg4gui
