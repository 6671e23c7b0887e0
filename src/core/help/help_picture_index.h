#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The index of the help pictures ("rg4.dbh" in the help folder): one line per picture with two
// quoted fields, the picture name and its description, e.g.  "outer","Aussendichtung".
namespace rg4 {

inline constexpr std::size_t HelpPictureIndexMax = 130;  // entries read; further lines are kept
inline constexpr std::size_t HelpPictureNameMax = 8;
inline constexpr std::size_t HelpPictureInfoMax = 50;
inline constexpr std::size_t HelpPictureIndexMaxBytes = 1024 * 1024;

struct HelpPictureEntry {
  std::string name;      // OEM text
  std::string info;      // OEM text
  std::size_t line = 0;  // 0-based line of the index file
};

struct HelpPictureIndex {
  std::vector<std::string> lines;  // the file's lines, kept as they are for rewriting
  std::vector<HelpPictureEntry> entries;
  std::size_t damagedLine = 0;  // 1-based line of the first malformed field, 0 when none
};

// Reads the index text. A field that does not start with a quote is malformed but still read
// (up to the next quote); blank lines name no picture.
HelpPictureIndex ParseHelpPictureIndex(std::string_view bytes);

// The index of the help folder.
std::string HelpPictureIndexPath();
// Reads the index file; nullopt when there is none. With reportDamage a malformed field is
// reported once with "DBH file error".
std::optional<HelpPictureIndex> ReadHelpPictureIndex(const std::string& path,
                                                     bool reportDamage = true);

// One index line: the quoted name, a comma, the quoted description.
std::string HelpPictureIndexLine(std::string_view name, std::string_view info);
// The browser's list entry: the name padded to 8 characters, ": ", the description; at most 65
// characters.
std::string HelpPictureListEntry(const HelpPictureEntry& e);

// Replaces the index file by lines (CR LF) all at once. Reports a failure, sets Cancelled and
// returns false; the old index then stays as it was.
bool WriteHelpPictureIndex(const std::string& path, const std::vector<std::string>& lines);

}  // namespace rg4
