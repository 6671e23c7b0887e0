#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The calculation messages as the user reads them. The message list keeps each message's German
// text, which selects its explanation entry; what the printout, the screen and the error output
// show follows the language of the printout: under English the English translation, and the
// numbers with the decimal separator of the output they appear in.
namespace rg4 {

// Whether the texts of the printout and the messages are English (TextLanguage of the setting).
bool EnglishTexts();

// The English form of a German message text (OEM text in, OEM text out): the severity label and
// the German words of the condition translated, symbols and numbers kept.
std::string EnglishMessageText(std::string_view germanMessage);

// A message text in the printout's language (OEM text).
std::string MessageInLanguage(std::string_view message);

// The English form of a message's detail (OEM text): the German words of the operating
// messages' details translated ("bei -30 \xF8C" -> "at -30 \xF8C"), symbols and numbers kept.
std::string EnglishMessageDetail(std::string_view germanDetail);
// A message's detail in the printout's language (OEM text).
std::string MessageDetailInLanguage(std::string_view detail);

// Every decimal separator between two digits of text as separator: "31.2" -> "31,2".
std::string WithDecimalSeparator(std::string_view text, char separator);

// Every decimal separator between two digits of text as the configured display separator
// (DecimalSeparator): for texts whose numbers are written with a point, such as "0.5 %".
std::string WithConfiguredSeparator(std::string_view text);

// A message text as the screen and the drawings show it (OEM text): in the printout's language,
// with the configured decimal separator, so that a limit written into the text ("el < 0.5%")
// reads like a formatted one ("sq > 24,0 %").
std::string MessageForDisplay(std::string_view message);

// Message i (1-based) for the error output or a message box: in the printout's language, with
// its detail in brackets when it has one; display text.
std::string MessageLineForDisplay(std::size_t i);

// "REMARKS, WARNINGS, ERROR MESSAGES" (or the German heading), OEM text.
const char* MessageSectionHeading();

}  // namespace rg4
