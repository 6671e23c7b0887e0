#include "gui/dialogs/TForm_confvadirar.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "../gui_test_support.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/headless_platform.h"
#include "gui/dialogs/Tconfig.h"
#include "gui/qt_text.h"

namespace rg4gui {
namespace {

using test::Find;

QString Line(QWidget* form) {
  return Find<QLabel>(form, "Label_commandline")->text();
}

// The form's program and output folder fixed, so that the lines do not depend on the machine.
void Prepare(TForm_confvadirar& form) {
  Find<QLineEdit>(&form, "Edit_vadirarPath")->setText("/opt/plot/ruvizode");
  Find<QLineEdit>(&form, "Edit_outdir")->setText("/tmp/p/");
}

TEST(PlotSettingsForm, HasEveryControlWithItsCaptionAndStartsFromTheDefaults) {
  rg4::Config().TempDir = "/var/tmp/rg4/";
  TForm_confvadirar form;
  EXPECT_EQ(form.windowTitle(), "VADIRAR");
  for (const auto& c : rg4::PlotFormCaptions()) {
    QWidget* w = Find(&form, c.control);
    if (!w) continue;
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) text = g->title();
    EXPECT_EQ(text, OemQ(c.caption)) << c.control;
  }
  for (const char* name : {"Edit_com", "Edit_lpt", "Edit_scale", "Edit_xnull", "Edit_ynull",
                           "Edit_textbreitenfaktor", "ComboBox_psfont", "Label_commandline"})
    Find(&form, name);
  EXPECT_EQ(Find<QLabel>(&form, "Label_scale")->text(), "Ma\u00dfstab");
  EXPECT_EQ(Find<QRadioButton>(&form, "RadioGroup_outcode_item4")->text(), "Aristo (ART)");
  EXPECT_EQ(Find<QRadioButton>(&form, "RadioGroup_d_item2")->text(), "Datei");

  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_outdir")->text(), "/var/tmp/rg4/");
  EXPECT_TRUE(Find<QRadioButton>(&form, "RadioGroup_outcode_item0")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(&form, "RadioGroup_d_item1")->isChecked());
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_scale")->text(), "1");
  auto* fonts = Find<QComboBox>(&form, "ComboBox_psfont");
  EXPECT_EQ(fonts->count(), 35);
  EXPECT_EQ(fonts->currentText(), "");
  EXPECT_FALSE(fonts->isEnabled());
  EXPECT_FALSE(Find(&form, "Edit_com")->isEnabled());
  EXPECT_TRUE(Find(&form, "Edit_lpt")->isEnabled());
  EXPECT_FALSE(Find(&form, "Edit_outdir")->isEnabled());
}

TEST(PlotSettingsForm, EveryChangeRebuildsTheLineAndEnablesTheMatchingFields) {
  struct Case {
    const char* label;
    std::function<void(QWidget*)> change;
    QString tail;  // after "/opt/plot/ruvizode /tmp/p/vadirar"
  };
  const Case cases[] = {
      {"nothing more", [](QWidget*) {}, " /CHPL"},
      {"serial port 2",
       [](QWidget* f) {
         Find<QRadioButton>(f, "RadioGroup_d_item0")->click();
         Find<QLineEdit>(f, "Edit_com")->setText("2");
       },
       " /CHPL /D1 /P2"},
      {"file", [](QWidget* f) { Find<QRadioButton>(f, "RadioGroup_d_item2")->click(); },
       " /CHPL /D3 /F/tmp/p/vadirar"},
      {"scale, origin, width, rotation",
       [](QWidget* f) {
         Find<QLineEdit>(f, "Edit_scale")->setText("2.5");
         Find<QLineEdit>(f, "Edit_xnull")->setText("10");
         Find<QLineEdit>(f, "Edit_ynull")->setText("-5");
         Find<QLineEdit>(f, "Edit_textbreitenfaktor")->setText("0.8");
         Find<QCheckBox>(f, "CheckBox_rotate")->setChecked(true);
       },
       " /CHPL /M2.5 /X10 /Y-5 /B0.8 /R"},
      {"postscript font",
       [](QWidget* f) {
         Find<QRadioButton>(f, "RadioGroup_outcode_item1")->click();
         Find<QComboBox>(f, "ComboBox_psfont")->setCurrentText("Courier");
       },
       " /CPS /TCourier"},
  };
  for (const Case& c : cases) {
    TForm_confvadirar form;
    Prepare(form);
    c.change(&form);
    EXPECT_EQ(Line(&form), "/opt/plot/ruvizode /tmp/p/vadirar" + c.tail) << c.label;
    EXPECT_EQ(Q(form.Commandline()), Line(&form)) << c.label;
  }

  TForm_confvadirar form;
  Find<QRadioButton>(&form, "RadioGroup_d_item0")->click();
  EXPECT_TRUE(Find(&form, "Edit_com")->isEnabled());
  EXPECT_FALSE(Find(&form, "Edit_lpt")->isEnabled());
  Find<QRadioButton>(&form, "RadioGroup_d_item2")->click();
  EXPECT_TRUE(Find(&form, "Edit_outdir")->isEnabled());
  EXPECT_FALSE(Find(&form, "Edit_com")->isEnabled());
  Find<QRadioButton>(&form, "RadioGroup_outcode_item1")->click();
  EXPECT_TRUE(Find(&form, "ComboBox_psfont")->isEnabled());
}

TEST(PlotSettingsForm, FitBoxSetsScaleZeroAndLocksTheField) {
  TForm_confvadirar form;
  Prepare(form);
  auto* scale = Find<QLineEdit>(&form, "Edit_scale");
  scale->setText("3");
  Find<QCheckBox>(&form, "CheckBox_scale")->setChecked(true);
  EXPECT_EQ(scale->text(), "0");
  EXPECT_FALSE(scale->isEnabled());
  EXPECT_TRUE(Line(&form).endsWith(" /M*"));
  Find<QCheckBox>(&form, "CheckBox_scale")->setChecked(false);
  EXPECT_TRUE(scale->isEnabled());
}

TEST(PlotSettingsForm, ButtonsFillProgramAndFolder) {
  rg4::HeadlessPlatform platform;
  rg4::SetPlatform(&platform);
  rg4::Config().TempDir = "/var/tmp/rg4/";
  TForm_confvadirar form;
  Prepare(form);
  platform.Answer("/usr/local/bin/vadirar");
  Find<QPushButton>(&form, "Button_vadirarpath")->click();
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_vadirarPath")->text(), "/usr/local/bin/vadirar");
  ASSERT_EQ(platform.RequestsOfKind("openfile").size(), 1u);
  EXPECT_EQ(platform.RequestsOfKind("openfile")[0].text, "/opt/plot/");  // the folder typed
  platform.Answer("/srv/plots");
  Find<QPushButton>(&form, "Button_outDir")->click();
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_outdir")->text(), "/srv/plots/");
  Find<QPushButton>(&form, "Button_tempdir")->click();
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_outdir")->text(), "/var/tmp/rg4/");
  EXPECT_TRUE(Line(&form).startsWith("/usr/local/bin/vadirar /var/tmp/rg4/vadirar"));
  rg4::SetPlatform(nullptr);
}

// The settings dialog's "Config" button and double click open the form on the current line;
// OK stores the form's line there, Cancel keeps the old one.
TEST(PlotSettingsForm, SettingsDialogConfigButtonEditsTheCurrentLine) {
  rg4::Config().PlotCommandLines[0] = "first line";
  rg4::Config().PlotCommandLines[1] = "second line";
  Tconfig dialog;
  auto* list = Find<QListWidget>(&dialog, "ListBox_vadirar");
  list->setCurrentRow(1);
  QString shownAtOpen;
  test::ModalScript ok;
  ok.Then([&](QWidget* form) {
    shownAtOpen = Line(form);
    Find<QLineEdit>(form, "Edit_vadirarPath")->setText("/opt/plot/vadirar");
    Find<QPushButton>(form, "Button_ok")->click();
  });
  Find<QPushButton>(&dialog, "Button_confvadirar")->click();
  EXPECT_EQ(ok.Pending(), 0u);
  EXPECT_EQ(shownAtOpen, "second line");
  EXPECT_TRUE(list->item(1)->text().startsWith("/opt/plot/vadirar "));
  EXPECT_EQ(list->item(0)->text(), "first line");
  EXPECT_FALSE(rg4::Shell().Cancelled);

  test::ModalScript cancel;
  cancel.Then([](QWidget* form) {
    Find<QLineEdit>(form, "Edit_vadirarPath")->setText("/elsewhere");
    Find<QPushButton>(form, "Button_cancel")->click();
  });
  list->setCurrentRow(0);
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(cancel.Pending(), 0u);
  EXPECT_EQ(list->item(0)->text(), "first line");
  EXPECT_FALSE(rg4::Shell().Cancelled);
}

// Target 4 through the installed link: the form's line is stored and offered for editing.
TEST(PlotSettingsForm, PlotTargetShowsTheFormForTheChosenLine) {
  test::QtPlatformScope scope;
  InstallPlotLink();
  rg4::Config().PlotCommandLineCount = 1;
  rg4::Config().PlotCommandLines[0] = "old";
  test::ModalScript script;
  script
      .Then([](QWidget* choice) {  // "CAD-Code": the plotter
        Find<QRadioButton>(choice, "RadioGroup1_item3")->click();
        Find<QPushButton>(choice, "Button_ok")->click();
      })
      .Then([](QWidget* form) {
        Prepare(*qobject_cast<TForm_confvadirar*>(form));
        Find<QPushButton>(form, "Button_ok")->click();
      })
      .Then([](QWidget* edit) {  // cancels the edit: nothing is drawn
        EXPECT_EQ(Find<QLineEdit>(edit, "EditEinText")->text(),
                  "/opt/plot/ruvizode /tmp/p/vadirar /CHPL");
        qobject_cast<QDialog*>(edit)->reject();
      });
  EXPECT_EQ(rg4::ChooseCadTarget(), 0);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(rg4::Config().PlotCommandLines[0], "/opt/plot/ruvizode /tmp/p/vadirar /CHPL");
  rg4::SetCadPlotHooks({});
  rg4::SetPdfPlotWriter({});
}

}  // namespace
}  // namespace rg4gui
