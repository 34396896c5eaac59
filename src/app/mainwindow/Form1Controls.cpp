// Creating the main window's controls and menus with their initial values, and placing them.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <vector>

#include "app/mainwindow/Form1.h"
#include "app/widgets/FrameBox.h"
#include "core/model/ParamTable.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"
#include "app/widgets/TextLabel.h"
#include "app/widgets/UiText.h"
#include "core/resources/BuiltinTexts.h"
#include "core/model/ColorCommands.h"

namespace kavrel {
namespace {

QLabel* MakeOverlay(QWidget* parent, const QString& name, const char* text) {
  auto* l = new QLabel(U(text), parent);
  l->setObjectName(name);
  l->setAttribute(Qt::WA_TranslucentBackground);
  l->setAutoFillBackground(false);
  l->setStyleSheet("background: transparent;");
  // The label lets the pointer's moves through to the picture, which reads them out; without
  // tracking, a move over it with no button held would end at the label.
  l->setMouseTracking(true);
  return l;
}

}  // namespace

QCheckBox* Form1::MakeSwitch(QWidget* parent, SwitchId id, const char* caption, bool on) {
  auto* c = new QCheckBox(U(caption), parent);
  c->setObjectName(QString::fromLatin1(SwitchRowOf(id).name));
  c->setChecked(on);
  switches_[static_cast<std::size_t>(id)] = c;
  return c;
}

void Form1::CreateControls() {
  auto* central = new QWidget(this);
  central->setObjectName("Form1Client");
  setCentralWidget(central);

  Picture1 = new PictureBox(central);
  Picture1->setObjectName("Picture1");
  Picture1->setToolTip(U(builtin::kPictureTip));

  HScroll1[0] = new ScrollBar(Qt::Horizontal, central);
  HScroll1[0]->setObjectName("HScroll1(0)");
  HScroll1[0]->SetRange(2000, -2000);
  HScroll1[0]->SetLargeChange(10);
  HScroll1[0]->SetValue(-1000);
  VScroll2 = new ScrollBar(Qt::Vertical, central);
  VScroll2->setObjectName("VScroll2");
  VScroll2->SetRange(40, 400);
  VScroll2->SetLargeChange(10);
  VScroll2->SetValue(150);
  VScroll1 = new ScrollBar(Qt::Vertical, central);
  VScroll1->setObjectName("VScroll1");
  VScroll1->SetRange(2000, -2000);
  VScroll1->SetLargeChange(10);
  VScroll1->SetValue(1000);
  VScroll1->resize(VScroll1->width(), twips().ToPx(3615));  // the normal layout's height
  Label2 = new QLabel(U("位置"), central);
  Label2->setObjectName("Label2");
  Label3 = new QLabel(U("倍率"), central);
  Label3->setObjectName("Label3");
  Command4 = new QPushButton(U("Cntr"), central);
  Command4->setObjectName("Command4");

  // Read-outs over the picture.
  Label4 = MakeOverlay(Picture1, "Label4", "Label4");
  Label5 = MakeOverlay(Picture1, "Label5", "Label5");
  Label9 = MakeOverlay(Picture1, "Label9", "Label9");
  WrapToWidth(Label9);  // the lengths of a designed surface run longer than a narrow picture
  Label6 = MakeOverlay(Picture1, "Label6", "Label6");
  Label7 = MakeOverlay(Picture1, "Label7", "Label7");
  Label8 = MakeOverlay(Picture1, "Label8", "Label8");
  Label11 = MakeOverlay(Picture1, "Label11", "comment:");
  Label11->setTextFormat(Qt::PlainText);  // a comment shows as typed
  Label11->setFont(QFont(U("ＭＳ Ｐゴシック"), 12));
  Label12 = MakeOverlay(Picture1, "Label12", "Label12");
  Label10 = MakeOverlay(Picture1, "Label10", "");

  // The parameter table below the picture. Where the window is narrower than the table, the
  // table scrolls sideways rather than squeeze or cut its captions; where the screen leaves
  // it less than its height, it scrolls up and down.
  auto* scroller = new QScrollArea(central);
  scroller->setObjectName("BottomPanel");
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);  // Tab goes through the table's controls, not the area
  bottom_ = scroller;
  auto* table = new QWidget();
  table->setObjectName("ParameterTable");
  scroller->setWidget(table);
  for (int i = 0; i < kParamCount; ++i) {
    const ParamRow& r = kParamRows[i];
    Text1[i] = new QLineEdit(QString::fromLatin1(r.text), table);
    Text1[i]->setObjectName(QString("Text1(%1)").arg(i));
    Text1[i]->setAlignment(Qt::AlignRight);
    Text1[i]->setEnabled(r.enabled);
    HScroll2[i] = new ScrollBar(Qt::Horizontal, table);
    HScroll2[i]->setObjectName(QString("HScroll2(%1)").arg(i));
    HScroll2[i]->SetRange(r.min, r.max);
    HScroll2[i]->SetSmallChange(r.smallChange);
    HScroll2[i]->SetLargeChange(r.largeChange);
    HScroll2[i]->SetValue(r.value);
    HScroll2[i]->setEnabled(r.enabled);
  }
  static const char* labelTexts[16] = {"振動子位置", "レンズ曲率R", "レンズ音速", "レンズ厚", "材料音速",
                                       "ﾚｲ数",       "振動子径Φ",  "材料半径",   "横波",     "探触子傾",
                                       "内外半径",   "偏芯",       "反射面深",   "反射数",   "ﾚﾝｽﾞ面傾",
                                       builtin::kCouplantVelocityCaption};
  for (int k = 0; k < 16; ++k) {
    Label1[k] = new QLabel(U(labelTexts[k]), table);
    Label1[k]->setObjectName(QString("Label1(%1)").arg(k));
  }
  // Box 0 shares the position row's caption with box 15; its own row says which it is.
  HeightCaption = new QLabel(U(builtin::kHeightCaption.In(CurrentLanguage())), table);
  HeightCaption->setObjectName("HeightCaption");
  HeightCaption->setIndent(fontMetrics().horizontalAdvance(' ') * 2);
  Label1[9]->setToolTip(U(builtin::kProbeTiltTip));
  Label1[12]->setToolTip(U(builtin::kReflectorTip));
  Label1[14]->setToolTip(U(builtin::kReflectorTip));
  for (int k : {7, 10, 11}) Label1[k]->setEnabled(false);

  static const char* frameTexts[7] = {"", "型式", "レンズ", "材料", "時間計算", "媒質", "円筒面"};
  for (int f = 1; f <= 6; ++f) {
    Frame[f] = new FrameBox(U(frameTexts[f]), table);
    Frame[f]->setObjectName(QString("Frame%1").arg(f));
  }

  MakeSwitch(Frame[1], SwitchId::LensProbe, "レンズ型", true);
  MakeSwitch(Frame[1], SwitchId::CurvedTransducer, "球面振動子型", false);
  MakeSwitch(Frame[1], SwitchId::CurvedWithLens, "球面+レンズ型", false);
  MakeSwitch(Frame[1], SwitchId::ReverseMode, "逆レイ", false);
  MakeSwitch(Frame[1], SwitchId::ReferenceLines, builtin::kReferenceLinesCaption, false)
      ->setToolTip(U(builtin::kReferenceLinesTip));
  MakeSwitch(Frame[1], SwitchId::Normals, builtin::kNormalsCaption, false)->setToolTip(U(builtin::kNormalsTip));
  MakeSwitch(Frame[2], SwitchId::TiltLink, "傾 ﾘﾝｸﾞ", false);
  MakeSwitch(Frame[2], SwitchId::EchoInDelay, "媒質等内", false);
  MakeSwitch(Frame[3], SwitchId::Longitudinal, "縦波", true);
  MakeSwitch(Frame[3], SwitchId::Transverse, "横波", false);
  MakeSwitch(Frame[3], SwitchId::ModeConversion, "ﾓｰﾄﾞ変換", false);
  MakeSwitch(Frame[3], SwitchId::ExtendRays, "Ext.", false);
  MakeSwitch(Frame[3], SwitchId::ToolPath, "ﾂｰﾙ", false);
  MakeSwitch(Frame[6], SwitchId::Cylinder, "円筒面", false);
  MakeSwitch(Frame[6], SwitchId::SecondSurface, "内外表示", false);
  MakeSwitch(Frame[6], SwitchId::Concave, "凸/凹", true);
  MakeSwitch(table, SwitchId::ShowMemoryA, "表示A", false);
  MakeSwitch(table, SwitchId::StoreMemoryA, "記憶A", true);
  MakeSwitch(table, SwitchId::ShowMemoryB, "表示B", false);
  MakeSwitch(table, SwitchId::StoreMemoryB, "記憶B", true);
  MakeSwitch(table, SwitchId::MemoriesFullBright, "輝度", false);
  MakeSwitch(table, SwitchId::StoredDataWindow, "記憶ﾃﾞｰﾀ表示", false);
  Command1 = new QPushButton(U("再描画"), table);
  Command1->setObjectName("Command1");

  List1 = new QListWidget(Frame[2]);
  List1->setObjectName("List1");
  List2 = new QListWidget(Frame[3]);
  List2->setObjectName("List2");
  List3 = new QListWidget(Frame[5]);
  List3->setObjectName("List3");
  List4 = new QListWidget(Frame[4]);
  List4->setObjectName("List4");

  PlaceTable(table);
}

// The table in columns of frames, each frame with the parameters that belong to it, in rows of
// caption, box and bar at the window's own font. The bars take the width the window has to
// spare.
void Form1::PlaceTable(QWidget* table) {
  using S = SwitchId;
  const QFontMetrics fm(font());
  const int rowH = fm.height() + 4;
  // Room for the widest number a box holds, between the box's frame and text margins.
  const int boxW = fm.horizontalAdvance(QStringLiteral("-3276.8")) + 10;
  for (int i = 0; i < kParamCount; ++i) {
    Text1[i]->setFixedSize(boxW, rowH);
    HScroll2[i]->setFixedHeight(rowH);  // as wide as the bar's own size hints ask, at least
  }
  for (QCheckBox* c : table->findChildren<QCheckBox*>()) c->setMaximumHeight(rowH);
  for (QListWidget* l : {List1, List2, List3, List4}) {
    l->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setMinimumHeight(3 * fm.height());
  }

  auto grid = [](QGridLayout* g) {
    g->setContentsMargins(2, 0, 2, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(0);
    g->setColumnStretch(2, 1);
    return g;
  };
  // The controls in the order they are placed: frame by frame, each row left to right, rows
  // top to bottom. The Tab key follows it.
  std::vector<QWidget*> order;
  auto place = [&](QGridLayout* g, QWidget* w, int r, int c, int rows = 1, int columns = 1) {
    g->addWidget(w, r, c, rows, columns);
    order.push_back(w);
  };
  auto frameGrid = [&](QGroupBox* frame) { return grid(new QGridLayout(frame)); };
  auto row = [&](QGridLayout* g, int r, int i, QLabel* caption) {
    if (caption) place(g, caption, r, 0);
    place(g, Text1[i], r, 1);
    place(g, HScroll2[i], r, 2);
  };
  auto param = [&](QGridLayout* g, int r, int i) { row(g, r, i, Label1[kParamRows[i].label]); };
  auto checks = [&](QGridLayout* g, int r, std::initializer_list<std::initializer_list<QWidget*>> rows) {
    auto* c = new QGridLayout();
    c->setSpacing(0);
    c->setHorizontalSpacing(4);
    int k = 0;
    for (auto cols : rows) {
      int j = 0;
      for (QWidget* w : cols) place(c, w, k, j++);
      ++k;
    }
    g->addLayout(c, r, 0, 1, 3);
  };
  auto column = [](QHBoxLayout* h, int stretch) {
    auto* v = new QVBoxLayout();
    v->setSpacing(0);
    h->addLayout(v, stretch);
    return v;
  };

  auto* h = new QHBoxLayout(table);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(2);

  // Probe type, memories and the redraw button.
  QVBoxLayout* types = column(h, 0);
  {
    // The reverse-ray switches beside the short probe types, under the long one.
    QGridLayout* g = frameGrid(Frame[1]);
    place(g, Switch(S::LensProbe), 0, 0);
    place(g, Switch(S::ReverseMode), 0, 1);
    place(g, Switch(S::CurvedTransducer), 1, 0);
    place(g, Switch(S::ReferenceLines), 1, 1);
    place(g, Switch(S::CurvedWithLens), 2, 0, 1, 2);
    place(g, Switch(S::Normals), 3, 0);
    types->addWidget(Frame[1]);
    auto* mem = grid(new QGridLayout());
    checks(mem, 0,
           {{Switch(S::StoreMemoryA), Switch(S::ShowMemoryA)},
            {Switch(S::StoreMemoryB), Switch(S::ShowMemoryB)},
            {Switch(S::MemoriesFullBright), Switch(S::StoredDataWindow)}});
    types->addLayout(mem);
    types->addWidget(Command1);
    order.push_back(Command1);
    types->addStretch(1);
  }
  // The probe's position, diameter, tilt and rays, and the couplant.
  QVBoxLayout* probe = column(h, 1);
  {
    // The position row: the caption and the horizontal position, then the height below it.
    QGridLayout* g = grid(new QGridLayout());
    row(g, 0, 15, Label1[0]);
    row(g, 1, 0, HeightCaption);
    param(g, 2, 6);
    param(g, 3, 9);
    param(g, 4, 5);
    probe->addLayout(g);
    QGridLayout* c = frameGrid(Frame[5]);
    param(c, 0, 3);
    place(c, List3, 1, 0, 1, 3);
    probe->addWidget(Frame[5], 1);
  }
  {
    QGridLayout* g = frameGrid(Frame[2]);
    param(g, 0, 1);
    param(g, 1, 2);
    param(g, 2, 12);
    param(g, 3, 16);
    checks(g, 4, {{Switch(S::TiltLink), Switch(S::EchoInDelay)}});
    place(g, List1, 5, 0, 1, 3);
    h->addWidget(Frame[2], 1);
  }
  {
    QGridLayout* g = frameGrid(Frame[3]);
    param(g, 0, 4);
    param(g, 1, 8);
    param(g, 2, 13);
    param(g, 3, 14);
    checks(g, 4,
           {{Switch(S::Longitudinal), Switch(S::Transverse), Switch(S::ExtendRays)},
            {Switch(S::ModeConversion), Switch(S::ToolPath)}});
    place(g, List2, 5, 0, 1, 3);
    h->addWidget(Frame[3], 1);
  }
  // The cylinder and the time base.
  QVBoxLayout* cylinder = column(h, 1);
  {
    QGridLayout* g = frameGrid(Frame[6]);
    checks(g, 0, {{Switch(S::Cylinder), Switch(S::SecondSurface)}, {Switch(S::Concave)}});
    param(g, 1, 7);
    param(g, 2, 10);
    param(g, 3, 11);
    cylinder->addWidget(Frame[6]);
    QGridLayout* t = frameGrid(Frame[4]);
    place(t, List4, 0, 0, 1, 3);
    cylinder->addWidget(Frame[4], 1);
  }
  // The picture's centre button after the table. Controls that take no focus (the bars) keep
  // their place in the list but not in the chain.
  order.push_back(Command4);
  std::erase_if(order, [](const QWidget* w) { return !(w->focusPolicy() & Qt::TabFocus); });
  for (size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

void Form1::CreateMenus() {
  QMenuBar* bar = menuBar();
  std::array<QMenu*, kMenuItemCount> menus{};  // the menu bar's menus, at their rows
  auto item = [](QMenu* menu, const char* name, const char* caption, bool separatorBefore) {
    if (separatorBefore) menu->addSeparator();
    QAction* a = menu->addAction(U(caption));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  for (const MenuRow& row : kMenuRows) {
    const auto at = static_cast<std::size_t>(row.id);
    if (row.menu) {
      QAction* a = item(menus[static_cast<std::size_t>(*row.menu)], row.name, row.fixedCaption, row.separatorBefore);
      a->setCheckable(row.checkable);
      a->setChecked(row.checked);
      a->setEnabled(row.enabled);
      menuItems_[at] = a;
      continue;
    }
    QMenu* m = bar->addMenu(U(row.fixedCaption));
    m->setObjectName(QString::fromLatin1(row.name));
    m->menuAction()->setObjectName(QString::fromLatin1(row.name));
    menus[at] = m;
    menuItems_[at] = m->menuAction();
    if (row.colorCommands)
      for (std::size_t k = 0; k < kColorCommands.size(); ++k)
        if (const ColorCommandRow& c = kColorCommands[k]; c.menu == *row.colorCommands)
          colorItems_[k] = item(m, c.item, c.fixedCaption, c.separatorBefore);
  }
}

QAction* Form1::MenuItem(MenuId id) const { return menuItems_[static_cast<std::size_t>(id)]; }

QAction* Form1::MenuItem(const ColorCommandRow& row) const {
  const auto k = static_cast<std::size_t>(&row - kColorCommands.data());
  return k < colorItems_.size() ? colorItems_[k] : nullptr;
}

void Form1::LayoutControls() {
  // The picture and the bars are placed from the window measures (twips): the column of the
  // zoom and view-position bars stays where the resize handling put it, and the
  // view-position bar keeps the height of the layout in force. The table below the picture
  // keeps its own layout.
  const Twips t = twips();
  QWidget* client = centralWidget();
  int barPx = std::max(12, t.ToPx(255));
  int picW = Picture1->width(), picH = Picture1->height();
  HScroll1[0]->setGeometry(0, 0, picW, barPx);
  Picture1->move(0, barPx);
  int x = VScroll2->x();
  int colW = std::max(barPx, client->width() - x);
  Label3->setGeometry(x, 0, colW, barPx);
  // The column ends with the centre button level with the picture's bottom, clear of the
  // table below.
  const int vs1H = VScroll1->height();
  const int buttonH = std::max(barPx, fontMetrics().height() + 6);
  const int zoomH = std::max(barPx, picH - vs1H - barPx - buttonH);
  VScroll2->setGeometry(x, barPx, barPx, zoomH);
  Label2->setGeometry(x, barPx + zoomH, colW, barPx);
  VScroll1->setGeometry(x, 2 * barPx + zoomH, barPx, vs1H);
  Command4->setGeometry(x, 2 * barPx + zoomH + vs1H, colW, buttonH);
  const int top = barPx + picH;
  bottom_->setGeometry(0, top, client->width(), std::max(0, client->height() - top));

  // Read-outs over the picture: the comment line at the top, three rows of cursor and
  // length texts under it, the angles at the bottom.
  Label11->setGeometry(t.ToPx(120), 0, t.ToPx(7455), t.ToPx(255));
  int lh = fontMetrics().height() + 1;
  int w = std::max(10, picW - 8);
  int below = Label11->height();
  Label4->setGeometry(4, below, w, lh);
  Label5->setGeometry(4, below + lh, w, lh);
  Label9->setGeometry(4, below + 2 * lh, w, lh);
  FitHeightToText(Label9);
  Label6->setGeometry(4, picH - 4 * lh - 2, w, lh);
  Label7->setGeometry(4, picH - 3 * lh - 2, w, lh);
  Label8->setGeometry(4, picH - 2 * lh - 2, w, lh);
  Label12->setGeometry(4, picH - lh - 2, w, lh);
  // The maker's name ends where the picture is seen, also while it reaches under the bars;
  // as wide as its text, it leaves the comment line beside it free.
  const int makerW = Label10->sizeHint().width();
  Label10->setGeometry(std::max(0, std::min(picW, x) - 4 - makerW), 2, makerW, lh);
  Label10->setAlignment(Qt::AlignRight);
}

// A list is as wide as its longest row, beside the bar that scrolls its rows.
void Form1::FitListWidths() {
  for (QListWidget* l : {List1, List2, List3, List4})
    l->setMinimumWidth(l->sizeHintForColumn(0) + 2 * l->frameWidth() + l->verticalScrollBar()->sizeHint().width());
}

// Captions that the switches and the ray-mode window put in place of the start's: each control
// is as wide as the widest it may show, so that the table keeps its width whatever the mode,
// the cylinder or the wavefront, and a switch never makes it scroll sideways.
void Form1::FitCaptionWidths() {
  const QString wall = "t=" + Num(999.9) + Res(1386);  // the wall thickness of any real pipe
  const struct {
    QWidget* control;
    std::vector<QString> captions;
  } choices[] = {
      {Label1[0], {Res(1111), Res(1268)}},
      {Label1[1], {Res(1112), Res(1267), Res(1270)}},
      {Label1[6], {Res(1117), Res(1271)}},
      {Label1[7], {Res(1304), Res(1305)}},
      {Label1[9], {Res(1120), Res(1272)}},
      {Label1[10], {Res(1304), Res(1305)}},
      {Label1[11], {wall}},
      {Label1[12], {Res(1123), Res(1269)}},
      {Label1[14], {Res(1125), Res(1275), Res(1276), U(builtin::kToolDiaCaption), U(builtin::kStartAngleCaption)}},
      {Switch(SwitchId::CurvedTransducer), {Res(1057), Res(1404)}},
      {Switch(SwitchId::CurvedWithLens), {Res(1059), Res(1274)}},
      {Switch(SwitchId::SecondSurface), {Res(1303), Res(1308)}},
      {Switch(SwitchId::Concave), {Res(1301), Res(1306)}},
      {Frame[6], {Res(1280), Res(1281), Res(1302), Res(1307)}},
  };
  for (const auto& c : choices) {
    auto* label = qobject_cast<QLabel*>(c.control);
    auto* button = qobject_cast<QAbstractButton*>(c.control);
    auto* frame = qobject_cast<QGroupBox*>(c.control);
    const QString shown = label ? label->text() : button ? button->text() : frame->title();
    auto show = [&](const QString& t) {
      if (label) label->setText(t);
      else if (button) button->setText(t);
      else frame->setTitle(t);
    };
    int widest = 0;
    for (const QString& t : c.captions) {
      show(t);
      widest = std::max(widest, frame ? frame->minimumSizeHint().width() : c.control->sizeHint().width());
    }
    show(shown);
    c.control->setMinimumWidth(std::max(widest, frame ? 0 : c.control->sizeHint().width()));
  }
}

// The zoom and view-position bars stand beside the picture.
void Form1::PlaceViewBars() {
  const int x = Picture1->width() + twips().ToPx(2);
  VScroll2->move(x, VScroll2->y());
  VScroll1->move(x, VScroll1->y());
  LayoutControls();
}

}  // namespace kavrel
