#include "core/config/first_start_locale.h"

#include <cstdlib>
#include <string_view>

#include "core/base/languages.h"

namespace rg4 {

LocaleKind ClassifyLocale(const EnvironmentLookup& environment) {
  std::string_view name;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(variable);
    if (value && *value) {
      name = value;
      break;
    }
  }
  if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.") ||
      name.starts_with("C@") || name.starts_with("POSIX.")) {
    return LocaleKind::Unnamed;
  }
  return name.starts_with("de") ? LocaleKind::German : LocaleKind::Other;
}

LocaleKind UserLocale() {
  return ClassifyLocale([](const char* name) { return std::getenv(name); });
}

void ApplyLocaleDefaults(Configuration& c, LocaleKind kind) {
  switch (kind) {
    case LocaleKind::Unnamed:
      break;
    case LocaleKind::German:
      c.Language = LanguageGerman;
      c.DecimalSeparator = 2;
      c.SpreadsheetDecimalSeparator = 2;
      break;
    case LocaleKind::Other:
      c.Language = LanguageEnglish;
      c.DecimalSeparator = 1;
      c.SpreadsheetDecimalSeparator = 1;
      break;
  }
}

}  // namespace rg4
