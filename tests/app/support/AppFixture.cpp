#include "AppFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

namespace kavrel {

namespace {
// Each test program has a home and a configuration folder of its own, so that the defaults a
// window saves at exit in the user's folder never meet those of another test, another build
// or the user running the tests.
struct PrivateHome {
  QTemporaryDir dir;
  PrivateHome() {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/.config").toLocal8Bit());
  }
};
const PrivateHome privateHome;
}  // namespace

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

void AppFixture::Type(int index, const QString& text) { Box(*form, index)->setText(text); }
QString AppFixture::Text(int index) const { return Box(*form, index)->text(); }
int AppFixture::Bar(int index) const { return BoxBar(*form, index)->Value(); }

PinnedLocale::PinnedLocale(const QString& name) : savedQt(QLocale()) {
  const char* c = std::setlocale(LC_ALL, nullptr);
  savedC = c ? c : "C";
  ok = std::setlocale(LC_ALL, name.toLatin1().constData()) != nullptr;
  QLocale::setDefault(QLocale(name.section('.', 0, 0)));
}

PinnedLocale::~PinnedLocale() {
  std::setlocale(LC_ALL, savedC.c_str());
  QLocale::setDefault(savedQt);
}

void TypeKeys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    // An ASCII character with its own key ('\b' is Backspace); any other as the text of a key
    // press that the keyboard has no code for.
    if (c.unicode() < 0x80) QTest::keyClick(w, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

}  // namespace kavrel
