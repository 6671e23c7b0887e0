// The table engine's messages as the user reads them: code page 850 inside the engine, UTF-8 on
// display. Each case provokes one message; its display form must be valid UTF-8, read as
// expected, and every word with a German letter must be one of the words spelled right below
// (a byte of the wrong code page shows up as an unknown word).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <functional>
#include <set>

#include "core/tables/dbf_header.h"
#include "core/tables/dbf_table.h"
#include "core/tables/ndx_file.h"
#include "core/util/oem.h"
#include "table_fixture.h"

namespace rg4 {
namespace {

using table_test::ReadBytes;
using table_test::ScratchDir;
using table_test::WriteBytes;

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80         ? 1
                          : (c >> 5) == 6  ? 2
                          : (c >> 4) == 14 ? 3
                          : (c >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += n;
  }
  return true;
}

// The words of a display text that hold a character beyond ASCII.
std::vector<std::string> GermanWords(std::string_view s) {
  std::vector<std::string> words;
  std::string word;
  bool special = false;
  auto flush = [&] {
    if (special) words.push_back(word);
    word.clear();
    special = false;
  };
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 0x80 || std::isalpha(c)) {
      word += ch;
      special = special || c >= 0x80;
    } else {
      flush();
    }
  }
  flush();
  return words;
}

const std::set<std::string> kSpelledRight = {
    "größer",         "vollständige",
    "Sätze",          "für",
    "Kopflänge",      "über",
    "Satzlänge",      "Länge",
    "unterstützt",    "ungültig",
    "enthält",        "Dateigröße",
    "Schlüssellänge", "Schlüsseltyp",
    "Eintragslänge",  "Schlüsselausdruck",
    "geöffnet",       "schreibgeschützt",
    "Schlüssel",
};

struct MessageCase {
  const char* name;
  std::function<std::string(const ScratchDir&)> provoke;  // the engine's message (OEM)
  const char* display;                                    // part of its display text
};

std::string DbfReason(const std::string& bytes) {
  DbfHeader h;
  return ParseDbfHeader(bytes, h);
}

std::string NdxReason(const std::function<void(std::string&)>& damage, const ScratchDir& dir) {
  DbfTable t;
  if (!t.Open(dir.File("m.dbf")) || !t.IndexOn("CODE", dir.File("m.ndx"))) return "no index";
  std::string bytes = ReadBytes(dir.File("m.ndx"));
  damage(bytes);
  NdxContents c;
  return ReadNdx(bytes, c);
}

std::vector<MessageCase> Cases() {
  auto sample = [](const ScratchDir& d) { return ReadBytes(d.File("m.dbf")); };
  return {
      {"count beyond the file",
       [=](const ScratchDir& d) {
         DbfHeader h;
         std::string b = sample(d);
         PutLe32(b, 4, 9);
         ParseDbfHeader(b, h);
         return CountNote(h);
       },
       "Satzanzahl 9 größer als die Datei, 5 vollständige Sätze gelesen"},
      {"short file", [](const ScratchDir&) { return DbfReason(std::string(20, '\x03')); },
       "Datei zu kurz für einen dBASE-Kopf"},
      {"header too small",
       [=](const ScratchDir& d) {
         std::string b = sample(d);
         PutLe16(b, 8, 40);
         return DbfReason(b);
       },
       "Kopflänge 40 zu klein"},
      {"header past the end",
       [=](const ScratchDir& d) { return DbfReason(sample(d).substr(0, 100)); },
       "Kopf reicht über das Dateiende"},
      {"record length",
       [=](const ScratchDir& d) {
         std::string b = sample(d);
         PutLe16(b, 10, 99);
         return DbfReason(b);
       },
       "Satzlänge 99 passt nicht zu den Feldern"},
      {"field length 0",
       [=](const ScratchDir& d) {
         std::string b = sample(d);
         b[32 + 16] = 0;
         return DbfReason(b);
       },
       "Feld CODE: Länge 0"},
      {"field type",
       [=](const ScratchDir& d) {
         std::string b = sample(d);
         b[32 + 11] = 'X';
         return DbfReason(b);
       },
       "Feldtyp 0x58 nicht unterstützt"},
      {"field name",
       [=](const ScratchDir& d) {
         std::string b = sample(d);
         b[33] = '\x01';
         return DbfReason(b);
       },
       "Feldname enthält Steuerzeichen"},
      {"index pages",
       [](const ScratchDir& d) { return NdxReason([](std::string& b) { PutLe32(b, 4, 999); }, d); },
       "Seitenzahl 999 passt nicht zur Dateigröße"},
      {"index key length",
       [](const ScratchDir& d) { return NdxReason([](std::string& b) { PutLe16(b, 12, 0); }, d); },
       "Schlüssellänge 0 ungültig"},
      {"index key type",
       [](const ScratchDir& d) { return NdxReason([](std::string& b) { PutLe16(b, 16, 1); }, d); },
       "Schlüsseltyp ungültig"},
      {"index entry length",
       [](const ScratchDir& d) { return NdxReason([](std::string& b) { PutLe16(b, 18, 2); }, d); },
       "Eintragslänge ungültig"},
      {"index expression",
       [](const ScratchDir& d) {
         return NdxReason([](std::string& b) { b.replace(24, 4, std::string(4, '\0')); }, d);
       },
       "Schlüsselausdruck fehlt"},
      {"no table",
       [](const ScratchDir&) {
         DbfTable t;
         t.Replace();
         return t.LastError();
       },
       "keine Tabelle geöffnet"},
      {"read-only table",
       [](const ScratchDir& d) {
         ::chmod(d.File("m.dbf").c_str(), 0444);
         DbfTable t;
         t.Open(d.File("m.dbf"));
         t.Append();
         ::chmod(d.File("m.dbf").c_str(), 0644);
         return t.LastError();
       },
       "ist schreibgeschützt"},
  };
}

TEST(TableMessagesTest, DisplayTextsAreValidUtf8AndSpelledRight) {
  for (const MessageCase& c : Cases()) {
    ScratchDir dir;
    ASSERT_TRUE(table_test::MakeSampleTable(dir.File("m.dbf")));
    const std::string display = OemToDisplay(c.provoke(dir));
    EXPECT_TRUE(ValidUtf8(display)) << c.name;
    EXPECT_NE(display.find(c.display), std::string::npos) << c.name << ": " << display;
    for (const std::string& word : GermanWords(display))
      EXPECT_EQ(kSpelledRight.count(word), 1u) << c.name << ": \"" << word << "\" in " << display;
  }
}

}  // namespace
}  // namespace rg4
