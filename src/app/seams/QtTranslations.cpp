/*
 * Picks Qt's translation file by language code, qtbase_de for German, and installs it; other
 * languages return before a translator is made.
 */
#include "app/seams/QtTranslations.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace kavrel {

bool InstallQtTranslations(QCoreApplication& app, Language language) {
  const char* code = language == Language::Japanese ? "ja" : language == Language::German ? "de" : nullptr;
  if (!code) return false;
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(code),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    // The application is its parent and would otherwise hold the unused translator until it ends.
    delete translator;
    return false;
  }
  return true;
}

}  // namespace kavrel
