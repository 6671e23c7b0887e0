#include "gui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/base/languages.h"

namespace rg4gui {

const char* QtLocaleName(int language) {
  switch (language) {
    case rg4::LanguageFrench:
      return "fr";
    case rg4::LanguageItalian:
      return "it";
    case rg4::LanguageSwedish:
      return "sv";
    case rg4::LanguagePortuguese:
      return "pt";
    case rg4::LanguageRomanian:
      return "ro";
    case rg4::LanguageKorean:
      return "ko";
    case rg4::LanguageSpanish:
      return "es";
    case rg4::LanguageChinese:
      return "zh_CN";
    default:
      return rg4::TextLanguage(language) == rg4::LanguageGerman ? "de" : "en";
  }
}

void ApplyQtTranslations(int language) {
  static QTranslator* installed = nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  auto translator = new QTranslator;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (translator->load(QLocale(QtLocaleName(language)), "qtbase", "_", folder)) {
    QCoreApplication::installTranslator(translator);
    installed = translator;
  } else {
    delete translator;
  }
}

}  // namespace rg4gui
