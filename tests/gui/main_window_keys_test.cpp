// Desktop habits of the main window: standard shortcuts, one menu letter per item in every
// language, F1 help and the modified mark in the title.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>
#include <map>

#include "../core/dialogs/fake_input_dialogs.h"
#include "../core/util/scratch_folder.h"
#include "core/app/input_history.h"
#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/base/shell_state.h"
#include "core/graphics/display_list.h"
#include "core/questions/generic_dialogs.h"
#include "core/seal/check_calculation.h"
#include "core/seal/design_state.h"
#include "gui/main_window.h"
#include "gui/menu_accelerators.h"
#include "gui_test_support.h"

namespace rg4gui {
namespace {

using test::ModalScript;

TEST(MenuAccelerators, LettersAreMadeUniqueInOrder) {
  struct Case {
    QStringList in;
    QStringList out;
  };
  const Case cases[] = {
      // The first holder keeps its letter; a later one moves to its first free letter.
      {{"A&nwendung", "&Auslegung", "&Nachrechnung"},
       {"A&nwendung", "&Auslegung", "Na&chrechnung"}},
      // Case does not make a letter different.
      {{"&Save", "&save as"}, {"&Save", "s&ave as"}},
      // Only the first of two marks counts.
      {{"&Open... (&Table)"}, {"&Open... (Table)"}},
      // "&&" is a literal ampersand, neither a letter nor a candidate.
      {{"&A&&B", "&a"}, {"&A&&B", "a"}},
      {{"&x", "&x&&y"}, {"&x", "x&&&y"}},
      // No free letter left: the mark goes; captions without one stay.
      {{"&ab", "&ba", "&ab"}, {"&ab", "&ba", "ab"}},
      {{"PDF...", "&P"}, {"PDF...", "&P"}},
      // Non-ASCII letters count as letters.
      {{"Ö&ffnen", "&Fertig"}, {"Ö&ffnen", "F&ertig"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UniqueAccelerators(c.in), c.out) << c.in.join('|').toStdString();
}

class MainWindowKeys : public testing::Test {
 protected:
  void TearDown() override {
    rg4::Shell().Modified = false;
    rg4::Shell().CurrentFileName.clear();
    rg4::SetDialogHelp(0);
  }
  test::QtPlatformScope scope_;
  Thh window_;
};

TEST_F(MainWindowKeys, StandardShortcuts) {
  const std::map<QString, QKeySequence> expected = {
      {"mi_fileNew", QKeySequence("Ctrl+N")},   {"mi_fileOpen", QKeySequence("Ctrl+O")},
      {"mi_FileSave", QKeySequence("Ctrl+S")},  {"mi_FileSaveAs", QKeySequence("Ctrl+Shift+S")},
      {"mi_fileprint", QKeySequence("Ctrl+P")}, {"mi_fileexit", QKeySequence("Ctrl+Q")},
      {"mi_file1", QKeySequence("Shift+F1")},   {"mi_editundo", QKeySequence("Ctrl+Z")},
  };
  std::map<QKeySequence, QString> owner;
  for (const auto& [name, keys] : expected) {
    QAction* item = window_.Item(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    EXPECT_EQ(item->shortcut(), keys) << name.toStdString();
  }
  // No key is bound twice.
  for (QAction* a : window_.findChildren<QAction*>())
    for (const QKeySequence& keys : a->shortcuts()) {
      EXPECT_FALSE(owner.count(keys))
          << keys.toString().toStdString() << " of " << a->objectName().toStdString() << " and "
          << owner[keys].toStdString();
      owner[keys] = a->objectName();
    }
}

TEST_F(MainWindowKeys, EveryMenuHasOneLetterPerItemInEveryLanguage) {
  for (const int language :
       {rg4::LanguageGerman, rg4::LanguageEnglish, rg4::LanguageFrench, rg4::LanguageItalian,
        rg4::LanguageSwedish, rg4::LanguagePortuguese, rg4::LanguageRomanian, rg4::LanguageKorean,
        rg4::LanguageSpanish, rg4::LanguageChinese}) {
    rg4::SetLanguage(language);
    std::vector<QList<QAction*>> menus{window_.menuBar()->actions()};
    for (QMenu* menu : window_.findChildren<QMenu*>()) menus.push_back(menu->actions());
    for (const auto& actions : menus) {
      std::map<QChar, QString> taken;
      for (QAction* a : actions) {
        const QChar letter = AcceleratorOf(a->text());
        if (a->isSeparator() || letter.isNull()) continue;
        EXPECT_FALSE(taken.count(letter))
            << "language " << language << ": '" << QString(letter).toStdString() << "' of "
            << a->text().toStdString() << " and " << taken[letter].toStdString();
        taken[letter] = a->text();
      }
    }
  }
  // The German clash of the Edit menu is settled in the table, not by moving a letter.
  rg4::SetLanguage(rg4::LanguageGerman);
  EXPECT_EQ(window_.Item("mi_editanwendung")->text(), "An&wendung");
  EXPECT_EQ(window_.Item("mi_editnachrechnung")->text(), "&Nachrechnung");
}

TEST_F(MainWindowKeys, TitleCarriesTheModifiedMark) {
  struct Case {
    std::string name;
    bool modified;
    QString shown;
  };
  const Case cases[] = {
      {"", false, "RG4 O-Ring-Berechnung"},
      {"", true, "RG4 O-Ring-Berechnung*"},
      {"test", true, "RG4 O-Ring-Berechnung  -  test.rg4*"},
      {"test", false, "RG4 O-Ring-Berechnung  -  test.rg4"},
      // A file name with the mark's own placeholder shows as it is.
      {"a[*]b", false, "RG4 O-Ring-Berechnung  -  a[*]b.rg4"},
  };
  window_.winId();
  for (const auto& c : cases) {
    rg4::Shell().CurrentFileName = c.name;
    rg4::Shell().Modified = c.modified;
    window_.UpdateCaption();
    EXPECT_EQ(window_.windowHandle()->title(), c.shown) << c.name << " " << c.modified;
  }
}

TEST_F(MainWindowKeys, UndoAndRedoItemsStepThroughTheInputs) {
  EXPECT_TRUE(window_.Item("mi_editredo")->shortcuts().contains(QKeySequence("Ctrl+Y")));
  rg4::ResetDesignState();
  rg4::CheckCalculation();
  rg4::Shell().Modified = false;
  rg4::StartInputHistory();
  rg4::test::FakeInputDialogs dialogs;
  dialogs.dimensions = [] { rg4::Design().d4.nom = 40; };
  rg4::test::ScopedInputDialogs installed(dialogs);
  window_.winId();
  window_.UpdateCaption();
  QAction* undo = window_.Item("mi_editundo");
  QAction* redo = window_.Item("mi_editredo");
  EXPECT_FALSE(undo->isEnabled());

  window_.Item("mi_editnachrechnung")->trigger();
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_TRUE(window_.windowHandle()->title().endsWith('*'));

  undo->trigger();
  EXPECT_EQ(rg4::Design().d4.nom, 15);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
  // Back at the loaded inputs: no modified mark.
  EXPECT_FALSE(window_.windowHandle()->title().endsWith('*'));

  redo->trigger();
  EXPECT_EQ(rg4::Design().d4.nom, 40);
  EXPECT_TRUE(window_.windowHandle()->title().endsWith('*'));
  rg4::ResetInputHistory();
}

TEST_F(MainWindowKeys, TheHourglassNeverOutlivesAPicture) {
  rg4::Config().HelpLevel = 1;
  window_.show();
  // Showing a picture leaves the cursor to the window's replay.
  rg4::gw::Clear();
  rg4::gw::DrawTalvornLogo();
  rg4::gw::ClearViewPort();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The About box shows over the emblem with the normal cursor.
  bool hourglassInBox = true;
  ModalScript script;
  script.Then([&](QWidget* box) {
    hourglassInBox = QApplication::overrideCursor() != nullptr;
    box->close();
  });
  window_.Item("mi_helpabout")->trigger();
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_FALSE(hourglassInBox);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

class HelpKey : public MainWindowKeys {
 protected:
  void SetUp() override {
    rg4::Config().PltDir = folder_.path();
    folder_.Write("rg4.hlp", "4300\r\nGrafikfenster\r\n");
    folder_.Write("talvorn.hlp", "1210\r\nAuswahl der Meldung\r\n");
  }

  // Presses key on w and returns the text of the help box it opened ("" when none opened).
  static QString BoxAfterKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers) {
    QString text;
    ModalScript script;
    script.Then([&](QWidget* box) {
      if (auto* message = qobject_cast<QMessageBox*>(box)) text = message->text();
      box->close();
    });
    test::KeyClick(w, key, modifiers);
    return text;
  }

  rg4::test::ScratchFolder folder_;
};

TEST_F(HelpKey, F1ShowsTheHelpOfTheWindowInFront) {
  // The window: its own help, whatever number a dialog left behind.
  rg4::SetDialogHelp(1210);
  EXPECT_EQ(BoxAfterKey(window_.Canvas(), Qt::Key_F1, Qt::NoModifier), "Grafikfenster     ");
  // Shift+F1 is the first recent file, not help.
  EXPECT_EQ(BoxAfterKey(window_.Canvas(), Qt::Key_F1, Qt::ShiftModifier), "");

  // A dialog: the help number it set before it showed.
  QString inDialog;
  ModalScript script;
  script.Then([&](QWidget* dialog) {
    inDialog = BoxAfterKey(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_F1,
                           Qt::NoModifier);
    static_cast<QDialog*>(dialog)->reject();
  });
  rg4::SetDialogHelp(1210);
  scope_.platform().ChooseFromList("Meldung", {"a", "b", "c", "d", "e", "f", "g", "h"}, 0);
  EXPECT_EQ(script.Pending(), 0u);
  EXPECT_EQ(inDialog, "Auswahl der Meldung     ");
}

}  // namespace
}  // namespace rg4gui
