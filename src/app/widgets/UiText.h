#pragma once
// The numbers and texts of the windows' controls, through the program's one number module
// and its string table.
#include <QLineEdit>
#include <QString>

#include "core/model/Numbers.h"
#include "core/resources/StringTable.h"

namespace kavrel {

// A built-in UTF-8 text.
inline QString U(const char* text) { return QString::fromUtf8(text); }
// Between the state's UTF-8 texts and the controls' texts.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
inline std::string Std(const QString& text) { return text.toStdString(); }

// The lenient leading number of a text or of a box's text.
inline double LN(const QString& text) { return LeadingNumber(text.toStdString()); }
inline double LN(const std::string& text) { return LeadingNumber(text); }
inline double LN(const QLineEdit* box) { return LN(box->text()); }
// Whether the whole text reads as a number.
inline bool IsNumber(const QString& text) { return IsNumeric(text.toStdString()); }
inline bool IsNumber(const std::string& text) { return IsNumeric(text); }
inline bool IsNumber(const QLineEdit* box) { return IsNumber(box->text()); }
// The plain number text written into a box.
inline QString Num(double v) { return QString::fromStdString(NumberText(v)); }
// A text of the string table in the language of the program. A number the table does not
// hold is a slip in the code: the debug build stops on it rather than show a blank.
inline QString Res(int id) {
  const std::string& text = LoadResString(id);
  Q_ASSERT_X(!text.empty(), "Res", "no text of this number in the string table");
  return QString::fromStdString(text);
}

}  // namespace kavrel
