// The picture print form and the File menu's PDF item, driven by object name; what they print
// is read back with poppler (pdfinfo, pdftotext).
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <cstdio>
#include <filesystem>

#include "../core/util/scratch_folder.h"
#include "core/app/data_file.h"
#include "core/app/pdf_job.h"
#include "core/base/configuration.h"
#include "core/base/shell_state.h"
#include "core/cad/cad_code.h"
#include "core/graphics/display_list.h"
#include "core/headless_platform.h"
#include "core/print/print_layout.h"
#include "core/util/atomic_file.h"
#include "gui/case_pdf.h"
#include "gui/dialogs/TForm_printconf.h"
#include "gui/main_window.h"
#include "gui/picture_printing.h"
#include "gui_test_support.h"

namespace rg4gui {
namespace {

using test::Find;

// What a reader prints for the file (standard output and error); empty when it is missing.
std::string Read(const std::string& tool, const std::string& path, const std::string& tail = "") {
  const std::string command = tool + " '" + path + "' " + tail + " 2>&1";
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {};
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  ::pclose(pipe);
  return out;
}

// The value of a "Name:   value" line of pdfinfo.
std::string Field(const std::string& info, const std::string& name) {
  const auto at = info.find("\n" + name + ":");
  if (at == std::string::npos) return {};
  const auto start = info.find_first_not_of(' ', at + name.size() + 2);
  return info.substr(start, info.find('\n', start) - start);
}

bool Available(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

class PrintForm : public testing::Test {
 protected:
  void SetUp() override {
    rg4::SetPlatform(&platform_);
    // A picture to print: the start emblem.
    rg4::gw::SetWindow(0.1, 0.05, 0.95, 0.95, 0, 0, 36.9, 32.0, true, true);
    rg4::gw::DrawTalvornLogo();
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString::fromStdString(pdf_));
  }
  void TearDown() override { rg4::SetPlatform(nullptr); }

  rg4::HeadlessPlatform platform_;
  rg4::test::ScratchFolder folder_;
  std::string pdf_ = folder_ / "picture.pdf";
  QPrinter printer_{QPrinter::HighResolution};
};

TEST_F(PrintForm, OpensWithTheConfiguredPrintValues) {
  auto& c = rg4::Config();
  c.PrintScaleX = 0.5;
  c.PrintScaleY = 0.75;
  c.PrintOriginX = 21;
  c.PrintBorder = true;
  c.PrintColorMode = 2;
  c.PrintOrientation = 1;  // portrait
  TForm_printconf form(printer_);
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_scalex")->text(), "0.5");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_scaley")->text(), "0.75");
  EXPECT_EQ(Find<QLineEdit>(&form, "Edit_xorigin")->text(), "21");
  EXPECT_TRUE(Find<QCheckBox>(&form, "CheckBox_umrandung")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(&form, "CheckBox_anpassen")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(&form, "RadioGroup_printmono_item1")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(&form, "RadioGroup_hochquer_item0")->isChecked());
  for (const char* name : {"Button_db", "Button_append", "Button_printer", "Button_help"})
    Find<QPushButton>(&form, name);
}

TEST_F(PrintForm, OkTakesTheFieldsOverAndPrintsOnePageInTheChosenOrientation) {
  struct Case {
    const char* orientationItem;
    const char* pageSize;  // the start of pdfinfo's page size
  };
  for (const Case& c :
       {Case{"RadioGroup_hochquer_item0", "595 x 84"}, Case{"RadioGroup_hochquer_item1", "84"}}) {
    std::filesystem::remove(pdf_);
    TForm_printconf form(printer_);
    Find<QLineEdit>(&form, "Edit_scalex")->setText("0.5");
    Find<QLineEdit>(&form, "Edit_scaley")->setText("0.25");
    Find<QLineEdit>(&form, "Edit_yorigin")->setText("10");
    Find<QRadioButton>(&form, c.orientationItem)->click();
    Find<QPushButton>(&form, "Button_ok")->click();
    EXPECT_FALSE(rg4::Shell().Cancelled);
    EXPECT_DOUBLE_EQ(rg4::PrintLayout().layoutScaleX, 0.5);
    EXPECT_DOUBLE_EQ(rg4::PrintLayout().layoutScaleY, 0.25);
    EXPECT_EQ(rg4::PrintLayout().layoutOriginY, 10);
    ASSERT_TRUE(std::filesystem::exists(pdf_)) << c.orientationItem;
    if (!Available("pdfinfo")) continue;
    const std::string info = Read("pdfinfo", pdf_);
    EXPECT_EQ(Field(info, "Pages"), "1");
    EXPECT_TRUE(Field(info, "Page size").starts_with(c.pageSize)) << info;
  }
}

TEST_F(PrintForm, CancelPrintsNothing) {
  TForm_printconf form(printer_);
  Find<QLineEdit>(&form, "Edit_scalex")->setText("0.1");
  Find<QPushButton>(&form, "Button_cancel")->click();
  EXPECT_TRUE(rg4::Shell().Cancelled);
  EXPECT_FALSE(std::filesystem::exists(pdf_));
  EXPECT_NE(rg4::PrintLayout().layoutScaleX, 0.1);
}

// File → "PDF...": the chosen name gets the case's printout as text pages and its drawing.
class PdfMenuItem : public testing::Test {
 protected:
  void SetUp() override {
    rg4::SetPlatform(&platform_);
    rg4::SetPdfWriter(WriteCasePdf);
    rg4::Shell().Interactive = true;
  }
  void TearDown() override {
    rg4::SetPdfWriter({});
    rg4::SetPlatform(nullptr);
  }
  rg4::HeadlessPlatform platform_;
  rg4::test::ScratchFolder folder_;
};

TEST_F(PdfMenuItem, WritesThePrintoutAndTheDrawingUnderTheChosenName) {
  Thh window;
  rg4::LoadDataFile(std::string(RG4_FIXTURE_DIR) + "/outer_default.rg4");
  ASSERT_FALSE(rg4::Shell().Cancelled);
  rg4::Shell().CurrentFileName = folder_ / "case";
  platform_.Answer(folder_ / "review");  // no extension: ".pdf" is added
  window.Item("mi_filePdf")->trigger();
  const auto asked = platform_.RequestsOfKind("savefile");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].details.at(0), "case.pdf");
  const std::string pdf = folder_ / "review.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_TRUE(platform_.RequestsOfKind("error").empty());
  if (!Available("pdftotext")) GTEST_SKIP() << "poppler-utils are not installed";
  const std::string info = Read("pdfinfo", pdf);
  EXPECT_GE(std::atoi(Field(info, "Pages").c_str()), 2) << info;
  const std::string text = Read("pdftotext -layout", pdf, "-");
  EXPECT_NE(text.find("Nutbreite"), std::string::npos) << text.substr(0, 400);
}

// A full disk: the PDF job says so in the wording of every job, naming the file it could not
// write (here the drawing's first work file, which fills the disk before the PDF does), and
// leaves nothing behind.
TEST_F(PdfMenuItem, FullDiskNamesTheFileAndTheFullDevice) {
  Thh window;
  rg4::LoadDataFile(std::string(RG4_FIXTURE_DIR) + "/outer_default.rg4");
  ASSERT_FALSE(rg4::Shell().Cancelled);
  rg4::Shell().CurrentFileName = folder_ / "case";
  testing::internal::CaptureStderr();
  int code = 0;
  {
    rg4::ScopedWriteFailure fullDisk(0);
    code = rg4::RunPdfJob(0);
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1);
  const std::size_t reason = err.find(": no space left on the device");
  ASSERT_NE(reason, std::string::npos) << err;
  EXPECT_EQ(err.rfind("wrg4: /", reason), 0u) << "the message names the file: " << err;
  EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(PdfMenuItem, FatalCaseShowsTheMessagesAndWritesNothing) {
  Thh window;
  rg4::LoadDataFile(std::string(RG4_FIXTURE_DIR) + "/outer_fatal.rg4");
  rg4::Shell().Cancelled = false;
  platform_.Answer("keep");
  window.Item("mi_filePdf")->trigger();
  EXPECT_TRUE(platform_.RequestsOfKind("savefile").empty());
  EXPECT_TRUE(folder_.Entries().empty());
}

// Without a plot program the drawing goes to a PDF page at true scale: the frame of a sheet of
// 160 × 120 units measures 160 × 120 mm on paper, whatever size the screen showed it at.
TEST(PdfPlot, DrawingPageIsAtTrueScale) {
  if (!Available("gs") || !Available("pdfinfo")) GTEST_SKIP() << "no ghostscript or poppler";
  rg4::HeadlessPlatform platform;
  rg4::SetPlatform(&platform);
  rg4::test::ScratchFolder folder;
  rg4::LoadDataFile(std::string(RG4_FIXTURE_DIR) + "/outer_default.rg4");
  ASSERT_FALSE(rg4::Shell().Cancelled);
  rg4::DrawBorder() = true;  // the sheet's frame is drawn round its limits
  std::string error;
  const std::string pdf = folder / "plot.pdf";
  ASSERT_TRUE(WritePlotPdf(pdf, 2, error)) << error;  // the table sheet
  rg4::DrawBorder() = false;
  rg4::SetPlatform(nullptr);

  const std::string info = Read("pdfinfo", pdf);
  EXPECT_EQ(Field(info, "Pages"), "1");
  EXPECT_TRUE(Field(info, "Page size").starts_with("84")) << info;  // A4 landscape
  const std::string bbox = Read("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=bbox", pdf);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const auto at = bbox.find("%%HiResBoundingBox:");
  ASSERT_NE(at, std::string::npos) << bbox;
  ASSERT_EQ(
      std::sscanf(bbox.c_str() + at, "%%%%HiResBoundingBox: %lf %lf %lf %lf", &x0, &y0, &x1, &y1),
      4)
      << bbox;
  const double mmPerPoint = 25.4 / 72;
  EXPECT_NEAR((x1 - x0) * mmPerPoint, 160, 1.5) << bbox;
  EXPECT_NEAR((y1 - y0) * mmPerPoint, 120, 1.5) << bbox;
  // Centred on the sheet of 297 × 210 mm.
  EXPECT_NEAR((x0 + x1) / 2 * mmPerPoint, 297.0 / 2, 3) << bbox;
  EXPECT_NEAR((y0 + y1) / 2 * mmPerPoint, 210.0 / 2, 3) << bbox;
}

// Lines of a drawing page are stroked by the PDF itself ("m", "l", "S"), not turned into filled
// outlines of eight points each: ten times the bytes, and four times the time to write them.
TEST(PdfPlot, LinesAreStrokedNatively) {
  if (!Available("/usr/bin/python3")) GTEST_SKIP() << "no python3 to inflate the page";
  rg4::gw::ResetGraphicsWindow();
  rg4::gw::SetWindow(0, 0, 1, 1, 0, 0, 297, 210, true, false);
  for (int i = 0; i < 100; ++i) rg4::gw::line(i, 10, i + 50, 100);
  rg4::test::ScratchFolder folder;
  const std::string pdf = folder / "lines.pdf";
  {
    QPdfWriter writer(QString::fromStdString(pdf));
    writer.setResolution(600);
    QPainter painter(&writer);
    const rg4::PrintPage page{writer.width(), writer.height()};
    rg4::PrintLayout() = rg4::FitScreenToPage(page);
    PaintPicture(painter, page);
  }
  // The page's content streams inflated.
  const std::string content = Read(
      "/usr/bin/python3 -c \"import re,sys,zlib; d=open(sys.argv[1],'rb').read(); "
      "[sys.stdout.write(zlib.decompress(m).decode('latin1')) for m in "
      "re.findall(rb'stream\\r?\\n(.*?)endstream', d, re.S) if m[:1]==b'x']\"",
      pdf);
  int strokes = 0;
  for (std::size_t at = 0; (at = content.find("\nS\n", at)) != std::string::npos; ++at) ++strokes;
  EXPECT_GE(strokes, 100) << content.substr(0, 600);
  EXPECT_EQ(content.find("h f"), std::string::npos) << content.substr(0, 600);
}

}  // namespace
}  // namespace rg4gui
