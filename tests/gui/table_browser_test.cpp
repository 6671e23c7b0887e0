#include "gui/table_browser.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "../core/util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/tables/csv_table_source.h"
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

  // The name field of record recno as the file holds it.
  std::string StoredName(long recno) {
    rg4::DbfTable reread;
    if (!reread.Open(path_)) return "(unreadable)";
    reread.Go(recno);
    return reread.GetF(3).substr(0, reread.GetF(3).find_last_not_of(' ') + 1);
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
  form.findChild<QAction*>("nbPost")->trigger();
  EXPECT_EQ(StoredName(1), "Ma\xE1");
}

// An edit reaches the table when it is posted: by the navigator, by leaving the row, or by
// closing; the navigator's cancel drops it instead.
TEST_F(TableBrowser, EditsOfARowArePostedOrCancelledTogether) {
  Tdbf4 form(nullptr, table_, Request(2));
  auto* model = form.Model();
  form.GoToRecNo(1);
  ASSERT_TRUE(model->setData(model->index(0, 0), "X9", Qt::EditRole));
  ASSERT_TRUE(model->setData(model->index(0, 2), "Neu", Qt::EditRole));
  EXPECT_EQ(Column(form, 2)[0], "Neu");
  EXPECT_EQ(StoredName(1), "Alpha");

  form.findChild<QAction*>("nbCancel")->trigger();
  EXPECT_EQ(Column(form, 0)[0], "A1");
  EXPECT_EQ(Column(form, 2)[0], "Alpha");
  EXPECT_EQ(form.CurrentRecNo(), 1);
  EXPECT_EQ(StoredName(1), "Alpha");

  ASSERT_TRUE(model->setData(model->index(0, 2), "Zweiter", Qt::EditRole));
  form.GoToRecNo(3);  // leaving the row posts it
  EXPECT_EQ(StoredName(1), "Zweiter");
  form.findChild<QAction*>("nbCancel")->trigger();  // nothing pending: nothing undone
  EXPECT_EQ(StoredName(1), "Zweiter");

  ASSERT_TRUE(model->setData(model->index(2, 2), "Dritter", Qt::EditRole));
  form.accept();
  EXPECT_EQ(StoredName(3), "Dritter");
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

// The operating tables as shipped, opened for editing: the German name is a column like the
// others, shown with its text and edited in place, umlauts stored in the table's code page.
TEST_F(TableBrowser, TheGermanNameOfTheOperatingTablesShowsAndEdits) {
  struct Case {
    const char* table;
    const char* code;
    const char* shipped;
  };
  for (const Case& c : {Case{"oringmet", "AL", "Aluminiumlegierung (6061)"},
                        Case{"oringmat", "NBR", "Acrylnitril-Butadien-Kautschuk"}}) {
    SCOPED_TRACE(c.table);
    std::string csv;
    ASSERT_EQ(
        rg4::ReadTableFile(std::string(RG4_SOURCE_DATA_DIR) + "/tables/" + c.table + ".csv", csv),
        "");
    const std::string path = folder_ / (std::string(c.table) + ".dbf");
    ASSERT_EQ(rg4::BuildTableFromCsv(csv, path), "");
    rg4::DbfTable table;
    ASSERT_TRUE(table.Open(path)) << table.LastError();
    {
      Tdbf4 form(nullptr, table, {c.table, "", 2, 0});
      auto* model = form.Model();
      int column = -1;
      for (int i = 0; i < model->columnCount(); ++i)
        if (model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString() == "NAMEDE")
          column = i;
      ASSERT_GE(column, 0);
      const int row = static_cast<int>(Column(form, 0).indexOf(c.code));
      ASSERT_GE(row, 0);
      EXPECT_EQ(model->data(model->index(row, column), Qt::EditRole).toString(), c.shipped);
      ASSERT_TRUE(model->setData(model->index(row, column), "Eigene Güte", Qt::EditRole));
      form.accept();
    }
    rg4::DbfTable reread;
    ASSERT_TRUE(reread.Open(path));
    const auto trimmed = [](const std::string& text) {
      return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    std::string stored = "(no record)";
    for (long r = 1; r <= reread.RecCount(); ++r) {
      reread.Go(r);
      if (trimmed(reread.GetField("CODE")) == c.code) stored = trimmed(reread.GetField("NAMEDE"));
    }
    EXPECT_EQ(stored, "Eigene G\x81te");
  }
}

// The second writer: this test program run again as a process of its own, appending one record
// to the table named in the environment (a fresh process, so no lock or thread is shared).
TEST(SecondWriter, AppendsToTheSharedTable) {
  const char* path = std::getenv("RG4_SHARED_TABLE");
  if (!path) GTEST_SKIP() << "run by the table browser's sharing tests only";
  rg4::DbfTable table;
  ASSERT_TRUE(table.Open(path));
  ASSERT_TRUE(table.Append());
  table.SetFC(1, "D4");
  table.SetFC(3, "Delta");
  ASSERT_TRUE(table.Replace());
}

bool AppendFromAnotherProcess(const std::string& path) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=SecondWriter.AppendsToTheSharedTable";
  const std::string variable = "RG4_SHARED_TABLE=" + path;
  char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
  std::vector<char*> env = {const_cast<char*>(variable.c_str())};
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(nullptr);
  pid_t pid = 0;
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  const int started = ::posix_spawn(&pid, self.c_str(), &quiet, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&quiet);
  if (started != 0) return false;
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Waits (running the event loop) until the browser shows rows rows.
bool WaitForRows(Tdbf4& form, int rows, int timeoutMs = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < timeoutMs) {
    if (form.Model()->rowCount() == rows) return true;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return form.Model()->rowCount() == rows;
}

TEST_F(TableBrowser, AnotherProcessesAppendShowsUpWhileTheWindowIsOpen) {
  Tdbf4 form(nullptr, table_, Request(2));
  auto* status = form.findChild<QLabel*>("Label_status");
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(form.TakeInOtherChanges()) << "nothing changed yet";
  EXPECT_TRUE(status->text().isEmpty());
  form.GoToRecNo(3);

  ASSERT_TRUE(AppendFromAnotherProcess(path_));
  EXPECT_TRUE(WaitForRows(form, 4)) << "the idle look did not take the record in";
  EXPECT_EQ(Column(form, 0), (QStringList{"A1", "B2", "C3", "D4"}));
  EXPECT_TRUE(status->text().contains("ge\u00e4ndert")) << status->text().toStdString();
  EXPECT_EQ(form.CurrentRecNo(), 3) << "the current record stays";
}

TEST_F(TableBrowser, APostTakesInAnotherProcessesAppendAtOnce) {
  Tdbf4 form(nullptr, table_, Request(2));
  ASSERT_TRUE(AppendFromAnotherProcess(path_));
  // No event loop runs: only the post itself can have looked.
  form.findChild<QAction*>("nbPost")->trigger();
  EXPECT_EQ(form.Model()->rowCount(), 4);
  EXPECT_FALSE(form.findChild<QLabel*>("Label_status")->text().isEmpty());
}

}  // namespace
}  // namespace rg4gui
