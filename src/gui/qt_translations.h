#pragma once

// Qt's own texts (standard buttons, file and colour dialogs) in the program's language.
namespace rg4gui {

// The Qt translation's locale name of a language index by the program's text fallback: "de" for
// German (and the start language), the language's own where Qt has one, otherwise "en".
const char* QtLocaleName(int language);

// Replaces the installed Qt translation by the one of language; Qt's English where the
// installation has none. Looked up in QLibraryInfo::TranslationsPath.
void ApplyQtTranslations(int language);

}  // namespace rg4gui
