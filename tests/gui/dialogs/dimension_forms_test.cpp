#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "../gui_test_support.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/dialogs/input_dialogs.h"
#include "core/seal/design_state.h"
#include "gui/dialogs/TEingabetext1.h"
#include "gui/dialogs/TForm_isotol.h"
#include "gui/dialogs/TForm_rg4abm.h"
#include "gui/dialogs/TForm_rg4abm1.h"
#include "gui/dialogs/TForm_rg4abm2.h"
#include "gui/dialogs/qt_input_dialogs.h"

namespace rg4gui {
namespace {

using test::Find;

QString Text(QWidget* form, const char* name) {
  return Find<QLineEdit>(form, name)->text();
}

void Type(QWidget* form, const char* name, const QString& text) {
  Find<QLineEdit>(form, name)->setText(text);
}

void Click(QWidget* form, const char* name) {
  Find<QPushButton>(form, name)->click();
}

// Visible in the form, whether or not the form itself is shown.
bool Shown(QWidget* form, const char* name) {
  return Find(form, name)->isVisibleTo(form);
}

TEST(DimensionFormTest, GrooveRowsSitInThePartOfTheSealingType) {
  struct Case {
    int type;
    const char *top, *visibleGroove, *hiddenGroove, *shaftCaption;
  };
  for (const Case c :
       {Case{rg4::OuterSealing, "GroupBox_zyl", "Edit_d3nom", "Edit_d3nomz", "Kolben"},
        Case{rg4::InnerSealing, "GroupBox_welle", "Edit_d3nomz", "Edit_d3nom", "Welle"}}) {
    SCOPED_TRACE(c.type);
    rg4::ResetDesignState();
    rg4::Design().SealingType = c.type;
    TForm_rg4abm1 form;
    EXPECT_TRUE(Shown(&form, c.visibleGroove));
    EXPECT_FALSE(Shown(&form, c.hiddenGroove));
    auto* zyl = Find<QGroupBox>(&form, "GroupBox_zyl");
    auto* welle = Find<QGroupBox>(&form, "GroupBox_welle");
    form.adjustSize();
    const bool housingOnTop = zyl->y() < welle->y();
    EXPECT_EQ(housingOnTop, std::string(c.top) == "GroupBox_zyl");
    EXPECT_TRUE(welle->title().startsWith(c.shaftCaption)) << welle->title().toStdString();
    // Take-over reads the visible groove row.
    Type(&form, c.visibleGroove, "13.5");
    Type(&form, c.hiddenGroove, "99");
    Click(&form, "Button_ok");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(rg4::Shell().Cancelled);
    EXPECT_EQ(rg4::Design().d3.nom, 13.5);
  }
}

// A number field whose text is not a number stops OK: an error box names the field, the form
// stays open with the focus in that field, and nothing is taken over. Once mended, OK takes it.
TEST(DimensionFormTest, OkRefusesTextThatIsNotANumberAndNamesTheField) {
  struct Case {
    const char* field;
    const char* typed;
    const char* named;  // part of the field's name in the message
  };
  for (const Case c : {Case{"Edit_d2nom", "abc", "d2"}, Case{"Edit_d4ut", "0,1x", "min"},
                       Case{"Edit_d4nom", "1.2.3", "d4"}}) {
    SCOPED_TRACE(c.field);
    test::QtPlatformScope scope;
    rg4::ResetDesignState();
    rg4::Design().d4.iso = "";  // free deviations
    const double d2 = rg4::Design().d2.nom;
    TForm_rg4abm1 form;
    form.show();
    ASSERT_TRUE(test::WaitExposed(&form));
    const QString good = Text(&form, c.field);
    Type(&form, c.field, c.typed);
    QString message;
    test::ModalScript script;
    script.Then([&](QWidget* box) {
      message = static_cast<QMessageBox*>(box)->text();
      static_cast<QMessageBox*>(box)->accept();
    });
    Click(&form, "Button_ok");
    EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
    EXPECT_TRUE(message.contains(c.typed)) << message.toStdString();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), Find<QLineEdit>(&form, c.field));
    EXPECT_EQ(rg4::Design().d2.nom, d2);

    Type(&form, c.field, good);
    Click(&form, "Button_ok");
    EXPECT_EQ(form.result(), QDialog::Accepted);
  }
}

// The header texts are stored in code page 850: "€" would silently become "?". OK refuses it,
// naming the character and the field; umlauts and "ß" are taken.
TEST(DrawingTitlesForm, OkRefusesACharacterTheDataFileCannotStore) {
  test::QtPlatformScope scope;
  TEingabetext1 form;
  form.show();
  ASSERT_TRUE(test::WaitExposed(&form));
  Type(&form, "Edit_zeichname", QString::fromUtf8("Preis 5 \u20AC"));
  QString message;
  test::ModalScript script;
  script.Then([&](QWidget* box) {
    message = static_cast<QMessageBox*>(box)->text();
    static_cast<QMessageBox*>(box)->accept();
  });
  Click(&form, "Button_ok");
  EXPECT_TRUE(message.contains(QString::fromUtf8("\u20AC"))) << message.toStdString();
  EXPECT_TRUE(message.contains("Zeichnungsname")) << message.toStdString();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.focusWidget(), Find<QLineEdit>(&form, "Edit_zeichname"));

  Type(&form, "Edit_zeichname", QString::fromUtf8("Gr\u00F6\u00DFe"));
  Click(&form, "Button_ok");
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(rg4::Design().DrawingName,
            "Gr\x94\xE1"
            "e");
}

TEST(DimensionFormTest, FitTextLocksDeviationsLive) {
  rg4::Design().d4.iso = "";
  TForm_rg4abm1 form;
  auto* ut = Find<QLineEdit>(&form, "Edit_d4ut");
  EXPECT_FALSE(ut->isReadOnly());
  Type(&form, "Edit_d4ut", "-1");
  Type(&form, "Edit_d4iso", "H");
  EXPECT_EQ(ut->text(), "-1");
  Type(&form, "Edit_d4iso", "H8");
  EXPECT_EQ(Text(&form, "Edit_d4ot"), "0.027");
  EXPECT_TRUE(ut->isReadOnly());
  Type(&form, "Edit_d4iso", "");
  EXPECT_FALSE(ut->isReadOnly());
  EXPECT_EQ(Text(&form, "Edit_d4ot"), "0.027");
  // A rejected fit shows the tolerance system's message in the form.
  Type(&form, "Edit_d4iso", "Hx");
  EXPECT_FALSE(Find<QLabel>(&form, "Label_fehler")->text().isEmpty());
}

TEST(DimensionFormTest, ToleranceClassAndDefaults) {
  TForm_rg4abm1 form;
  auto* cls = Find<QComboBox>(&form, "ComboBox_oringtol");
  cls->setCurrentIndex(2);
  EXPECT_FALSE(Find<QLineEdit>(&form, "Edit_d2ot")->isReadOnly());
  Type(&form, "Edit_d2ot", "0.5");
  cls->setCurrentIndex(0);
  EXPECT_EQ(Text(&form, "Edit_d2ot"), "0.08");
  EXPECT_TRUE(Find<QLineEdit>(&form, "Edit_d2ot")->isReadOnly());
  // Typing a cross-section re-applies the class.
  Type(&form, "Edit_d2nom", "5");
  EXPECT_EQ(Text(&form, "Edit_d2ot"), "0.13");

  Type(&form, "Edit_d4iso", "H8");
  Type(&form, "Edit_d4nom", "50");  // the fit follows the new size
  EXPECT_EQ(Text(&form, "Edit_d4ot"), "0.039");
  Type(&form, "Edit_d4nom", "40");
  Click(&form, "Button_d5");
  EXPECT_EQ(Text(&form, "Edit_d5nom"), "40");
  EXPECT_EQ(Text(&form, "Edit_d5iso"), "f7");
  EXPECT_EQ(Text(&form, "Edit_d5ut"), "-0.05");
  Click(&form, "Button_r1");
  EXPECT_EQ(Text(&form, "Edit_r1ot"), "+0.2");
  EXPECT_EQ(Text(&form, "Edit_r1nom"), "0.6");
}

// "mm <--> inch" shows the other unit; pressed twice and confirmed, the case is the same to the
// last bit (the inch texts round to 0.00254 mm).
TEST(DimensionFormTest, UnitToggleLeavesTheCaseExact) {
  auto& d = rg4::Design();
  d.d4.iso = "";
  d.b1.nom = 5.0;
  d.r1.nom = 0.6;
  d.r1.ut = -0.1;
  d.r1.ot = 0.1;
  const rg4::DesignState before = d;
  TForm_rg4abm1 form;
  Click(&form, "Button_metric");
  EXPECT_EQ(Text(&form, "Edit_d4nom"), "0.5906");
  EXPECT_EQ(Text(&form, "Edit_b1nom"), "0.1969");
  Click(&form, "Button_metric");
  EXPECT_EQ(Text(&form, "Edit_d4nom"), "15");
  EXPECT_EQ(rg4::Config().UnitSystem, 0);
  Click(&form, "Button_ok");
  EXPECT_EQ(d.d4.nom, before.d4.nom);
  EXPECT_EQ(d.b1.nom, 5.0);
  EXPECT_EQ(d.r1.nom, 0.6);
  EXPECT_EQ(d.r1.ut, -0.1);
  EXPECT_EQ(d.r1.ot, 0.1);
  EXPECT_EQ(d.d1.nom, before.d1.nom);
  EXPECT_EQ(d.d2.nom, before.d2.nom);
}

TEST(DimensionFormTest, CancelAndEscapeSetCancelledAndKeepTheCase) {
  for (bool escape : {false, true}) {
    TForm_rg4abm1 form;
    Type(&form, "Edit_d4nom", "99");
    if (escape) {
      form.reject();
    } else {
      Click(&form, "Button_cancel");
    }
    EXPECT_TRUE(rg4::Shell().Cancelled);
    EXPECT_EQ(rg4::Design().d4.nom, 15);
    rg4::Shell().Cancelled = false;
  }
}

TEST(DimensionFormTest, AxialFormFieldsAndButtons) {
  rg4::Design().SealingType = rg4::AxialSealing;
  TForm_rg4abm1a form;
  EXPECT_EQ(Text(&form, "Edit_d7nom"), "20");
  EXPECT_TRUE(Shown(&form, "Button_d1db"));
  EXPECT_FALSE(Shown(&form, "Button_d2db"));
  Type(&form, "Edit_d2nom", "2");
  Click(&form, "Button_h1");
  EXPECT_EQ(Text(&form, "Edit_h1nom"), "1.54");
  Click(&form, "Button_d7");
  EXPECT_EQ(Text(&form, "Edit_d7iso"), "H11");
  Click(&form, "Button_ok");
  EXPECT_EQ(rg4::Design().h.nom, 1.54);
  EXPECT_EQ(rg4::Design().d7.iso, "H11");
}

TEST(DimensionFormTest, FitPickerButtonOpensThePicker) {
  QtInputDialogs dialogs;
  rg4::SetInputDialogs(&dialogs);
  TForm_rg4abm1 form;
  test::ModalScript script;
  script.Then([](QWidget* picker) {
    EXPECT_EQ(picker->objectName(), "TForm_isotol");
    Find<QComboBox>(picker, "ComboBox_lage")->setEditText("g");
    Find<QComboBox>(picker, "ComboBox_qual")->setCurrentIndex(5);
    Find<QLineEdit>(picker, "Edit_nom")->setText("20");
    Click(picker, "Button_ok");
  });
  Click(&form, "Button_d5iso");
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(Text(&form, "Edit_d5iso"), "g6");
  EXPECT_EQ(Text(&form, "Edit_d5nom"), "20");
  EXPECT_EQ(Text(&form, "Edit_d5ot"), "-0.007");
  EXPECT_FALSE(rg4::Shell().Cancelled);
  rg4::SetInputDialogs(nullptr);
}

TEST(TolerancePickerFormTest, ShowsDeviationsLive) {
  TForm_isotol form;
  form.lagequal = "H8";
  form.nennmass = 15;
  form.Fill();
  EXPECT_EQ(Find<QLabel>(&form, "Label_ot")->text(), "+27");
  EXPECT_EQ(Find<QLabel>(&form, "Label_ut")->text(), "+0");
  EXPECT_EQ(Find<QLabel>(&form, "Label_max")->text(), "15.027");
  EXPECT_EQ(Find<QLabel>(&form, "Label_min")->text(), "15.000");
  EXPECT_TRUE(Find<QLabel>(&form, "Label_fehler")->text().isEmpty());
  Find<QComboBox>(&form, "ComboBox_lage")->setEditText("a");
  Find<QComboBox>(&form, "ComboBox_qual")->setCurrentIndex(6);
  EXPECT_EQ(Find<QLabel>(&form, "Label_fehler")->text(), "a9..a13");
  Find<QLineEdit>(&form, "Edit_nom")->setText("30");
  EXPECT_EQ(Find<QLabel>(&form, "Label_nom")->text(), "30");
  EXPECT_EQ(Find<QComboBox>(&form, "ComboBox_lage")->count(), 28);
  EXPECT_EQ(Find<QComboBox>(&form, "ComboBox_lage")->itemText(0), "a");
}

TEST(DesignFormTest, CrossSectionListsAndSeries) {
  rg4::Design().SealingType = rg4::OuterSealing;
  TForm_rg4abm2 form;
  auto* list = Find<QComboBox>(&form, "ComboBox_d2");
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  EXPECT_EQ(items, (QStringList{"1.78", "2.62", "3.53"}));
  EXPECT_EQ(list->currentText(), "1.78");
  EXPECT_FALSE(Shown(&form, "RadioGroup_ia"));
  EXPECT_TRUE(Find<QLabel>(&form, "Label_d45")->text().endsWith(" d4"));
  Find<QComboBox>(&form, "ComboBox_tol")->setCurrentIndex(1);
  Find<QAbstractButton>(&form, "RadioGroup_oring_item1")->click();
  EXPECT_FALSE(Shown(&form, "ComboBox_tol"));
  EXPECT_EQ(Find<QComboBox>(&form, "ComboBox_tol")->currentIndex(), 0);
  EXPECT_EQ(list->itemText(0), "1.80");
  Type(&form, "Edit_d45", "3");
  EXPECT_EQ(list->count(), 0);
  EXPECT_EQ(list->currentText(), "1.78");  // the typed cross-section stays
  Click(&form, "Button_cancel");
  EXPECT_TRUE(rg4::Shell().Cancelled);
  EXPECT_EQ(rg4::Design().ORingSeries, 0);
}

TEST(DesignFormTest, AxialSideSwitchesTheMainDiameter) {
  rg4::Design().SealingType = rg4::AxialSealing;
  TForm_rg4abm2 form;
  EXPECT_TRUE(Shown(&form, "RadioGroup_ia"));
  EXPECT_TRUE(Find<QLabel>(&form, "Label_d45")->text().endsWith(" d7"));
  Find<QAbstractButton>(&form, "RadioGroup_ia_item1")->click();
  EXPECT_TRUE(Find<QLabel>(&form, "Label_d45")->text().endsWith(" d8"));
}

TEST(ApplicationFormTest, AxialHidesMotionAndOkStoresCodes) {
  TForm_rg4abm form;
  EXPECT_TRUE(Shown(&form, "RadioGroup_statdyn"));
  Find<QAbstractButton>(&form, "RadioGroup_beanspr_item2")->click();
  EXPECT_FALSE(Shown(&form, "RadioGroup_statdyn"));
  Find<QAbstractButton>(&form, "RadioGroup_pneuhyd_item1")->click();
  Click(&form, "Button_cancel");
  EXPECT_EQ(rg4::Design().SealingType, rg4::OuterSealing);
  TForm_rg4abm again;
  Find<QAbstractButton>(&again, "RadioGroup_beanspr_item1")->click();
  Find<QAbstractButton>(&again, "RadioGroup_pneuhyd_item1")->click();
  Click(&again, "Button_ok");
  EXPECT_FALSE(rg4::Shell().Cancelled);
  EXPECT_EQ(rg4::Design().SealingType, rg4::InnerSealing);
  EXPECT_EQ(rg4::Design().MediumType, rg4::Hydraulic);
}

TEST(DrawingTitlesFormTest, OkStoresTheTexts) {
  TEingabetext1 form;
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_zeichnr")->maxLength(), 18);
  Type(&form, "Edit_zeichname", "Deckel");
  Type(&form, "Edit_zeichnr", "D-1");
  Click(&form, "Button_ok");
  EXPECT_EQ(rg4::Design().DrawingHeader, "Deckel  Zeichn.Nr.: D-1");
}

}  // namespace
}  // namespace rg4gui
