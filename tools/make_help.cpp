// Builds the shipped help files from their readable sources:
//   rg4_make_help OUTPUT_FOLDER HELP_TEXTS DEMO_TEXTS
// writes OUTPUT_FOLDER/{rg4.hlp,talvorn.hlp,rg4.dem} (German, code page 850) and the same names
// in OUTPUT_FOLDER/en (English, plain ASCII), all with CR LF line ends. The source formats are
// described at the top of tools/help/help_texts.txt and tools/help/demo_texts.txt.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/util/atomic_file.h"
#include "core/util/oem.h"

namespace {

constexpr std::size_t kMaxLineBytes = 254;  // longer texts are shown empty by the program
constexpr int kMaxLines = 5;                // slots of one help entry

struct Texts {
  int number = 0;
  std::string picture;
  std::vector<std::string> de, en;
  int sourceLine = 0;
};

int g_errors = 0;

void Fail(const std::string& source, int line, const std::string& what) {
  std::fprintf(stderr, "%s:%d: %s\n", source.c_str(), line, what.c_str());
  ++g_errors;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

// "@N [picture]" headings with "de:" and "en:" lines below them.
std::vector<Texts> ParseSource(const std::string& path) {
  std::vector<std::string> lines;
  std::vector<Texts> entries;
  if (!ReadLines(path, lines)) {
    Fail(path, 0, "cannot be read");
    return entries;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int at = static_cast<int>(i) + 1;
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '@') {
      Texts t;
      t.sourceLine = at;
      std::istringstream head(line.substr(1));
      if (!(head >> t.number)) Fail(path, at, "number expected after @");
      head >> t.picture;
      entries.push_back(t);
      continue;
    }
    if (entries.empty()) {
      Fail(path, at, "text before the first @ heading");
      continue;
    }
    const std::string lang = line.substr(0, 3);
    std::string text = line.size() > 3 ? line.substr(3) : "";
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (lang == "de:") {
      entries.back().de.push_back(text);
    } else if (lang == "en:") {
      entries.back().en.push_back(text);
    } else {
      Fail(path, at, "line must start with de:, en:, @ or #");
    }
  }
  return entries;
}

// One text line of the German set: code page 850, every character representable.
std::string German(const std::string& source, int at, const std::string& text) {
  const std::string oem = rg4::Utf8ToCp850(text);
  if (rg4::Cp850ToUtf8(oem) != text) Fail(source, at, "character without a code page 850 form");
  if (oem.size() > kMaxLineBytes) Fail(source, at, "German line longer than 254 bytes");
  return oem;
}

std::string English(const std::string& source, int at, const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7E) {
      Fail(source, at, "English text must be plain ASCII");
      break;
    }
  if (text.size() > kMaxLineBytes) Fail(source, at, "English line longer than 254 bytes");
  return text;
}

std::string NumberField(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%4d", n);  // numbers below 1000 keep four characters
  return buf;
}

void WriteFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  std::filesystem::create_directories(path.parent_path());
  rg4::AtomicFile file;
  int code = file.Create(path.string());
  if (code == 0) code = file.Write(bytes);
  if (code == 0) code = file.Commit();
  if (code != 0) Fail(path.string(), 0, "cannot be written");
}

// The help file lines of the entries in [lo, hi): heading "N[:picture]" with the first line,
// then each further line under its own number N+1..N+4, so that no text line can be taken for a
// number line whatever it starts with.
std::vector<std::string> HelpFileLines(const std::vector<Texts>& entries, bool english, int lo,
                                       int hi, const std::string& source) {
  std::vector<std::string> out = {english
                                      ? "RG4 help texts (generated from tools/help/help_texts.txt)"
                                      : "RG4 Hilfetexte (erzeugt aus tools/help/help_texts.txt)"};
  for (const Texts& t : entries) {
    if (t.number < lo || t.number >= hi) continue;
    const auto& lines = english ? t.en : t.de;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int n = t.number + static_cast<int>(k);
      std::string head = NumberField(n);
      if (k == 0 && !t.picture.empty()) head += ":" + t.picture;
      out.push_back(head);
      out.push_back(english ? English(source, t.sourceLine, lines[k])
                            : German(source, t.sourceLine, lines[k]));
    }
  }
  return out;
}

void CheckHelpEntries(const std::vector<Texts>& entries, const std::string& source) {
  std::map<int, int> seen;
  for (const Texts& t : entries) {
    if (t.number <= 0 || t.number > 9995 || t.number % 5 != 0)
      Fail(source, t.sourceLine, "help numbers are multiples of 5 from 5 to 9995");
    if (seen.count(t.number)) Fail(source, t.sourceLine, "number given twice");
    seen[t.number] = t.sourceLine;
    for (const auto* lines : {&t.de, &t.en})
      if (lines->empty() || lines->size() > static_cast<std::size_t>(kMaxLines))
        Fail(source, t.sourceLine, "each language needs one to five lines");
  }
}

// Demo control file: two header lines, then four lines per step: comment, kind and flag, text,
// an empty line.
std::vector<std::string> DemoFileLines(const std::vector<Texts>& steps, bool english,
                                       const std::string& source) {
  std::vector<std::string> out = {english ? "RG4 demo script" : "RG4 Demosteuerdatei",
                                  english ? "generated from tools/help/demo_texts.txt"
                                          : "erzeugt aus tools/help/demo_texts.txt"};
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Texts& t = steps[k];
    if (t.number != static_cast<int>(k) + 1)
      Fail(source, t.sourceLine, "steps must be numbered 1, 2, 3, ... in order");
    if (t.de.size() != 1 || t.en.size() != 1)
      Fail(source, t.sourceLine, "each step needs exactly one de: and one en: line");
    out.push_back((english ? "-- step " : "-- Schritt ") + std::to_string(t.number));
    out.push_back("T1");
    if (!t.de.empty() && !t.en.empty())
      out.push_back(english ? English(source, t.sourceLine, t.en[0])
                            : German(source, t.sourceLine, t.de[0]));
    out.push_back("");
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER HELP_TEXTS DEMO_TEXTS\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string helpSource = argv[2];
  const std::string demoSource = argv[3];
  const auto entries = ParseSource(helpSource);
  CheckHelpEntries(entries, helpSource);
  const auto steps = ParseSource(demoSource);
  if (g_errors) return 1;
  for (const bool english : {false, true}) {
    const std::filesystem::path dir = english ? folder / "en" : folder;
    const auto program = HelpFileLines(entries, english, 4000, 10000, helpSource);
    const auto common = HelpFileLines(entries, english, 0, 4000, helpSource);
    const auto demo = DemoFileLines(steps, english, demoSource);
    if (g_errors) return 1;
    WriteFile(dir / "rg4.hlp", program);
    WriteFile(dir / "talvorn.hlp", common);
    WriteFile(dir / "rg4.dem", demo);
  }
  return g_errors ? 1 : 0;
}
