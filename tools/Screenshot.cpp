// Starts the main window as the program does, in a language and at a size of one's choice,
// and keeps a picture of it:  kavrel_screenshot <out.png> [ja|en-US|en-GB|de] [width height|max]
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <cstdio>
#include <QTemporaryDir>
#include <QTimer>

#include "app/mainwindow/Form1.h"
#include "app/seams/QtTranslations.h"
#include "core/resources/StringTable.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) {
    fprintf(stderr, "usage: %s out.png [ja|en-US|en-GB|de] [width height|max]\n", argv[0]);
    return 2;
  }
  const QString lang = args.size() > 2 ? args[2] : "ja";
  kavrel::SetLanguage(lang == "de"      ? kavrel::Language::German
                      : lang == "en-GB" ? kavrel::Language::EnglishUK
                      : lang == "en-US" ? kavrel::Language::EnglishUS
                                        : kavrel::Language::Japanese);
  kavrel::InstallQtTranslations(app, kavrel::CurrentLanguage());
  // A folder of its own, so that no defaults file of the user's is read or written.
  QTemporaryDir folder;
  kavrel::Form1Options options;
  options.programFolder = folder.path();
  std::unique_ptr<kavrel::Form1> main = kavrel::Main(options);
  if (!main) return 1;
  if (args.size() > 3 && args[3] == "max") main->showMaximized();
  else if (args.size() > 4) main->resize(args[3].toInt(), args[4].toInt());
  QTimer::singleShot(300, [&] {
    main->grab().save(args[1]);
    const auto* panel = main->findChild<QScrollArea*>("BottomPanel");
    const QRect frame = main->frameGeometry();
    printf("screen %dx%d, window %dx%d at %d,%d (frame %dx%d), table %dx%d in %dx%d\n",
           main->screen()->availableGeometry().width(), main->screen()->availableGeometry().height(), main->width(),
           main->height(), frame.x(), frame.y(), frame.width(), frame.height(), panel->widget()->width(),
           panel->widget()->height(), panel->viewport()->width(), panel->viewport()->height());
    app.exit(0);  // quit() would ask the exit questions
  });
  app.exec();
  return 0;
}
