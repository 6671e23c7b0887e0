#pragma once

#include <functional>

#include "core/base/configuration.h"

// A first start (no configuration of the user's own) takes the language and the decimal
// separators from the user's locale.
namespace rg4 {

enum class LocaleKind {
  Unnamed,  // no locale, or C / POSIX: the program's own defaults
  German,   // German texts, decimal commas
  Other,    // English texts, decimal points
};

using EnvironmentLookup = std::function<const char*(const char*)>;

// The locale of the user's messages: LC_ALL, else LC_MESSAGES, else LANG (the first that is set
// and not empty).
LocaleKind ClassifyLocale(const EnvironmentLookup& environment);
// The same from the process environment.
LocaleKind UserLocale();

// Sets language and decimal separators for kind; Unnamed changes nothing.
void ApplyLocaleDefaults(Configuration& c, LocaleKind kind);

}  // namespace rg4
