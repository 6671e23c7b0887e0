#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <functional>
#include <memory>

#include "../core/util/scratch_folder.h"
#include "core/app/commands.h"
#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/platform.h"
#include "core/seal/design_state.h"
#include "core/tables/csv_table_source.h"
#include "core/tables/dbf_table.h"
#include "core/tables/operating_tables.h"
#include "core/tables/table_browser.h"
#include "gui/dialogs/TEingabetext1.h"
#include "gui/dialogs/TForm_confvadirar.h"
#include "gui/dialogs/TForm_isotol.h"
#include "gui/dialogs/TForm_printconf.h"
#include "gui/dialogs/TForm_rg4abm.h"
#include "gui/dialogs/TForm_rg4abm1.h"
#include "gui/dialogs/TForm_rg4abm2.h"
#include "gui/dialogs/TForm_selectcolor.h"
#include "gui/dialogs/Tconfig.h"
#include "gui/dialogs/operating_form.h"
#include "gui/explanation_form.h"
#include "gui/generic_forms.h"
#include "gui/help_picture_form.h"
#include "gui/main_window.h"
#include "gui/result_table.h"
#include "gui/table_browser.h"
#include "gui/text_viewer.h"
#include "gui_test_support.h"

// Every window speaks the selected language alone: no German word in an English window, no
// English word in a German one. Each window is opened in each language and every text it shows
// (title, labels, buttons, group and tab titles, menus, table headings, list items, the
// navigator's hints) is searched for words of the other language.
namespace rg4gui {
namespace {

// Words only the one language uses, as they appear in the program's captions.
const QStringList kGermanWords = {
    "Abbrechen",
    "Hilfe",
    "Hilfetext",
    "Hilfebild",
    "Suchen",
    "Weitersuchen",
    "Berechnung",
    "Zeichnungsname",
    "Zeichnungsnummer",
    "Zeile",
    "Auswahl",
    "Eingabe",
    "Ja",
    "Nein",
    "Datei",
    "Bearbeiten",
    "Drucken",
    "Beenden",
    "Kopieren",
    "Speichern",
    "Ursache",
    "Abhilfe",
    "Fehlermeldung",
    "Datensatz",
    "Tabelle",
    "Ordner",
    "wählen",
    "Entwicklung",
    "Rückgängig",
    "Wiederherstellen",
    "Grenzwerte",
    "starten",
    "Ausdruck",
    "Neu",
    "Ändern",
    "Einfügen",
    "Löschen",
    "Luftfahrt",
    "Werkstoffe",
    "Abmessungen",
    "Hilfebilder",
    "Nennmaß",
    "Farbe",
    "Datum",
    "Anwendung",
    "exportieren",
    "Innendurchmesser",
    "Betriebsbedingungen",
    "Gehäuse",
    "Welle",
    "Härte",
    "Quellung",
    "Druck",
    "Stahl",
    "Kautschuk",
};
const QStringList kEnglishWords = {
    "Cancel",      "Help",      "Search",  "Append",   "Pack",      "Printout", "Error",
    "Messages",    "User",      "color",   "Colour",   "Type",      "Config",   "Edit",
    "Select",      "Directory", "Notepad", "Font",     "File",      "Open",     "Save",
    "Delimited",   "Record",    "record",  "Style",    "English",   "German",   "Monochrome",
    "Limits",      "Choice",    "Input",   "Yes",      "No",        "Remedy",   "Cause",
    "Calculation", "Table",     "Print",   "Exit",     "Copy",      "Delete",   "Insert",
    "Change",      "New",       "Line",    "Drawing",  "aerospace", "Nominal",  "Date",
    "Operating",   "Housing",   "Shaft",   "Hardness", "Swell",     "Pressure", "steel",
    "alloy",       "rubber",
};

void AddActions(const QList<QAction*>& actions, QStringList& out) {
  for (QAction* a : actions) {
    if (!a->isVisible() || a->isSeparator()) continue;
    // The language menu names each language in its own words ("&Deutsch", "&English").
    if (a->objectName().startsWith("mi_helplanguage") && !a->menu()) continue;
    out << a->text() << a->toolTip();
    if (QMenu* sub = a->menu()) {
      out << sub->title();
      AddActions(sub->actions(), out);
    }
  }
}

// Every text the window shows, its menus included.
QStringList ShownTexts(QWidget* window) {
  QStringList out{window->windowTitle()};
  // A label that shows a setting's value (a font's name) is no caption.
  for (auto* w : window->findChildren<QLabel*>())
    if (w->objectName() != "Label_courier") out << w->text();
  for (auto* w : window->findChildren<QAbstractButton*>()) out << w->text();
  for (auto* w : window->findChildren<QGroupBox*>()) out << w->title();
  for (auto* w : window->findChildren<QTabWidget*>())
    for (int i = 0; i < w->count(); ++i) out << w->tabText(i);
  for (auto* w : window->findChildren<QMenuBar*>()) AddActions(w->actions(), out);
  for (auto* w : window->findChildren<QToolBar*>()) AddActions(w->actions(), out);
  for (auto* w : window->findChildren<QTableWidget*>()) {
    for (int i = 0; i < w->columnCount(); ++i)
      if (auto* item = w->horizontalHeaderItem(i)) out << item->text();
    for (int i = 0; i < w->rowCount(); ++i)
      if (auto* item = w->verticalHeaderItem(i)) out << item->text();
  }
  for (auto* w : window->findChildren<QComboBox*>())
    if (!w->isEditable())
      for (int i = 0; i < w->count(); ++i) out << w->itemText(i);
  return out;
}

// The texts of window holding one of words as a whole word ("&" letters ignored).
QStringList Offending(QWidget* window, const QStringList& words) {
  QStringList found;
  for (QString text : ShownTexts(window)) {
    text.remove('&');
    for (const QString& word : words) {
      const QRegularExpression whole("(^|[^\\p{L}])" + QRegularExpression::escape(word) +
                                     "($|[^\\p{L}])");
      if (text.contains(whole)) found << word + " in \"" + text + "\"";
    }
  }
  return found;
}

struct Window {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

class OneLanguage : public testing::Test {
 protected:
  void SetUp() override {
    rg4::Config().TempDir = folder_.MakeFolder("temp");
    rg4::ResetDesignState();
    ASSERT_TRUE(table_.Create(folder_ / "sizes.dbf", {{"CODE", 'C', 6, 0}, {"D2", 'N', 6, 2}}));
    ASSERT_TRUE(table_.Append());
    table_.SetFC(1, "A1");
    table_.SetFC(2, "1.5");
    ASSERT_TRUE(table_.Replace());
    text_ = folder_.Write("outwin.txt", "Zeile 1\r\n");
    // The operating tables as shipped: their material names follow the language too.
    const std::string tables = folder_.MakeFolder("tables") + "/";
    for (const char* name : {rg4::MetalTableName, rg4::CompoundTableName}) {
      std::string csv;
      ASSERT_EQ(
          rg4::ReadTableFile(std::string(RG4_SOURCE_DATA_DIR) + "/tables/" + name + ".csv", csv),
          "");
      ASSERT_EQ(rg4::BuildTableFromCsv(csv, tables + name + ".dbf"), "");
    }
    dbfDir_ = rg4::Config().DbfDir;
    rg4::Config().DbfDir = tables;
  }
  void TearDown() override {
    rg4::Config().Language = 0;
    rg4::Config().DbfDir = dbfDir_;
  }

  std::vector<Window> Windows() {
    using W = std::unique_ptr<QWidget>;
    return {
        {"main window", [] { return W(new Thh); }},
        {"header", [] { return W(new TEingabetext1); }},
        {"application", [] { return W(new TForm_rg4abm); }},
        {"dimensions", [] { return W(new TForm_rg4abm1); }},
        {"design", [] { return W(new TForm_rg4abm2); }},
        {"fits", [] { return W(new TForm_isotol); }},
        {"operating conditions", [] { return W(new OperatingForm); }},
        {"choice",
         [] {
           return W(new Tin_radiodialog(nullptr, "?", {"a", "b"}, 0));
         }},
        {"list",
         [] {
           return W(new Tin_codedialog(nullptr, "?", {"a", "b"}, 0));
         }},
        {"yes/no", [] { return W(new Tin_janeindialog(nullptr, "?", false)); }},
        {"text", [] { return W(new Tin_textdialog(nullptr, "?", "", 10)); }},
        {"folder", [] { return W(new TForm_selectDir(nullptr, "/")); }},
        {"colour", [] { return W(new TForm_selectcolor(nullptr, 1)); }},
        {"table picker",
         [this] {
           return W(new Tdbf4(nullptr, table_, {"sizes", "O-Ring", 1, 0}));
         }},
        {"table browser",
         [this] {
           return W(new Tdbf4(nullptr, table_, {"sizes", "O-Ring", 2, 0}));
         }},
        {"text viewer",
         [this] { return W(new TForm_showtextfile(nullptr, QString::fromStdString(text_), "")); }},
        {"explanation", [] { return W(new Thelperr(nullptr, "", "", "")); }},
        {"help pictures",
         [] {
           return W(new TForm_hilfebild(nullptr, {"", {"start   : Start"}, 1}));
         }},
        {"result table", [] { return W(new TForm_preview(nullptr, rg4::ResultTable{})); }},
        {"settings", [] { return W(new Tconfig); }},
        {"print", [this] { return W(new TForm_printconf(printer_)); }},
        {"plot program", [] { return W(new TForm_confvadirar); }},
    };
  }

  test::QtPlatformScope scope_;
  rg4::test::ScratchFolder folder_;
  rg4::DbfTable table_;
  std::string text_;
  std::string dbfDir_;
  QPrinter printer_;
};

TEST_F(OneLanguage, EveryWindowShowsTheSelectedLanguageOnly) {
  struct Case {
    int language;
    const QStringList& foreign;  // the words of the other language
  };
  const Case cases[] = {
      {rg4::LanguageGerman, kEnglishWords},
      {rg4::LanguageEnglish, kGermanWords},
      // A language with menu texts only: the menus in that language, the rest English.
      {rg4::LanguageRomanian, kGermanWords},
  };
  for (const Case& c : cases) {
    rg4::SetLanguage(c.language);
    for (const Window& w : Windows()) {
      const auto window = w.make();
      EXPECT_EQ(Offending(window.get(), c.foreign), QStringList())
          << w.name << " in language " << c.language;
    }
  }
}

// The About box and the main window's caption name the program in the selected language.
TEST_F(OneLanguage, AboutBoxAndCaptionFollowTheLanguage) {
  struct Case {
    int language;
    QString title;
    QString line;
  };
  const Case cases[] = {
      {rg4::LanguageGerman, "RG4 O-Ring-Berechnung", "Berechnung von O-Ring-Abdichtungen"},
      {rg4::LanguageEnglish, "RG4 O-Ring Calculation", "Calculation of O-ring seals"},
      {rg4::LanguageKorean, "RG4 O-Ring Calculation", "Calculation of O-ring seals"},
  };
  Thh window;
  for (const Case& c : cases) {
    rg4::SetLanguage(c.language);
    QString title;
    QString text;
    test::ModalScript script;
    script.Then([&](QWidget* box) {
      title = box->windowTitle();
      text = static_cast<QMessageBox*>(box)->text();
      static_cast<QMessageBox*>(box)->done(QMessageBox::Ok);
    });
    window.findChild<QAction*>("mi_helpabout")->trigger();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(title, c.title) << c.language;
    EXPECT_TRUE(text.contains(c.line)) << text.toStdString();
    EXPECT_TRUE(window.windowTitle().startsWith(c.title)) << window.windowTitle().toStdString();
  }
}

}  // namespace
}  // namespace rg4gui
