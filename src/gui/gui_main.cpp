// rg4gui: the interactive program. wrg4 hands every interactive start over to it.
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <clocale>

#include "core/app/command_line.h"
#include "core/app/commands.h"
#include "core/app/pdf_job.h"
#include "core/app/startup.h"
#include "core/base/configuration.h"
#include "core/base/identity.h"
#include "core/base/languages.h"
#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/config/config_file.h"
#include "core/console_platform.h"
#include "core/graphics/display_list.h"
#include "core/help/help_picture.h"
#include "core/help/help_picture_browser.h"
#include "core/platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/tables/table_browser.h"
#include "gui/case_pdf.h"
#include "gui/dialogs/TForm_confvadirar.h"
#include "gui/dialogs/qt_input_dialogs.h"
#include "gui/help_picture_form.h"
#include "gui/main_window.h"
#include "gui/opening_picture.h"
#include "gui/qt_platform.h"
#include "gui/qt_text.h"
#include "gui/qt_translations.h"
#include "gui/table_browser.h"
#include "gui/text_screen.h"

namespace {

void TakeScreenSize() {
  if (const QScreen* screen = QApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    rg4::Screen().width = area.width();
    rg4::Screen().height = area.height();
    rg4::Screen().dpi = static_cast<int>(screen->logicalDotsPerInchY());
  }
}

int ShowHelpScreen() {
  rg4::ClearTextLines();
  const auto lines = rg4::HelpScreenLines(rg4::Config().Language);
  for (std::size_t k = 0; k < lines.size(); ++k) rg4::TextLine(static_cast<int>(k) + 1) = lines[k];
  rg4gui::TShowScreen screen(static_cast<int>(lines.size()));
  screen.exec();
  return 0;
}

// The interactive surface: the maker's emblem in its window until the first picture replaces it.
// "/PDF": the job runs without a window; its messages go to the error output.
int RunPdfBatch(const std::vector<std::string>& args) {
  rg4::ConsolePlatform console;
  rg4::SetPlatform(&console);
  rg4::SetPdfWriter(rg4gui::WriteCasePdf);
  rg4::InitializeProgram(args);
  const rg4::StartupOutcome outcome = rg4::RunStartupSequence();
  rg4::SetPdfWriter({});
  rg4::SetPlatform(nullptr);
  return outcome.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // numbers never follow the desktop's locale
  QApplication::setApplicationName(rg4gui::OemQ(rg4::ProgramId));
  // The installed icon, or the one of the source tree when the program runs from its build.
  QApplication::setWindowIcon(
      QIcon::fromTheme("rg4", QIcon(QStringLiteral(RG4_SOURCE_DATA_DIR "/icons/rg4.svg"))));

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  if (rg4::ClassifyCommandLine(args).kind == rg4::JobKind::Pdf) return RunPdfBatch(args);

  rg4gui::QtPlatform platform;
  rg4::SetPlatform(&platform);
  rg4gui::InstallQtInputDialogs();
  TakeScreenSize();

  rg4::SetPdfWriter(rg4gui::WriteCasePdf);
  rg4gui::InstallPlotLink();
  rg4gui::Thh window;
  platform.SetParentWindow(&window);
  platform.SetGraphicsWindow(&window);
  rg4::InitializeProgram(args);
  window.UpdateRecentFileItems();
  rg4::SetTableBrowser(rg4gui::BrowseTableInWindow);
  rg4::SetHelpPictureForm(rg4gui::RunHelpPictureForm);

  const rg4::StartupOutcome outcome = rg4::RunStartupSequence();
  if (outcome.exitProcess) {
    const int code = outcome.showHelpScreen ? ShowHelpScreen() : outcome.exitCode;
    rg4::SetTableBrowser({});
    rg4::SetHelpPictureForm({});
    rg4::SetPlatform(nullptr);
    return code;
  }
  const bool startPicture = rg4gui::DrawOpeningPicture(outcome.showStartPicture);
  window.ApplyWindowSetup();
  if (rg4::Config().Language > 0) rg4::SetLanguage(rg4::Config().Language);
  // Qt's own dialogs follow the start language too (German while none is chosen).
  rg4gui::ApplyQtTranslations(rg4::Config().Language);
  window.UpdateCaption();
  window.show();
  // The result graphic once the window is up: after a fatal calculation it is the message
  // review, which belongs over the window. A start picture stays until the first command.
  QTimer::singleShot(0, &window, [&window, demo = outcome.demo, start = startPicture] {
    rg4gui::ShowCaseWhenOpen(start);
    window.UpdateCaption();
    // "DEMO" on the command line: the walkthrough, as from the Help menu.
    if (demo) window.Item("mi_helpdemo")->trigger();
  });

  const int code = app.exec();
  rg4::FinishProgram();
  rg4::SetTableBrowser({});
  rg4::SetHelpPictureForm({});
  rg4::SetPlatform(nullptr);
  return code;
}
