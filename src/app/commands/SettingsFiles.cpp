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
#include "app/mainwindow/Form1.h"
#include "core/model/ParamTable.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"
#include "app/widgets/UiText.h"
#include "core/model/ColorCommands.h"
#include "app/commands/ColorMenus.h"
#include "app/commands/MemoryRestore.h"
#include "core/resources/BuiltinTexts.h"

namespace kavrel {

namespace {

// The open dialog's filter; the save dialog's is string-table text 1316.
constexpr const char* kOpenFilter = "Data(*.def)|*.def|Data(*.dat)|*.dat|Text(*.txt)|*.txt";
constexpr const char* kDefaultsName = "KvrDef.ini";
constexpr int kTitleOpen = 1313, kTitleSave = 1258, kTitleDefSave = 1325, kTitleDefLoad = 1326, kTitleReader = 1259;

// The widgets of the snapshot's switches, lists and view bars, in the snapshot's order.
std::array<QCheckBox*, kSwitchCount> Switches(Form1& f) {
  return {f.Check1[0], f.Check1[1], f.Check1[2], f.Check2,  f.Check3,  f.Check4,  f.Check5,
          f.Check6[0], f.Check6[1], f.Check7[0], f.Check7[1], f.Check8, f.Check9,  f.Check10,
          f.Check11,   f.Check12,   f.Check13,   f.Check14, f.Check15, f.Check16};
}
std::array<QListWidget*, kListCount> Lists(Form1& f) { return {f.List1, f.List2, f.List3, f.List4}; }
std::array<ScrollBar*, kViewBarCount> ViewBars(Form1& f) { return {f.HScroll1[0], f.VScroll1, f.VScroll2}; }

void SetSwitch(QCheckBox* box, int v) {
  if (Form1::Value(box) != v) Form1::SetValue(box, v);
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
void ShowColour(Form1& f, Color ColorSet::*field) {
  for (const ColorCommandRow& row : kColorCommands)
    if (row.field == field)
      for (QWidget* w : f.colorMenus().ColorControls(row)) f.SetForeColor(w, f.State.Colors.*field);
}

}  // namespace

SettingsFiles::SettingsFiles(Form1& f, FileStore& store)
    : f_(f), store_(store) {
  connect(f.MenuItem("FileOpen"), &QAction::triggered, this, [this] { FileOpen_Click(); });
  connect(f.MenuItem("FileSave"), &QAction::triggered, this, [this] { FileSave_Click(); });
  connect(f.MenuItem("FileDef"), &QAction::triggered, this, [this] { FileDef_Click(); });
  connect(f.MenuItem("FileNameDisp"), &QAction::triggered, this, [this] { FileNameDisp_Click(); });
  connect(f.MenuItem("FileExit"), &QAction::triggered, this, [this] { FileExit_Click(); });
  f.setAcceptDrops(true);
  f.Picture1->setAcceptDrops(true);
  f.installEventFilter(this);
  f.Picture1->installEventFilter(this);
}

SettingsFiles::~SettingsFiles() = default;

// ---- the snapshot ---------------------------------------------------------------------------

SettingsSnapshot SettingsFiles::Take() {
  MainState& st = f_.State;
  SettingsSnapshot s;
  for (int i = 0; i < kParamCount; ++i) s.Text1[static_cast<size_t>(i)] = Std(f_.Text1[static_cast<size_t>(i)]->text());
  const auto switches = Switches(f_);
  for (int k = 0; k < kSwitchCount; ++k) s.Switches[static_cast<size_t>(k)] = Form1::Value(switches[static_cast<size_t>(k)]);
  const auto lists = Lists(f_);
  for (int k = 0; k < kListCount; ++k) s.ListRows[static_cast<size_t>(k)] = lists[static_cast<size_t>(k)]->currentRow();
  const auto bars = ViewBars(f_);
  for (int k = 0; k < kViewBarCount; ++k) {
    const ScrollBar* b = bars[static_cast<size_t>(k)];
    s.Bars[static_cast<size_t>(k)] = {b->Value(), b->Min(), b->Max()};
  }
  s.SmallWin = f_.MenuItem("MainSmallWin")->isChecked();
  Form4* f4 = f_.form4();
  for (int k = 0; k < kRayOptionCount; ++k) s.RayOption[static_cast<size_t>(k)] = f4->Option1[static_cast<size_t>(k)]->isChecked();
  for (int k = 0; k < kRayBoxCount; ++k) s.RayText[static_cast<size_t>(k)] = Std(f4->Text1[static_cast<size_t>(k)]->text());
  s.Label11 = Std(f_.Label11->text());
  s.P = st.P;
  s.MemoryA = st.MemoryA;
  s.MemoryB = st.MemoryB;
  s.Colors = st.Colors;
  s.CommentText = st.CommentText;
  s.Comment = st.Comment;
  s.ToolPosSet = st.ToolPosSet;
  s.ToolDiaSet = st.ToolDiaSet;
  s.ExtRateSet = st.ExtRateSet;
  s.LayModeSet = st.LayModeSet;
  s.SavedFocalPos = st.SavedFocalPos;
  return s;
}

void SettingsFiles::Apply(const SettingsSnapshot& s) {
  // Controls first: the handlers that run while loading (the echo switch's) are overruled by
  // the state below.
  for (int i = 0; i < kParamCount; ++i) f_.SetText(i, Q(s.Text1[static_cast<size_t>(i)]));
  const auto switches = Switches(f_);
  for (int k = 0; k < kSwitchCount; ++k) SetSwitch(switches[static_cast<size_t>(k)], s.Switches[static_cast<size_t>(k)]);
  const auto lists = Lists(f_);
  for (int k = 0; k < kListCount; ++k) SetRow(lists[static_cast<size_t>(k)], s.ListRows[static_cast<size_t>(k)]);
  const auto bars = ViewBars(f_);
  for (int k = 0; k < kViewBarCount; ++k) bars[static_cast<size_t>(k)]->SetValue(s.Bars[static_cast<size_t>(k)].value);
  if (QAction* small = f_.MenuItem("MainSmallWin"); small->isChecked() != s.SmallWin) small->setChecked(s.SmallWin);
  Form4* f4 = f_.form4();
  for (int k = 0; k < kRayOptionCount; ++k) SetOption(f4, k, s.RayOption[static_cast<size_t>(k)]);
  for (int k = 0; k < kRayBoxCount; ++k) SetBoxText(f4->Text1[static_cast<size_t>(k)], Q(s.RayText[static_cast<size_t>(k)]));
  if (f_.Label11->text() != Q(s.Label11)) f_.Label11->setText(Q(s.Label11));
  MainState& st = f_.State;
  st.P = s.P;
  st.MemoryA = s.MemoryA;
  st.MemoryB = s.MemoryB;
  st.Colors = s.Colors;
  st.CommentText = s.CommentText;
  st.Comment = s.Comment;
  st.ToolPosSet = s.ToolPosSet;
  st.ToolDiaSet = s.ToolDiaSet;
  st.ExtRateSet = s.ExtRateSet;
  st.LayModeSet = s.LayModeSet;
  st.SavedFocalPos = s.SavedFocalPos;
}

void SettingsFiles::WriteControl(int record, const SettingsSnapshot& s) {
  int k = 0;
  const RecordRow* row = RowOf(record, &k);
  if (!row) return;
  const int i = row->index + k;
  switch (row->source) {
    case Source::Box: f_.SetText(i, Q(s.Text1[static_cast<size_t>(i)])); break;
    case Source::Switch: SetSwitch(Switches(f_)[static_cast<size_t>(i)], s.Switches[static_cast<size_t>(i)]); break;
    case Source::ListRow:
      if (FlagOfText(DataRecords[static_cast<size_t>(record)]).value) {
        // The list shows the row the setting was made from; its preset does not run, since
        // the boxes hold the values the file keeps.
        const std::int16_t loading = f_.State.LoadingFlag;
        f_.State.LoadingFlag = -1;
        SetRow(Lists(f_)[static_cast<size_t>(row->index)], row->item + k);
        f_.State.LoadingFlag = loading;
      }
      break;
    case Source::Bar: ViewBars(f_)[static_cast<size_t>(row->index)]->SetValue(s.Bars[static_cast<size_t>(row->index)].value); break;
    case Source::SmallWin:
      if (QAction* small = f_.MenuItem("MainSmallWin"); small->isChecked() != s.SmallWin) small->setChecked(s.SmallWin);
      break;
    case Source::RayOption: SetOption(f_.form4(), i, s.RayOption[static_cast<size_t>(i)]); break;
    case Source::RayBox: SetBoxText(f_.form4()->Text1[static_cast<size_t>(i)], Q(s.RayText[static_cast<size_t>(i)])); break;
    case Source::Colour:
      f_.State.Colors.*row->colour = s.Colors.*row->colour;
      if (row->foreColour)
        ShowColour(f_, row->colour);
      break;
    default: break;
  }
}

// ---- the record array and the window ------------------------------------------------------

int SettingsFiles::DataSave() {
  SettingsSnapshot s = Take();
  if (int error = kavrel::DataSave(s, DataRecords)) return error;
  f_.State.LayModeSet = s.LayModeSet;
  f_.State.MemoryA.LayMode = s.MemoryA.LayMode;
  f_.State.MemoryB.LayMode = s.MemoryB.LayMode;
  return 0;
}

SettingsSnapshot SettingsFiles::TakeFor(const WhenTaken& taken) {
  SettingsSnapshot s = Take();
  if (taken.storeBoxes) {
    s.Switch(SwitchId::Check6_1) = 1;
    s.Switch(SwitchId::Check7_1) = 1;
  }
  return s;
}

void SettingsFiles::Accept(const kavrel::DataRecords& records, const WhenTaken& taken) {
  DataRecords = records;
  if (taken.title) SetTitle(*taken.title);
}

bool SettingsFiles::DataLoad(const kavrel::DataRecords& image, const WhenTaken& taken) {
  MainState& st = f_.State;
  st.LoadingFlag = -1;
  // The first pass is read whole before anything is applied: a record it cannot take leaves
  // the window as it was.
  SettingsSnapshot s = TakeFor(taken);
  kavrel::DataRecords records = image;
  const ReadResult first = ReadFirstPass(records, s);
  if (first.error) {
    f_.prompts().Message(&f_, Q(RecordErrorReportText(first.error, first.record)), Res(kTitleReader), MessageButtons::Ok);
    st.LoadingFlag = 0;
    return false;
  }
  Accept(records, taken);
  Apply(s);
  for (const RecordRow& row : RecordMap())
    if (row.foreColour && row.record <= 239)
      ShowColour(f_, row.colour);
  if (first.missing)
    f_.prompts().Message(&f_, Q(MissingRecordText(first.missing)), Res(kTitleReader), MessageButtons::Ok);

  BarsFollowBoxes();
  st.LoadingFlag = 0;
  const ColorSet& c = st.Colors;
  f_.SetForeColor(f_.Label4, c.ColorComment1);
  f_.SetForeColor(f_.Label5, c.ColorComment2);
  f_.SetForeColor(f_.Label9, c.ColorComment3);
  f_.SetForeColor(f_.Label7, c.ColorComment4);
  f_.SetForeColor(f_.Label6, c.ColorComment5);
  f_.SetForeColor(f_.Label8, c.ColorComment6);
  f_.SetForeColor(f_.Label11, c.ColorComment);
  f_.Rray(st.P.RevRayMode);
  // The cylinder switch is written twice so that its handler runs with the file's value.
  const bool pipe = LeadingNumber(DataRecords[73]) == 1;
  Form1::SetValue(f_.Check3, pipe ? 0 : 1);
  Form1::SetValue(f_.Check3, pipe ? 1 : 0);

  SettingsSnapshot t = Take();
  for (int record : SecondPassRecords()) {
    if (int error = ReadRecord(DataRecords[static_cast<size_t>(record)], record, t, Pass::Second)) {
      f_.prompts().Message(&f_, Q(RecordErrorReportText(error, record)), Res(kTitleReader), MessageButtons::Ok);
      st.LoadingFlag = 0;
      return true;
    }
    WriteControl(record, t);
  }
  st.LoadingFlag = 0;
  return true;
}

int SettingsFiles::DataLoad110(const kavrel::DataRecords& image, const WhenTaken& taken) {
  f_.State.LoadingFlag = -1;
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
  for (int i = 0; i < kParamCount; ++i) f_.FitBarToBox(i);
  f_.SetHScroll2();
}

void SettingsFiles::MatchLayoutToSwitch() {
  if (Form1::Value(f_.Check10) == 1 || f_.State.RevRayLayout != 1) return;
  if (f_.HasForm4()) f_.form4()->hide();
  f_.ForwardLayout();
}

void SettingsFiles::FileDef_Click() {
  MainState& st = f_.State;
  st.LoadingFlag = -1;
  SettingsSnapshot s = Take();
  ApplyBuiltInDefaults(s);
  Apply(s);
  // Every bar follows its box (boxes 0 and 1 keep their texts like the others); a position or
  // radius bar first widens to take the value.
  for (const DefaultBox& d : kDefaultBoxes) {
    ScrollBar* bar = f_.HScroll2[static_cast<size_t>(d.box)];
    const double v = LeadingNumber(d.text) * ParamFactor(d.box);
    if (v < bar->Min() || v > bar->Max())
      bar->SetRange(static_cast<int>(std::min<double>(bar->Min(), v)), static_cast<int>(std::max<double>(bar->Max(), v)));
    bar->SetValue(v);
  }
  f_.MenuItem("MainOptionS")->setChecked(false);
  f_.colorMenus().ApplyForeColors();
  SetTitle(Res(1309));
  st.LoadingFlag = 0;
  MatchLayoutToSwitch();
  f_.Command1_Click();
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
  f_.prompts().Message(&f_, Q(FileErrorReportText(code)), Res(titleText), MessageButtons::Ok);
}

void SettingsFiles::SetTitle(const QString& suffix) { f_.setWindowTitle(Q(f_.State.TitleBase) + suffix); }

// ---- the File menu --------------------------------------------------------------------------

void SettingsFiles::FileOpen_Click() {
  FileDialogRequest r;
  r.title = Res(1311);
  r.filter = DialogFilter(kOpenFilter);
  r.filterIndex = 0;
  r.defaultExt = "def";
  r.fileName = dialogFileName_;
  std::optional<FileChoice> choice = f_.prompts().OpenFile(&f_, r);
  if (!choice) return;
  dialogFileName_ = choice->path;
  MainState& st = f_.State;
  const std::string path = Std(choice->path);
  if (choice->path.isEmpty() || choice->filterIndex > 1) {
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
    const QString text = QString::fromUtf8("ファイルの構造が違います。\n") + Q(builtin::kNothingChanged.In(CurrentLanguage()));
    f_.prompts().Message(&f_, text, QString(), MessageButtons::Ok);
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
  f_.Command1_Click();
}

void SettingsFiles::FileSave_Click() {
  MainState& st = f_.State;
  FileDialogRequest r;
  r.title = Res(1315);
  r.filter = DialogFilter(LoadResString(1316));
  r.filterIndex = 0;
  r.defaultExt = "def";
  r.fileName = Q(st.SettingsFileName);
  r.confirmOverwrite = true;
  std::optional<FileChoice> choice = f_.prompts().SaveFile(&f_, r);
  if (!choice) return;
  dialogFileName_ = choice->path;
  st.SettingsFileName = Std(choice->path);
  const int entry = choice->filterIndex + 1;
  if (entry == 4 || entry == 5) {
    // Text and comma-separated forms are not written: say so and leave every file alone.
    f_.prompts().Message(&f_, QString::fromUtf8("この形式では設定ファイルを保存しません。"), Res(1315),
                         MessageButtons::Ok);
    return;
  }
  if (entry == 1 || entry == 3) {
    if (int code = DataSave()) {
      Report(code, kTitleSave);
      return;
    }
    SetTitle(Res(1317) + Q(ShortenFname(st.SettingsFileName)));
  }
  if (choice->path.isEmpty()) return;
  if (int code = WriteImage(st.SettingsFileName)) Report(code, kTitleSave);
}

void SettingsFiles::FileNameDisp_Click() {
  SetTitle(" File= " + Q(ShortenFname(f_.State.SettingsFileName)));
}

void SettingsFiles::FileExit_Click() { f_.close(); }

// ---- the defaults file and the command line ---------------------------------------------

QString SettingsFiles::DefaultsPath() const { return QDir(f_.ProgramFolder()).filePath(kDefaultsName); }

QString SettingsFiles::UserDefaultsPath() const {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(kDefaultsName);
}

bool SettingsFiles::DefSave() {
  MainState& st = f_.State;
  // A failure is reported with the note that the program stays open: the settings are not lost
  // unless the user then closes without saving.
  const auto failed = [&](int code) {
    const QString text = Q(FileErrorReportText(code)) + "\n" + Q(builtin::kNotSaved.In(CurrentLanguage()));
    f_.prompts().Message(&f_, text, Res(kTitleDefSave), MessageButtons::Ok);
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
  MainState& st = f_.State;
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
  MainState& st = f_.State;
  std::string commandText;
  for (const std::string& argument : f_.CommandLine()) commandText += (commandText.empty() ? "" : " ") + argument;
  const std::string path = CommandLinePath(commandText);
  if (path.empty()) {
    DefLoad();
  } else {
    st.SettingsFileName = path;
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
  const bool picture = watched == f_.Picture1;
  if (watched != &f_ && !picture) return false;
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
      // While a memory restore writes the controls no file comes in.
      if (f_.memoryRestore().Running())
        event->ignore();
      else
        static_cast<QDragMoveEvent*>(event)->acceptProposedAction();
      return true;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (f_.memoryRestore().Running()) {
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
  f_.activateWindow();
  f_.setFocus();
  if (!data || !data->hasUrls()) return;
  std::vector<std::string> paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && static_cast<int>(paths.size()) < kMaxDropFiles) paths.push_back(Std(url.toLocalFile()));
  if (paths.empty()) return;
  int entry = 1;
  if (paths.size() > 1) {
    std::optional<QString> answer = f_.prompts().Input(&f_, Q(DropPrompt(paths)), "2", " ");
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
  f_.State.SettingsFileName = path;
  f_.Command1_Click();
}

}  // namespace kavrel
