// The operating conditions dialog by its object names: fields into the case and its file, text
// in a number field refused, a face groove without shaft, and the edit as one undo step.
#include "gui/dialogs/operating_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "../gui_test_support.h"
#include "core/app/data_file.h"
#include "core/app/input_history.h"
#include "core/app/input_sequence.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "core/seal/operating_conditions.h"
#include "core/tables/csv_table_source.h"
#include "core/tables/dbf_file_io.h"
#include "core/tables/operating_tables.h"
#include "gui/dialogs/qt_input_dialogs.h"

namespace rg4gui {
namespace {

using test::Find;

// The shipped operating tables built from their sources into a folder of their own, which the
// case reads as its table folder.
class OperatingFormTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tables_.isValid());
    const std::string folder = tables_.path().toStdString() + "/";
    for (const char* name : {rg4::MetalTableName, rg4::CompoundTableName, rg4::ExtrusionTableName,
                             rg4::BackupTableName}) {
      std::string csv;
      const std::string source = std::string(RG4_SOURCE_DATA_DIR) + "/tables/" + name + ".csv";
      ASSERT_EQ(rg4::ReadTableFile(source, csv), "") << name;
      ASSERT_EQ(rg4::BuildTableFromCsv(csv, folder + name + ".dbf"), "") << name;
    }
    rg4::Config().DbfDir = folder;
    rg4::InstallOperatingTables();
    rg4::ResetDesignState();
    rg4::CheckCalculation();
  }
  void TearDown() override {
    rg4::InstallOperatingResolver(nullptr);
    rg4::Config().Language = 0;
  }

  static void Type(QWidget* form, const char* name, const QString& text) {
    Find<QLineEdit>(form, name)->setText(text);
  }
  static void Choose(QWidget* form, const char* name, const char* code) {
    auto* box = Find<QComboBox>(form, name);
    const int index = box->findData(QString(code));
    ASSERT_GE(index, 0) << name << " " << code;
    box->setCurrentIndex(index);
  }
  static void Click(QWidget* form, const char* name) { Find<QPushButton>(form, name)->click(); }

  // The conditions of a test case: an aluminium housing on a steel piston, NBR, swelling.
  static void FillIn(QWidget* form) {
    Type(form, "Edit_tmin", "-20");
    Type(form, "Edit_tmax", "110");
    Choose(form, "ComboBox_housing", "AL");
    Choose(form, "ComboBox_shaft", "STEEL");
    Choose(form, "ComboBox_compound", "NBR");
    Type(form, "Edit_swell", "5");
    Type(form, "Edit_pressure", "100");
    Find<QCheckBox>(form, "CheckBox_bothsides")->setChecked(true);
  }

  test::QtPlatformScope scope_;
  QTemporaryDir tables_;
};

TEST_F(OperatingFormTest, OkTakesTheFieldsIntoTheCaseAndItsFile) {
  OperatingForm form;
  EXPECT_EQ(form.objectName(), "TForm_operating");
  EXPECT_EQ(form.windowTitle(), "Betriebsbedingungen");
  FillIn(&form);
  Type(&form, "Edit_housingalpha", "23,1");  // the typed coefficient, 10^-6/K
  Click(&form, "Button_ok");
  ASSERT_EQ(form.result(), QDialog::Accepted);
  EXPECT_FALSE(rg4::Shell().Cancelled);

  const rg4::OperatingInputs& in = rg4::CaseOperating();
  EXPECT_EQ(in.TempMin, -20);
  EXPECT_EQ(in.TempMax, 110);
  EXPECT_FALSE(in.TempAssembly);  // left blank: not set
  EXPECT_EQ(in.Housing, "AL");
  EXPECT_EQ(in.Shaft, "STEEL");
  EXPECT_EQ(in.Compound, "NBR");
  EXPECT_EQ(in.Swell, 5);
  EXPECT_EQ(in.Pressure, 100);
  EXPECT_EQ(in.PressureSides, 2);

  // The file a save writes carries the block, and reads back to the same conditions.
  const std::string file = rg4::ComposeDataFile(rg4::Design());
  const std::size_t block = file.find("\r\n[Operating]\r\n");
  ASSERT_NE(block, std::string::npos);
  EXPECT_EQ(file.substr(block + 2),
            "[Operating]\r\nTempMin=-20\r\nTempMax=110\r\nHousing=AL\r\nShaft=STEEL\r\n"
            "HousingAlpha=2.31e-05\r\nCompound=NBR\r\nSwell=5\r\nPressure=100\r\n"
            "PressureSides=2\r\n");
  rg4::DesignState back;
  rg4::OperatingInputs backIn;
  std::string error;
  ASSERT_TRUE(rg4::ParseDataFile(file, back, backIn, error)) << error;
  EXPECT_EQ(backIn, in);

  // Opened again, the form shows them; OK without a change keeps them exactly.
  OperatingForm again;
  EXPECT_EQ(Find<QLineEdit>(&again, "Edit_housingalpha")->text(), "23.1");
  EXPECT_EQ(Find<QComboBox>(&again, "ComboBox_compound")->currentData().toString(), "NBR");
  EXPECT_TRUE(Find<QCheckBox>(&again, "CheckBox_bothsides")->isChecked());
  const rg4::OperatingInputs before = in;
  Click(&again, "Button_ok");
  EXPECT_EQ(rg4::CaseOperating(), before);
}

TEST_F(OperatingFormTest, OkRefusesWhatIsNoNumberOrNoValidCondition) {
  struct Case {
    const char* field;
    const char* typed;
    const char* named;  // part of the message
  };
  for (const Case c :
       {Case{"Edit_swell", "viel", "Quellung"}, Case{"Edit_tmin", "200", "T min (Betrieb) 200"}}) {
    SCOPED_TRACE(c.field);
    rg4::CaseOperating() = {};
    OperatingForm form;
    form.show();
    ASSERT_TRUE(test::WaitExposed(&form));
    FillIn(&form);
    Type(&form, c.field, c.typed);
    QString message;
    test::ModalScript script;
    script.Then([&](QWidget* box) {
      message = static_cast<QMessageBox*>(box)->text();
      static_cast<QMessageBox*>(box)->accept();
    });
    Click(&form, "Button_ok");
    EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(rg4::CaseOperating().Any());
    form.reject();
  }
}

TEST_F(OperatingFormTest, EnglishForEveryLanguageButGerman) {
  rg4::Config().Language = rg4::LanguageEnglish;
  OperatingForm form;
  EXPECT_EQ(form.windowTitle(), "Operating conditions");
  EXPECT_EQ(Find<QLabel>(&form, "Label_swell")->text(), "Swell (volume)");
  EXPECT_EQ(Find<QComboBox>(&form, "ComboBox_compound")->itemText(0), "(none)");
  EXPECT_EQ(Find<QPushButton>(&form, "Button_cancel")->text(), "Cancel");
}

// The material lists name each material in the window's language (a language without texts of
// its own speaks English); a table of an older version, without German names, gives its English
// names in German as well.
TEST_F(OperatingFormTest, TheMaterialListsNameTheMaterialsInTheWindowsLanguage) {
  struct Case {
    int language;
    bool olderMetals;
    const char* aluminium;
    const char* nitrile;
  };
  const Case cases[] = {
      {rg4::LanguageGerman, false, "AL  Aluminiumlegierung (6061), 23.6",
       "NBR  Acrylnitril-Butadien-Kautschuk, 235"},
      {rg4::LanguageEnglish, false, "AL  Aluminium alloy (6061), 23.6",
       "NBR  Nitrile rubber (acrylonitrile-butadiene), 235"},
      {rg4::LanguageRomanian, false, "AL  Aluminium alloy (6061), 23.6",
       "NBR  Nitrile rubber (acrylonitrile-butadiene), 235"},
      {rg4::LanguageGerman, true, "AL  Aluminium alloy (6061), 23.6",
       "NBR  Acrylnitril-Butadien-Kautschuk, 235"},
  };
  rg4::Config().DecimalSeparator = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    if (c.olderMetals) {
      ASSERT_EQ(rg4::BuildTableFromCsv("CODE:C:6,NAME:C:40,ALPHA:N:5:1\r\n"
                                       "AL,Aluminium alloy (6061),23.6\r\n",
                                       rg4::Config().DbfDir + rg4::MetalTableName + ".dbf"),
                "");
    }
    rg4::Config().Language = c.language;
    OperatingForm form;
    auto* housing = Find<QComboBox>(&form, "ComboBox_housing");
    auto* compound = Find<QComboBox>(&form, "ComboBox_compound");
    EXPECT_EQ(housing->itemText(housing->findData(QString("AL"))), c.aluminium);
    EXPECT_EQ(compound->itemText(compound->findData(QString("NBR"))), c.nitrile);
  }
}

// The coefficients the material lists show are written as the fields beside them are: with the
// comma setting "23,6" beside a typed "23,1", not "23.6".
TEST_F(OperatingFormTest, TheMaterialListsSpeakTheFieldsNumberFormat) {
  struct Case {
    int separator;
    const char* housingAlpha;
    const char* aluminium;
  };
  rg4::CaseOperating().HousingAlpha = 23.1e-6;
  for (const Case c : {Case{1, "23.1", ", 23.6"}, Case{2, "23,1", ", 23,6"}}) {
    rg4::Config().DecimalSeparator = c.separator;
    OperatingForm form;
    auto* housing = Find<QComboBox>(&form, "ComboBox_housing");
    const int aluminium = housing->findData(QString("AL"));
    ASSERT_GE(aluminium, 0);
    EXPECT_EQ(Find<QLineEdit>(&form, "Edit_housingalpha")->text(), c.housingAlpha);
    EXPECT_TRUE(housing->itemText(aluminium).endsWith(c.aluminium))
        << housing->itemText(aluminium).toStdString();
    // Every listed coefficient (after the last ", ") in the one format.
    const QChar other = c.separator == 1 ? ',' : '.';
    for (const char* list : {"ComboBox_shaft", "ComboBox_compound"}) {
      auto* box = Find<QComboBox>(&form, list);
      for (int i = 1; i < box->count(); ++i) {
        const QString item = box->itemText(i);
        const qsizetype alpha = item.lastIndexOf(", ");
        if (alpha >= 0) EXPECT_FALSE(item.mid(alpha + 2).contains(other)) << item.toStdString();
      }
    }
  }
  rg4::Config().DecimalSeparator = 1;
}

TEST_F(OperatingFormTest, AFaceGrooveHasNoShaft) {
  rg4::Design().SealingType = rg4::AxialSealing;
  OperatingForm form;
  EXPECT_FALSE(Find<QComboBox>(&form, "ComboBox_shaft")->isEnabled());
  EXPECT_FALSE(Find<QLineEdit>(&form, "Edit_shaftalpha")->isEnabled());
  EXPECT_TRUE(Find<QComboBox>(&form, "ComboBox_housing")->isEnabled());
}

TEST_F(OperatingFormTest, TheEditCommandIsOneUndoStep) {
  InstallQtInputDialogs();
  rg4::Shell().Modified = false;
  rg4::StartInputHistory();
  test::ModalScript script;
  script.Then([](QWidget* form) {
    EXPECT_EQ(form->objectName(), "TForm_operating");
    FillIn(form);
    Click(form, "Button_ok");
  });
  rg4::EditOperatingCommand();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(rg4::Shell().Cancelled);
  EXPECT_TRUE(rg4::Shell().Modified);
  EXPECT_EQ(rg4::CaseOperating().Swell, 5);
  EXPECT_TRUE(rg4::CurrentOperatingOutcome().evaluated);

  rg4::UndoCommand();
  EXPECT_FALSE(rg4::CaseOperating().Any());
  EXPECT_FALSE(rg4::Shell().Modified);
  rg4::RedoCommand();
  EXPECT_EQ(rg4::CaseOperating().Pressure, 100);

  // Cancel: nothing changes, no step.
  script.Then([](QWidget* form) { Click(form, "Button_cancel"); });
  rg4::EditOperatingCommand();
  EXPECT_TRUE(rg4::Shell().Cancelled);
  EXPECT_EQ(rg4::CaseOperating().Pressure, 100);
  EXPECT_FALSE(rg4::History().CanRedo());
  rg4::ResetInputHistory();
  rg4::SetInputDialogs(nullptr);
}

}  // namespace
}  // namespace rg4gui
