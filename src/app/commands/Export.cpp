#include "app/commands/Export.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "core/model/WavefrontKind.h"
#include "app/commands/DialogFilters.h"
#include "core/files/FileErrors.h"
#include "core/files/NcErrors.h"
#include "core/files/SettingsCommands.h"
#include "core/files/ShapeFile.h"
#include "core/files/ToolSettings.h"
#include "app/mainwindow/Form1.h"
#include "app/widgets/UiText.h"

namespace kavrel {
namespace {

constexpr std::string_view kNcFilter = "CSV(*.csv)|*.csv|Data(*.dat)|*.dat";
constexpr const char* kNcExtensions[] = {"csv", "dat"};  // by filter entry
constexpr int kTitleSaveFile = 1322;
constexpr int kTitleAppend = 1412;
constexpr int kTitleError = 1323;

DateTimeParts Parts(const QDateTime& t) {
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}

}  // namespace

Export::Export(Form1& f) : f_(f) {
  const std::pair<const char*, void (Export::*)()> commands[] = {
      {"MainOptionToolDia", &Export::MainOptionToolDia_Click},
      {"MainOptionToolPos", &Export::MainOptionToolPos_Click},
      {"FileSavePoints", &Export::FileSavePoints_Click},
      {"FileSavePointsAppend", &Export::FileSavePointsAppend_Click},
      {"FileSavePointsAppendWithSep", &Export::FileSavePointsAppendWithSep_Click},
      {"FileRevSave", &Export::FileRevSave_Click},
  };
  for (const auto& [item, handler] : commands)
    connect(f.MenuItem(item), &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
}

void Export::SetHost(ExportHost* host) { host_ = host ? host : &noHost_; }
void Export::SetFiles(FileStore* files) { files_ = files; }

// Far beyond any NC point file of 1001 rows.
constexpr std::size_t kMaxReadBytes = 16 * 1024 * 1024;

int Export::Read(const QString& path, std::string& bytes) {
  FileStore& store = files_ ? *files_ : f_.Files();
  return FileErrorCode(store.ReadAll(Std(path), kMaxReadBytes, bytes));
}

int Export::Write(const QString& path, const std::string& bytes) {
  FileStore& store = files_ ? *files_ : f_.Files();
  // A file its owner made read-only stays as it is.
  if (store.IsReadOnly(Std(path))) return FileErrorCode(FileFailure::NoPermission);
  return FileErrorCode(store.WriteAll(Std(path), bytes));
}

// ---- tool dialogs -------------------------------------------------------------------------

void Export::MainOptionToolDia_Click() {
  MainState& s = f_.State;
  if (s.LoadingFlag != 0) return;
  const QString defaultText = Q(StrText(s.P.ToolDia));
  for (bool again = false;; again = true) {
    const std::optional<QString> answer = f_.prompts().Input(&f_, Q(ToolDiaPrompt(again)), Res(1374), defaultText);
    const ToolDiaAnswer a = ReadToolDiaAnswer(Std(answer.value_or(QString())));
    if (a.kind == ToolAnswer::Empty) return;
    if (a.kind == ToolAnswer::Again) continue;
    if (a.ovalCutter) host_->ShowOvalCutter();
    s.P.ToolDia = s.ToolDiaSet = a.value;
    // Box 16 holds the tool diameter in reverse-ray mode for every wavefront but the
    // equiangular ones, whose start angle it holds.
    if (Form1::Value(f_.Check10) == 1 && !IsEquiangularKind(s.LayModeSet)) f_.SetText(16, Num(a.value));
    f_.Command1_Click();
    return;
  }
}

void Export::MainOptionToolPos_Click() {
  MainState& s = f_.State;
  if (s.LoadingFlag != 0) return;
  const QString defaultText = s.P.ToolPos == "O" ? "Outer" : "Inner";
  for (bool again = false;; again = true) {
    const std::optional<QString> answer = f_.prompts().Input(&f_, Q(ToolSidePrompt(again)), Res(1378), defaultText);
    const ToolSideAnswer a = ReadToolSideAnswer(Std(answer.value_or(QString())));
    if (a.kind == ToolAnswer::Empty) return;
    if (a.kind == ToolAnswer::Again) continue;
    s.P.ToolPos = s.ToolPosSet = a.side;
    f_.Command1_Click();
    return;
  }
}

// ---- the questions ------------------------------------------------------------------------

bool Export::PointsAreCurrent() {
  if (f_.State.PointsHoldCurrent) return true;
  f_.prompts().Message(&f_, Q(NcNotTracedText()), Res(kTitleError), MessageButtons::Ok, MessageIcon::Warning);
  return false;
}

std::optional<QString> Export::ChooseFile(int titleText, bool confirmReplace) {
  FileDialogRequest r;
  r.title = Res(titleText);
  r.filter = DialogFilter(kNcFilter);
  r.filterIndex = 0;
  r.defaultExt = kNcExtensions[0];
  r.confirmOverwrite = confirmReplace;
  const std::optional<FileChoice> choice = f_.prompts().SaveFile(&f_, r);
  if (!choice || choice->path.isEmpty()) return std::nullopt;
  QString path = choice->path;
  if (QFileInfo(path).suffix().isEmpty() && !(!confirmReplace && QFileInfo::exists(path)))
    path += QString(".") + kNcExtensions[choice->filterIndex == 1 ? 1 : 0];
  return path;
}

bool Export::AskNegateX() {
  return f_.prompts().Message(&f_, "加工を正回転にする為、X軸を負数にしますか？", "X軸", MessageButtons::YesNo) ==
         MessageAnswer::Yes;
}

NcSeparators Export::AskSeparators(const std::vector<NcPoint>& points) {
  std::optional<int> count;
  while (!count) {
    const std::optional<QString> answer = f_.prompts().Input(&f_, "セパレート数を指定します", "セパレート数", "3");
    count = NcSeparatorCount(TypedNumberText(Std(answer.value_or(QString()))));
  }
  const QString prompt = "Y,YTのセパレータの形式を指定します\nX,XTのセパレータは00.00です\n"
                         "最大値にした場合は\"+\"を\n最少値にした場合は\"-\"を";
  for (;;) {
    const std::optional<QString> answer = f_.prompts().Input(&f_, prompt, "セパレータ", "00.00");
    const std::string typed = TypedNumberText(Std(answer.value_or(QString())));
    if (std::optional<NcSeparators> sep = NcSeparatorValues(typed, *count, points)) return *sep;
  }
}

NcSetting Export::CurrentSetting(const QString& path) {
  const MainState& s = f_.State;
  NcSetting n;
  n.path = Std(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
  n.dateText = DateText(Parts(f_.prompts().Now()));
  n.reverseRay = s.P.RevRayMode == 1;
  n.layModeSet = s.LayModeSet;
  n.settingsFileName = host_->SettingsFileName();
  n.probeType = s.P.ProbeType;
  n.toolDia = s.P.ToolDia;
  n.toolPos = s.P.ToolPos;
  n.rmmText = Std(f_.Text1[1]->text());
  n.longOn = Form1::Value(f_.Check8) == 1;
  n.longVelocityText = Std(f_.Text1[4]->text());
  n.transOn = Form1::Value(f_.Check2) == 1;
  n.transVelocityText = Std(f_.Text1[8]->text());
  n.comment = Std(f_.Label11->text());
  return n;
}

void Export::ReportError(int number) {
  f_.prompts().Message(&f_, Q(FileErrorReportText(number)), Res(kTitleError), MessageButtons::Ok);
  host_->CloseFileNamingHelp();
}

// ---- NC point file ------------------------------------------------------------------------

void Export::FileSavePoints_Click() { CommentThenSave("NORMAL"); }
void Export::FileSavePointsAppend_Click() { CommentThenSave("APPEND"); }
void Export::FileSavePointsAppendWithSep_Click() { CommentThenSave("APPENDSEP"); }

void Export::CommentThenSave(const std::string& SaveType) {
  if (!PointsAreCurrent()) return;
  const std::string shown = Std(f_.Label11->text());
  const std::optional<QString> comment = f_.prompts().Input(&f_, Res(1365), Res(1366), Q(shown));
  if (!comment) return;
  f_.State.Comment = CommentAfterPrompt(f_.State.Comment, shown, Std(*comment));
  f_.Label11->setText(*comment);
  PointsSave(SaveType);
}

void Export::PointsSave(const std::string& SaveType) {
  const bool append = SaveType.substr(0, 6) == "APPEND";
  const bool separators = append && SaveType.substr(6, 3) == "SEP";
  host_->ShowFileNamingHelp();
  if (!append) {
    f_.prompts().Message(&f_, Res(1320), Res(1321), MessageButtons::Ok);
    host_->SaveSettingsFile();
  }
  const std::optional<QString> path = ChooseFile(append ? kTitleAppend : kTitleSaveFile, !append);
  if (!path) return;
  const NcSetting setting = CurrentSetting(*path);
  const std::optional<std::vector<NcPoint>> points =
      NcNewPoints(f_.State.Points, f_.State.P.RayCount, AskNegateX(), NcPairsOf(setting));
  if (!points) return ReportError(kNcErrorIndex);

  std::string bytes;
  if (!append) {
    bytes = NcPointFileText(setting, *points);
  } else {
    // Everything is read and asked before anything is written.
    std::string old;
    if (int e = Read(*path, old)) return ReportError(e);
    const NcReadResult read = ReadNcPointFile(old);
    if (read.error) return ReportError(read.error);
    if (!read.formatMatches) {
      f_.prompts().Message(&f_, "フォーマットが違います。\nXYZタイプ等他を選択してみてください。", QString(),
                           MessageButtons::Ok, MessageIcon::Warning);
      return;
    }
    const NcSeparators sep = separators ? AskSeparators(*points) : NcSeparators{};
    bytes = NcPointFileAppendText(setting, read.file, sep, *points);
  }
  if (int e = Write(*path, bytes)) return ReportError(e);
  host_->CloseFileNamingHelp();
}

// ---- shape file ---------------------------------------------------------------------------

void Export::FileRevSave_Click() {
  if (Form1::Value(f_.Check10) != 1) return;
  if (!PointsAreCurrent()) return;
  const std::optional<QString> path = ChooseFile(kTitleSaveFile, true);
  if (!path) return;
  const std::optional<int> n = ShapeRowCount(f_.State.P.RayCount);
  if (!n) return ReportError(kNcErrorIndex);
  ZeroSwitchedOffPairs(f_.State.Points, *n, Form1::Value(f_.Check2) == 1, Form1::Value(f_.Check8) == 1);
  if (int e = Write(*path, ShapeFileText(CurrentSetting(*path), f_.State.Points, *n))) ReportError(e);
}

}  // namespace kavrel
