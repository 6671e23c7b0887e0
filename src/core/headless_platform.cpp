#include "core/headless_platform.h"

#include <cerrno>
#include <cstdlib>

namespace rg4 {

namespace {

HeadlessPlatform g_default_platform;
Platform* g_platform = nullptr;

bool ParseLong(const std::string& text, long& out) {
  errno = 0;
  char* end = nullptr;
  out = std::strtol(text.c_str(), &end, 10);
  return errno == 0 && end != text.c_str() && *end == '\0';
}

}  // namespace

Platform& CurrentPlatform() {
  return g_platform ? *g_platform : g_default_platform;
}

void SetPlatform(Platform* p) {
  g_platform = p;
}

std::vector<HeadlessPlatform::Request> HeadlessPlatform::RequestsOfKind(
    const std::string& kind) const {
  std::vector<Request> out;
  for (const auto& r : requests_)
    if (r.kind == kind) out.push_back(r);
  return out;
}

void HeadlessPlatform::Clear() {
  answers_.clear();
  requests_.clear();
  programsStart = true;
}

std::optional<std::string> HeadlessPlatform::NextAnswer() {
  if (answers_.empty()) return std::nullopt;
  std::string a = std::move(answers_.front());
  answers_.pop_front();
  if (a == "cancel") return std::nullopt;
  return a;
}

void HeadlessPlatform::Record(std::string kind, std::string text,
                              std::vector<std::string> details) {
  requests_.push_back({std::move(kind), std::move(text), std::move(details)});
}

void HeadlessPlatform::ShowError(const std::string& text) {
  Record("error", text);
}
void HeadlessPlatform::ShowNote(const std::string& text) {
  Record("note", text);
}
void HeadlessPlatform::ShowStatus(const std::string& text) {
  Record("status", text);
}
void HeadlessPlatform::ShowInfo(const std::string& caption, const std::string& text) {
  Record("info", text, {caption});
}
void HeadlessPlatform::Beep() {
  Record("beep", "");
}

std::optional<int> HeadlessPlatform::ChooseFromList(const std::string& title,
                                                    const std::vector<std::string>& items,
                                                    int preselected) {
  Record("choose", title, items);
  auto a = NextAnswer();
  if (!a) return std::nullopt;
  if (*a == "ok") return preselected;
  long index = 0;
  if (!ParseLong(*a, index) || index < 0 || index >= static_cast<long>(items.size()))
    return std::nullopt;
  return static_cast<int>(index);
}

std::optional<bool> HeadlessPlatform::AskYesNo(const std::string& question, char preset) {
  Record("yesno", question, {std::string(1, preset)});
  auto a = NextAnswer();
  if (!a) return std::nullopt;
  return *a == "yes";
}

ConfirmAnswer HeadlessPlatform::Confirm(const std::string& question) {
  Record("confirm", question);
  auto a = NextAnswer();
  if (!a) return ConfirmAnswer::Cancel;
  if (*a == "yes") return ConfirmAnswer::Yes;
  if (*a == "no") return ConfirmAnswer::No;
  return ConfirmAnswer::Cancel;
}

std::optional<std::string> HeadlessPlatform::InputText(const std::string& prompt,
                                                       const std::string& initial, int maxLength) {
  Record("input", prompt, {initial});
  auto a = NextAnswer();
  if (a && maxLength > 0 && static_cast<int>(a->size()) > maxLength) a->resize(maxLength);
  return a;
}

std::optional<std::string> HeadlessPlatform::ChooseOpenFile(const std::string& folder,
                                                            const FileFilter& filter) {
  Record("openfile", folder, {filter.pattern});
  return NextAnswer();
}

std::optional<std::string> HeadlessPlatform::ChooseSaveFile(const std::string& folder,
                                                            const std::string& proposedName,
                                                            const FileFilter& filter) {
  Record("savefile", folder, {proposedName, filter.pattern});
  return NextAnswer();
}

std::optional<std::string> HeadlessPlatform::ChooseFolder(const std::string& prompt,
                                                          const std::string& start) {
  Record("folder", prompt, {start});
  return NextAnswer();
}

bool HeadlessPlatform::StartProgram(const std::string& program,
                                    const std::vector<std::string>& args) {
  Record("program", program, args);
  return programsStart;
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
  Record("url", url);
  return programsStart;
}

bool HeadlessPlatform::PrintTextFile(const std::string& path) {
  Record("print", path);
  return true;
}

ExplanationEdit HeadlessPlatform::ShowExplanation(const std::string& message,
                                                  const std::string& cause,
                                                  const std::string& remedy) {
  Record("explanation", message, {cause, remedy});
  ExplanationEdit result{cause, remedy, false};
  auto a = NextAnswer();
  if (a && a->rfind("edit:", 0) == 0) {
    const std::string body = a->substr(5);
    const auto bar = body.find('|');
    result.cause = body.substr(0, bar);
    result.remedy = bar == std::string::npos ? std::string() : body.substr(bar + 1);
    result.changed = true;
  }
  return result;
}

void HeadlessPlatform::ShowTextFile(const std::string& path, const std::string& title) {
  Record("viewer", path, {title});
}

bool HeadlessPlatform::ShowResultTable(ResultTable& table) {
  std::vector<std::string> details;
  for (const auto& row : table.rows) details.push_back(row.empty() ? std::string() : row[0]);
  Record("resulttable", table.caption, std::move(details));
  auto a = NextAnswer();
  long row = 0;
  if (!a || !ParseLong(*a, row) || row < 1 || row > static_cast<long>(table.rows.size()) ||
      row == table.pickedRow)
    return false;
  table.pickedRow = static_cast<int>(row);
  return true;
}

bool HeadlessPlatform::ExportSpreadsheet(const std::string& path,
                                         const std::vector<std::vector<std::string>>& cells) {
  std::vector<std::string> details;
  for (const auto& row : cells) {
    std::string line;
    for (std::size_t j = 0; j < row.size(); ++j) line += (j ? "\t" : "") + row[j];
    details.push_back(line);
  }
  Record("spreadsheet", path, std::move(details));
  return programsStart;
}

void HeadlessPlatform::SetBusy(bool busy) {
  Record("busy", busy ? "on" : "off");
}

void HeadlessPlatform::Repaint() {
  Record("repaint", "");
}

}  // namespace rg4
