#include <QApplication>
#include <QLocale>

#include "app/mainwindow/Form1.h"
#include "app/seams/QtTranslations.h"
#include "core/resources/StringTable.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale locale = QLocale::system();
  kavrel::SetLanguage(kavrel::LanguageFor(QLocale::languageToCode(locale.language()).toStdString(),
                                          QLocale::territoryToCode(locale.territory()).toStdString()));
  kavrel::InstallQtTranslations(app, kavrel::CurrentLanguage());
  kavrel::Form1Options options;
  // Qt has taken its own options out of argv; the rest stay as the system gives them, since a
  // file name need not be text in the locale's encoding.
  for (int i = 1; i < argc; ++i) options.commandLine.emplace_back(argv[i]);
  std::unique_ptr<kavrel::Form1> main = kavrel::Main(options);
  if (!main) return 1;
  return app.exec();
}
