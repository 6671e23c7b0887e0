#include "gui/table_browser.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

#include "../core/util/scratch_folder.h"
#include "core/base/shell_state.h"
#include "core/config/configuration.h"
#include "gui_test_support.h"

namespace rg4gui {
namespace {

using test::ModalScript;

class TableBrowser : public testing::Test {
 protected:
  void SetUp() override {
    rg4::Config().TempDir = folder_.MakeFolder("temp");
    path_ = folder_ / "sizes.dbf";
    ASSERT_TRUE(
        table_.Create(path_, {{"CODE", 'C', 6, 0}, {"D2", 'N', 6, 2}, {"NAME", 'C', 20, 0}}));
    Add("A1", "1.5", "Alpha");
    Add("B2", "2.25", "Beta");
    Add("C3", "0.75",
        "Gr\x94\xE1"
        "e");
    table_.Go(2);
    ASSERT_TRUE(table_.DeleteRec());
    table_.Go(1);
  }

  void Add(const char* code, const char* d2, const char* name) {
    ASSERT_TRUE(table_.Append());
    table_.SetFC(1, code);
    table_.SetFC(2, d2);
    table_.SetFC(3, name);
    ASSERT_TRUE(table_.Replace());
  }

  QStringList Column(Tdbf4& form, int column) {
    QStringList out;
    auto* model = form.Model();
    for (int r = 0; r < model->rowCount(); ++r)
      out << model->data(model->index(r, column), Qt::EditRole).toString();
    return out;
  }

  rg4::BrowseRequest Request(int mode) { return {"Titel eins", "Titel zwei", mode, 0}; }

  test::QtPlatformScope scope_;
  rg4::test::ScratchFolder folder_;
  std::string path_;
  rg4::DbfTable table_;
};

TEST_F(TableBrowser, ViewModeHidesDeletedRecordsAndEditing) {
  Tdbf4 form(nullptr, table_, Request(1));
  EXPECT_EQ(form.windowTitle(), "Titel zwei   Titel eins");
  EXPECT_EQ(Column(form, 0), (QStringList{"A1", "C3"}));
  EXPECT_EQ(Column(form, 2), (QStringList{"Alpha", "Größe"}));
  EXPECT_FALSE(form.Model()->flags(form.Model()->index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(form.findChild<QMenu*>("mi_edit")->menuAction()->isVisible());
  EXPECT_FALSE(form.findChild<QAction*>("mi_fileAppenddbf")->isVisible());
  EXPECT_EQ(form.findChild<QToolBar*>("TzNavigator1")->actions().size(), 4);
  EXPECT_EQ(form.findChild<QLabel*>("Label_title1")->text(), "Titel eins");
  EXPECT_FALSE(form.findChild<QLabel*>("Label_filename")->isVisible());
}

TEST_F(TableBrowser, EditModeShowsEverythingAndWritesEdits) {
  Tdbf4 form(nullptr, table_, Request(2));
  EXPECT_EQ(form.windowTitle().toStdString(), "Titel zwei  Titel eins  (" + path_ + ")");
  EXPECT_EQ(Column(form, 0), (QStringList{"A1", "B2", "C3"}));
  EXPECT_EQ(form.Model()->headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), "2 *");
  EXPECT_EQ(form.findChild<QToolBar*>("TzNavigator1")->actions().size(), 10);

  ASSERT_TRUE(form.Model()->setData(form.Model()->index(0, 2), "Maß", Qt::EditRole));
  rg4::DbfTable reread;
  ASSERT_TRUE(reread.Open(path_));
  reread.Go(1);
  EXPECT_EQ(reread.GetF(3), "Ma\xE1");
}

TEST_F(TableBrowser, MovingPastTheLastRowAppendsInEditModeOnly) {
  {
    Tdbf4 view(nullptr, table_, Request(1));
    view.GoToRecNo(3);
    test::KeyClick(view.Grid(), Qt::Key_Down);
    EXPECT_EQ(table_.RecCount(), 3);
  }
  Tdbf4 form(nullptr, table_, Request(2));
  form.GoToRecNo(3);
  test::KeyClick(form.Grid(), Qt::Key_Down);
  EXPECT_EQ(table_.RecCount(), 4);
  EXPECT_EQ(form.CurrentRecNo(), 4);
  EXPECT_EQ(form.Model()->rowCount(), 4);
}

TEST_F(TableBrowser, TitleClickSortsByThatField) {
  Tdbf4 form(nullptr, table_, Request(2));
  form.show();
  ASSERT_TRUE(test::WaitExposed(&form));
  QHeaderView* header = form.Grid()->horizontalHeader();
  test::MouseClick(header->viewport(), Qt::LeftButton,
                   QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, 3));
  EXPECT_EQ(Column(form, 0), (QStringList{"C3", "A1", "B2"}));
}

TEST_F(TableBrowser, OkPicksTheCurrentRecordAndCancelSetsCancelled) {
  ModalScript script;
  script.Then([](QWidget* dialog) {
    auto* form = static_cast<Tdbf4*>(dialog);
    form->GoToRecNo(3);
    form->findChild<QPushButton*>("Button_ok")->click();
  });
  EXPECT_TRUE(BrowseTableInWindow(table_, Request(1)));
  EXPECT_EQ(table_.RecNo(), 3);
  EXPECT_FALSE(rg4::Shell().Cancelled);

  script.Then([](QWidget* dialog) { dialog->findChild<QPushButton*>("Button_cancel")->click(); });
  EXPECT_FALSE(BrowseTableInWindow(table_, Request(1)));
  EXPECT_TRUE(rg4::Shell().Cancelled);
  EXPECT_FALSE(table_.HideDeleted());  // the table's own setting is back
}

TEST_F(TableBrowser, SearchWithACommaFindsThePointNumber) {
  Tdbf4 form(nullptr, table_, Request(1));
  form.GoToRecNo(1);
  ModalScript script;
  script.Then([](QWidget* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>("EditEinText");
    ASSERT_NE(edit, nullptr);
    edit->setText("0,75");
    test::KeyClick(edit, Qt::Key_Return);
  });
  form.Search();
  EXPECT_EQ(form.CurrentRecNo(), 3);
}

}  // namespace
}  // namespace rg4gui
