#include "AppFixture.h"

#include <QFile>
#include <QTest>

namespace kavrel {

AppFixture::AppFixture(Language lang, QStringList commandLine) {
  SetLanguage(lang);
  Form1Options o;
  o.prompts = &prompts;
  o.programFolder = folder.path();
  for (const QString& argument : commandLine) o.commandLine.push_back(QFile::encodeName(argument).toStdString());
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
