#include "app/windows/Form6.h"

#include <QCloseEvent>
#include <algorithm>

#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"
#include "app/widgets/UiText.h"
#include "app/widgets/ValueBox.h"
#include "app/widgets/WindowState.h"

namespace kavrel {

namespace {

// Where each control sits, in twips: left, top, width, height.
struct Place {
  int left, top, width, height;
};
constexpr Place kLabel1[3] = {{0, 60, 1095, 255}, {1680, 60, 975, 255}, {3240, 60, 975, 255}};
constexpr Place kText1[3] = {{1080, 20, 495, 270}, {2640, 20, 495, 270}, {4200, 0, 495, 270}};
constexpr Place kLabel2 = {4680, 60, 495, 255};
constexpr Place kText2 = {5160, 0, 375, 270};
constexpr Place kCommand1 = {5520, 40, 855, 255};
constexpr Place kPicture1 = {120, 360, 6015, 2175};
constexpr Place kVScroll1 = {6240, 600, 135, 2055};
constexpr Place kHScroll1[2] = {{3240, 2640, 2895, 135}, {120, 2640, 2775, 135}};
// The window's inner size holds every control; the top row keeps this apart.
constexpr int kWidth = 6450, kHeight = 2820;
constexpr int kMargin = 60;

struct DensityBox {
  const char* caption;
  const char* text;
  const char* tip;
};
const DensityBox kDensities[3] = {
    {"ﾚﾝｽﾞ材の比重", "1.2", "レンズの比重を入力します。"},
    {"媒質の比重", "1.0", "外質の比重を入力します"},
    {"材料の比重", "7", "材料の比重を入力します。"},
};

// Time bars: width (the window is 2^(value/20) us wide) and offset (it starts at value/10 us).
struct BarStart {
  int min, max, value;
};
constexpr BarStart kTimeBars[2] = {{2, 200, 100}, {-5, 1000, 1}};

ScrollBar* MakeBar(Qt::Orientation o, QWidget* parent, const QString& name, int min, int max, int value) {
  auto* bar = new ScrollBar(o, parent);
  bar->setObjectName(name);
  bar->SetRange(min, max);
  bar->SetSmallChange(1);
  bar->SetLargeChange(1);
  bar->SetValue(value);
  return bar;
}

}  // namespace

Form6::Form6(EchoHost* host, QWidget* parent) : ClosableWindow("Form6", "Multi Echo", parent, Qt::Window), host_(host) {
  const Twips t = twips();
  auto place = [&t](QWidget* w, const Place& p) {
    w->setGeometry(t.ToPx(p.left), t.ToPx(p.top), t.ToPx(p.width), t.ToPx(p.height));
  };

  for (int i = 0; i < 3; ++i) {
    Label1[i] = new QLabel(U(kDensities[i].caption), this);
    Label1[i]->setObjectName(QString("Label1(%1)").arg(i));
    place(Label1[i], kLabel1[i]);
    Text1[i] = new QLineEdit(U(kDensities[i].text), this);
    Text1[i]->setObjectName(QString("Text1(%1)").arg(i));
    Text1[i]->setAlignment(Qt::AlignRight);
    Text1[i]->setToolTip(U(kDensities[i].tip));
    place(Text1[i], kText1[i]);
  }
  Label2 = new QLabel(U("変動"), this);
  Label2->setObjectName("Label2");
  place(Label2, kLabel2);
  Text2 = new QLineEdit("1", this);
  Text2->setObjectName("Text2");
  Text2->setAlignment(Qt::AlignRight);
  place(Text2, kText2);
  Command1 = new QPushButton(U("再描画"), this);
  Command1->setObjectName("Command1");
  Command1->setToolTip(U("エコーの状態を再描画します。"));
  place(Command1, kCommand1);

  Picture1 = new PictureBox(this);
  Picture1->setObjectName("Picture1");
  place(Picture1, kPicture1);
  // A hidden window gets its resize events only when shown; the diagrams drawn meanwhile
  // must already have the picture's size.
  Picture1->Canvas().Resize(Picture1->width(), Picture1->height());

  VScroll1 = MakeBar(Qt::Vertical, this, "VScroll1", 100, 1, 100);  // 100 dB at the top
  place(VScroll1, kVScroll1);
  for (int i = 0; i < 2; ++i) {
    HScroll1[i] = MakeBar(Qt::Horizontal, this, QString("HScroll1(%1)").arg(i), kTimeBars[i].min, kTimeBars[i].max,
                          kTimeBars[i].value);
    place(HScroll1[i], kHScroll1[i]);
  }
  // The top row left to right from a margin, each caption as wide as its text and each box
  // and the button at least their designed widths, none over the next: at the window's font
  // the designed places cut the button's caption and start the first one at the edge.
  int x = t.ToPx(kMargin);
  for (QWidget* w : std::initializer_list<QWidget*>{Label1[0], Text1[0], Label1[1], Text1[1], Label1[2], Text1[2],
                                                    Label2, Text2, Command1}) {
    w->setGeometry(x, w->y(), std::max(w->width(), qobject_cast<QLineEdit*>(w) ? 0 : w->sizeHint().width()),
                   w->height());
    x = w->geometry().right() + 1 + t.ToPx(kMargin);
  }
  resize(std::max(t.ToPx(kWidth), x), t.ToPx(kHeight));

  // Handlers after the initial values, so that building the window raises none of them.
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  for (int i = 0; i < 2; ++i) connect(HScroll1[i], &ScrollBar::Change, this, [this, i] { HScroll1_Change(i); });
  connect(VScroll1, &ScrollBar::Change, this, [this] { VScroll1_Change(); });
  WatchValueBox(Text2, [this] { Text2_Change(); });
  // The densities are read at the main window's next redraw.
  for (QLineEdit* box : Text1) WatchValueBox(box, [] {});
}

bool Form6::IsNormalState() const { return kavrel::IsNormalState(this); }

void Form6::SetScale() { SetEchoScale(Picture1->Canvas(), HScroll1[0]->Value(), HScroll1[1]->Value()); }

// Draws from the parameter set as the last redraw of the main window read it.
void Form6::Command1_Click() {
  SetScale();
  AScope();
}

void Form6::HScroll1_Change(int) {
  SetScale();
  Command1->click();
}

void Form6::VScroll1_Change() { Command1->click(); }
void Form6::Text2_Change() { Command1->click(); }

void Form6::AScope() {
  if (!host_) return;
  EchoInput in = host_->EchoSetting();
  in.Gain = VScroll1->Value();
  in.Variation = LN(Text2);
  if (kavrel::AScope(Picture1->Canvas(), in, host_->EchoColors()).drawn) Picture1->update();
}

void Form6::Form_QueryUnload() {
  if (host_) host_->Form6Closed();
}

void Form6::closeEvent(QCloseEvent* e) {
  Form_QueryUnload();
  ClosableWindow::closeEvent(e);
}

}  // namespace kavrel
