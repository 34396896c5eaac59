#pragma once
// Starting the main window for a window test: scripted dialogs, a program folder of its own,
// a pinned language.
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/mainwindow/Form1.h"
#include "Controls.h"
#include "ScriptedPrompts.h"
#include "app/widgets/ScrollBar.h"
#include "app/widgets/UiText.h"
#include "core/resources/StringTable.h"

namespace kavrel {

// One of the test screens (tests/app/screens.json) by name ("1366x768"), or the first.
QScreen* TestScreen(const QString& name);

struct AppFixture {
  explicit AppFixture(Language lang = Language::Japanese, QStringList commandLine = {}, QScreen* screen = nullptr);
  ~AppFixture();
  Form1& f() { return *form; }
  // Types a text into a parameter box as a user would (replacing its text).
  void Type(int index, const QString& text);
  QString Text(int index) const;
  int Bar(int index) const;

  QTemporaryDir folder;
  ScriptedPrompts prompts;
  std::unique_ptr<Form1> form;
};

// The C library's and Qt's default locale set to `name` ("de_DE.UTF-8") while it lives, as a
// desktop in that locale has them; `ok` tells whether the system has it (scripts/setup.sh
// generates the ones the tests use).
struct PinnedLocale {
  explicit PinnedLocale(const QString& name);
  ~PinnedLocale();
  bool ok = false;
  std::string savedC;
  QLocale savedQt;
};

// Key presses and releases carrying each character of `text`, as a keyboard or an input
// method sends them, full-width characters included.
void TypeKeys(QWidget* w, const QString& text);

}  // namespace kavrel
