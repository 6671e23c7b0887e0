#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "core/platform.h"

namespace rg4gui {

class RAruvavar;

// The desktop implementation of the core's platform interface: the program's own dialog forms,
// message boxes, the text viewer, the result table, the graphics window's repaint, and detached
// processes (never through a shell).
class QtPlatform : public rg4::Platform {
 public:
  void SetParentWindow(QWidget* parent) { parent_ = parent; }
  void SetGraphicsWindow(RAruvavar* window);

  void ShowError(const std::string& text) override;
  void ShowNote(const std::string& text) override;
  void ShowInfo(const std::string& caption, const std::string& text) override;
  void ShowStatus(const std::string& text) override;
  void Beep() override;
  std::optional<int> ChooseFromList(const std::string& title, const std::vector<std::string>& items,
                                    int preselected) override;
  std::optional<bool> AskYesNo(const std::string& question, char preset = 'J') override;
  rg4::ConfirmAnswer Confirm(const std::string& question) override;
  std::optional<std::string> InputText(const std::string& prompt, const std::string& initial,
                                       int maxLength) override;
  std::optional<std::string> ChooseOpenFile(const std::string& folder,
                                            const rg4::FileFilter& filter) override;
  std::optional<std::string> ChooseSaveFile(const std::string& folder,
                                            const std::string& proposedName,
                                            const rg4::FileFilter& filter) override;
  std::optional<std::string> ChooseFolder(const std::string& prompt,
                                          const std::string& start) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
  bool OpenUrl(const std::string& url) override;
  bool PrintTextFile(const std::string& path) override;
  rg4::ExplanationEdit ShowExplanation(const std::string& message, const std::string& cause,
                                       const std::string& remedy) override;
  void ShowTextFile(const std::string& path, const std::string& title) override;
  bool ShowResultTable(rg4::ResultTable& table) override;
  bool ExportSpreadsheet(const std::string& path,
                         const std::vector<std::vector<std::string>>& cells) override;
  void SetBusy(bool busy) override;
  void Repaint() override;
  bool ShowProgress(const std::string& text, int done, int total) override;

 private:
  QWidget* Parent() const;

  QPointer<QProgressDialog> progress_;
  QPointer<QWidget> parent_;
  QPointer<RAruvavar> graphics_;
};

}  // namespace rg4gui
