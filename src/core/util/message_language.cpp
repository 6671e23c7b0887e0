#include "core/util/message_language.h"

#include <cctype>

#include "core/base/configuration.h"
#include "core/base/languages.h"
#include "core/base/messages.h"
#include "core/util/oem.h"

namespace rg4 {

namespace {

struct Phrase {
  std::string_view german;  // OEM text
  std::string_view english;
};

// Severity labels keep their width of nine characters, so the condition stays in its column.
constexpr Phrase kLabels[] = {
    {"Fehler : ", "Error  : "},
    {"Warnung: ", "Warning: "},
};

// German words of the message conditions, longest first where one holds another. The list
// keeps 36 characters of a message, so a condition may end inside one of these phrases.
constexpr Phrase kWords[] = {
    {"Schraffurfehler", "hatching error"},
    {"n schraff !", "n hatch !"},
    {"schraff schnittpunkte", "hatch intersections"},
    {"schraff schnittp", "hatch intersect."},
    {"Fehler in GetArcCenter", "Error in GetArcCenter"},
    {"Undefinierter Nennmassbereich", "undefined nominal size range"},
    {"unbekannte Toleranzlage", "unknown tolerance position"},
    {"ung\x81ltige ISO-Toleranz", "invalid ISO tolerance"},
    {"Toleranzgrad ", "tolerance grade "},
    {" nicht definiert", " not defined"},
    {" f\x81r Lage", " for position"},
    {" ist nur im Bereich", " is defined only for"},
    {" bis ", " to "},
    {" mm definiert", " mm"},
    {"O-Ring aus anderer Reihe", "O-ring of the other series"},
    {" nicht in ", " not in "},
    {"Betriebsdaten unbekannt", "operating data unknown"},
    {"Teile klemmen bei ", "parts jam at "},
    {" nicht berechenbar", " not computable"},
    {" au\xE1"
     "erhalb Werkstoff",
     " outside the compound"},
    {"Werkstoff", "compound"},
    {"St\x81tzring", "back-up ring"},
    {"Tabelle", "table"},
    {"Quellung", "swell"},
    {"H\x84rte", "hardness"},
    {" fehlt", " missing"},
};

// German words of the details of the operating messages; the details of the other messages are
// symbols and numbers only.
constexpr Phrase kDetailWords[] = {
    {" bei ", " at "},
    {"unbekannter Werkstoff", "unknown material"},
    {"kein Ausdehnungskoeffizient f\x81r", "no expansion coefficient for"},
    {"nicht 1 oder 2", "not 1 or 2"},
    {"Werkstoff", "compound"},
    {"dynamisch", "dynamic"},
    {"statisch", "static"},
    {"s zul", "s adm"},
    {"s exz", "s ecc"},
};

// Phrases a cut message may end inside of (at least their first two letters), and what the
// English text ends with instead.
constexpr Phrase kCutEnds[] = {
    {" f\x81r Lage", " for position"},
    {" definiert", ""},
};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The separator numbers of the printout's own rows use.
char OutputSeparator() {
  return Config().DecimalSeparator == 2 ? ',' : '.';
}

}  // namespace

bool EnglishTexts() {
  return TextLanguage(Config().Language) == LanguageEnglish;
}

std::string EnglishMessageText(std::string_view germanMessage) {
  std::string text(germanMessage);
  for (const Phrase& label : kLabels) {
    if (text.rfind(label.german, 0) == 0) {
      text.replace(0, label.german.size(), label.english);
      break;
    }
  }
  for (const Phrase& word : kWords) ReplaceAll(text, word.german, word.english);
  for (const Phrase& end : kCutEnds) {
    for (std::size_t n = end.german.size() - 1; n >= 3; --n) {
      const std::string_view part = end.german.substr(0, n);
      if (text.size() >= n && std::string_view(text).substr(text.size() - n) == part) {
        text.replace(text.size() - n, n, end.english);
        break;
      }
    }
  }
  return text;
}

std::string MessageInLanguage(std::string_view message) {
  return EnglishTexts() ? EnglishMessageText(message) : std::string(message);
}

std::string EnglishMessageDetail(std::string_view germanDetail) {
  std::string text(germanDetail);
  for (const Phrase& word : kDetailWords) ReplaceAll(text, word.german, word.english);
  return text;
}

std::string MessageDetailInLanguage(std::string_view detail) {
  return EnglishTexts() ? EnglishMessageDetail(detail) : std::string(detail);
}

std::string WithDecimalSeparator(std::string_view text, char separator) {
  std::string out(text);
  for (std::size_t i = 1; i + 1 < out.size(); ++i) {
    if ((out[i] == '.' || out[i] == ',') && IsDigit(out[i - 1]) && IsDigit(out[i + 1]))
      out[i] = separator;
  }
  return out;
}

std::string WithConfiguredSeparator(std::string_view text) {
  return WithDecimalSeparator(text, OutputSeparator());
}

std::string MessageForDisplay(std::string_view message) {
  return WithConfiguredSeparator(MessageInLanguage(message));
}

std::string MessageLineForDisplay(std::size_t i) {
  std::string line = MessageInLanguage(MessageText(i));
  const std::string detail = MessageDetailInLanguage(MessageDetail(i));
  if (!detail.empty()) line += " (" + detail + ")";
  return OemToDisplay(WithDecimalSeparator(line, OutputSeparator()));
}

const char* MessageSectionHeading() {
  return EnglishTexts() ? "REMARKS, WARNINGS, ERROR MESSAGES"
                        : "BEMERKUNGEN, WARNUNGEN, FEHLERMELDUNGEN";
}

}  // namespace rg4
