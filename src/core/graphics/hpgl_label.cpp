#include "core/graphics/hpgl_label.h"

namespace rg4 {
namespace {

char Umlaut(char c) {
  switch (c) {
    case 'A':
      return '\x8E';
    case 'O':
      return '\x99';
    case 'U':
      return '\x9A';
    case 'a':
      return '\x84';
    case 'o':
      return '\x94';
    case 'u':
      return '\x81';
    default:
      return c;
  }
}

}  // namespace

std::string ApplyCharacterSet(std::string_view text, int characterSet) {
  if (characterSet != 3) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '}') {
      out += c;
    } else if (!out.empty()) {
      out.back() = Umlaut(out.back());
    }
  }
  return out;
}

}  // namespace rg4
