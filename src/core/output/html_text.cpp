#include "core/output/html_text.h"

#include "core/util/oem.h"

namespace rg4 {

std::string EscapeHtml(std::string_view display) {
  std::string out;
  out.reserve(display.size());
  for (char c : display) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string HtmlText(std::string_view oem) {
  return EscapeHtml(DisplayText(oem));
}

std::string DisplayText(std::string_view oem) {
  // OemToDisplay works on one byte at a time, so converting in pieces below its length limit
  // gives the same text as a whole conversion would.
  constexpr std::size_t Piece = 200;
  std::string out;
  out.reserve(oem.size() + oem.size() / 8);
  for (std::size_t at = 0; at < oem.size(); at += Piece) out += OemToDisplay(oem.substr(at, Piece));
  return out;
}

std::string DisplayCopy(std::string_view oemContent) {
  std::string out;
  out.reserve(oemContent.size() + oemContent.size() / 8);
  std::size_t start = 0;
  while (start < oemContent.size()) {
    std::size_t end = oemContent.find('\n', start);
    const bool hasBreak = end != std::string_view::npos;
    if (!hasBreak) end = oemContent.size();
    std::string_view line = oemContent.substr(start, end - start);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    out += DisplayText(line);
    if (cr) out += '\r';
    if (hasBreak) out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace rg4
