/*
 * Writes the traced points to NC point files and shape files, and asks for the tool diameter and
 * tool side used with them. The three point commands differ just in the kind they pass through
 * CommentThenSave to PointsSave, which collects the path, a snapshot of the setting and the
 * points, builds the complete text in memory and writes it in one step. Both kinds of save first
 * require that the session's point arrays match the current setting. File access goes through Read
 * and Write, whose nonzero result is an error number for ReportError.
 */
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
#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "app/widgets/SwitchValue.h"
#include "app/widgets/UiText.h"

namespace kavrel {
namespace {

// Serves both the point files and the shape files; ChooseFile passes it to the request and to
// ChosenPath, which must see the same entries.
constexpr std::string_view kNcFilter = "CSV(*.csv)|*.csv|Data(*.dat)|*.dat";
constexpr int kTitleSaveFile = 1322;
constexpr int kTitleAppend = 1412;
constexpr int kTitleError = 1323;

DateTimeParts Parts(const QDateTime& t) {
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}

}  // namespace

Export::Export(Session& session, MainView& view) : QObject(&view.Window()), session_(session), view_(view) {
  const std::pair<MenuId, void (Export::*)()> commands[] = {
      {MenuId::MainOptionToolDia, &Export::MainOptionToolDia_Click},
      {MenuId::MainOptionToolPos, &Export::MainOptionToolPos_Click},
      {MenuId::FileSavePoints, &Export::FileSavePoints_Click},
      {MenuId::FileSavePointsAppend, &Export::FileSavePointsAppend_Click},
      {MenuId::FileSavePointsAppendWithSep, &Export::FileSavePointsAppendWithSep_Click},
      {MenuId::FileRevSave, &Export::FileRevSave_Click},
  };
  // The handler is copied into the lambda because the `commands` array is local and gone once the
  // constructor returns.
  for (const auto& [item, handler] : commands)
    connect(view.MenuItem(item), &QAction::triggered, this, [this, h = handler] { (this->*h)(); });
}

// Null falls back to the built-in host that does nothing, so host_ is never null and its callers
// need no check.
void Export::SetHost(ExportHost* host) { host_ = host ? host : &noHost_; }
// The store is not owned and must outlive its use here. Null is resolved at the moment of each
// access, not now.
void Export::SetFiles(FileStore* files) { files_ = files; }

// Far beyond any NC point file of 1001 rows.
constexpr std::size_t kMaxReadBytes = 16 * 1024 * 1024;

int Export::Read(const QString& path, std::string& bytes) {
  FileStore& store = files_ ? *files_ : session_.Files();
  return FileErrorCode(store.ReadAll(Std(path), kMaxReadBytes, bytes));
}

int Export::Write(const QString& path, const std::string& bytes) {
  FileStore& store = files_ ? *files_ : session_.Files();
  // A file its owner made read-only stays as it is.
  if (store.IsReadOnly(Std(path))) return FileErrorCode(FileFailure::NoPermission);
  return FileErrorCode(store.WriteAll(Std(path), bytes));
}

// ---- tool dialogs -------------------------------------------------------------------------

void Export::MainOptionToolDia_Click() {
  MainState& s = session_.State;
  // While the loading flag is nonzero the command does nothing, so it cannot change the setting
  // during that time.
  if (s.LoadingFlag != 0) return;
  const QString defaultText = Q(StrText(ToolDiaPreset(s.P.ToolDia)));
  for (bool again = false;; again = true) {
    // A cancelled box is read as empty text, so Cancel and an empty answer take the same path.
    // After an unusable answer `again` is true, which selects the repeat form of the prompt.
    const std::optional<QString> answer =
        session_.prompts().Input(&view_.Window(), Q(ToolDiaPrompt(again)), Res(1374), defaultText);
    const ToolDiaAnswer a = ReadToolDiaAnswer(Std(answer.value_or(QString())));
    if (a.kind == ToolAnswer::Empty) return;
    if (a.kind == ToolAnswer::Again) continue;
    if (a.ovalCutter) host_->ShowOvalCutter();
    // The working value and the set value are changed together to keep them in step.
    s.P.ToolDia = s.ToolDiaSet = a.value;
    // Box 16 holds the tool diameter in reverse-ray mode for every wavefront but the
    // equiangular ones, whose start angle it holds.
    if (Value(view_.Switch(SwitchId::ReverseMode)) == 1 && !IsEquiangularKind(s.LayModeSet))
      view_.SetBoxText(16, Num(a.value));
    session_.Redraw();
    return;
  }
}

void Export::MainOptionToolPos_Click() {
  MainState& s = session_.State;
  if (s.LoadingFlag != 0) return;
  // Only "O" is offered as "Outer"; any other stored side shows "Inner".
  const QString defaultText = s.P.ToolPos == "O" ? "Outer" : "Inner";
  for (bool again = false;; again = true) {
    const std::optional<QString> answer =
        session_.prompts().Input(&view_.Window(), Q(ToolSidePrompt(again)), Res(1378), defaultText);
    const ToolSideAnswer a = ReadToolSideAnswer(Std(answer.value_or(QString())));
    if (a.kind == ToolAnswer::Empty) return;
    if (a.kind == ToolAnswer::Again) continue;
    s.P.ToolPos = s.ToolPosSet = a.side;
    session_.Redraw();
    return;
  }
}

// ---- the questions ------------------------------------------------------------------------

bool Export::PointsAreCurrent() {
  if (session_.State.PointsHoldCurrent) return true;
  session_.prompts().Message(&view_.Window(), Q(NcNotTracedText()), Res(kTitleError), MessageButtons::Ok,
                             MessageIcon::Warning);
  return false;
}

// The path is remembered per kind of file as soon as it is chosen, before anything is written, so
// the next dialog of that kind starts from it even when the save then fails. Cancel leaves the
// remembered path alone.
std::optional<QString> Export::ChooseFile(FileKind kind, int titleText, bool confirmReplace) {
  std::string& last = session_.State.LastFile[static_cast<size_t>(kind)];
  FileDialogRequest r = DialogRequest(Res(titleText), kNcFilter, last, files_ ? *files_ : session_.Files());
  r.confirmOverwrite = confirmReplace;
  const std::optional<FileChoice> choice = session_.prompts().SaveFile(&view_.Window(), r);
  if (!choice || choice->path.isEmpty()) return std::nullopt;
  const QString path = ChosenPath(*choice, kNcFilter);
  last = Std(path);
  return path;
}

bool Export::AskNegateX() {
  return session_.prompts().Message(&view_.Window(), "加工を正回転にする為、X軸を負数にしますか？", "X軸",
                                    MessageButtons::YesNo) == MessageAnswer::Yes;
}

NcSeparators Export::AskSeparators(const std::vector<NcPoint>& points) {
  std::optional<int> count;
  while (!count) {
    const std::optional<QString> answer =
        session_.prompts().Input(&view_.Window(), "セパレート数を指定します", "セパレート数", "3");
    count = NcSeparatorCount(TypedNumberText(Std(answer.value_or(QString()))));
  }
  // The count is settled first because NcSeparatorValues needs it, and the points are passed along
  // because "+" and "-" stand for the largest and smallest value among them.
  const QString prompt = "Y,YTのセパレータの形式を指定します\nX,XTのセパレータは00.00です\n"
                         "最大値にした場合は\"+\"を\n最少値にした場合は\"-\"を";
  for (;;) {
    const std::optional<QString> answer = session_.prompts().Input(&view_.Window(), prompt, "セパレータ", "00.00");
    const std::string typed = TypedNumberText(Std(answer.value_or(QString())));
    if (std::optional<NcSeparators> sep = NcSeparatorValues(typed, *count, points)) return *sep;
  }
}

// Gathers the setting from three places: the session state, the switches and the texts as
// displayed in the boxes. The comment is taken from the read-out, so a new comment must be shown
// there before this is called.
NcSetting Export::CurrentSetting(const QString& path) {
  const MainState& s = session_.State;
  NcSetting n;
  n.path = Std(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
  n.dateText = DateText(Parts(session_.prompts().Now()));
  n.reverseRay = s.P.RevRayMode == 1;
  n.layModeSet = s.LayModeSet;
  n.settingsFileName = host_->SettingsFileName();
  n.probeType = s.P.ProbeType;
  n.toolDia = s.P.ToolDia;
  n.toolPos = s.P.ToolPos;
  n.rmmText = Std(view_.Box(1)->text());
  n.longOn = Value(view_.Switch(SwitchId::Longitudinal)) == 1;
  n.longVelocityText = Std(view_.Box(4)->text());
  n.transOn = Value(view_.Switch(SwitchId::Transverse)) == 1;
  n.transVelocityText = Std(view_.Box(8)->text());
  n.comment = Std(view_.Readout(ReadoutId::Comment)->text());
  return n;
}

void Export::ReportError(int number) { Report(FileErrorReportText(number)); }

// Closes the naming help after the message, so a save that ends in a report needs no close of its
// own.
void Export::Report(const std::string& text) {
  session_.prompts().Message(&view_.Window(), Q(text), Res(kTitleError), MessageButtons::Ok);
  host_->CloseFileNamingHelp();
}

// ---- NC point file ------------------------------------------------------------------------

void Export::FileSavePoints_Click() { CommentThenSave("NORMAL"); }
void Export::FileSavePointsAppend_Click() { CommentThenSave("APPEND"); }
void Export::FileSavePointsAppendWithSep_Click() { CommentThenSave("APPENDSEP"); }

void Export::CommentThenSave(const std::string& SaveType) {
  // Checked before the first question, so nobody answers prompts for points that cannot be saved.
  if (!PointsAreCurrent()) return;
  const std::string shown = Std(view_.Readout(ReadoutId::Comment)->text());
  const std::optional<QString> comment = session_.prompts().Input(&view_.Window(), Res(1365), Res(1366), Q(shown));
  // Only Cancel stops here; an emptied comment is a valid answer and the save goes on.
  if (!comment) return;
  session_.State.Comment = CommentAfterPrompt(session_.State.Comment, shown, Std(*comment));
  // Must precede PointsSave, which picks the comment up from this read-out through CurrentSetting.
  view_.Readout(ReadoutId::Comment)->setText(*comment);
  PointsSave(SaveType);
}

void Export::PointsSave(const std::string& SaveType) {
  const bool append = SaveType.substr(0, 6) == "APPEND";
  // The test of `append` comes first for a reason: it proves at least six characters, and
  // substr(6, 3) throws on a shorter string. For plain "APPEND" it yields an empty string, so no
  // separators are written.
  const bool separators = append && SaveType.substr(6, 3) == "SEP";
  host_->ShowFileNamingHelp();
  if (!append) {
    session_.prompts().Message(&view_.Window(), Res(1320), Res(1321), MessageButtons::Ok);
    // The settings are saved before CurrentSetting asks the host for the settings file name, so a
    // name given in this save can appear in the point file.
    host_->SaveSettingsFile();
  }
  // Replacement is confirmed just for a new file; when appending, picking an existing file is the
  // normal case.
  const std::optional<QString> path = ChooseFile(FileKind::NcPoints, append ? kTitleAppend : kTitleSaveFile, !append);
  if (!path) return;
  const NcSetting setting = CurrentSetting(*path);
  // The question about negating X is asked while the arguments are evaluated, so it appears after
  // the file has been chosen. No result means the points could not be formed and is reported as an
  // index error.
  const std::optional<std::vector<NcPoint>> points =
      NcNewPoints(session_.State.Points, session_.State.P.RayCount, AskNegateX(), NcPairsOf(setting));
  if (!points) return ReportError(kNcErrorIndex);

  std::string bytes;
  if (!append) {
    bytes = NcPointFileText(setting, *points);
  } else {
    // Everything is read and asked before anything is written.
    std::string old;
    // A read error, a parse error or a different format each return before Write, which leaves the
    // existing file untouched.
    if (int e = Read(*path, old)) return ReportError(e);
    const NcReadResult read = ReadNcPointFile(old);
    if (read.error) return Report(NcReadErrorText(read));
    if (!read.formatMatches) {
      session_.prompts().Message(&view_.Window(), "フォーマットが違います。\nXYZタイプ等他を選択してみてください。",
                                 QString(), MessageButtons::Ok, MessageIcon::Warning);
      return;
    }
    const NcSeparators sep = separators ? AskSeparators(*points) : NcSeparators{};
    // Appending rebuilds the whole text from the parsed file, the separators and the new points;
    // Write then replaces the file rather than extending it.
    bytes = NcPointFileAppendText(setting, read.file, sep, *points);
  }
  if (int e = Write(*path, bytes)) return ReportError(e);
  host_->CloseFileNamingHelp();
}

// ---- shape file ---------------------------------------------------------------------------

void Export::FileRevSave_Click() {
  // The shape file exists for reverse-ray mode alone; in other modes the command ends silently.
  if (Value(view_.Switch(SwitchId::ReverseMode)) != 1) return;
  if (!PointsAreCurrent()) return;
  const std::optional<QString> path = ChooseFile(FileKind::Shape, kTitleSaveFile, true);
  if (!path) return;
  const std::optional<int> n = ShapeRowCount(session_.State.P.RayCount);
  if (!n) return ReportError(kNcErrorIndex);
  // Works on the session's own arrays, not on a copy, so the zeros of a switched-off pair remain
  // there after the save. It runs after the path and row count are settled, so cancelling changes
  // no points.
  ZeroSwitchedOffPairs(session_.State.Points, *n, Value(view_.Switch(SwitchId::Transverse)) == 1,
                       Value(view_.Switch(SwitchId::Longitudinal)) == 1);
  if (int e = Write(*path, ShapeFileText(CurrentSetting(*path), session_.State.Points, *n))) ReportError(e);
}

}  // namespace kavrel
