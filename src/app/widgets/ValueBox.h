#pragma once
// Boxes the user types numbers into. What the user types is shown as the box reads it (full-
// width digits, signs, points and blanks in their ASCII forms, a comma as the decimal point),
// so that every reader of the box's text meets the number the user meant; the program's own
// writes keep their texts.
#include <QLineEdit>
#include <functional>

#include "core/model/BoxEdit.h"

namespace kavrel {

class ScrollBar;

// A box and its bar as the box rules see them: the controls themselves, whose writes run
// their change handlers at once. `write` is the window's own write of the box's text.
class BoxBarControls final : public BoxAndBar {
 public:
  BoxBarControls(QLineEdit* box, ScrollBar* bar, std::function<void(const QString&)> write)
      : box_(box), bar_(bar), write_(std::move(write)) {}
  std::string Text() const override;
  void WriteText(const std::string& text) override;
  BarState Bar() const override;
  void SetBarValue(double value) override;
  void SetBarRange(BarRange range) override;

 private:
  QLineEdit* box_;
  ScrollBar* bar_;
  std::function<void(const QString&)> write_;
};

// Rewrites the user's text as the box reads it, with the caret where it was among the
// characters typed, and answers whether it did. The rewrite is an edit of the box's own: it
// raises the box's change signals again, with the text as read.
bool ShowTypedAsRead(QLineEdit* box);

// Runs `typed` for each change of the box's text that the user makes, once the text shows as
// read, and `written` for each that the program makes.
void OnValueBoxChange(QLineEdit* box, std::function<void()> typed, std::function<void()> written);

// A value box whose every change runs `changed`. Once the user has finished an edit (Enter,
// or leaving the box), a text that is neither empty nor a number as a whole shows the number
// taken from it ("12abc" shows "12"), and `changed` runs for that.
void WatchValueBox(QLineEdit* box, std::function<void()> changed);

}  // namespace kavrel
