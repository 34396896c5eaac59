#include "app/windows/Form5.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "app/widgets/ScreenFit.h"
#include "core/resources/HelpTexts.h"

namespace kavrel {

Form5::Form5(QWidget* parent) : ClosableWindow("Form5", QString::fromUtf8("ファイル名称の付け方"), parent) {
  const Twips t = twips();

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setWordWrap(true);
  Label1->setContentsMargins(t.ToPx(120), 0, 0, 0);
  Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont font;
  font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), "MS PGothic"});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(11.25);
  Label1->setFont(font);

  // The text is longer than the label at this font on most screens: it scrolls rather than
  // losing its last lines.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("Scroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(Label1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);

  resize(t.ToPx(6555), t.ToPx(11625));
  move(OnScreenOf(this, QPoint(t.ToPx(12015), t.ToPx(810))));  // within the screen once shown
}

void Form5::Form_Load() {
  Label1->setText(QString::fromStdString(JoinLines(FileNamingHelpLines())));
}

}  // namespace kavrel
