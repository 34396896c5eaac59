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

QCheckBox* MakeCheck(QWidget* parent, const QString& name, const char* caption, bool on) {
  auto* c = new QCheckBox(U(caption), parent);
  c->setObjectName(name);
  c->setChecked(on);
  return c;
}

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

  Check1[0] = MakeCheck(Frame[1], "Check1(0)", "レンズ型", true);
  Check1[1] = MakeCheck(Frame[1], "Check1(1)", "球面振動子型", false);
  Check1[2] = MakeCheck(Frame[1], "Check1(2)", "球面+レンズ型", false);
  Check10 = MakeCheck(Frame[1], "Check10", "逆レイ", false);
  Check17 = MakeCheck(Frame[1], "Check17", builtin::kReferenceLinesCaption, false);
  Check17->setToolTip(U(builtin::kReferenceLinesTip));
  Check18 = MakeCheck(Frame[1], "Check18", builtin::kNormalsCaption, false);
  Check18->setToolTip(U(builtin::kNormalsTip));
  Check12 = MakeCheck(Frame[2], "Check12", "傾 ﾘﾝｸﾞ", false);
  Check14 = MakeCheck(Frame[2], "Check14", "媒質等内", false);
  Check8 = MakeCheck(Frame[3], "Check8", "縦波", true);
  Check2 = MakeCheck(Frame[3], "Check2", "横波", false);
  Check13 = MakeCheck(Frame[3], "Check13", "ﾓｰﾄﾞ変換", false);
  Check16 = MakeCheck(Frame[3], "Check16", "Ext.", false);
  Check15 = MakeCheck(Frame[3], "Check15", "ﾂｰﾙ", false);
  Check3 = MakeCheck(Frame[6], "Check3", "円筒面", false);
  Check4 = MakeCheck(Frame[6], "Check4", "内外表示", false);
  Check5 = MakeCheck(Frame[6], "Check5", "凸/凹", true);
  Check6[0] = MakeCheck(table, "Check6(0)", "表示A", false);
  Check6[1] = MakeCheck(table, "Check6(1)", "記憶A", true);
  Check7[0] = MakeCheck(table, "Check7(0)", "表示B", false);
  Check7[1] = MakeCheck(table, "Check7(1)", "記憶B", true);
  Check9 = MakeCheck(table, "Check9", "輝度", false);
  Check11 = MakeCheck(table, "Check11", "記憶ﾃﾞｰﾀ表示", false);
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
    place(g, Check1[0], 0, 0);
    place(g, Check10, 0, 1);
    place(g, Check1[1], 1, 0);
    place(g, Check17, 1, 1);
    place(g, Check1[2], 2, 0, 1, 2);
    place(g, Check18, 3, 0);
    types->addWidget(Frame[1]);
    auto* mem = grid(new QGridLayout());
    checks(mem, 0, {{Check6[1], Check6[0]}, {Check7[1], Check7[0]}, {Check9, Check11}});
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
    checks(g, 4, {{Check12, Check14}});
    place(g, List1, 5, 0, 1, 3);
    h->addWidget(Frame[2], 1);
  }
  {
    QGridLayout* g = frameGrid(Frame[3]);
    param(g, 0, 4);
    param(g, 1, 8);
    param(g, 2, 13);
    param(g, 3, 14);
    checks(g, 4, {{Check8, Check2, Check16}, {Check13, Check15}});
    place(g, List2, 5, 0, 1, 3);
    h->addWidget(Frame[3], 1);
  }
  // The cylinder and the time base.
  QVBoxLayout* cylinder = column(h, 1);
  {
    QGridLayout* g = frameGrid(Frame[6]);
    checks(g, 0, {{Check3, Check4}, {Check5}});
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
  auto item = [&](QMenu* menu, const QString& name, const char* caption) {
    QAction* a = menu->addAction(U(caption));
    a->setObjectName(name);
    Menu[name] = a;
    return a;
  };
  auto menu = [&](const QString& name, const char* caption) {
    QMenu* m = bar->addMenu(U(caption));
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    Menu[name] = m->menuAction();
    return m;
  };
  QMenu* file = menu("MainFile", "ファイル(&F)");
  item(file, "FileOpen", "開く(&O)");
  item(file, "FileSave", "保存(&S)");
  file->addSeparator();
  item(file, "FileSavePoints", "縦横波NC元データの保存(&P)");
  item(file, "FileSavePointsAppend", builtin::kMenuSavePointsAppend);
  item(file, "FileSavePointsAppendWithSep", builtin::kMenuSavePointsAppendWithSep);
  file->addSeparator();
  item(file, "FileCrystalShapeOpen", builtin::kMenuCrystalShapeOpen);
  item(file, "FileRevSave", builtin::kMenuRevSave);
  file->addSeparator();
  item(file, "FileDef", "既定値(&D)");
  item(file, "FileNameDisp", builtin::kMenuNameDisp);
  item(file, "FileExit", "終了(&X)");

  QMenu* colors = menu("MainColors", "色輝度(&C)");
  QMenu* scale = menu("MainScale", "ｽｹｰﾙ色(&S)");
  for (const ColorCommandRow& row : kColorCommands) {
    QMenu* m = row.menu == ColorMenu::Colors ? colors : scale;
    if (row.separatorBefore) m->addSeparator();
    item(m, row.item, row.fixedCaption);
  }
  colors->addSeparator();
  item(colors, "MainColorsBrightnessA", "輝度Ａ(&A)");
  item(colors, "MainColorsBrightnessB", "輝度B(&B)");
  colors->addSeparator();
  item(colors, "MainColorsDef1", builtin::kMenuColorsDef1);
  item(colors, "MainColorsDef", "既定値の色(&D)");
  scale->addSeparator();
  item(scale, "ScaleColorDef", "既定色(&D)");

  QMenu* option = menu("MainOption", "オプション(&O)");
  item(option, "MainSmallWin", builtin::kMenuSmallWin)->setCheckable(true);
  item(option, "MainForm4Show", "逆レイ設定(&R)");
  item(option, "MainComment", "コメント(&M)");
  QAction* slope = item(option, "MainOptionS", "振動子傾き補正(&I)");
  slope->setCheckable(true);
  slope->setChecked(true);
  slope->setEnabled(false);
  item(option, "MainOptionToolDia", "工具径(&D)");
  item(option, "MainOptionToolPos", "工具位置(&P)");
  item(option, "MainOptionExtend", "延長長さ(&E)");
  option->addSeparator();
  item(option, "OptionA", "Ａ記憶の復帰(&A)");
  item(option, "OptionB", "Ｂ記憶の復帰(&B)");
  option->addSeparator();
  item(option, "OptionMultiEcho", "多重エコー(&M)")->setCheckable(true);

  QMenu* help = menu("MainHelp", "ヘルプ(&H)");
  item(help, "HelpHelp", "ヘルプ(&H)");
  item(help, "HelpVelocity", builtin::kMenuHelpVelocity);
  item(help, "HelpVAD", "VAD用語(&N)");
  item(help, "HelpFileName", builtin::kMenuHelpFileName);
  help->addSeparator();
  item(help, "HelpVersion", "バージョン情報(&V)");
  QMenu* maker = menu("MainQel", "Kavrel");
  (void)maker;
}

QAction* Form1::MenuItem(const QString& name) const {
  auto it = Menu.find(name);
  return it == Menu.end() ? nullptr : it->second;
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
      {Check1[1], {Res(1057), Res(1404)}},
      {Check1[2], {Res(1059), Res(1274)}},
      {Check4, {Res(1303), Res(1308)}},
      {Check5, {Res(1301), Res(1306)}},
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
