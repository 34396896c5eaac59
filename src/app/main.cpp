#include <QApplication>
#include <QLocale>

#include "app/mainwindow/Form1.h"
#include "core/resources/StringTable.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLocale locale = QLocale::system();
  kavrel::SetLanguage(kavrel::LanguageFor(QLocale::languageToCode(locale.language()).toStdString(),
                                          QLocale::territoryToCode(locale.territory()).toStdString()));
  kavrel::Form1Options options;
  QStringList args = app.arguments();
  args.removeFirst();
  options.commandLine = args;
  std::unique_ptr<kavrel::Form1> main = kavrel::Main(options);
  if (!main) return 1;
  return app.exec();
}
