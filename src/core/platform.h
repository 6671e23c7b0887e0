#pragma once

#include <optional>
#include <string>
#include <vector>

// The one seam between the core and the desktop. The core asks for every dialog, box, chooser and
// external program through this interface; the Qt layer implements it with real windows, and the
// headless implementation answers from a script for batch jobs and tests.
//
// All texts handed over are display texts (UTF-8). An empty optional means the user cancelled.
namespace rg4 {

enum class ConfirmAnswer { Yes, No, Cancel };

// The texts of a message explanation as the user left them in the explanation window.
struct ExplanationEdit {
  std::string cause;
  std::string remedy;
  bool changed = false;  // the user edited cause or remedy
};

// The grid of the result table: a title row and rows of cell texts (display text). The window
// may reorder the rows (sorting); it hands them back in the order the user left them.
struct ResultTable {
  std::string caption;
  std::vector<std::string> titles;
  std::vector<int> columnWidths;  // pixels per column; 0 or missing = the default width
  std::vector<std::vector<std::string>> rows;
  int pickedRow = 0;  // 1-based row picked last (0 = none); a click on it does not pick again
};

struct FileFilter {
  std::string description;  // e.g. "*.rg4"
  std::string pattern;      // e.g. "*.rg4"
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Message boxes.
  virtual void ShowError(const std::string& text) = 0;
  virtual void ShowNote(const std::string& text) = 0;
  virtual void ShowInfo(const std::string& caption, const std::string& text) = 0;
  virtual void Beep() = 0;
  // A note that needs no answer and must not stop the run (display text): the window shows it in
  // its status line, a batch job on the error output.
  virtual void ShowStatus(const std::string& /*text*/) {}

  // Generic dialogs. Indexes are 0-based.
  virtual std::optional<int> ChooseFromList(const std::string& title,
                                            const std::vector<std::string>& items,
                                            int preselected) = 0;
  // preset 'N' preselects "No", anything else "Yes".
  virtual std::optional<bool> AskYesNo(const std::string& question, char preset = 'J') = 0;
  virtual ConfirmAnswer Confirm(const std::string& question) = 0;
  virtual std::optional<std::string> InputText(const std::string& prompt,
                                               const std::string& initial, int maxLength) = 0;

  // File and folder choosers; results are full paths.
  virtual std::optional<std::string> ChooseOpenFile(const std::string& folder,
                                                    const FileFilter& filter) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const std::string& folder,
                                                    const std::string& proposedName,
                                                    const FileFilter& filter) = 0;
  virtual std::optional<std::string> ChooseFolder(const std::string& prompt,
                                                  const std::string& start) = 0;

  // External programs: started without waiting and never through a shell.
  virtual bool StartProgram(const std::string& program, const std::vector<std::string>& args) = 0;
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual bool PrintTextFile(const std::string& path) = 0;

  // Windows of the program.
  // Shows a message with its cause and remedy for reading and editing (modal).
  virtual ExplanationEdit ShowExplanation(const std::string& message, const std::string& cause,
                                          const std::string& remedy) = 0;
  virtual void ShowTextFile(const std::string& path, const std::string& title) = 0;
  // Shows the grid modally. Returns true when the user picked a row (table.pickedRow, 1-based
  // into table.rows), false when the window was left without a pick.
  virtual bool ShowResultTable(ResultTable& table) = 0;
  // Writes cells (row 0 first) as a spreadsheet file at path and opens it with the desktop's
  // spreadsheet program; false when either step failed.
  virtual bool ExportSpreadsheet(const std::string& path,
                                 const std::vector<std::vector<std::string>>& cells) = 0;
  virtual void SetBusy(bool busy) = 0;
  virtual void Repaint() = 0;
  // Progress of a long run over many items: done of total (text is display text). A window may
  // show it while the work takes long and closes once done reaches total. False when the user
  // asked to stop. Batch and headless runs show nothing.
  virtual bool ShowProgress(const std::string& /*text*/, int /*done*/, int /*total*/) {
    return true;
  }
};

// The platform in use. Defaults to a headless instance that cancels every question.
Platform& CurrentPlatform();
// Installs p (not owned); nullptr restores the default headless platform.
void SetPlatform(Platform* p);

}  // namespace rg4
