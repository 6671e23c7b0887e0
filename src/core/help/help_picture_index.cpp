#include "core/help/help_picture_index.h"

#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/help/help_folder.h"
#include "core/questions/file_report.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/atomic_file.h"
#include "core/util/file_content.h"
#include "core/util/format.h"
#include "core/util/paths.h"

namespace rg4 {
namespace {

// Reads one field from line at pos: an optional comma, then a quoted text. A field that does
// not open with a quote is read up to the next quote and marks the line as damaged.
std::string ReadField(std::string_view line, std::size_t& pos, bool& damaged) {
  if (pos < line.size() && line[pos] == ',') ++pos;
  if (pos < line.size()) {
    if (line[pos] == '"')
      ++pos;
    else
      damaged = true;
  }
  const std::size_t end = std::min(line.find('"', pos), line.size());
  std::string field(line.substr(pos, end - pos));
  pos = end < line.size() ? end + 1 : end;
  return field;
}

bool Blank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

HelpPictureIndex ParseHelpPictureIndex(std::string_view bytes) {
  HelpPictureIndex index;
  index.lines = SplitLines(bytes);
  for (std::size_t i = 0; i < index.lines.size(); ++i) {
    if (index.entries.size() == HelpPictureIndexMax) break;
    const std::string& line = index.lines[i];
    if (Blank(line)) continue;
    bool damaged = false;
    std::size_t pos = 0;
    HelpPictureEntry e;
    e.name = ReadField(line, pos, damaged);
    e.info = ReadField(line, pos, damaged);
    e.line = i;
    if (damaged && index.damagedLine == 0) index.damagedLine = i + 1;
    index.entries.push_back(std::move(e));
  }
  return index;
}

std::string HelpPictureIndexPath() {
  return HelpFolder() + LowerAscii(ProgramFileName) + ".dbh";
}

std::optional<HelpPictureIndex> ReadHelpPictureIndex(const std::string& path, bool reportDamage) {
  const auto content = ReadWholeFile(path, HelpPictureIndexMaxBytes);
  if (!content) return std::nullopt;
  HelpPictureIndex index = ParseHelpPictureIndex(*content);
  if (index.damagedLine && reportDamage)
    ShowError("DBH file error (" + FileBaseName(path) + ", Zeile " +
              std::to_string(index.damagedLine) + ")");
  return index;
}

std::string HelpPictureIndexLine(std::string_view name, std::string_view info) {
  return "\"" + std::string(name) + "\",\"" + std::string(info) + "\"";
}

std::string HelpPictureListEntry(const HelpPictureEntry& e) {
  std::string entry = e.name;
  if (entry.size() < HelpPictureNameMax) entry.resize(HelpPictureNameMax, ' ');
  entry += ": " + e.info;
  if (entry.size() > TextLineMax) entry.resize(TextLineMax);
  return entry;
}

bool WriteHelpPictureIndex(const std::string& path, const std::vector<std::string>& lines) {
  std::string content;
  for (const std::string& line : lines) content += line + "\r\n";
  const int code = SaveFileAtomically(path, content);
  if (code == 0) return true;
  if (ReportRefusedLink(code)) return false;
  ReportPathError(WriteErrorText(code) + " (", path, ")");
  Shell().Cancelled = true;
  return false;
}

}  // namespace rg4
