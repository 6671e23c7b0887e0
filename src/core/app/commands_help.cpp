#include "core/app/commands_help.h"

#include <optional>
#include <vector>

#include "core/app/commands.h"
#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/config/configuration.h"
#include "core/dialogs/generic_dialogs.h"
#include "core/graphics/display_list.h"
#include "core/platform.h"
#include "core/util/file_content.h"
#include "core/util/format.h"
#include "core/util/oem.h"
#include "core/util/paths.h"

namespace rg4 {

namespace {

constexpr std::size_t MaxHelpFileBytes = 4 * 1024 * 1024;

// A number line starts with a decimal number in its first four characters (leading blanks or
// zeros fill them); anything else is a text line.
std::optional<int> LineNumber(const std::string& line) {
  const std::string head = line.substr(0, 4);
  std::size_t i = 0;
  while (i < head.size() && head[i] == ' ') ++i;
  if (i == head.size()) return std::nullopt;
  int value = 0;
  for (; i < head.size(); ++i) {
    if (head[i] < '0' || head[i] > '9') return std::nullopt;
    value = value * 10 + (head[i] - '0');
  }
  return value;
}

std::string PictureName(const std::string& line) {
  const auto colon = line.find(':');
  return colon == std::string::npos ? std::string("NULL") : line.substr(colon + 1);
}

void ReadEntry(const std::vector<std::string>& lines, int number, HelpEntry& entry) {
  std::size_t i = 0;
  while (i < lines.size()) {
    const auto n = LineNumber(lines[i]);
    if (!n) {
      ++i;
      continue;
    }
    if (*n != number) {
      i += 2;  // a number line owns the text line after it
      continue;
    }
    if (i + 1 >= lines.size()) return;  // the heading has no text line
    entry.status = HelpEntry::Status::Found;
    entry.picture = PictureName(lines[i]);
    entry.lines[0] = lines[i + 1];
    i += 2;
    for (int slot = 2; slot <= 5 && i < lines.size(); ++slot) {
      const auto k = LineNumber(lines[i]);
      if (!k) {
        entry.lines[slot - 1] = lines[i++];
        continue;
      }
      if (*k % 5 == 0) return;  // the next entry begins
      const bool mine = *k == number + slot - 1;
      ++i;
      if (i < lines.size()) {
        if (mine) entry.lines[slot - 1] = lines[i];
        ++i;
      }
    }
    return;
  }
}

}  // namespace

std::string HelpFilePath(int number) {
  const std::string folder = NormalizeFolder(Config().PltDir);
  if (number >= 4000) return folder + LowerAscii(ProgramFileName) + ".hlp";
  return folder + "talvorn.hlp";
}

HelpEntry FindHelpEntry(int number) {
  if (number == 0) number = DialogHelpNumber();
  HelpEntry entry;
  entry.path = HelpFilePath(number);
  const auto content = ReadWholeFile(entry.path, MaxHelpFileBytes);
  if (!content) return entry;
  entry.status = HelpEntry::Status::NotFound;
  ReadEntry(SplitLines(*content), number, entry);
  if (entry.status != HelpEntry::Status::Found) entry.picture = "null";
  return entry;
}

namespace {

std::string MissingText(const HelpEntry& entry, int number) {
  if (entry.status == HelpEntry::Status::FileMissing)
    return OemToDisplay("Datei " + entry.path + " nicht gefunden !");
  return "Hilfetext Nr " + std::to_string(number) + ": keine Hilfe vorhanden.";
}

}  // namespace

std::string LookUpHelpText(int number) {
  if (number == 0) number = DialogHelpNumber();
  const HelpEntry entry = FindHelpEntry(number);
  Shell().Cancelled = false;
  if (entry.status != HelpEntry::Status::Found) return MissingText(entry, number);
  std::string text;
  for (std::size_t k = 0; k < entry.lines.size(); ++k) {
    if (k) text += ' ';
    text += OemToDisplay(entry.lines[k]);
  }
  return text;
}

void ShowDialogHelp(int number, int mode) {
  if (number == 0) number = DialogHelpNumber();
  const HelpEntry entry = FindHelpEntry(number);
  if (mode == 0 || mode == 1) {
    std::string text;
    if (entry.status == HelpEntry::Status::Found) {
      for (const auto& line : entry.lines) text += OemToDisplay(line + " ");
    } else {
      text = MissingText(entry, number);
    }
    CurrentPlatform().ShowInfo("Hilfe", text);
  }
  if (mode == 0 || mode == 2) {
    gw::Clear();
    gw::Header(0, 0, 160, 120);
    if (!entry.picture.empty() && entry.picture != "NULL")
      ReportNotAvailable("Hilfebild " + LowerAscii(entry.picture) + ".plt");
    gw::ClearViewPort();
  }
  Shell().Cancelled = false;
}

}  // namespace rg4
