#include "app/commands/SettingsFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include "app/windows/Form4.h"
#include "core/files/BuiltInDefaults.h"
#include "app/commands/DialogFilters.h"
#include "core/files/FileErrors.h"
#include "core/files/SettingsCommands.h"
#include "core/files/SettingsImage.h"
#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "core/model/ParamTable.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"
#include "app/widgets/UiText.h"
#include "core/model/ColorCommands.h"
#include "app/commands/ColorMenus.h"
#include "app/widgets/ControlColors.h"
#include "app/widgets/SwitchValue.h"
#include "core/resources/BuiltinTexts.h"

namespace kavrel {

namespace {

// The open dialog's filter; the save dialog's is string-table text 1316.
constexpr const char* kOpenFilter = "Data(*.def)|*.def|Data(*.dat)|*.dat|Text(*.txt)|*.txt";
constexpr const char* kDefaultsName = "KvrDef.ini";
constexpr int kTitleOpen = 1313, kTitleSave = 1258, kTitleDefSave = 1325, kTitleDefLoad = 1326, kTitleReader = 1259;

// The snapshot's switches, lists and view bars, by their place in the snapshot.
QCheckBox* KeptSwitch(MainView& view, int k) { return view.Switch(static_cast<SwitchId>(k)); }
QListWidget* List(MainView& view, int k) { return view.List(static_cast<ListId>(k)); }
ScrollBar* Bar(MainView& view, int k) { return view.ViewBar(static_cast<ViewBarId>(k)); }

void SetSwitch(QCheckBox* box, int v) {
  if (Value(box) != v) SetValue(box, v);
}
void SetRow(QListWidget* list, int row) {
  if (list->currentRow() != row) list->setCurrentRow(row);
}
void SetBoxText(QLineEdit* box, const QString& text) {
  if (box->text() != text) box->setText(text);
}
// An option of the ray-mode window selected or not; a selection runs its click.
void SetOption(Form4* f4, int k, bool on) {
  QRadioButton* b = f4->Option1[static_cast<size_t>(k)];
  if (b->isChecked() == on) return;
  if (on) {
    f4->SelectOption(k);
  } else {
    // The buttons exclude each other: a selected one is taken back on its own.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
}

// Gives the controls that show a colour of the set that colour.
void ShowColour(MainView& view, const ColorSet& colors, Color ColorSet::*field) {
  for (const ColorCommandRow& row : kColorCommands)
    if (row.field == field)
      for (QWidget* w : ColorControls(view.Window(), row)) SetForeColor(w, colors.*field);
}

}  // namespace

SettingsFiles::SettingsFiles(Session& session, MainView& view)
    : QObject(&view.Window()), session_(session), view_(view), store_(session.Files()) {
  connect(view.MenuItem(MenuId::FileOpen), &QAction::triggered, this, [this] { FileOpen_Click(); });
  connect(view.MenuItem(MenuId::FileSave), &QAction::triggered, this, [this] { FileSave_Click(); });
  connect(view.MenuItem(MenuId::FileDef), &QAction::triggered, this, [this] { FileDef_Click(); });
  connect(view.MenuItem(MenuId::FileNameDisp), &QAction::triggered, this, [this] { FileNameDisp_Click(); });
  connect(view.MenuItem(MenuId::FileExit), &QAction::triggered, this, [this] { FileExit_Click(); });
  view.Window().setAcceptDrops(true);
  view.Picture().setAcceptDrops(true);
  view.Window().installEventFilter(this);
  view.Picture().installEventFilter(this);
}

SettingsFiles::~SettingsFiles() = default;

// ---- the snapshot ---------------------------------------------------------------------------

SettingsSnapshot SettingsFiles::Take() {
  MainState& st = session_.State;
  SettingsSnapshot s;
  for (int i = 0; i < kParamCount; ++i) s.Text1[static_cast<size_t>(i)] = Std(view_.Box(i)->text());
  for (int k = 0; k < kKeptSwitchCount; ++k) s.Switches[static_cast<size_t>(k)] = Value(KeptSwitch(view_, k));
  for (int k = 0; k < kListCount; ++k) s.ListRows[static_cast<size_t>(k)] = List(view_, k)->currentRow();
  for (int k = 0; k < kViewBarCount; ++k) {
    const ScrollBar* b = Bar(view_, k);
    s.Bars[static_cast<size_t>(k)] = {b->Value(), b->Min(), b->Max()};
  }
  s.SmallWin = view_.MenuItem(MenuId::MainSmallWin)->isChecked();
  Form4* f4 = &view_.RayModeWindow();
  for (int k = 0; k < kRayOptionCount; ++k)
    s.RayOption[static_cast<size_t>(k)] = f4->Option1[static_cast<size_t>(k)]->isChecked();
  for (int k = 0; k < kRayBoxCount; ++k)
    s.RayText[static_cast<size_t>(k)] = Std(f4->Text1[static_cast<size_t>(k)]->text());
  s.Label11 = Std(view_.Readout(ReadoutId::Comment)->text());
  static_cast<SavedState&>(s) = st;
  return s;
}

void SettingsFiles::Apply(const SettingsSnapshot& s) {
  // Controls first: the handlers that run while loading (the echo switch's) are overruled by
  // the state below.
  for (int i = 0; i < kParamCount; ++i) view_.SetBoxText(i, Q(s.Text1[static_cast<size_t>(i)]));
  for (int k = 0; k < kKeptSwitchCount; ++k) SetSwitch(KeptSwitch(view_, k), s.Switches[static_cast<size_t>(k)]);
  for (int k = 0; k < kListCount; ++k) SetRow(List(view_, k), s.ListRows[static_cast<size_t>(k)]);
  for (int k = 0; k < kViewBarCount; ++k) Bar(view_, k)->SetValue(s.Bars[static_cast<size_t>(k)].value);
  if (QAction* small = view_.MenuItem(MenuId::MainSmallWin); small->isChecked() != s.SmallWin)
    small->setChecked(s.SmallWin);
  Form4* f4 = &view_.RayModeWindow();
  for (int k = 0; k < kRayOptionCount; ++k) SetOption(f4, k, s.RayOption[static_cast<size_t>(k)]);
  for (int k = 0; k < kRayBoxCount; ++k)
    SetBoxText(f4->Text1[static_cast<size_t>(k)], Q(s.RayText[static_cast<size_t>(k)]));
  QLabel* comment = view_.Readout(ReadoutId::Comment);
  if (comment->text() != Q(s.Label11)) comment->setText(Q(s.Label11));
  static_cast<SavedState&>(session_.State) = s;
}

void SettingsFiles::WriteControl(int record, const SettingsSnapshot& s) {
  int k = 0;
  const RecordRow* row = RowOf(record, &k);
  if (!row) return;
  const int i = row->index + k;
  switch (row->source) {
    case Source::Box: view_.SetBoxText(i, Q(s.Text1[static_cast<size_t>(i)])); break;
    case Source::Switch: SetSwitch(KeptSwitch(view_, i), s.Switches[static_cast<size_t>(i)]); break;
    case Source::ListRow:
      if (FlagOfText(DataRecords[static_cast<size_t>(record)]).value) {
        // The list shows the row the setting was made from; its preset does not run, since
        // the boxes hold the values the file keeps.
        const std::int16_t loading = session_.State.LoadingFlag;
        session_.State.LoadingFlag = -1;
        SetRow(List(view_, row->index), row->item + k);
        session_.State.LoadingFlag = loading;
      }
      break;
    case Source::Bar: Bar(view_, row->index)->SetValue(s.Bars[static_cast<size_t>(row->index)].value); break;
    case Source::SmallWin:
      if (QAction* small = view_.MenuItem(MenuId::MainSmallWin); small->isChecked() != s.SmallWin)
        small->setChecked(s.SmallWin);
      break;
    case Source::RayOption: SetOption(&view_.RayModeWindow(), i, s.RayOption[static_cast<size_t>(i)]); break;
    case Source::RayBox:
      SetBoxText(view_.RayModeWindow().Text1[static_cast<size_t>(i)], Q(s.RayText[static_cast<size_t>(i)]));
      break;
    case Source::Colour:
      session_.State.Colors.*row->colour = s.Colors.*row->colour;
      if (row->foreColour) ShowColour(view_, session_.State.Colors, row->colour);
      break;
    default: break;
  }
}

// ---- the record array and the window ------------------------------------------------------

int SettingsFiles::DataSave() {
  SettingsSnapshot s = Take();
  if (int error = kavrel::DataSave(s, DataRecords)) return error;
  session_.State.LayModeSet = s.LayModeSet;
  session_.State.MemoryA.LayMode = s.MemoryA.LayMode;
  session_.State.MemoryB.LayMode = s.MemoryB.LayMode;
  return 0;
}

SettingsSnapshot SettingsFiles::TakeFor(const WhenTaken& taken) {
  SettingsSnapshot s = Take();
  if (taken.storeBoxes) {
    s.Switch(SwitchId::StoreMemoryA) = 1;
    s.Switch(SwitchId::StoreMemoryB) = 1;
  }
  return s;
}

void SettingsFiles::Accept(const kavrel::DataRecords& records, const WhenTaken& taken) {
  DataRecords = records;
  if (taken.title) SetTitle(*taken.title);
}

bool SettingsFiles::DataLoad(const kavrel::DataRecords& image, const WhenTaken& taken) {
  MainState& st = session_.State;
  st.LoadingFlag = -1;
  // The first pass is read whole before anything is applied: a record it cannot take leaves
  // the window as it was.
  SettingsSnapshot s = TakeFor(taken);
  kavrel::DataRecords records = image;
  const ReadResult first = ReadFirstPass(records, s);
  if (first.error) {
    session_.prompts().Message(&view_.Window(), Q(RecordErrorReportText(first.error, first.record)), Res(kTitleReader),
                               MessageButtons::Ok);
    st.LoadingFlag = 0;
    return false;
  }
  Accept(records, taken);
  Apply(s);
  for (const RecordRow& row : RecordMap())
    if (row.foreColour && row.record <= 239) ShowColour(view_, st.Colors, row.colour);
  if (first.missing)
    session_.prompts().Message(&view_.Window(), Q(MissingRecordText(first.missing)), Res(kTitleReader),
                               MessageButtons::Ok);

  BarsFollowBoxes();
  st.LoadingFlag = 0;
  // The comment colours, whose records leave their labels to this point.
  for (Color ColorSet::*field : {&ColorSet::ColorComment1, &ColorSet::ColorComment2, &ColorSet::ColorComment3,
                                 &ColorSet::ColorComment4, &ColorSet::ColorComment5, &ColorSet::ColorComment6,
                                 &ColorSet::ColorComment})
    ShowColour(view_, st.Colors, field);
  view_.Rray(st.P.RevRayMode);
  // The cylinder switch is written twice so that its handler runs with the file's value.
  const bool pipe = LeadingNumber(DataRecords[73]) == 1;
  SetValue(view_.Switch(SwitchId::Cylinder), pipe ? 0 : 1);
  SetValue(view_.Switch(SwitchId::Cylinder), pipe ? 1 : 0);

  SettingsSnapshot t = Take();
  for (int record : SecondPassRecords()) {
    if (int error = ReadRecord(DataRecords[static_cast<size_t>(record)], record, t, Pass::Second)) {
      session_.prompts().Message(&view_.Window(), Q(RecordErrorReportText(error, record)), Res(kTitleReader),
                                 MessageButtons::Ok);
      st.LoadingFlag = 0;
      return true;
    }
    WriteControl(record, t);
  }
  st.LoadingFlag = 0;
  return true;
}

int SettingsFiles::DataLoad110(const kavrel::DataRecords& image, const WhenTaken& taken) {
  session_.State.LoadingFlag = -1;
  SettingsSnapshot s = TakeFor(taken);
  kavrel::DataRecords records = image;
  const ReadResult r = ReadOldLayout(records, s);
  if (r.error) return r.error;
  Accept(records, taken);
  Apply(s);
  BarsFollowBoxes();
  return 0;
}

void SettingsFiles::BarsFollowBoxes() {
  // Each bar first takes the range its box's value needs: a radius or position beyond the
  // range the bar had before the file keeps its value.
  for (int i = 0; i < kParamCount; ++i) view_.FitBarToBox(i);
  view_.SetHScroll2();
}

void SettingsFiles::MatchLayoutToSwitch() {
  if (Value(view_.Switch(SwitchId::ReverseMode)) == 1 || session_.State.RevRayLayout != 1) return;
  if (view_.RayModeWindowOpen()) view_.RayModeWindow().hide();
  view_.ForwardLayout();
}

void SettingsFiles::FileDef_Click() {
  MainState& st = session_.State;
  st.LoadingFlag = -1;
  SettingsSnapshot s = Take();
  ApplyBuiltInDefaults(s);
  Apply(s);
  // Every bar follows its box (boxes 0 and 1 keep their texts like the others); a position or
  // radius bar first widens to take the value.
  for (const DefaultBox& d : kDefaultBoxes) {
    ScrollBar* bar = view_.BoxBar(d.box);
    const double v = LeadingNumber(d.text) * ParamFactor(d.box);
    if (v < bar->Min() || v > bar->Max())
      bar->SetRange(static_cast<int>(std::min<double>(bar->Min(), v)),
                    static_cast<int>(std::max<double>(bar->Max(), v)));
    bar->SetValue(v);
  }
  view_.MenuItem(MenuId::MainOptionS)->setChecked(false);
  ApplyForeColors(view_.Window(), session_.State.Colors);
  SetTitle(Res(1309));
  st.LoadingFlag = 0;
  MatchLayoutToSwitch();
  session_.Redraw();
}

// ---- files ----------------------------------------------------------------------------------

int SettingsFiles::ReadImage(const std::string& path, kavrel::DataRecords& image, bool& empty) {
  std::string bytes;
  if (FileFailure failure = store_.ReadAll(path, kImageLimit, bytes); failure != FileFailure::None)
    return FileErrorCode(failure);
  empty = bytes.empty();
  image = DecodeImage(bytes);
  return 0;
}

int SettingsFiles::WriteImage(const std::string& path) {
  const bool existed = store_.Exists(path);
  // A failed write leaves the file as it was: read-only again only when it was before.
  const bool wasReadOnly = existed && store_.IsReadOnly(path);
  if (existed)
    if (FileFailure failure = store_.SetReadOnly(path, false); failure != FileFailure::None)
      return FileErrorCode(failure);
  if (FileFailure failure = store_.WriteAll(path, EncodeImage(DataRecords)); failure != FileFailure::None) {
    if (wasReadOnly) store_.SetReadOnly(path, true);
    return FileErrorCode(failure);
  }
  return FileErrorCode(store_.SetReadOnly(path, true));
}

void SettingsFiles::Report(int code, int titleText) {
  session_.prompts().Message(&view_.Window(), Q(FileErrorReportText(code)), Res(titleText), MessageButtons::Ok);
}

void SettingsFiles::SetTitle(const QString& suffix) {
  view_.Window().setWindowTitle(Q(session_.State.TitleBase) + suffix);
}

// ---- the File menu --------------------------------------------------------------------------

void SettingsFiles::FileOpen_Click() {
  MainState& st = session_.State;
  std::string& last = st.LastFile[static_cast<size_t>(FileKind::Settings)];
  FileDialogRequest r = DialogRequest(Res(1311), kOpenFilter, last, store_);
  r.fileName = QFileInfo(dialogFileName_).fileName();
  std::optional<FileChoice> choice = session_.prompts().OpenFile(&view_.Window(), r);
  if (!choice) return;
  dialogFileName_ = ChosenPath(*choice, kOpenFilter);
  if (!dialogFileName_.isEmpty()) last = Std(dialogFileName_);
  const std::string path = Std(dialogFileName_);
  if (path.empty() || choice->filterIndex > 1) {
    st.SettingsFileName = path;
    return;
  }
  // A file that is not opened (it cannot be read, it is no settings file, or its reader
  // refuses it) changes nothing: not the setting, the title, the file name or the record array.
  kavrel::DataRecords image;
  bool empty = false;
  if (int code = ReadImage(path, image, empty)) {
    Report(code, kTitleOpen);
    return;
  }
  const std::optional<SettingsVersion> version = HeaderVersion(image[0]);
  if (!version) {
    const QString text =
        QString::fromUtf8("ファイルの構造が違います。\n") + Q(builtin::kNothingChanged.In(CurrentLanguage()));
    session_.prompts().Message(&view_.Window(), text, QString(), MessageButtons::Ok);
    return;
  }
  static const char* const kTitles[] = {"   v2.10ファイル = ", "   v1.20ファイル = ", "   v1.30ファイル = ",
                                        "   v1.10ファイル = "};
  const WhenTaken taken{true, QString::fromUtf8(kTitles[static_cast<int>(*version)]) + Q(ShortenFname(path))};
  if (*version == SettingsVersion::Unversioned) {
    if (int code = DataLoad110(image, taken)) {
      st.LoadingFlag = 0;
      Report(code, kTitleOpen);
      return;
    }
    st.LoadingFlag = 0;
    MatchLayoutToSwitch();
  } else if (!DataLoad(image, taken)) {
    return;
  }
  st.SettingsFileName = path;
  st.LoadingFlag = 0;
  session_.Redraw();
}

void SettingsFiles::FileSave_Click() {
  MainState& st = session_.State;
  std::string& last = st.LastFile[static_cast<size_t>(FileKind::Settings)];
  const std::string& filter = LoadResString(1316);
  FileDialogRequest r = DialogRequest(Res(1315), filter, last, store_);
  // The current file's name, with its own extension, in the folder of the settings last used.
  r.fileName = QFileInfo(Q(st.SettingsFileName)).fileName();
  r.confirmOverwrite = true;
  std::optional<FileChoice> choice = session_.prompts().SaveFile(&view_.Window(), r);
  if (!choice) return;
  dialogFileName_ = ChosenPath(*choice, filter);
  if (!dialogFileName_.isEmpty()) last = Std(dialogFileName_);
  st.SettingsFileName = Std(dialogFileName_);
  const int entry = choice->filterIndex + 1;
  if (entry == 4 || entry == 5) {
    // Text and comma-separated forms are not written: say so and leave every file alone.
    session_.prompts().Message(&view_.Window(), QString::fromUtf8("この形式では設定ファイルを保存しません。"),
                               Res(1315), MessageButtons::Ok);
    return;
  }
  if (entry == 1 || entry == 3) {
    if (int code = DataSave()) {
      Report(code, kTitleSave);
      return;
    }
    SetTitle(Res(1317) + Q(ShortenFname(st.SettingsFileName)));
  }
  if (dialogFileName_.isEmpty()) return;
  if (int code = WriteImage(st.SettingsFileName)) Report(code, kTitleSave);
}

void SettingsFiles::FileNameDisp_Click() {
  SetTitle(" File= " + Q(ShortenFname(session_.State.SettingsFileName)));
}

void SettingsFiles::FileExit_Click() { view_.Window().close(); }

// ---- the defaults file and the command line ---------------------------------------------

QString SettingsFiles::DefaultsPath() const { return QDir(session_.ProgramFolder()).filePath(kDefaultsName); }

QString SettingsFiles::UserDefaultsPath() const {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(kDefaultsName);
}

bool SettingsFiles::DefSave() {
  MainState& st = session_.State;
  // A failure is reported with the note that the program stays open: the settings are not lost
  // unless the user then closes without saving.
  const auto failed = [&](int code) {
    const QString text = Q(FileErrorReportText(code)) + "\n" + Q(builtin::kNotSaved.In(CurrentLanguage()));
    session_.prompts().Message(&view_.Window(), text, Res(kTitleDefSave), MessageButtons::Ok);
    return false;
  };
  if (int code = DataSave()) return failed(code);
  st.SettingsFileName = Std(DefaultsPath());
  int code = WriteImage(st.SettingsFileName);
  if (code == FileErrorCode(FileFailure::NoPermission)) {
    // An installed program's folder: the defaults go to the user's configuration folder.
    const QString user = UserDefaultsPath();
    QDir().mkpath(QFileInfo(user).absolutePath());
    st.SettingsFileName = Std(user);
    code = WriteImage(st.SettingsFileName);
  }
  return code ? failed(code) : true;
}

QString SettingsFiles::DefaultsReadPath() {
  // The exit save goes to the user's folder when the program folder refuses it: that copy is
  // the one the last exit wrote when it is the newer, and whenever the program folder still
  // cannot take a save.
  const std::string program = Std(DefaultsPath()), user = Std(UserDefaultsPath());
  if (!store_.Exists(user)) return DefaultsPath();
  if (!store_.Exists(program) || !store_.CanReplace(program) ||
      store_.ModifiedTime(user) > store_.ModifiedTime(program))
    return UserDefaultsPath();
  return DefaultsPath();
}

void SettingsFiles::DefLoad() {
  MainState& st = session_.State;
  st.SettingsFileName = Std(DefaultsPath());
  const std::string p = Std(DefaultsReadPath());
  if (store_.Exists(p)) {
    st.SettingsFileName = p;
    kavrel::DataRecords image;
    bool empty = false;
    if (int code = ReadImage(p, image, empty)) {
      // Unreadable: reported, and the window still starts from the built-in values.
      Report(code, kTitleDefLoad);
    } else if (!empty && DataLoad(image)) {
      return;
    }
    // A file the reader refuses is followed, after its message, by the built-in values.
  }
  FileDef_Click();
}

void SettingsFiles::ComLineLoad() {
  MainState& st = session_.State;
  std::string commandText;
  for (const std::string& argument : session_.CommandLine()) commandText += (commandText.empty() ? "" : " ") + argument;
  const std::string path = CommandLinePath(commandText);
  if (path.empty()) {
    DefLoad();
  } else {
    st.SettingsFileName = path;
    st.LastFile[static_cast<size_t>(FileKind::Settings)] = path;
    kavrel::DataRecords image;
    bool empty = true;
    if (store_.Exists(path))
      if (int code = ReadImage(path, image, empty)) {
        // Unreadable: reported, and the window still starts from the built-in values.
        Report(code, kTitleOpen);
        empty = true;
      }
    // A file the reader refuses is followed, after its message, by the built-in values.
    if (empty || !DataLoad(image)) FileDef_Click();
  }
  SetTitle("Commancline File= " + Q(ShortenFname(st.SettingsFileName)));
}

// ---- dropped files --------------------------------------------------------------------------

bool SettingsFiles::eventFilter(QObject* watched, QEvent* event) {
  const bool picture = watched == &view_.Picture();
  if (watched != &view_.Window() && !picture) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      // While a memory restore writes the controls no file comes in.
      if (view_.RestoreRunning())
        event->ignore();
      else
        static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
      return true;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (view_.RestoreRunning()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      if (picture) Picture1_OLEDragDrop(drop->mimeData());
      else Form_OLEDragDrop(drop->mimeData());
      return true;
    }
    default: return false;
  }
}

void SettingsFiles::Form_OLEDragDrop(const QMimeData* data) { Drop(data, false); }
void SettingsFiles::Picture1_OLEDragDrop(const QMimeData* data) { Drop(data, true); }

void SettingsFiles::Drop(const QMimeData* data, bool onPicture) {
  view_.Window().activateWindow();
  view_.Window().setFocus();
  if (!data || !data->hasUrls()) return;
  std::vector<std::string> paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && static_cast<int>(paths.size()) < kMaxDropFiles) paths.push_back(Std(url.toLocalFile()));
  if (paths.empty()) return;
  int entry = 1;
  if (paths.size() > 1) {
    std::optional<QString> answer = session_.prompts().Input(&view_.Window(), Q(DropPrompt(paths)), "2", " ");
    entry = DropChoice(answer ? Std(*answer) : std::string(), static_cast<int>(paths.size()));
  }
  const std::string& path = paths[static_cast<size_t>(entry - 1)];
  // Only read, never run: a file that cannot be read, holds nothing or is refused by the
  // reader changes nothing.
  kavrel::DataRecords image;
  bool empty = false;
  int code = ReadImage(path, image, empty);
  if (!code && empty) code = FileErrorCode(FileFailure::PastEnd);
  if (code) {
    Report(code, kTitleOpen);
    return;
  }
  WhenTaken taken;
  if (onPicture) taken.title = Q(ShortenFname(path));
  if (!DataLoad(image, taken)) return;
  session_.State.SettingsFileName = path;
  session_.State.LastFile[static_cast<size_t>(FileKind::Settings)] = path;
  session_.Redraw();
}

}  // namespace kavrel
