// Start-up, window layout and exit.
#include "app/mainwindow/Form1.h"
#include "app/widgets/UiText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "app/windows/Form4.h"
#include "core/files/FileStore.h"
#include "app/commands/SettingsFiles.h"
#include "app/commands/Export.h"
#include "app/widgets/FrameBox.h"
#include "core/model/Numbers.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"
#include "app/widgets/ValueBox.h"
#include "app/widgets/WindowState.h"
#include "core/resources/BuiltinTexts.h"
#include "core/resources/StringTable.h"
#include "app/painting/MemoryLayers.h"
#include "app/commands/ColorMenus.h"
#include "app/windows/Form2.h"
#include "app/windows/Form5.h"
#include "app/windows/Form6.h"
#include "app/commands/HelpCommands.h"
#include "app/commands/MemoryRestore.h"
#include "app/commands/OptionMenu.h"
#include "app/commands/PictureMeasure.h"
#include "app/commands/ViewControls.h"

namespace kavrel {

Form1::Form1(const Form1Options& options, QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  if (options.prompts) {
    prompts_ = options.prompts;
  } else {
    ownPrompts_ = std::make_unique<QtPrompts>();
    prompts_ = ownPrompts_.get();
  }
  if (options.files) {
    files_ = options.files;
  } else {
    ownFiles_ = std::make_unique<DiskFileStore>();
    files_ = ownFiles_.get();
  }
  programFolder_ = options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.programFolder;
  commandLine_ = options.commandLine;
  State.MemoryA.MemBrightness = kDefaultBrightnessA;
  State.MemoryB.MemBrightness = kDefaultBrightnessB;
  CreateControls();
  CreateMenus();
  ConnectHandlers();
  // Normal layout at creation.
  SetTwipsWidth(10230);
  SetTwipsHeight(11940);
  SetPictureTwips(10230 - 950, 11940 - 3900);
  PlaceViewBars();
  colorMenus_ = std::make_unique<ColorMenus>(*this);
  optionMenu_ = std::make_unique<OptionMenu>(*this);
  export_ = std::make_unique<Export>(*this);
  settings_ = std::make_unique<SettingsFiles>(*this, *files_);
  help_ = std::make_unique<HelpCommands>(*this);
  export_->SetHost(this);
  memoryRestore_ = std::make_unique<MemoryRestore>(*this);
  pictureMeasure_ = std::make_unique<PictureMeasure>(*this);
  viewControls_ = std::make_unique<ViewControls>(*this);
}

Form1::~Form1() {
  for (QWidget* w : std::initializer_list<QWidget*>{form2_, form4_, form5_, form6_})
    if (w) w->deleteLater();
}

Twips Form1::twips() const { return TwipsOf(this); }

int Form1::TwipsWidth() const { return static_cast<int>(std::lround(twips().FromPx(width()))); }
int Form1::TwipsHeight() const { return static_cast<int>(std::lround(twips().FromPx(height()))); }
void Form1::SetTwipsWidth(int w) { resize(twips().ToPx(w), height()); }
void Form1::SetTwipsHeight(int h) { resize(width(), twips().ToPx(h)); }

void Form1::SetPictureTwips(int w, int h) {
  Twips t = twips();
  Picture1->resize(std::max(1, t.ToPx(w)), std::max(1, t.ToPx(h)));
  LayoutControls();
}

void Form1::WavefrontValues(double& x1, double& x2, double& y1, double& y2) const {
  x1 = State.P.RMLx1;
  x2 = State.P.RMLx2;
  y1 = State.P.RMLy1;
  y2 = State.P.RMLy2;
}
void Form1::SetEccentricityEnabled(bool on) {
  Text1[11]->setEnabled(on);
  Label1[11]->setEnabled(on);
}
void Form1::SetBox16Caption(const QString& caption) { Label1[14]->setText(caption); }
void Form1::EnableBox16() {
  Label1[14]->setEnabled(true);
  Text1[16]->setEnabled(true);
}

void Form1::ShowFileNamingHelp() { help_->ShowFileNamingHelp(); }
void Form1::CloseFileNamingHelp() { help_->CloseFileNamingHelp(); }
void Form1::ShowOvalCutter() { help_->ShowOvalCutter(); }
void Form1::SaveSettingsFile() { settings_->FileSave_Click(); }

Form2* Form1::form2() {
  if (!form2_) form2_ = new Form2(prompts(), [self = QPointer<Form1>(this)] {
    if (self) SetValue(self->Check11, 0);
  });
  return form2_;
}
Form4* Form1::form4() {
  // A window discarded by its close box may still wait for its deletion; it counts as gone.
  // The pointer is kept before loading, so that anything the loading raises finds this window.
  if (!form4_ || form4_->Discarded()) {
    form4_ = new Form4(this);
    form4_->Form_Load();
  }
  return form4_;
}
bool Form1::HasForm4() const { return form4_ && !form4_->Discarded(); }
Form5* Form1::form5() {
  if (!form5_ || form5_->Discarded()) {
    form5_ = new Form5();
    form5_->Form_Load();
  }
  return form5_;
}
bool Form1::HasForm5() const { return form5_ && !form5_->Discarded(); }
Form6* Form1::form6() {
  // A window closed by its close box is gone; the next use makes a new one with the initial values.
  if (!form6_ || form6_->Discarded()) form6_ = new Form6(optionMenu_.get());
  return form6_;
}

RasterCanvas& Form1::Canvas() { return Picture1->Canvas(); }
kavrel::Canvas& Form1::DrawTarget() { return drawTarget_ ? *drawTarget_ : Canvas(); }

// ---- system colours ------------------------------------------------------------------

Color Form1::WindowBackground() { return FromQColor(QApplication::palette().color(QPalette::Base)); }
Color Form1::ButtonText() { return FromQColor(QApplication::palette().color(QPalette::ButtonText)); }
Color Form1::Highlight3D() { return FromQColor(QApplication::palette().color(QPalette::Light)); }

void Form1::SetBackColor(QWidget* w, Color c) {
  // Every redraw colours the boxes it checks: leave a box alone when its colour stands.
  if (BackColor(w) == c) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Base, ToQColor(c));
  w->setPalette(p);
}
Color Form1::BackColor(const QWidget* w) const { return FromQColor(w->palette().color(QPalette::Base)); }

void Form1::SetForeColor(QWidget* w, Color c) {
  // A frame's fore colour is its caption's: a palette would pass it on to every control
  // inside the frame.
  if (auto* frame = qobject_cast<FrameBox*>(w)) {
    frame->SetTitleColor(ToQColor(c));
    return;
  }
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, ToQColor(c));
  p.setColor(QPalette::ButtonText, ToQColor(c));
  p.setColor(QPalette::Text, ToQColor(c));
  w->setPalette(p);
}
Color Form1::ForeColor(const QWidget* w) const {
  if (auto* frame = qobject_cast<const FrameBox*>(w))
    if (frame->TitleColor().isValid()) return FromQColor(frame->TitleColor());
  return FromQColor(w->palette().color(QPalette::WindowText));
}

int Form1::Value(const QCheckBox* c) {
  switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void Form1::SetValue(QCheckBox* c, int v) {
  if (v == 2) c->setTristate(true);
  c->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

// ---- handlers wiring ------------------------------------------------------------------

void Form1::ConnectHandlers() {
  for (int i = 0; i < 17; ++i) {
    // The user's keystrokes apart from the program's writes, which run the handler as they come.
    OnValueBoxChange(Text1[i], [this, i] { Text1_Edited(i); }, [this, i] { Text1_Change(i); });
    connect(Text1[i], &QLineEdit::editingFinished, this, [this, i] { Text1_EditingFinished(i); });
    connect(HScroll2[i], &ScrollBar::Change, this, [this, i] { HScroll2_Change(i); });
    connect(HScroll2[i], &ScrollBar::Settled, this, [this, i] { ScrollAutoRange(i); });
  }
  for (int i = 0; i < 3; ++i) connect(Check1[i], &QCheckBox::stateChanged, this, [this, i] { Check1_Click(i); });
  connect(Check2, &QCheckBox::stateChanged, this, [this] { Check2_Click(); });
  connect(Check3, &QCheckBox::stateChanged, this, [this] { Check3_Click(); });
  connect(Check4, &QCheckBox::stateChanged, this, [this] { Check4_Click(); });
  connect(Check5, &QCheckBox::stateChanged, this, [this] { Check5_Click(); });
  connect(Check8, &QCheckBox::stateChanged, this, [this] { Check8_Click(); });
  connect(Check10, &QCheckBox::stateChanged, this, [this] { Check10_Click(); });
  connect(Check12, &QCheckBox::stateChanged, this, [this] { Check12_Click(); });
  connect(Check13, &QCheckBox::stateChanged, this, [this] { Check13_Click(); });
  connect(Check14, &QCheckBox::stateChanged, this, [this] { Check14_Click(); });
  connect(Check15, &QCheckBox::stateChanged, this, [this] { Check15_Click(); });
  connect(Check16, &QCheckBox::stateChanged, this, [this] { Check16_Click(); });
  connect(Check17, &QCheckBox::stateChanged, this, [this] { Check17_Click(); });
  connect(Check18, &QCheckBox::stateChanged, this, [this] { Check18_Click(); });
  for (int i = 0; i < 2; ++i) {
    connect(Check6[i], &QCheckBox::stateChanged, this, [this, i] { Check6_Click(i); });
    connect(Check7[i], &QCheckBox::stateChanged, this, [this, i] { Check7_Click(i); });
  }
  connect(Check9, &QCheckBox::stateChanged, this, [this] { Check9_Click(); });
  connect(Check11, &QCheckBox::stateChanged, this, [this] { Check11_Click(); });
  connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
  connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(); });
  connect(List3, &QListWidget::currentRowChanged, this, [this] { List3_Click(); });
  connect(List4, &QListWidget::currentRowChanged, this, [this] { List4_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ConnectMarkedItem("MainSmallWin", [this] { MainSmallWin_Click(); });
  connect(MenuItem("MainForm4Show"), &QAction::triggered, this, [this] { MainForm4Show_Click(); });
}

void Form1::ConnectMarkedItem(const QString& name, std::function<void()> handler) {
  QAction* item = MenuItem(name);
  connect(item, &QAction::triggered, this, [item, handler = std::move(handler)](bool checked) {
    item->setChecked(!checked);
    handler();
  });
}

void Form1::SetText(int index, const QString& text) {
  QLineEdit* box = Text1[index];
  if (box->text() == text) return;
  // In the box the user is typing in, the caret stays where it was.
  const bool typing = box->hasFocus();
  const int caret = box->cursorPosition();
  box->setText(text);
  if (typing) box->setCursorPosition(std::min(caret, static_cast<int>(text.size())));
}

// ---- start-up -----------------------------------------------------------------------

void Form1::Form_Load() {
  if (x() < 0) move(0, y());
  if (y() < 0) move(x(), 0);
  InitForm();
  State.Measure.FirstMeasure = -1;
  State.ToolPosSet = "I";
  State.LoadingFlag = 0;
  State.Measure.OriginShown = 0;
  {
    double span = VScroll2->Value();
    double ratio = Picture1->height() > 0 ? static_cast<double>(Picture1->width()) / Picture1->height() : 1.0;
    Canvas().SetScale(-ratio * span / 2, span / 2, ratio * span, -span);
  }
  show();  // raises Form_Resize, which draws the first picture from the built-in values
  settings().ComLineLoad();
  ModeLayoutAtStart();
  if (MenuItem("MainSmallWin")->isChecked()) {
    MainSmallWin_Click();
    MainSmallWin_Click();
  }
  State.Measure.DragActive = 0;
  State.TitleBase = LoadResString(1219);
  if (!State.TitleBase.empty()) State.TitleBase = builtin::kTitleBase;
}

void Form1::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  Form_Resize();
}

void Form1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (isVisible()) Form_Resize();
}

void Form1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !isVisible()) return;
  // A window leaving the maximised state keeps the maximised size until the platform gives it
  // back the size it had; the resize that brings that size lays it out.
  const bool wasMaximized = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowMaximized;
  if (wasMaximized && IsNormalState(this)) return;
  Form_Resize();
}

namespace {
// The main window's measures in twips: its size limits in the normal layout, the height of the
// small layout, and what the picture leaves of the window.
struct WindowLimits {
  int minWidth = 10335, maxWidth = 30000;
  int minHeight = 11940, maxHeight = 24000;
  int smallHeight = 8580;
  int besidePicture = 950, belowPicture = 3900;
};
constexpr WindowLimits kLimits;
}  // namespace

void Form1::Form_Resize() {
  if (IsNormalState(this)) {
    if (MenuItem("MainSmallWin")->isChecked()) {
      if (TwipsHeight() != kLimits.smallHeight) SetTwipsHeight(kLimits.smallHeight);
    } else {
      if (TwipsHeight() > kLimits.maxHeight) SetTwipsHeight(kLimits.maxHeight);
      if (TwipsHeight() < kLimits.minHeight) SetTwipsHeight(kLimits.minHeight);
    }
    if (TwipsWidth() > kLimits.maxWidth) SetTwipsWidth(kLimits.maxWidth);
    if (TwipsWidth() < kLimits.minWidth) SetTwipsWidth(kLimits.minWidth);
    LayOutPicture(TwipsWidth(), TwipsHeight());
  } else if (isMaximized()) {
    // The screen gives a maximised window its size and place: the picture and the bars take
    // that size as they take a normal window's, within the same limits.
    LayOutPicture(std::clamp(TwipsWidth(), kLimits.minWidth, kLimits.maxWidth),
                  std::clamp(TwipsHeight(), kLimits.minHeight, kLimits.maxHeight));
    return;
  }
  // Keep the window on the screen.
  if (QScreen* s = screen()) {
    QRect scr = s->geometry();
    const Twips t = twips();
    int sw = scr.width(), sh = scr.height();
    int left = x(), top = y();
    if (left < 0) left = t.ToPx(10);
    if (left > sw - t.ToPx(100)) left = sw - t.ToPx(100);
    if (top < t.ToPx(10)) top = t.ToPx(100);
    if (top > sh - t.ToPx(100)) top = sh - t.ToPx(100);
    if (left != x() || top != y()) move(left, top);
  }
}

// The picture for a window of this size (twips), the bars beside it, and the picture drawn
// again. The small layout keeps the picture's height.
void Form1::LayOutPicture(int width, int height) {
  const bool small = MenuItem("MainSmallWin")->isChecked();
  const int pictureHeight = small ? static_cast<int>(std::lround(twips().FromPx(Picture1->height())))
                                  : height - kLimits.belowPicture;
  SetPictureTwips(width - kLimits.besidePicture, pictureHeight);
  PlaceViewBars();
  Command1_Click();
}

void Form1::MainSmallWin_Click() {
  QAction* item = MenuItem("MainSmallWin");
  const bool small = !item->isChecked();
  item->setChecked(small);
  // Each size change runs the resize handling at once: it holds the small height, brings the
  // width to its minimum and puts the bars beside the picture. The picture and the
  // view-position bar then take the layout's own sizes until the next resize.
  SetTwipsHeight(small ? 8580 : 11940);
  SetTwipsWidth(10230);
  SetPictureTwips(9780, small ? 4635 : 7995);
  VScroll1->resize(VScroll1->width(), twips().ToPx(small ? 1500 : 3615));
  LayoutControls();
  // A picture of a new size starts blank: draw it again, so that it shows the setting and
  // the mouse read-outs map its pixels as drawn.
  Command1_Click();
}

// ---- exit ---------------------------------------------------------------------------

bool Form1::Form_QueryUnload() {
  if (prompts().Message(this, Res(1330), Res(1331), MessageButtons::OkCancel) != MessageAnswer::Ok) return true;
  // Settings that could not be saved keep the program running; a later close may still end it
  // without saving when the user answers Cancel to the save question.
  if (prompts().Message(this, Res(1332), Res(1333), MessageButtons::OkCancel) == MessageAnswer::Ok)
    return !settings().DefSave();
  return false;
}

void Form1::closeEvent(QCloseEvent* e) {
  if (quitting_) {
    e->accept();
    return;
  }
  if (memoryRestore_->Running()) {
    // The restore still writes the controls: the window closes once it has ended.
    memoryRestore_->CloseWhenDone();
    e->ignore();
    return;
  }
  if (Form_QueryUnload()) {
    e->ignore();
    return;
  }
  quitting_ = true;
  e->accept();
  for (QWidget* w : std::initializer_list<QWidget*>{form2_, form4_, form5_, form6_})
    if (w) w->close();
  QCoreApplication::quit();
}

// ---- Main ---------------------------------------------------------------------------

std::unique_ptr<Form1> Main(const Form1Options& options) {
  std::unique_ptr<Form1> main;
  try {
    main = std::make_unique<Form1>(options);
    main->State.LoadingFlag = -1;
    main->Form_Load();
    if (options.onLoaded) options.onLoaded(*main);
    main->form2();
    main->form4();
    main->form5();
    if (QScreen* s = main->screen()) {
      int sw = s->geometry().width();
      int left = main->width() >= sw ? main->twips().ToPx(1000) : (sw - main->width()) / 2;
      main->move(left, main->y());
    }
  } catch (const std::exception& e) {
    // Report, then end cleanly rather than leave a half-built window behind.
    const auto* pe = dynamic_cast<const ProgramError*>(&e);
    int number = pe ? pe->Number() : 1;
    Prompts* p = options.prompts;
    QtPrompts fallback;
    if (!p) p = &fallback;
    p->Message(nullptr, Res(1232) + QString::fromStdString(FormatNumber(number, "0000")), Res(1233),
               MessageButtons::Ok);
    if (main) {
      main->hide();
      main.reset();
    }
    return nullptr;
  }
  return main;
}

}  // namespace kavrel
