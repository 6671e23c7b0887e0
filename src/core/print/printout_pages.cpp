#include "core/print/printout_pages.h"

#include <fstream>
#include <sstream>

#include "core/base/messages.h"
#include "core/base/shell_state.h"
#include "core/output/result_printout.h"
#include "core/output/text_output.h"
#include "core/platform.h"

namespace rg4 {

namespace {

// Passes every request on to the platform in use, except that a text file handed to the
// printer is read and kept.
class CapturingPlatform : public Platform {
 public:
  explicit CapturingPlatform(Platform& inner) : inner_(inner) {}
  std::optional<std::string> captured;

  bool PrintTextFile(const std::string& path) override {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    captured = bytes.str();
    return true;
  }

  void ShowError(const std::string& text) override { inner_.ShowError(text); }
  void ShowNote(const std::string& text) override { inner_.ShowNote(text); }
  void ShowInfo(const std::string& caption, const std::string& text) override {
    inner_.ShowInfo(caption, text);
  }
  void Beep() override { inner_.Beep(); }
  std::optional<int> ChooseFromList(const std::string& title, const std::vector<std::string>& items,
                                    int preselected) override {
    return inner_.ChooseFromList(title, items, preselected);
  }
  std::optional<bool> AskYesNo(const std::string& question, char preset) override {
    return inner_.AskYesNo(question, preset);
  }
  ConfirmAnswer Confirm(const std::string& question) override { return inner_.Confirm(question); }
  std::optional<std::string> InputText(const std::string& prompt, const std::string& initial,
                                       int maxLength) override {
    return inner_.InputText(prompt, initial, maxLength);
  }
  std::optional<std::string> ChooseOpenFile(const std::string& folder,
                                            const FileFilter& filter) override {
    return inner_.ChooseOpenFile(folder, filter);
  }
  std::optional<std::string> ChooseSaveFile(const std::string& folder,
                                            const std::string& proposedName,
                                            const FileFilter& filter) override {
    return inner_.ChooseSaveFile(folder, proposedName, filter);
  }
  std::optional<std::string> ChooseFolder(const std::string& prompt,
                                          const std::string& start) override {
    return inner_.ChooseFolder(prompt, start);
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override {
    return inner_.StartProgram(program, args);
  }
  bool OpenUrl(const std::string& url) override { return inner_.OpenUrl(url); }
  ExplanationEdit ShowExplanation(const std::string& message, const std::string& cause,
                                  const std::string& remedy) override {
    return inner_.ShowExplanation(message, cause, remedy);
  }
  void ShowTextFile(const std::string& path, const std::string& title) override {
    inner_.ShowTextFile(path, title);
  }
  bool ShowResultTable(ResultTable& table) override { return inner_.ShowResultTable(table); }
  bool ExportSpreadsheet(const std::string& path,
                         const std::vector<std::vector<std::string>>& cells) override {
    return inner_.ExportSpreadsheet(path, cells);
  }
  void SetBusy(bool busy) override { inner_.SetBusy(busy); }
  void Repaint() override { inner_.Repaint(); }

 private:
  Platform& inner_;
};

}  // namespace

std::optional<std::string> PagedResultPrintout() {
  if (CalcFatal()) return std::nullopt;
  Platform& previous = CurrentPlatform();
  CapturingPlatform capture(previous);
  SetPlatform(&capture);
  Shell().Cancelled = false;
  PrintResult(DeviceSystemPrinter);
  SetPlatform(&previous);
  if (Shell().Cancelled) return std::nullopt;
  return capture.captured;
}

}  // namespace rg4
