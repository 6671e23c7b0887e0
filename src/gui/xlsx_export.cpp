#include "gui/xlsx_export.h"

#include <xlsxwriter.h>

#include <QDesktopServices>
#include <QUrl>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "gui/desktop_open.h"
#include "gui/qt_text.h"

namespace rg4gui {

bool SpreadsheetNumber(const std::string& text, double& value) {
  std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return false;
  std::size_t end = text.find_last_not_of(' ') + 1;
  const std::string t = text.substr(begin, end - begin);
  // Only what strtod reads whole, without hexadecimal forms, infinities or NaN.
  if (t.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  errno = 0;
  char* stop = nullptr;
  value = std::strtod(t.c_str(), &stop);
  return stop && *stop == '\0' && errno == 0 && std::isfinite(value);
}

bool WriteXlsx(const std::string& path, const std::vector<std::vector<std::string>>& cells,
               std::string* error) {
  lxw_workbook* workbook = workbook_new(path.c_str());
  if (!workbook) {
    if (error) *error = "cannot create " + path;
    return false;
  }
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  for (std::size_t i = 0; i < cells.size() && i < LXW_ROW_MAX; ++i) {
    for (std::size_t j = 0; j < cells[i].size() && j < LXW_COL_MAX; ++j) {
      const std::string& text = cells[i][j];
      if (text.empty()) continue;
      const auto row = static_cast<lxw_row_t>(i);
      const auto col = static_cast<lxw_col_t>(j);
      double number = 0;
      if (SpreadsheetNumber(text, number))
        worksheet_write_number(sheet, row, col, number, nullptr);
      else
        worksheet_write_string(sheet, row, col, text.c_str(), nullptr);
    }
  }
  const lxw_error result = workbook_close(workbook);
  if (result != LXW_NO_ERROR) {
    if (error) *error = lxw_strerror(result);
    return false;
  }
  return true;
}

namespace {
std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}
}  // namespace

void SetDesktopOpener(std::function<bool(const std::string&)> opener) {
  Opener() = std::move(opener);
}

bool OpenWithDesktop(const std::string& path) {
  if (Opener()) return Opener()(path);
  return OpenOnDesktop(Q(path));
}

}  // namespace rg4gui
