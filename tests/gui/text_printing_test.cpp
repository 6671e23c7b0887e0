#include "gui/text_printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QPrinter>
#include <QRegularExpression>

#include "../core/util/scratch_folder.h"
#include "core/base/configuration.h"
#include "core/headless_platform.h"
#include "core/platform.h"

namespace rg4gui {
namespace {

// Pages of a PDF file as its page objects count them.
int PdfPages(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(f.readAll());
  return static_cast<int>(text.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST(TextPrinting, FormFeedLinesStartNewSheetsWithinTheRange) {
  struct Case {
    const char* label;
    std::string text;
    int from, to;
    int pages;
  };
  std::string longText;
  for (int i = 0; i < 150; ++i) longText += "Zeile " + std::to_string(i) + "\n";
  const Case cases[] = {
      {"one page", "Kopf\nZeile\n", 1, 1, 1},
      {"two form feeds", "Seite 1\n\f\nSeite 2\n\f\nSeite 3\n", 1, 3, 3},
      {"a closing form feed adds no empty page", "Seite 1\n\f\nSeite 2\n\f\n", 1, 2, 2},
      {"a later range starts on the first sheet", "Seite 1\n\f\nSeite 2\n\f\n", 2, 2, 1},
      {"a long page runs off its sheet", longText, 1, 1, 1},
  };
  rg4::test::ScratchFolder folder;
  rg4::Config().PrintFontSize = 10;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string pdf = folder / "out.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageSize(QPageSize(QPageSize::A4));
    const int pages = PrintTextOn(printer, c.text, c.from, c.to);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(PdfPages(pdf), c.pages);
  }
}

TEST(TextPrinting, MissingFileIsReportedAndNothingPrinted) {
  rg4::HeadlessPlatform platform;
  rg4::SetPlatform(&platform);
  EXPECT_FALSE(PrintTextFile(nullptr, "/nonexistent/rg4.txt"));
  ASSERT_EQ(platform.Requests().size(), 1u);
  EXPECT_EQ(platform.Requests()[0].text, "/nonexistent/rg4.txt not found !");
  rg4::SetPlatform(nullptr);
}

TEST(TextPrinting, DialogOffersThePagesOfTheFileAndCancelPrintsNothing) {
  rg4::test::ScratchFolder folder;
  const std::string file = folder.Write("t.txt", "a\n\f\nb\n\f\n");
  int offeredFrom = -1, offeredTo = -1;
  SetPrintDialogHook([&](QPrinter& printer) {
    offeredFrom = printer.fromPage();
    offeredTo = printer.toPage();
    return false;
  });
  EXPECT_FALSE(PrintTextFile(nullptr, file));
  SetPrintDialogHook({});
  EXPECT_EQ(offeredFrom, 1);
  EXPECT_EQ(offeredTo, 2);
}

TEST(TextPrinting, PrintFontFollowsTheConfiguration) {
  auto& c = rg4::Config();
  c.PrintFontName = "Courier New";
  c.PrintFontSize = 12;
  c.PrintFontStyle = 3;  // bold and italic
  const QFont font = PrintFont();
  EXPECT_EQ(font.pointSize(), 12);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_FALSE(font.underline());
  EXPECT_TRUE(QFontInfo(font).fixedPitch());
}

}  // namespace
}  // namespace rg4gui
