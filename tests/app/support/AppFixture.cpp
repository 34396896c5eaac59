#include "AppFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace kavrel {

QScreen* TestScreen(const QString& name) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == name) return s;
  qWarning("no test screen %s: the tests run on the screens of tests/app/screens.json", qPrintable(name));
  return QGuiApplication::primaryScreen();
}

AppFixture::AppFixture(Language lang, QStringList commandLine, QScreen* screen) {
  SetLanguage(lang);
  Form1Options o;
  o.prompts = &prompts;
  o.programFolder = folder.path();
  for (const QString& argument : commandLine) o.commandLine.push_back(QFile::encodeName(argument).toStdString());
  o.screen = screen;
  form = Main(o);
}

AppFixture::~AppFixture() {
  if (form) {
    // Leave without the exit questions.
    prompts.messages.clear();
    prompts.messages = {MessageAnswer::Ok, MessageAnswer::Cancel};
    form->close();
  }
}

void AppFixture::Type(int index, const QString& text) { form->Text1[index]->setText(text); }
QString AppFixture::Text(int index) const { return form->Text1[index]->text(); }
int AppFixture::Bar(int index) const { return form->HScroll2[index]->Value(); }

}  // namespace kavrel
