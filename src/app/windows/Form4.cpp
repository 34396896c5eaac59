#include "app/windows/Form4.h"
#include "app/widgets/UiText.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QVBoxLayout>

#include "core/model/WavefrontKind.h"
#include "core/model/Numbers.h"
#include "app/widgets/ScreenFit.h"
#include "app/widgets/ValueBox.h"
#include "app/widgets/WindowState.h"
#include "core/resources/BuiltinTexts.h"

namespace kavrel {

namespace {

QString Str(double v) { return QString::fromStdString(StrText(v)); }

// What each kind shows: the frame caption, the row captions in screen order (Label1(0), (1),
// (3), (2)), whether the rows take input, the main window's eccentricity box, the caption of
// its box 16 (tool diameter, or the start angle of an equiangular wavefront) and whether a
// negative radius and aperture are replaced.
struct KindLook {
  const char* frame;
  const char* caption0;
  const char* caption1;
  const char* caption3;
  const char* caption2;
  bool rows;
  bool eccentricity;
  const char* box16Caption;
  bool positiveRadius;
};

using builtin::kStartAngleCaption;
using builtin::kToolDiaCaption;
const KindLook kLooks[5] = {
    {"", "", "", "", "", false, true, kToolDiaCaption, false},
    {"Line", "Line Start", "Line End", "X : Y", "Y", true, true, kToolDiaCaption, false},
    {"Vertial(X,Y,R,A)", "Center", "Radius", "X : Y", "Apature", true, true, kToolDiaCaption, true},
    {"", "", "", "", "", false, false, kStartAngleCaption, true},
    {"Vertial(X,Y,R,A)", "Center", "Radius", "X : Y", "Apature", true, false, kStartAngleCaption, true},
};

}  // namespace

Form4::Form4(RayModeHost* host, QWidget* parent)
    : ClosableWindow("Form4", U(builtin::kRayModeTitle), parent),
      host_(host),
      hostWindow_(host ? host->HostWindow() : nullptr) {

  Frame1 = new QGroupBox(U("Type"), this);
  Frame1->setObjectName("Frame1");
  static const char* optionTexts[5] = {"Point", "Line", "Virtual P.", "Cycloid/Equiangular",
                                       "??\uFF25quiangular for Pipe"};
  static const char* optionTips[5] = {"１点にフォーカスする逆レイ計算です．", "線状点にフォーカスする逆レイ計算です",
                                      "仮想点から超音波が発した様に拡散する逆レイ計算します",
                                      "頭角で屈折する逆レイ計算です", ""};
  for (int i = 0; i < 5; ++i) {
    Option1[i] = new QRadioButton(U(optionTexts[i]), Frame1);
    Option1[i]->setObjectName(QString("Option1(%1)").arg(i));
    if (*optionTips[i]) Option1[i]->setToolTip(U(optionTips[i]));
  }
  Option1[4]->setEnabled(false);

  Frame2 = new QGroupBox(U("Line"), this);
  Frame2->setObjectName("Frame2");
  static const char* captions[4] = {"Line Start", "Line End", "Y", "X : Y"};
  static const char* texts[4] = {"-10", "-5", "-5", "-5"};
  static const int values[4] = {1000, 0, 0, 0};
  for (int k = 0; k < 4; ++k) {
    Label1[k] = new QLabel(U(captions[k]), Frame2);
    Label1[k]->setObjectName(QString("Label1(%1)").arg(k));
    Text1[k] = new QLineEdit(U(texts[k]), Frame2);
    Text1[k]->setObjectName(QString("Text1(%1)").arg(k));
    Text1[k]->setAlignment(Qt::AlignRight);
    Text1[k]->setToolTip(U("逆レイのモードで入力が必要な場合があります"));
    HScroll1[k] = new ScrollBar(Qt::Horizontal, Frame2);
    HScroll1[k]->setObjectName(QString("HScroll1(%1)").arg(k));
    HScroll1[k]->SetRange(-20000, 20000);
    HScroll1[k]->SetLargeChange(100);
    HScroll1[k]->SetValue(values[k]);
  }
  Label1[2]->setAlignment(Qt::AlignCenter);
  Label1[3]->setAlignment(Qt::AlignCenter);

  // Placing: the kinds in two columns, then the rows; each row is caption, box, bar.
  auto* options = new QGridLayout(Frame1);
  options->setContentsMargins(4, 2, 4, 2);
  options->setVerticalSpacing(0);
  options->addWidget(Option1[0], 0, 0);
  options->addWidget(Option1[1], 0, 1);
  options->addWidget(Option1[2], 1, 0);
  options->addWidget(Option1[3], 1, 1);
  options->addWidget(Option1[4], 2, 0, 1, 2);
  auto* rows = new QGridLayout(Frame2);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setVerticalSpacing(1);
  rows->setHorizontalSpacing(3);
  // Box k and its bar sit in row k; rows 3 and 4 are captioned by Label1(3) and Label1(2).
  static const int captionOf[4] = {0, 1, 3, 2};
  for (int k = 0; k < 4; ++k) {
    rows->addWidget(Label1[captionOf[k]], k, 0);
    rows->addWidget(Text1[k], k, 1);
    rows->addWidget(HScroll1[k], k, 2);
    Text1[k]->setMaximumWidth(64);
  }
  rows->setColumnStretch(2, 1);
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(4, 2, 4, 4);
  v->setSpacing(2);
  v->addWidget(Frame1);
  v->addWidget(Frame2);
  v->setSizeConstraint(QLayout::SetNoConstraint);  // the window keeps its fixed size

  // Handlers after the initial values, so that building the window raises none of them.
  for (int i = 0; i < 5; ++i)
    connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on) Option1_Click(i);
    });
  for (int k = 0; k < 4; ++k) {
    WatchValueBox(Text1[k], [this, k] { Text1_Change(k); });
    connect(HScroll1[k], &ScrollBar::Change, this, [this, k] { HScroll1_Change(k); });
  }
  Form_Resize();
}

void Form4::SetText(int index, const QString& text) {
  if (Text1[index]->text() != text) Text1[index]->setText(text);
}

void Form4::Redraw() {
  if (RayModeHost* m = Host()) m->Redraw();
}

// ---- loading, closing, size ------------------------------------------------------------

void Form4::Form_Load() {
  RayModeHost* m = Host();
  if (!m) return;
  Place();
  // The values to show are taken first: choosing the option may redraw in reverse-ray mode,
  // and that redraw would read the new window's initial texts into them.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  m->WavefrontValues(x1, x2, y1, y2);
  const int kind = WavefrontKindIndex(m->WavefrontKindSet());
  if (kind >= 0) {
    SelectOption(kind);
  } else {
    SelectOption(0);
    SetRayMode(0);
  }
  SetText(0, Str(x1));
  SetText(1, Str(x2));
  SetText(2, Str(y1));
  SetText(3, Str(y2));
}

void Form4::Place() {
  RayModeHost* m = Host();
  if (!m) return;
  const QRect w = m->HostFrame();
  PlaceOnScreen(this, QPoint(w.x() + w.width() / 3, w.y() + w.height() / 3), m->HostWindow());
}

void Form4::Form_QueryUnload() {
  if (RayModeHost* m = Host()) {
    // Closing keeps a point, line or virtual-point kind that is selected; an equiangular one
    // stays as SetRayMode left it.
    for (int k = 0; k <= 2; ++k)
      if (Option1[k]->isChecked()) {
        m->WavefrontKindSet() = WavefrontKindText(static_cast<WavefrontKind>(k));
        break;
      }
  }
  hide();
}

void Form4::closeEvent(QCloseEvent* e) {
  Form_QueryUnload();
  ClosableWindow::closeEvent(e);
}

void Form4::Form_Resize() {
  if (!IsNormalState()) return;
  // Hold the outer size at 3630 x 3330 twips, whatever the frame takes of it, or at what the
  // rows and kinds need at the window's font where that is more.
  const Twips t = twips();
  const QSize frame = frameGeometry().size() - size();
  const QSize target =
      QSize(t.ToPx(3630) - frame.width(), t.ToPx(3330) - frame.height()).expandedTo(layout()->minimumSize());
  if (size() != target) resize(target);
}

void Form4::resizeEvent(QResizeEvent* e) {
  ClosableWindow::resizeEvent(e);
  Form_Resize();
}

bool Form4::IsNormalState() const { return kavrel::IsNormalState(this); }

void Form4::SelectOption(int index) {
  if (index >= 0 && index < 5) Option1[index]->setChecked(true);
}

// ---- kind of wavefront -----------------------------------------------------------------

void Form4::Option1_Click(int Index) { SetRayMode(Index); }

void Form4::SetRayMode(int i) {
  RayModeHost* m = Host();
  if (!m) return;
  if (i >= 0 && i < 5) {
    const KindLook& look = kLooks[i];
    m->WavefrontKindSet() = WavefrontKindText(static_cast<WavefrontKind>(i));
    Label1[0]->setText(U(look.caption0));
    Label1[1]->setText(U(look.caption1));
    Label1[3]->setText(U(look.caption3));
    Label1[2]->setText(U(look.caption2));
    for (int k = 0; k < 4; ++k) {
      Label1[k]->setEnabled(look.rows);
      Text1[k]->setEnabled(look.rows);
    }
    Frame1->setTitle(U(look.frame));
    m->SetEccentricityEnabled(look.eccentricity);
    m->SetBox16Caption(U(look.box16Caption));
    if (i == 3) m->EnableBox16();
    // A virtual source or an equiangular wavefront needs a positive radius and aperture.
    if (look.positiveRadius) {
      for (int k : {1, 3})
        if (IsNumber(Text1[k]) && LN(Text1[k]) < 0) SetText(k, "1");
    }
  }
  if (checkdata() == "OK") Redraw();
}

QString Form4::checkdata() const {
  for (const QLineEdit* box : Text1)
    if (!IsNumber(box)) return "NG";
  return "OK";
}

// ---- boxes and bars ----------------------------------------------------------------------

void Form4::Text1_Change(int Index) {
  RayModeHost* m = Host();
  if (!m || m->Loading()) return;
  QLineEdit* box = Text1[Index];
  if (!IsNumber(box)) return;
  // Keep the box inside the bar's range; each write runs this handler again for the new text.
  BoxBarControls pair = Controls(Index);
  PullIntoRange(10, pair);
  if (checkdata() == "OK") Redraw();
}

void Form4::HScroll1_Change(int Index) {
  BoxBarControls pair = Controls(Index);
  WriteBack(10, pair);
  HScroll1[Index]->LargeChangeSteps(HScroll1[Index]->Value());
}

BoxBarControls Form4::Controls(int index) {
  return BoxBarControls(Text1[index], HScroll1[index], [this, index](const QString& t) { SetText(index, t); });
}

}  // namespace kavrel
