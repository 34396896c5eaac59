// Start-up, window layout and exit.
#include "app/mainwindow/Form1.h"
#include "app/widgets/UiText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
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
#include "app/widgets/ScreenFit.h"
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

Form1::Form1(const Form1Options& options, QWidget* parent) : QMainWindow(parent), session_(options) {
  setObjectName("Form1");
  connect(&session_, &Session::RedrawWanted, this, &Form1::Command1_Click);
  if (options.screen) {
    setScreen(options.screen);
    move(options.screen->availableGeometry().topLeft());
  }
  CreateControls();
  CreateMenus();
  ConnectHandlers();
  // Normal layout at creation.
  SetTwipsWidth(10230);
  SetTwipsHeight(11940);
  SetPictureTwips(10230 - 950, 11940 - 3900);
  PlaceViewBars();
  colorMenus_ = std::make_unique<ColorMenus>(session_, View());
  optionMenu_ = std::make_unique<OptionMenu>(session_, View());
  export_ = std::make_unique<Export>(session_, View());
  settings_ = std::make_unique<SettingsFiles>(session_, View());
  help_ = std::make_unique<HelpCommands>(session_, View());
  export_->SetHost(this);
  memoryRestore_ = std::make_unique<MemoryRestore>(session_, View());
  pictureMeasure_ = std::make_unique<PictureMeasure>(session_, View());
  viewControls_ = std::make_unique<ViewControls>(session_, View());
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
// The wavefront's captions and enables are those of reverse-ray mode: in forward mode box 16
// is the lens-face tilt and the eccentricity box follows the cylinder alone, whatever kind the
// ray-mode window loads or is given.
void Form1::SetEccentricityEnabled(bool on) {
  if (!On(SwitchId::ReverseMode)) return;
  Text1[11]->setEnabled(on);
  Label1[11]->setEnabled(on);
}
void Form1::SetBox16Caption(const QString& caption) {
  if (On(SwitchId::ReverseMode)) Label1[14]->setText(caption);
}
void Form1::EnableBox16() {
  if (!On(SwitchId::ReverseMode)) return;
  Label1[14]->setEnabled(true);
  Text1[16]->setEnabled(true);
}

void Form1::ShowFileNamingHelp() { help_->ShowFileNamingHelp(); }
void Form1::CloseFileNamingHelp() { help_->CloseFileNamingHelp(); }
void Form1::ShowOvalCutter() { help_->ShowOvalCutter(); }
void Form1::SaveSettingsFile() { settings_->FileSave_Click(); }

// The smaller windows belong to the main window: they open on its screen and stay in front of it.
Form2* Form1::form2() {
  if (!form2_) form2_ = new Form2(prompts(), [self = QPointer<Form1>(this)] {
    if (self) SetValue(self->Switch(SwitchId::StoredDataWindow), 0);
  }, this);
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
    form5_ = new Form5(this);
    form5_->Form_Load();
  }
  return form5_;
}
bool Form1::HasForm5() const { return form5_ && !form5_->Discarded(); }
Form6* Form1::form6() {
  // A window closed by its close box is gone; the next use makes a new one with the initial values.
  if (!form6_ || form6_->Discarded()) form6_ = new Form6(optionMenu_.get(), this);
  return form6_;
}

RasterCanvas& Form1::Canvas() { return Picture1->Canvas(); }
kavrel::Canvas& Form1::DrawTarget() { return drawTarget_ ? *drawTarget_ : Canvas(); }

// ---- the command objects' view --------------------------------------------------------

QListWidget* Form1::List(ListId id) const {
  switch (id) {
    case ListId::List1: return List1;
    case ListId::List2: return List2;
    case ListId::List3: return List3;
    case ListId::List4: return List4;
  }
  return nullptr;
}

ScrollBar* Form1::ViewBar(ViewBarId id) const {
  switch (id) {
    case ViewBarId::HScroll1: return HScroll1[0];
    case ViewBarId::VScroll1: return VScroll1;
    case ViewBarId::VScroll2: return VScroll2;
  }
  return nullptr;
}

QLabel* Form1::Readout(ReadoutId id) const {
  switch (id) {
    case ReadoutId::FirstRow: return Label4;
    case ReadoutId::SecondRow: return Label5;
    case ReadoutId::ThirdRow: return Label9;
    case ReadoutId::Longitudinal: return Label6;
    case ReadoutId::Transverse: return Label7;
    case ReadoutId::CentreToCentre: return Label8;
    case ReadoutId::SideAngles: return Label12;
    case ReadoutId::Comment: return Label11;
  }
  return nullptr;
}


bool Form1::RestoreRunning() const { return memoryRestore_->Running(); }

// ---- handlers wiring ------------------------------------------------------------------

void Form1::ConnectHandlers() {
  for (int i = 0; i < 17; ++i) {
    // The user's keystrokes apart from the program's writes, which run the handler as they come.
    OnValueBoxChange(Text1[i], [this, i] { Text1_Edited(i); }, [this, i] { Text1_Change(i); });
    connect(Text1[i], &QLineEdit::editingFinished, this, [this, i] { Text1_EditingFinished(i); });
    connect(HScroll2[i], &ScrollBar::Change, this, [this, i] { HScroll2_Change(i); });
    connect(HScroll2[i], &ScrollBar::Settled, this, [this, i] { ScrollAutoRange(i); });
  }
  for (const SwitchRow& row : kSwitchRows)
    connect(Switch(row.id), &QCheckBox::stateChanged, this, [this, id = row.id] { Switch_Click(id); });
  connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
  connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(); });
  connect(List3, &QListWidget::currentRowChanged, this, [this] { List3_Click(); });
  connect(List4, &QListWidget::currentRowChanged, this, [this] { List4_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  ConnectMarkedItem(MenuId::MainSmallWin, [this] { MainSmallWin_Click(); });
  connect(MenuItem(MenuId::MainForm4Show), &QAction::triggered, this, [this] { MainForm4Show_Click(); });
}

void Form1::ConnectMarkedItem(MenuId id, std::function<void()> handler) {
  QAction* item = MenuItem(id);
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
  // At the size at which the whole table shows in the language in force, where the screen
  // has room for it.
  resize(StartSize());
  show();  // raises Form_Resize, which draws the first picture from the built-in values
  settings_->ComLineLoad();
  ModeLayoutAtStart();
  if (MenuItem(MenuId::MainSmallWin)->isChecked()) {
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

void Form1::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  // The platform has put a restored window back where it was.
  if (restoring_ && IsNormalState(this)) restoring_ = false;
}

void Form1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange || !isVisible()) return;
  const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
  if (!(old & (Qt::WindowMaximized | Qt::WindowMinimized)) && isMaximized()) normalPlace_ = pos();
  // A window leaving the maximised state keeps the maximised size until the platform gives it
  // back the size it had; the resize that brings that size lays it out, and puts it back where
  // it was before it was maximised.
  if ((old & Qt::WindowMaximized) && IsNormalState(this)) {
    restoring_ = normalPlace_.has_value();
    return;
  }
  Form_Resize();
}

// ---- size and place on the screen ----------------------------------------------------

int Form1::AbovePicture() const { return menuBar()->height() + HScroll1[0]->height(); }

TableNeed Form1::TableNeeds() const {
  const QSize table = static_cast<QScrollArea*>(bottom_)->widget()->minimumSizeHint();
  return {table.width(), AbovePicture() + table.height()};
}

SizeRange Form1::Limits() const {
  const QSize extra = FrameExtra(this);
  const Area area = MainWindowArea(twips(), AvailableArea(this));
  return MainWindowRange(twips(), area.width - extra.width(), area.height - extra.height(),
                         MenuItem(MenuId::MainSmallWin)->isChecked());
}

QSize Form1::StartSize() const {
  int w = 0, h = 0;
  OpeningSize(twips(), TableNeeds(), Limits(), w, h);
  return QSize(w, h);
}

void Form1::Form_Resize() {
  if (IsNormalState(this)) {
    // Within the limits, which come down to the screen where it is smaller than they are.
    const SizeRange r = Limits();
    if (height() > r.maxHeight) resize(width(), r.maxHeight);
    if (height() < r.minHeight) resize(width(), r.minHeight);
    if (width() > r.maxWidth) resize(r.maxWidth, height());
    if (width() < r.minWidth) resize(r.minWidth, height());
    LayOutPicture(width(), height());
  } else if (isMaximized()) {
    // The screen gives a maximised window its size and place: the picture and the bars take
    // that size as they take a normal window's, up to the largest size.
    const Twips t = twips();
    LayOutPicture(std::min(width(), t.ToPx(kMainWindow.maxWidth)), std::min(height(), t.ToPx(kMainWindow.maxHeight)));
    return;
  }
  int left = x(), top = y();
  if (restoring_) {
    // Back from maximised: the place it had, though the platform may still report the
    // maximised one.
    restoring_ = false;
    left = normalPlace_->x();
    top = normalPlace_->y();
  }
  KeepOnScreen(twips(), AvailableArea(this), left, top);
  if (left != x() || top != y()) move(left, top);
}

void Form1::PlaceAtStart() {
  const Twips t = twips();
  const QSize extra = FrameExtra(this);
  const Area available = AvailableArea(this);
  const int frameWidth = width() + extra.width();
  const Area frame = FitInto({StartLeft(t, frameWidth, available), y(), frameWidth, height() + extra.height()},
                             MainWindowArea(t, available));
  const QSize client(frame.width - extra.width(), frame.height - extra.height());
  if (client != size()) resize(client);
  move(frame.left, frame.top);
  if (HasForm4()) form4_->Place();
}

// The picture for a window of this size (pixels), the bars beside it, and the picture drawn
// again. The small layout keeps the picture's height.
void Form1::LayOutPicture(int width, int height) {
  const bool small = MenuItem(MenuId::MainSmallWin)->isChecked();
  const int pictureHeight = small ? Picture1->height() : PictureHeight(twips(), height, AbovePicture(), TableNeeds());
  Picture1->resize(std::max(1, width - twips().ToPx(kMainWindow.besidePicture)), pictureHeight);
  PlaceViewBars();
  Command1_Click();
}

void Form1::MainSmallWin_Click() {
  QAction* item = MenuItem(MenuId::MainSmallWin);
  const bool small = !item->isChecked();
  item->setChecked(small);
  // Each size change runs the resize handling at once: it holds the small height and puts the
  // bars beside the picture. The window takes the width at which the whole table shows; the
  // picture and the view-position bar then take the layout's own heights until the next resize.
  const Twips t = twips();
  SetTwipsHeight(small ? kMainWindow.smallHeight : kMainWindow.minHeight);
  resize(StartSize().width(), height());
  // The picture stays beside the bars, as the resize handling has placed them.
  Picture1->resize(std::max(1, width() - t.ToPx(kMainWindow.besidePicture)),
                   t.ToPx(small ? kMainWindow.smallPictureHeight : 7995));
  VScroll1->resize(VScroll1->width(), t.ToPx(small ? 1500 : 3615));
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
    return !settings_->DefSave();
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
    main->PlaceAtStart();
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
