#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "../../core/util/scratch_folder.h"
#include "../gui_test_support.h"
#include "core/app/commands.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/config/config_file.h"
#include "core/config/config_layout.h"
#include "core/config/settings_fields.h"
#include "core/drawings/show_drawing.h"
#include "core/graphics/display_list.h"
#include "core/headless_platform.h"
#include "core/seal/check_calculation.h"
#include "core/util/format.h"
#include "gui/dialogs/TForm_selectcolor.h"
#include "gui/dialogs/Tconfig.h"
#include "gui/dialogs/radio_group.h"
#include "gui/main_window.h"

namespace rg4gui {
namespace {

using test::Find;

void Click(QWidget* form, const char* name) {
  Find<QPushButton>(form, name)->click();
}

QString Cell(QWidget* form, const char* grid, int row, int column) {
  const QTableWidgetItem* item = Find<QTableWidget>(form, grid)->item(row, column);
  return item ? item->text() : QString();
}

TEST(SettingsDialog, EveryControlOfTheTableIsOnTheForm) {
  Tconfig form;
  for (const auto& f : rg4::SettingsFields()) {
    EXPECT_NE(form.findChild<QWidget*>(QString::fromStdString(f.control)), nullptr) << f.control;
  }
  for (const auto& b : rg4::DefaultButtons())
    EXPECT_NE(Find<QPushButton>(&form, b.button), nullptr);
  for (const auto& b : rg4::SettingsHelpButtons())
    EXPECT_NE(Find<QPushButton>(&form, b.control), nullptr);
  for (const char* name :
       {"Button_ok", "Button_cancel", "Button_save", "Button_import", "Edit_x", "Edit_y",
        "Button_aufloesung", "Button_dialogsize", "Button_dialogelemente", "Button_Textwindow",
        "Button_scaleyx", "Button_dirtempenv", "Button_selectcolor", "Button_selectlayercolor",
        "Button_dick1", "Button_font", "Button_textfont", "Panel_colour"}) {
    EXPECT_NE(Find(&form, name), nullptr);
  }
  const auto* tabs = Find<QTabWidget>(&form, "PageControl1");
  ASSERT_EQ(tabs->count(), 9);
  EXPECT_EQ(tabs->currentWidget()->objectName(), "Tab_grafik");
  EXPECT_EQ(form.windowTitle(), "RG4 Konfiguration");
  EXPECT_EQ(Find<QLabel>(&form, "Label_dirdata")->text(), ".rg4 Ordner");
  EXPECT_EQ(Find<QCheckBox>(&form, "CheckBox_aktuellfile")->text(), "aktuell.rg4 ?");
  // No placeholders, typos or English among the German captions.
  EXPECT_EQ(tabs->tabText(0), "Ordner");
  EXPECT_EQ(Find<QCheckBox>(&form, "CheckBox_zeichlogo")->text(),
            "Logo im Schriftfeld ($logo_1.dx$) ?");
  for (auto* b : form.findChildren<QPushButton*>())
    EXPECT_FALSE(b->text().endsWith("..") && !b->text().endsWith("...") && b->text() != "..")
        << b->text().toStdString();
  for (auto* box : form.findChildren<QGroupBox*>())
    EXPECT_FALSE(box->title().contains("groesse")) << box->title().toStdString();
  bool fourDigitYears = false;
  for (auto* r : form.findChildren<QAbstractButton*>()) {
    EXPECT_FALSE(r->text().endsWith("/YYY")) << r->text().toStdString();
    fourDigitYears = fourDigitYears || r->text() == "DD/MM/YYYY";
  }
  EXPECT_TRUE(fourDigitYears);
}

TEST(SettingsDialog, ShowsTheConfigurationAndOkTakesTheChangesOver) {
  rg4::Config().ZoomFactor = 1.05;
  rg4::Config().PrinterPort = 3;
  rg4::Config().LayerName[5] = "Text";
  rg4::Config().TextDevice = 3;
  Tconfig form;
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_zoomfaktor")->text(), "1.05");
  EXPECT_EQ(Find<RadioGroup>(&form, "RadioGroup_lpt")->ItemIndex(), 2);
  EXPECT_EQ(Cell(&form, "StringGrid_layer", 0, 0), "Text");
  EXPECT_EQ(Find<QComboBox>(&form, "ComboBox_ausdruckdefault")->currentText(), "Datei");
  EXPECT_EQ(Find<QComboBox>(&form, "ComboBox_ausdruckdefault")->count(), 7);

  Find<QLineEdit>(&form, "Edit_zoomfaktor")->setText("");
  Find<RadioGroup>(&form, "RadioGroup_lpt")->SetItemIndex(0);
  Find<QComboBox>(&form, "ComboBox_lptqueue1")->setCurrentText("werkstatt");
  Find<QSpinBox>(&form, "SpinEdit_linesperpage")->setValue(60);
  Find<QComboBox>(&form, "ComboBox_ausdruckdefault")->setCurrentText("kein Ger\u00e4t");
  Find<QCheckBox>(&form, "CheckBox_zeichnungskopf")->setChecked(false);
  Click(&form, "Button_ok");
  const rg4::Configuration& c = rg4::Config();
  EXPECT_EQ(c.ZoomFactor, 1.0);  // left empty: 1
  EXPECT_EQ(c.PrinterPort, 1);
  EXPECT_EQ(c.PrinterQueues[0], "werkstatt");
  EXPECT_EQ(c.LinesPerPage, 60);
  EXPECT_EQ(c.TextDevice, 3);  // no device label: unchanged
  EXPECT_TRUE(c.TitleHeader);
}

// The 3D view angles are stored in radians with seven decimals; the dialog shows the degrees
// as the user typed them, not -15.0000007 and 89.9999985.
TEST(SettingsDialog, AnglesShowWithoutFloatNoise) {
  rg4::Config().View3dAngles = {-0.2617994, 1.5707963, 3.6651914};
  Tconfig form;
  const struct {
    const char* edit;
    double degrees;
  } cases[] = {{"Edit_3dx", -15}, {"Edit_3dy", 90}, {"Edit_3dz", 210}};
  for (const auto& c : cases) {
    const QString text = Find<QLineEdit>(&form, c.edit)->text();
    EXPECT_FALSE(text.contains("0000") || text.contains("9999")) << text.toStdString();
    EXPECT_EQ(rg4::ParseReal(text.toStdString()), c.degrees) << text.toStdString();
  }
}

TEST(SettingsDialog, CancelChangesNothing) {
  const rg4::Configuration before = rg4::Config();
  Tconfig form;
  Find<QLineEdit>(&form, "Edit_panfaktor")->setText("0.5");
  Click(&form, "Button_cancel");
  EXPECT_EQ(rg4::Config(), before);
}

TEST(SettingsDialog, DefaultButtonsWriteTheirFieldsOnly) {
  rg4::Config().LayerName[5] = "Text";
  rg4::Config().LayerColor[5] = 7;
  Tconfig form;
  Find<QLineEdit>(&form, "Edit_zoomfaktor")->setText("3");
  Click(&form, "Button_zoom");
  Click(&form, "Button_layer5");
  Click(&form, "Button_freigabefeld");
  Find<QLineEdit>(&form, "Edit_printscale")->setText("0.75");
  Click(&form, "Button_scaleyx");
  Click(&form, "Button_dxfdec");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_zoomfaktor")->text(), "1.02");
  EXPECT_EQ(Cell(&form, "StringGrid_layer", 0, 0), "5");
  EXPECT_EQ(Cell(&form, "StringGrid_layer", 0, 1), "1");
  EXPECT_EQ(Cell(&form, "StringGrid_layer", 0, 2), "3");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_freigabefeld")->text(), "Frei");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_printscaley")->text(), "0.75");
  EXPECT_EQ(Find<QSpinBox>(&form, "SpinEdit_dxfdec")->value(), 6);
  // Not taken over before OK.
  EXPECT_EQ(rg4::Config().LayerName[5], "Text");
  Click(&form, "Button_ok");
  EXPECT_EQ(rg4::Config().LayerName[5], "5");
  EXPECT_EQ(rg4::Config().LayerColor[5], 1);
  EXPECT_EQ(rg4::Config().ReleaseFieldText, "Frei");
}

TEST(SettingsDialog, ColourGridCaptionsNameTheLoadedColours) {
  rg4::Config().ColorLayer[0] = 3;
  Tconfig form;
  auto* grid = Find<QTableWidget>(&form, "StringGrid_color");
  EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "Farbe für Layer 16 (grün)");
  grid->item(0, 0)->setText("7");
  EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "Farbe für Layer 16 (grün)");
  Click(&form, "Button_dick2");
  for (int r = 0; r < 16; ++r) EXPECT_EQ(Cell(&form, "StringGrid_color", r, 1), "2");
}

TEST(SettingsDialog, ColourPickerPicksIntoTheColourColumnOnly) {
  Tconfig form;
  auto* grid = Find<QTableWidget>(&form, "StringGrid_color");
  test::ModalScript script;
  script.Then([](QWidget* picker) {
    auto* list = Find<QListWidget>(picker, "ListBox_colors");
    EXPECT_EQ(list->count(), 16);
    EXPECT_EQ(list->currentRow(), 1);  // the cell's colour 2
    EXPECT_EQ(list->item(6)->text(), "7 (weiß)");
    list->setCurrentRow(4);
    Click(picker, "Button_ok");
  });
  grid->setCurrentCell(1, 0);
  Click(&form, "Button_selectcolor");
  EXPECT_EQ(Cell(&form, "StringGrid_color", 1, 0), "5");
  EXPECT_EQ(script.Pending(), 0u);

  // The width column is current: nothing opens.
  grid->setCurrentCell(1, 1);
  Click(&form, "Button_selectcolor");
  EXPECT_EQ(Cell(&form, "StringGrid_color", 1, 1), "1");

  // A cancelled pick keeps the cell and clears the cancel.
  test::ModalScript cancel;
  cancel.Then([](QWidget* picker) { Click(picker, "Button_cancel"); });
  grid->setCurrentCell(1, 0);
  Click(&form, "Button_selectcolor");
  EXPECT_EQ(Cell(&form, "StringGrid_color", 1, 0), "5");
  EXPECT_FALSE(rg4::Shell().Cancelled);
}

TEST(SettingsDialog, TheLayerColourButtonPicksForTheCurrentRow) {
  Tconfig form;
  auto* grid = Find<QTableWidget>(&form, "StringGrid_layer");
  test::ModalScript script;
  script.Then([](QWidget* picker) {
    Find<QListWidget>(picker, "ListBox_colors")->setCurrentRow(15);
    Click(picker, "Button_ok");
  });
  grid->setCurrentCell(2, 0);
  Click(&form, "Button_selectlayercolor");
  EXPECT_EQ(Cell(&form, "StringGrid_layer", 2, 1), "16");
}

class SettingsFiles : public testing::Test {
 protected:
  void SetUp() override {
    rg4::ConfigFolder() = dir.path() + "/";
    rg4::ConfigSearchFolders() = {dir / "user/", dir / "data/", ""};
    rg4::SetPlatform(&platform);
  }
  void TearDown() override { rg4::SetPlatform(nullptr); }
  rg4::test::ScratchFolder dir;
  rg4::HeadlessPlatform platform;
};

TEST_F(SettingsFiles, SaveWritesTheDialogsValuesAndTheDialogStaysOpen) {
  Tconfig form;
  Find<RadioGroup>(&form, "RadioGroup_hilfegrad")->SetItemIndex(2);
  Click(&form, "Button_save");
  EXPECT_EQ(rg4::Config().HelpLevel, 2);
  EXPECT_EQ(rg4::test::ReadBytes(dir / "rg4.cfg"), rg4::ConfigurationText());

  // After a restart the setting is still there.
  rg4::ResetConfig();
  rg4::ConfigFolder() = dir.path() + "/";
  rg4::ConfigSearchFolders() = {dir / "user/", dir / "data/", ""};
  rg4::ReadConfiguration();
  EXPECT_EQ(rg4::Config().HelpLevel, 2);
}

TEST_F(SettingsFiles, ImportRefreshesTheControlsAndWritesNothing) {
  rg4::Configuration other;
  other.PanFactor = 0.05;
  const rg4::Configuration saved = rg4::Config();
  rg4::Config() = other;
  const std::string path = dir.Write("other/anders.cfg", rg4::ConfigurationText());
  rg4::Config() = saved;

  Tconfig form;
  platform.Answer(path);
  Click(&form, "Button_import");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_panfaktor")->text(), "0.05");
  EXPECT_EQ(rg4::Config().PanFactor, 0.05);
  EXPECT_FALSE(std::filesystem::exists(dir / "rg4.cfg"));

  // A cancelled choice changes nothing.
  Find<QLineEdit>(&form, "Edit_panfaktor")->setText("0.07");
  Click(&form, "Button_import");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_panfaktor")->text(), "0.07");
}

// Settings confirmed with OK (or saved with "Speichern") are the user's: they are written to the
// user's own configuration folder, never to a configuration file of the current folder, and a
// new start reads them. Cancel writes nothing. The user's folder is a private one here.
class UserSettingsFile : public testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    saved = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", (dir / "xdg").c_str(), 1);
    rg4::ResetConfigFileState();
    rg4::ConfigFolder() = "";  // the configuration came from the current folder
    rg4::SetPlatform(&platform);
  }
  void TearDown() override {
    rg4::SetPlatform(nullptr);
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    rg4::ResetConfigFileState();
  }
  rg4::test::ScratchFolder dir;
  rg4::HeadlessPlatform platform;
  std::string saved;
};

TEST_F(UserSettingsFile, OkAndSaveKeepTheSettingsInTheUsersOwnFile) {
  const std::string userFile = dir / "xdg/rg4/rg4.cfg";
  const bool localFileBefore = std::filesystem::exists("rg4.cfg");
  struct Case {
    const char* button;
    bool written;
    bool saidSo;
  };
  for (const Case& c : {Case{"Button_cancel", false, false}, Case{"Button_ok", true, false},
                        Case{"Button_save", true, true}}) {
    SCOPED_TRACE(c.button);
    std::filesystem::remove(userFile);
    rg4::ConfigFolder() = "";
    rg4::Config().HelpLevel = 0;
    platform.Clear();
    {
      Tconfig form;
      Find<RadioGroup>(&form, "RadioGroup_hilfegrad")->SetItemIndex(2);
      Click(&form, c.button);
    }
    EXPECT_EQ(std::filesystem::exists(userFile), c.written);
    EXPECT_EQ(std::filesystem::exists("rg4.cfg"), localFileBefore);
    const auto infos = platform.RequestsOfKind("info");
    EXPECT_EQ(infos.size(), c.saidSo ? 1u : 0u);
    if (c.saidSo && !infos.empty()) {
      EXPECT_EQ(infos[0].text, "Konfiguration gespeichert: " + userFile);
    }
    if (!c.written) continue;
    EXPECT_EQ(rg4::test::ReadBytes(userFile), rg4::ConfigurationText());
    // The next start finds the setting.
    rg4::ResetConfig();
    rg4::ResetConfigFileState();
    rg4::ReadConfiguration();
    EXPECT_EQ(rg4::Config().HelpLevel, 2);
  }
}

// After OK the picture on the screen shows the new number format at once.
TEST_F(UserSettingsFile, OkRedrawsThePictureInTheNewNumberFormat) {
  rg4::Config().TempDir = dir.MakeFolder("temp");
  Thh window;
  rg4::Config().DecimalSeparator = 1;
  rg4::CheckCalculation();
  rg4::ShowView(rg4::ViewTable);
  const auto texts = [] {
    std::string all;
    rg4::TheDisplayList().ForEach([&](const rg4::DisplayItem& e) {
      if (!e.text.empty()) all += std::string(e.text) + "|";
    });
    return all;
  };
  ASSERT_NE(texts().find("1.78"), std::string::npos) << texts();
  test::ModalScript script;
  script.Then([](QWidget* form) {
    Find<RadioGroup>(form, "RadioGroup_punktkomma")->SetItemIndex(1);
    Click(form, "Button_ok");
  });
  window.Item("mi_fileConfig")->trigger();
  EXPECT_EQ(rg4::Config().DecimalSeparator, 2);
  EXPECT_EQ(texts().find("1.78"), std::string::npos) << texts();
  EXPECT_NE(texts().find("1,78"), std::string::npos) << texts();
}

TEST(SettingsDialog, BorderBoxSetsScreenAndPrintout) {
  rg4::DrawBorder() = false;
  Tconfig form;
  Find<QCheckBox>(&form, "CheckBox_umrandung")->setChecked(true);
  Click(&form, "Button_ok");
  EXPECT_TRUE(rg4::DrawBorder());
  EXPECT_TRUE(rg4::Config().PrintBorder);
  rg4::DrawBorder() = false;
}

TEST(SettingsDialog, WindowSizeFieldsSizeTheGraphicsWindowAtOnce) {
  test::QtPlatformScope scope;
  Thh window;
  window.show();
  ASSERT_TRUE(test::WaitExposed(&window));
  Tconfig form;
  auto* x = Find<QLineEdit>(&form, "Edit_x");
  auto* y = Find<QLineEdit>(&form, "Edit_y");
  x->setText("640");
  y->setText("0");  // no number above 0: that side stays
  const int height = window.Canvas()->height();
  emit x->editingFinished();
  QCoreApplication::processEvents();
  EXPECT_EQ(window.Canvas()->width(), 640);
  EXPECT_EQ(window.Canvas()->height(), height);
  // Cancelled afterwards, the window keeps its size; the setting stays as it was.
  const int stored = rg4::Config().ScreenWidth;
  Click(&form, "Button_cancel");
  EXPECT_EQ(window.Canvas()->width(), 640);
  EXPECT_EQ(rg4::Config().ScreenWidth, stored);

  // OK stores the size less one and gives the window that client size.
  Tconfig again;
  Find<QLineEdit>(&again, "Edit_x")->setText("700");
  Find<QLineEdit>(&again, "Edit_y")->setText("500");
  Click(&again, "Button_ok");
  QCoreApplication::processEvents();
  EXPECT_EQ(rg4::Config().ScreenWidth, 699);
  EXPECT_EQ(rg4::Config().ScreenHeight, 499);
  EXPECT_EQ(window.Canvas()->size(), QSize(700, 500));
}

TEST(SettingsDialog, TextWindowDefaultUsesTheWindowSizeAndFont) {
  Tconfig form;
  Find<QLineEdit>(&form, "Edit_x")->setText("1024");
  Find<QLineEdit>(&form, "Edit_y")->setText("700");
  Find<QLabel>(&form, "Label_couriersize")->setText("12");
  Click(&form, "Button_Textwindow");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_left")->text(), "10");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_top")->text(), "40");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_width")->text(), "840");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_height")->text(), "680");
}

}  // namespace
}  // namespace rg4gui
