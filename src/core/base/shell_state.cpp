#include "core/base/shell_state.h"

namespace rg4 {

namespace {
ShellState g_shell;
}

ShellState& Shell() {
  return g_shell;
}

void ResetShell() {
  g_shell = ShellState{};
}

namespace {
// ASCII letters only: switches are ASCII, and this layer sits below the text utilities.
bool EqualIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}
}  // namespace

bool HasSwitch(const std::string& word) {
  for (const auto& arg : g_shell.Arguments) {
    if (EqualIgnoringAsciiCase(arg, word)) return true;
  }
  return false;
}

}  // namespace rg4
