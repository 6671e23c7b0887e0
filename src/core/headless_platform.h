#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/platform.h"

namespace rg4 {

// A platform that shows nothing. It answers each question with the next scripted answer and
// records every request, so batch jobs never wait and tests can assert on what the user would
// have been asked. Without a scripted answer every question counts as cancelled.
class HeadlessPlatform : public Platform {
 public:
  struct Request {
    std::string kind;  // "error", "note", "info", "choose", "yesno", "confirm", "input", ...
    std::string text;  // the main text of the request
    std::vector<std::string> details;  // list items, program arguments, ...
  };

  // Answers are texts. ShowExplanation takes "keep" (no change) or "edit:CAUSE|REMEDY"; the
  // others a list index ("2"), "ok" (the preselection), "yes"/"no", "cancel", a path, a number.
  void Answer(std::string answer) { answers_.push_back(std::move(answer)); }
  const std::vector<Request>& Requests() const { return requests_; }
  std::vector<Request> RequestsOfKind(const std::string& kind) const;
  void Clear();

  // What external programs report when started (the default: they start).
  bool programsStart = true;

  void ShowError(const std::string& text) override;
  void ShowNote(const std::string& text) override;
  void ShowInfo(const std::string& caption, const std::string& text) override;
  void ShowStatus(const std::string& text) override;
  void Beep() override;
  std::optional<int> ChooseFromList(const std::string& title, const std::vector<std::string>& items,
                                    int preselected) override;
  std::optional<bool> AskYesNo(const std::string& question, char preset = 'J') override;
  ConfirmAnswer Confirm(const std::string& question) override;
  std::optional<std::string> InputText(const std::string& prompt, const std::string& initial,
                                       int maxLength) override;
  std::optional<std::string> ChooseOpenFile(const std::string& folder,
                                            const FileFilter& filter) override;
  std::optional<std::string> ChooseSaveFile(const std::string& folder,
                                            const std::string& proposedName,
                                            const FileFilter& filter) override;
  std::optional<std::string> ChooseFolder(const std::string& prompt,
                                          const std::string& start) override;
  bool StartProgram(const std::string& program, const std::vector<std::string>& args) override;
  bool OpenUrl(const std::string& url) override;
  bool PrintTextFile(const std::string& path) override;
  ExplanationEdit ShowExplanation(const std::string& message, const std::string& cause,
                                  const std::string& remedy) override;
  void ShowTextFile(const std::string& path, const std::string& title) override;
  // Answer: the 1-based row to pick; anything else leaves without a pick.
  bool ShowResultTable(ResultTable& table) override;
  // Records the cells, one detail per row with "\t" between the cells.
  bool ExportSpreadsheet(const std::string& path,
                         const std::vector<std::vector<std::string>>& cells) override;
  void SetBusy(bool busy) override;
  void Repaint() override;

 private:
  std::optional<std::string> NextAnswer();
  void Record(std::string kind, std::string text, std::vector<std::string> details = {});

  std::deque<std::string> answers_;
  std::vector<Request> requests_;
};

}  // namespace rg4
