#include "app/windows/Form2.h"

#include <QCloseEvent>
#include <algorithm>

#include "app/seams/Prompts.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/UiText.h"
#include "app/widgets/WindowState.h"

namespace kavrel {

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
}  // namespace

Form2::Form2(Prompts& prompts, std::function<void()> queryUnload, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prompts_(prompts),
      queryUnload_(std::move(queryUnload)) {
  setObjectName("Form2");
  Command1 = new QPushButton(U("クリップボード　に　コピー"), this);
  Command1->setObjectName("Command1");
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  const Twips t = TwipsOf(this);
  // As wide as its caption needs where the designed width is too narrow for it.
  Command1->setGeometry(t.ToPx(600), 0, std::max(t.ToPx(2295), Command1->sizeHint().width()), t.ToPx(375));
  Text1->setGeometry(0, t.ToPx(480), t.ToPx(4215), t.ToPx(9255));
  setFixedSize(t.ToPx(4260), t.ToPx(9765));
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Form2::Show() {
  const bool first = !placed_;
  placed_ = true;
  if (first) {
    const Twips t = TwipsOf(this);
    move(OnScreenOf(this, QPoint(t.ToPx(7350), t.ToPx(7605))));
  }
  show();
  raise();
  if (first) {
    // Within the screen's available area: moved up (and shortened, the text box with it) where
    // the designed place reaches below it.
    const ScreenPlace p = FitOnScreen(this, pos(), Owner(this));
    if (p.size != size()) {
      setFixedSize(p.size);
      Text1->resize(std::min(Text1->width(), p.size.width()), std::max(1, p.size.height() - Text1->y()));
    }
    move(p.pos);
  }
}

void Form2::SetText(const QString& text) {
  // The box keeps lines as paragraphs; CR LF comes back on the way out.
  QString lines = text;
  lines.replace(kLineEnd, QStringLiteral("\n"));
  Text1->setPlainText(lines);
}

QString Form2::Text() const {
  QString text = Text1->toPlainText();
  text.replace(QStringLiteral("\n"), kLineEnd);
  return text;
}

void Form2::Command1_Click() { prompts_.SetClipboardText(Text()); }

void Form2::Form_QueryUnload() {
  if (queryUnload_) queryUnload_();
}

void Form2::closeEvent(QCloseEvent* e) {
  Form_QueryUnload();
  // A closed window keeps nothing: the next opening builds the text afresh.
  Text1->clear();
  e->accept();
}

}  // namespace kavrel
