#include "app/widgets/ValueBox.h"

#include <memory>

#include "app/widgets/ScrollBar.h"
#include "app/widgets/UiText.h"

namespace kavrel {

std::string BoxBarControls::Text() const { return Std(box_->text()); }
void BoxBarControls::WriteText(const std::string& text) { write_(Q(text)); }
BarState BoxBarControls::Bar() const { return {bar_->Value(), bar_->Min(), bar_->Max()}; }
void BoxBarControls::SetBarValue(double value) { bar_->SetValue(value); }
void BoxBarControls::SetBarRange(BarRange range) { bar_->SetRange(range.min, range.max); }

bool ShowTypedAsRead(QLineEdit* box) {
  const QString typed = box->text();
  const QString read = Q(TypedNumberText(Std(typed)));
  if (read == typed) return false;
  const int caret = static_cast<int>(Q(TypedNumberText(Std(typed.left(box->cursorPosition())))).size());
  // Replaced as an edit, not set: the box stays modified and keeps its undo steps.
  box->selectAll();
  box->insert(read);
  box->setCursorPosition(caret);
  return true;
}

void OnValueBoxChange(QLineEdit* box, std::function<void()> typed, std::function<void()> written) {
  // textEdited comes just before the textChanged of the same edit.
  auto edited = std::make_shared<bool>(false);
  QObject::connect(box, &QLineEdit::textEdited, box, [edited] { *edited = true; });
  QObject::connect(box, &QLineEdit::textChanged, box, [box, edited, typed, written] {
    if (!*edited) return written();
    *edited = false;
    // Rewritten, the box's own edit has run `typed` for the text as read.
    if (ShowTypedAsRead(box)) return;
    typed();
  });
}

void WatchValueBox(QLineEdit* box, std::function<void()> changed) {
  OnValueBoxChange(box, changed, changed);
  QObject::connect(box, &QLineEdit::editingFinished, box, [box] {
    if (!box->isModified()) return;
    box->setModified(false);
    if (!box->text().isEmpty() && !IsNumber(box)) box->setText(Num(LN(box)));
  });
}

}  // namespace kavrel
