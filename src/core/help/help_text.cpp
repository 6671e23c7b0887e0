#include "core/help/help_text.h"

#include <optional>
#include <vector>

#include "core/base/identity.h"
#include "core/base/shell_state.h"
#include "core/graphics/display_list.h"
#include "core/graphics/hpgl.h"
#include "core/help/help_files.h"
#include "core/platform.h"
#include "core/questions/generic_dialogs.h"
#include "core/util/file_content.h"
#include "core/util/format.h"
#include "core/util/oem.h"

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

// Everything after the first ":"; trailing blanks of a hand-edited file do not count.
std::string PictureName(const std::string& line) {
  const auto colon = line.find(':');
  if (colon == std::string::npos) return "NULL";
  std::string name = line.substr(colon + 1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  return name;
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

// The text that takes the place of a missing entry. The path is shown as it is: it is a file
// name of this system, not OEM text.
std::string MissingText(const HelpEntry& entry, int number) {
  if (entry.status == HelpEntry::Status::FileMissing)
    return "Datei " + entry.path + " nicht gefunden !";
  return "Hilfetext Nr " + std::to_string(number) + ": keine Hilfe vorhanden.";
}

// The picture file of a name from a help file: only its last path part counts, so an entry
// never reaches a file outside the help folder.
std::string PictureFile(const std::string& picture) {
  const auto slash = picture.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? picture : picture.substr(slash + 1);
  return HelpFilePathFor(LowerAscii(name) + ".plt");
}

void DrawHelpPicture(const std::string& picture) {
  gw::Clear();
  gw::Header(0, 0, 160, 120);
  if (!picture.empty() && picture != "NULL") PlotHpgl(PictureFile(picture));
  gw::ClearViewPort();
}

}  // namespace

std::string HelpFilePath(int number) {
  if (number >= 4000) return HelpFilePathFor(LowerAscii(ProgramFileName) + ".hlp");
  return HelpFilePathFor("talvorn.hlp");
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

std::string GetHelpText(int number) {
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

void ShowHelpText(int number, int mode) {
  if (number == 0) number = DialogHelpNumber();
  const HelpEntry entry = FindHelpEntry(number);
  if (mode == 0 || mode == 1) {
    std::string text;
    if (entry.status == HelpEntry::Status::Found) {
      // The lines run on as one paragraph; the message box breaks it as it likes.
      for (const auto& line : entry.lines) text += OemToDisplay(line + " ");
    } else {
      text = MissingText(entry, number) + "     ";
    }
    CurrentPlatform().ShowInfo("Hilfe", text);
  }
  if (mode == 0 || mode == 2) DrawHelpPicture(entry.picture);
  Shell().Cancelled = false;
}

}  // namespace rg4
