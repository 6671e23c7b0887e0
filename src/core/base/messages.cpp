#include "core/base/messages.h"

namespace rg4 {

namespace {
MessageList g_messages;
}

const MessageList& Messages() {
  return g_messages;
}

std::size_t MessageCount() {
  return g_messages.texts.size();
}

std::string MessageText(std::size_t i) {
  if (i < 1 || i > g_messages.texts.size()) return {};
  return g_messages.texts[i - 1];
}

std::string MessageDetail(std::size_t i) {
  if (i < 1 || i > g_messages.details.size()) return {};
  return g_messages.details[i - 1];
}

void AddMessage(std::string_view text, std::string_view detail) {
  const std::string_view cut = text.substr(0, MessageMaxLength);
  for (const auto& stored : g_messages.texts) {
    if (std::string_view(stored).substr(0, MessageMaxLength) == cut) return;
  }
  if (g_messages.texts.size() >= MessageMaxCount) return;
  g_messages.texts.emplace_back(cut);
  // Texts may have been added to the list directly (tests); the details keep step with them.
  g_messages.details.resize(g_messages.texts.size() - 1);
  g_messages.details.emplace_back(detail);
}

void AddFatalMessage(std::string_view text, std::string_view detail) {
  AddMessage(text, detail);
  g_messages.CalcFatal = true;
}

void ClearMessages() {
  g_messages.texts.clear();
  g_messages.details.clear();
  g_messages.CalcFatal = false;
}

bool CalcFatal() {
  return g_messages.CalcFatal;
}

void SetCalcFatal(bool fatal) {
  g_messages.CalcFatal = fatal;
}

std::string MessageKey(std::string_view text) {
  return std::string(text.substr(0, MessageKeyLength));
}

}  // namespace rg4
