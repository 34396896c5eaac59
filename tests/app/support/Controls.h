#pragma once
// The main window's controls and command objects as a test reaches them: controls by their
// object names, command objects by their types. A name the window does not hold stops the
// test program with that name.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"

namespace kavrel {

[[noreturn]] void NoControl(const QString& name);

// The object of that type and name among the window's descendants.
template <typename T>
T* Control(const QWidget& window, const QString& name) {
  T* c = window.findChild<T*>(name);
  if (!c) NoControl(name);
  return c;
}
inline QString Indexed(const char* name, int index) { return QString("%1(%2)").arg(QLatin1String(name)).arg(index); }

// Parameter box i: Text1(i), its bar HScroll2(i); caption k of the table: Label1(k).
inline QLineEdit* Box(const QWidget& w, int i) { return Control<QLineEdit>(w, Indexed("Text1", i)); }
inline ScrollBar* BoxBar(const QWidget& w, int i) { return Control<ScrollBar>(w, Indexed("HScroll2", i)); }
inline QLabel* BoxCaption(const QWidget& w, int k) { return Control<QLabel>(w, Indexed("Label1", k)); }
// A switch: Check("Check10"), Check("Check1", 2) for Check1(2).
inline QCheckBox* Check(const QWidget& w, const QString& name) { return Control<QCheckBox>(w, name); }
inline QCheckBox* Check(const QWidget& w, const char* name, int index) {
  return Control<QCheckBox>(w, Indexed(name, index));
}
inline QListWidget* List(const QWidget& w, const QString& name) { return Control<QListWidget>(w, name); }
// A view bar: "HScroll1(0)", "VScroll1", "VScroll2".
inline ScrollBar* Bar(const QWidget& w, const QString& name) { return Control<ScrollBar>(w, name); }
inline QLabel* Label(const QWidget& w, const QString& name) { return Control<QLabel>(w, name); }
inline QGroupBox* Frame(const QWidget& w, int n) { return Control<QGroupBox>(w, QString("Frame%1").arg(n)); }
inline QPushButton* Button(const QWidget& w, const QString& name) { return Control<QPushButton>(w, name); }
inline PictureBox* PictureOf(const QWidget& w) { return Control<PictureBox>(w, QStringLiteral("Picture1")); }
// A menu item or a menu by its name.
inline QAction* Item(const QWidget& w, const QString& name) { return Control<QAction>(w, name); }

// A command object of the window.
template <typename T>
T& Command(const QWidget& window) {
  T* c = window.findChild<T*>(QString(), Qt::FindDirectChildrenOnly);
  if (!c) NoControl(T::staticMetaObject.className());
  return *c;
}

}  // namespace kavrel
