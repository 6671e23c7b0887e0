#include "core/util/oem.h"

#include <string_view>

#include "core/base/configuration.h"

namespace rg4 {

namespace {

// The conversions to and from display text refuse texts this long (they came from fixed
// 255-character buffers).
constexpr std::size_t kOemTextLimit = 255;

struct Replacement {
  unsigned char oem;
  const char* text;
};

// What the plain-character mode shows for an OEM byte, as UTF-8. The table is a fixed part of the
// screen look: the vertical bar shows as "ã" and the box-drawing crossing 0xC5 as "|".
constexpr Replacement kFixTable[] = {
    {0x7C, "ã"}, {0x81, "ü"}, {0x8F, "Å"}, {0xA0, "á"}, {0xA1, "í"}, {0xA2, "ó"},
    {0xA3, "ú"}, {0xA4, "ñ"}, {0xE1, "ß"}, {0xE6, "µ"}, {0xF1, "±"}, {0xF8, "°"},
    {0xFC, "³"}, {0xFD, "²"}, {0x9A, "Ü"}, {0x8E, "Ä"}, {0x82, "é"}, {0x94, "ö"},
    {0x84, "ä"}, {0x86, "å"}, {0x99, "Ö"}, {0xC4, "-"}, {0xCD, "-"}};
// The box-drawing bytes the plain mode shows as corners and vertical lines.
constexpr std::string_view kFixPlus = "\xB8\xBB\xBC\xBE\xBF\xC0\xC8\xC9\xCE\xD3\xD6\xD9\xDA";
constexpr std::string_view kFixBar = "\xB3\xB4\xB5\xB6\xB9\xBA\xC3\xC5\xC6\xC7\xCC\xD1\xD7";

// Plain ASCII for the OEM special characters.
constexpr Replacement kPlainTable[] = {
    {0x81, "ue"},  {0x9A, "Ue"},  {0x8E, "Ae"}, {0x84, "ae"}, {0x94, "oe"}, {0x99, "Oe"},
    {0x82, "e"},   {0xA0, "a"},   {0xA3, "u"},  {0xA4, "n"},  {0xE1, "ss"}, {0xE6, "u"},
    {0xF1, "+/-"}, {0xF8, "deg"}, {0xFD, "2"},  {0xC4, "-"},  {0xCD, "-"},  {0x9E, "x"}};

template <std::size_t N>
const char* Lookup(const Replacement (&table)[N], char c) {
  for (const Replacement& r : table) {
    if (r.oem == static_cast<unsigned char>(c)) return r.text;
  }
  return nullptr;
}

// The display form of one byte in the plain mode, as UTF-8.
std::string FixedChar(char c) {
  if (const char* text = Lookup(kFixTable, c)) return text;
  if (kFixPlus.find(c) != std::string_view::npos) return "+";
  if (kFixBar.find(c) != std::string_view::npos) return "|";
  // A byte the table leaves alone is shown as the Windows-1252 character it is stored as, as the
  // plain mode has always shown it.
  return Cp1252ToUtf8(std::string_view(&c, 1));
}

}  // namespace

std::string Transliterate(std::string_view oem) {
  std::string out;
  out.reserve(oem.size());
  for (char c : oem) {
    if (const char* plain = Lookup(kPlainTable, c)) {
      out += plain;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string OemToDisplay(std::string_view oem) {
  if (oem.size() >= kOemTextLimit) return "";
  if (Config().PlainSpecialChars != 1) return Cp850ToUtf8(oem);
  std::string out;
  for (char c : Transliterate(oem)) out += FixedChar(c);
  return out;
}

std::string DisplayToOem(std::string_view display) {
  if (display.size() >= kOemTextLimit) return "";
  return Utf8ToCp850(display);
}

std::string CadText(std::string_view oem) {
  switch (Config().CadTextMode) {
    case 2:
      // CAD files are byte-compatible with those of the original platform, which wrote this mode
      // in its ANSI code page.
      return Utf8ToCp1252(OemToDisplay(oem));
    case 3:
      return Transliterate(oem);
    default:  // 1 and unknown values: OEM as is
      return std::string(oem);
  }
}

}  // namespace rg4
