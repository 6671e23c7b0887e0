#include "gui/help_picture_form.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include "gui_test_support.h"

namespace rg4gui {
namespace {

using rg4::HelpPictureAction;

rg4::HelpPictureFormData ThreePictures(int index) {
  return {"RG4 Hilfebilder", {"a       : Bild A", "b       : Bild B", "c       : Bild C"}, index};
}

TEST(HelpPictureForm, OpensWithTheListAndTheCurrentPicture) {
  TForm_hilfebild form(nullptr, ThreePictures(2));
  EXPECT_EQ(form.windowTitle(), "RG4 Hilfebilder");
  auto* list = form.findChild<QComboBox*>("ListBox1");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(form.TheMaxIndex, 3);
  EXPECT_FALSE(form.createmode);
  for (const char* name : {"Button_ok", "Button_help", "Button_neu", "Button_aendern",
                           "Button_einfuegen", "Button_loeschen"})
    EXPECT_NE(form.findChild<QPushButton*>(name), nullptr) << name;
  EXPECT_TRUE(form.findChild<QPushButton*>("Button_ok")->isDefault());
  EXPECT_EQ(form.findChild<QPushButton*>("Button_aendern")->text(), QString::fromUtf8("&Ändern"));
}

TEST(HelpPictureForm, EveryControlReportsItsChoice) {
  struct Case {
    const char* control;
    int index;  // picture selected when the form opens
    HelpPictureAction mode;
    int chosen;
  };
  const Case cases[] = {
      {"Button_ok", 2, HelpPictureAction::Close, 2},
      {"Button_help", 2, HelpPictureAction::Help, 2},
      {"Button_neu", 2, HelpPictureAction::New, 2},
      {"Button_aendern", 3, HelpPictureAction::Change, 3},
      {"Button_einfuegen", 1, HelpPictureAction::Insert, 1},
      {"Button_loeschen", 2, HelpPictureAction::Delete, 2},
      {"SpinButton1_up", 2, HelpPictureAction::Show, 1},
      {"SpinButton1_up", 1, HelpPictureAction::Show, 1},  // stays within the list
      {"SpinButton1_down", 2, HelpPictureAction::Show, 3},
      {"SpinButton1_down", 3, HelpPictureAction::Show, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + std::to_string(c.index));
    TForm_hilfebild form(nullptr, ThreePictures(c.index));
    auto* button = form.findChild<QAbstractButton*>(c.control);
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.TheMode, c.mode);
    EXPECT_EQ(form.TheIndex, c.chosen);
  }
}

TEST(HelpPictureForm, ChoosingAnEntryShowsItAndEscapeCloses) {
  TForm_hilfebild form(nullptr, ThreePictures(1));
  form.findChild<QComboBox*>("ListBox1")->setCurrentIndex(2);
  EXPECT_EQ(form.TheMode, HelpPictureAction::Show);
  EXPECT_EQ(form.TheIndex, 3);

  TForm_hilfebild other(nullptr, ThreePictures(1));
  other.TheMode = HelpPictureAction::New;
  other.reject();
  EXPECT_EQ(other.TheMode, HelpPictureAction::Close);
}

TEST(HelpPictureForm, RunsModallyAndReopensWhereItWasClosed) {
  test::ModalScript script;
  QPoint first;
  script.Then([&](QWidget* dialog) {
    dialog->move(123, 77);
    first = dialog->pos();
    dialog->findChild<QToolButton*>("SpinButton1_down")->click();
  });
  const rg4::HelpPictureChoice choice = RunHelpPictureForm(ThreePictures(1));
  EXPECT_EQ(choice.action, HelpPictureAction::Show);
  EXPECT_EQ(choice.index, 2);
  QPoint second;
  script.Then([&](QWidget* dialog) {
    second = dialog->pos();
    dialog->findChild<QPushButton*>("Button_ok")->click();
  });
  EXPECT_EQ(RunHelpPictureForm(ThreePictures(2)).action, HelpPictureAction::Close);
  EXPECT_EQ(second, first);
  EXPECT_EQ(script.Pending(), 0u);
}

}  // namespace
}  // namespace rg4gui
