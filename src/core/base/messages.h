#pragma once

#include <string>
#include <string_view>
#include <vector>

// The process-wide list of calculation findings. Each text starts with its severity label
// ("Fatal  : ", "Fehler : ", "Warnung: "); the label is only text.
namespace rg4 {

inline constexpr std::size_t MessageMaxLength = 36;
inline constexpr std::size_t MessageMaxCount = 11;
inline constexpr std::size_t MessageKeyLength = 14;

struct MessageList {
  std::vector<std::string> texts;    // at most 11, each at most 36 characters (OEM text)
  std::vector<std::string> details;  // per text: the value that broke the limit, and the limit
  bool CalcFatal = false;            // the last check calculation stopped on impossible input
};

const MessageList& Messages();
std::size_t MessageCount();
// Message i, 1-based; empty when out of range.
std::string MessageText(std::size_t i);
// The detail of message i: the value that broke the limit and the limit, for example
// "sq max 31.2 % > 30.0 %" (numbers with a point); empty when the finding has none.
std::string MessageDetail(std::size_t i);

// Appends text cut to 36 characters unless an entry has the same first 36 characters. The
// twelfth and later distinct messages are dropped.
void AddMessage(std::string_view text, std::string_view detail = {});
// Adds a fatal finding and sets CalcFatal.
void AddFatalMessage(std::string_view text, std::string_view detail = {});
// Empties the list and clears CalcFatal.
void ClearMessages();
bool CalcFatal();
void SetCalcFatal(bool fatal);

// The first 14 characters, which select the message's explanation entry.
std::string MessageKey(std::string_view text);

}  // namespace rg4
