#include "core/console_platform.h"

#include <cstdio>

namespace rg4 {

namespace {
void PrintLine(const char* label, const std::string& text) {
  std::fprintf(stderr, "wrg4: %s%s\n", label, text.c_str());
}
}  // namespace

void ConsolePlatform::ShowError(const std::string& text) {
  HeadlessPlatform::ShowError(text);
  PrintLine("Fehler : ", text);
}

void ConsolePlatform::ShowNote(const std::string& text) {
  HeadlessPlatform::ShowNote(text);
  PrintLine("Meldung: ", text);
}

void ConsolePlatform::ShowInfo(const std::string& caption, const std::string& text) {
  HeadlessPlatform::ShowInfo(caption, text);
  PrintLine("", text);
}

void ConsolePlatform::ShowStatus(const std::string& text) {
  HeadlessPlatform::ShowStatus(text);
  PrintLine("", text);
}

}  // namespace rg4
