// The NC point file (new, appended, appended with separator rows) and the shape file, driven
// through their menu items with scripted dialogs: the questions in their order, what lands
// in the file, and what a cancel, a refusal or a failed write leaves behind.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include <sys/stat.h>
#include <unistd.h>

#include "AppFixture.h"
#include "app/windows/Form4.h"
#include "core/model/ParamTable.h"
#include "app/commands/Export.h"
#include "core/files/NcPointFile.h"
#include "core/files/QuotedItems.h"
#include "core/model/Numbers.h"

using namespace kavrel;

namespace {

// Stands in for the windows and the settings save that the export commands ask for: it counts the
// calls and opens or writes nothing. The settings name changes on a save, so a file that holds the
// saved name proves that the name was asked for after the save.
struct RecordingHost : ExportHost {
  int helpShown = 0, helpClosed = 0, settingsSaves = 0;
  std::string settingsFile = "/work/set/probe.def";
  void ShowFileNamingHelp() override { ++helpShown; }
  void CloseFileNamingHelp() override { ++helpClosed; }
  void ShowOvalCutter() override {}
  void SaveSettingsFile() override {
    ++settingsSaves;
    settingsFile = "/work/set/saved.def";  // the save names the file it wrote
  }
  std::string SettingsFileName() override { return settingsFile; }
};

// The disk, with writes that fail with a given number.
struct FailingWrites : DiskFileStore {
  // Only writing is replaced; reading still goes to the disk, so an append gets as far as its
  // write. Tests set this to choose the error that is reported.
  FileFailure failure = FileFailure::DiskFull;
  FileFailure WriteAll(const std::string&, std::string_view) override { return failure; }
};

// Gives an empty string for a missing, unreadable or special file, so content before and after a
// refused command can be compared even where there is no file. It cannot tell a missing file from
// an empty one; the tests compare the folder listing for that.
std::string ReadFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return {};  // a pipe would wait for a writer
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// Replaces any earlier content; the file is flushed and closed when it goes out of scope. A failed
// open is recorded as a test failure but leaves only this helper, not the calling test.
void WriteFile(const QString& path, const std::string& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// One window with scripted prompts, a recording host and a folder for the files. The helpers queue
// the answers for a command and then trigger its menu item, after which the test reads the
// recorded questions, the host's counts and the files.
struct Rig {
  explicit Rig(Language lang = Language::Japanese) : a(lang) {
    Command<Export>(a.f()).SetHost(&host);
    // The boxes and the transverse-wave switch as the window is built (a first start gives
    // the built-in values).
    for (int i = 0; i < kParamCount; ++i) a.Type(i, QString::fromLatin1(kParamRows[i].text));
    // Transverse waves start switched off, which is why the plain export expects "Transversal OFF"
    // in the header. Tests that need both waves switch them on themselves.
    Check(a.f(), "Check2")->setChecked(false);
  }
  Form1& f() { return a.f(); }
  ScriptedPrompts& p() { return a.prompts; }
  QString Path(const QString& name) const { return a.folder.filePath(name); }
  // Clears the record of earlier questions but not the queued answers, so answers must be set
  // before the call. The redraw count is taken just before the trigger, so typing done earlier
  // does not count.
  void Run(const char* item) {
    p().asked.clear();
    p().fileRequests.clear();
    redraws = f().RedrawCount;
    Item(f(), item)->trigger();
  }
  // A new file: comment, the note before the settings save, the file, the X question.
  void SaveNew(const QString& name, const QString& comment = "probe A", bool negate = false) {
    p().inputs = {comment};
    // The order is fixed: the first answer goes to the note before the settings save, the second
    // to the question whether X is negated.
    p().messages = {MessageAnswer::Ok, negate ? MessageAnswer::Yes : MessageAnswer::No};
    // The second member is the filter picked in the dialog: 0 for csv, 1 for dat.
    p().files = {FileChoice{Path(name), 0}};
    Run("FileSavePoints");
  }
  // An append saves no settings, so the X question is its only message. The separator answers
  // share the input queue behind the comment: first the count, then the separator itself, with an
  // empty optional for a cancel. Any question that is asked again uses up another answer.
  void Append(const char* item, const QString& name, bool negate, QList<std::optional<QString>> separatorAnswers = {}) {
    p().inputs = {QString("appended")};
    for (const auto& s : separatorAnswers) p().inputs.push_back(s);
    p().messages = {negate ? MessageAnswer::Yes : MessageAnswer::No};
    p().files = {FileChoice{Path(name), 0}};
    Run(item);
  }
  // Joins the kind and title of each question in the order asked, as in "save:追加保存". Comparing
  // this list checks the sequence and also that nothing else was asked.
  QStringList Kinds() const {
    QStringList k;
    for (const auto& asked : a.prompts.asked) k << asked.kind + ":" + asked.title;
    return k;
  }
  // Plain file names sorted by name, so expected lists must be in that order. Comparing the whole
  // list shows a stray file left by a write. Pipes and hidden files are not listed.
  QStringList FolderFiles() const { return QDir(a.folder.path()).entryList(QDir::Files); }
  AppFixture a;
  RecordingHost host;
  int redraws = 0;
};

// Reads the bytes back through the reader in core, so the tests can compare header items and rows
// instead of raw text.
NcOldFile Parse(const std::string& bytes) {
  NcReadResult r = ReadNcPointFile(bytes);
  // QCOMPARE and QVERIFY return without a value when they fail, which would not compile in a
  // function that returns a file, hence the lambda. A failure is recorded, and the caller still
  // gets whatever was read.
  [&] {
    QCOMPARE(r.error, 0);
    QVERIFY(r.formatMatches);
  }();
  return r.file;
}

// Allows for the rounding of numbers stored as text: an absolute 1e-9 up to 1 and a relative one
// above. For b = 50 the difference may be up to 5e-8.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

}  // namespace

// Every test function makes its own Rig, so files, answers and host counts never carry over to the
// next one.
class ExportTest : public QObject {
  Q_OBJECT
 private slots:
  void newFileAsksInOrderAndWritesTheCurrentSetting();
  void newFileNegatesXOnlyWhenAsked();
  void appendWithSeparatorsAsksAgainUntilUsable();
  void separatorAnswersReadAsTyped();
  void appendRefusesWhatItCannotExtend_data();
  void appendRefusesWhatItCannotExtend();
  void cancelling();
  void untracedSettingIsRefused();
  void earlierDesignIsNeverExported();
  void switchedOffWaveWritesZeroColumns();
  void failedWritesLeaveTheOldFile();
  void appendKeepsLinksAndPermissions();
  void nameWithoutExtensionTakesTheFilters();
  void shapeFileInReverseRayMode();
};

// Walks through one plain export: the four questions with texts and presets, the file dialog's
// settings, the calls to the host, then the header and the rows of the file.
void ExportTest::newFileAsksInOrderAndWritesTheCurrentSetting() {
  Rig r;
  Form1& f = r.f();
  r.SaveNew("new.csv");
  QCOMPARE(r.Kinds(), QStringList({U("input:コメント入力"), U("message:環境保存"), U("save:ﾌｧｲﾙの保存"), U("message:X軸")}));
  QCOMPARE(r.p().asked[0].text, U("コメントを入力ください。"));
  QCOMPARE(r.p().asked[0].preset, QString("comment:"));
  QCOMPARE(r.p().asked[1].text, U("注意：ファイルセイブ"));
  QCOMPARE(r.p().asked[3].text, U("加工を正回転にする為、X軸を負数にしますか？"));
  const FileDialogRequest& dialog = r.p().fileRequests.front();
  QCOMPARE(dialog.filter, QString("CSV(*.csv);;Data(*.dat)"));
  QCOMPARE(dialog.suffixes, QStringList({"csv", "dat"}));
  QCOMPARE(dialog.filterIndex, 0);
  QVERIFY(dialog.fileName.isEmpty());
  // A new file may replace an existing one, so the dialog has to ask first. The append dialog must
  // not, since its file is meant to exist.
  QVERIFY(dialog.confirmOverwrite);
  QCOMPARE(r.host.helpShown, 1);
  QCOMPARE(r.host.settingsSaves, 1);
  QCOMPARE(r.host.helpClosed, 1);
  QCOMPARE(Label(f, "Label11")->text(), QString("probe A"));
  QCOMPARE(f.RedrawCount, r.redraws);  // nothing is redrawn

  const std::string bytes = ReadFile(r.Path("new.csv"));
  const NcOldFile file = Parse(bytes);
  QCOMPARE(QString::fromStdString(file.header[1]), QDir::toNativeSeparators(r.Path("new.csv")));
  QCOMPARE(QString::fromStdString(file.header[3]), QString("2026/12/26 10:30:15"));
  // Counts and row numbers are written with a leading blank, as the sign position of a positive
  // number.
  QCOMPARE(file.header[5], std::string(" 13"));
  // The host was asked for the name after the settings save: before it, the name would have been
  // probe.def.
  QCOMPARE(file.header[7], std::string("/work/set/saved.def"));
  QCOMPARE(file.header[19], std::string("Lens"));
  QCOMPARE(file.header[21], std::string("0.1"));
  QCOMPARE(file.header[23], std::string("I"));
  QCOMPARE(file.header[25], std::string("50"));
  QCOMPARE(file.header[26], std::string("Longitudinal ON"));
  QCOMPARE(file.header[27], std::string("5920m/S"));
  QCOMPARE(file.header[28], std::string("Transversal OFF"));
  QCOMPARE(file.header[29], std::string("3200m/S"));
  QCOMPARE(file.header[31], std::string("probe A"));
  QCOMPARE(file.rows.size(), size_t(13));
  // A reference to the live arrays, so the rows are compared with the design the window holds now.
  // The export must not have altered it in a way the file does not show.
  const PointArrays& pts = f.State.Points;
  for (size_t i = 0; i < 13; ++i) {
    QVERIFY(Near(file.rows[i].x, pts.ToolX[i]) && Near(file.rows[i].y, pts.ToolY[i]));
    QVERIFY(Near(file.rows[i].xt, pts.ToolXT[i]) && Near(file.rows[i].yt, pts.ToolYT[i]));
  }
  // Checks the raw bytes, which the parsed rows no longer show: records are separated by CR LF,
  // and the row number is a quoted item of its own.
  QVERIFY(bytes.find("\r\n\" 13\",") != std::string::npos);
  // The export leaves its file and no other visible one in the folder.
  QCOMPARE(r.FolderFiles(), QStringList({"new.csv"}));
}

void ExportTest::newFileNegatesXOnlyWhenAsked() {
  Rig r;
  Check(r.f(), "Check10")->setChecked(true);  // reverse-ray mode: the date names the wavefront
  Check(r.f(), "Check2")->setChecked(true);   // both waves, so that both pairs hold the design
  r.SaveNew("neg.csv", "", true);
  const NcOldFile file = Parse(ReadFile(r.Path("neg.csv")));
  QCOMPARE(QString::fromStdString(file.header[3]), QString("2026/12/26 10:30:15 Point"));
  QCOMPARE(file.header[31], std::string());  // the empty comment is kept as an item
  const PointArrays& pts = r.f().State.Points;
  bool someX = false;
  for (size_t i = 0; i < file.rows.size(); ++i) {
    // The answer Yes turns the sign of the X column only; XT is written as it stands.
    QVERIFY(Near(file.rows[i].x, -pts.ToolX[i]));
    QVERIFY(Near(file.rows[i].xt, pts.ToolXT[i]));
    // Negating zeros would pass the comparison whether or not it was done, so at least one X has
    // to differ from 0.
    someX = someX || pts.ToolX[i] != 0;
  }
  QVERIFY(someX);
}

void ExportTest::appendWithSeparatorsAsksAgainUntilUsable() {
  Rig r;
  Form1& f = r.f();
  r.SaveNew("nc.csv");
  // Moves the scripted clock on, so that the date of the append can be told from that of the first
  // save.
  r.p().now = QDateTime(QDate(2026, 12, 27), QTime(8, 0, 0));
  // -1 and 101 are refused as counts and 2.5 is taken as 2. For the separator, a cancel and "abc"
  // both bring the box back, and "+" is taken. That makes three count questions and three
  // separator questions.
  r.Append("FileSavePointsAppendWithSep", "nc.csv", true,
           {QString("-1"), QString("101"), QString("2.5"), std::nullopt, QString("abc"), QString("+")});
  QCOMPARE(r.Kinds(), QStringList({U("input:コメント入力"), U("save:追加保存"), U("message:X軸"), U("input:セパレート数"),
                                   U("input:セパレート数"), U("input:セパレート数"), U("input:セパレータ"),
                                   U("input:セパレータ"), U("input:セパレータ")}));
  QCOMPARE(r.p().asked[3].text, U("セパレート数を指定します"));
  QCOMPARE(r.p().asked[3].preset, QString("3"));
  QCOMPARE(r.p().asked[6].text, U("Y,YTのセパレータの形式を指定します\nX,XTのセパレータは00.00です\n"
                                   "最大値にした場合は\"+\"を\n最少値にした場合は\"-\"を"));
  QCOMPARE(r.p().asked[6].preset, QString("00.00"));
  QVERIFY(!r.p().fileRequests.front().confirmOverwrite);
  // One opening for the first save and one for the append.
  QCOMPARE(r.host.helpShown, 2);
  QCOMPARE(r.host.helpClosed, 2);
  QCOMPARE(r.host.settingsSaves, 1);  // only the new file saves the settings

  const std::string bytes = ReadFile(r.Path("nc.csv"));
  const NcOldFile file = Parse(bytes);
  // 13 old rows, 2 separator rows and 13 new rows.
  QCOMPARE(file.header[5], std::string(" 28"));
  const QString path = QDir::toNativeSeparators(r.Path("nc.csv"));
  // The old entry is kept and the appended source is joined on with " + ". Here the file was
  // extended with itself by name, so the path appears twice; the settings name below works the
  // same way.
  QCOMPARE(QString::fromStdString(file.header[1]), path + " + " + path);
  QCOMPARE(file.header[7], std::string("/work/set/saved.def + /work/set/saved.def"));
  // The label of the first append slot runs straight into the date, with no blank between them.
  QCOMPARE(file.header[14], std::string("Append12026/12/27 08:00:00"));
  QCOMPARE(file.header[31], std::string("appended"));
  const PointArrays& pts = f.State.Points;
  // Works out separately what "+" must give: the greatest Y and the greatest YT, each over its own
  // column.
  double maxY = pts.ToolY[0], maxYT = pts.ToolYT[0];
  for (int i = 0; i < 13; ++i) {
    maxY = std::max(maxY, pts.ToolY[i]);
    maxYT = std::max(maxYT, pts.ToolYT[i]);
    QVERIFY(Near(file.rows[i].x, pts.ToolX[i]));        // old rows as they were
    // The new rows start at index 15, after 13 old rows and 2 separators. Only they are negated,
    // because the X answer applies to the points being added.
    QVERIFY(Near(file.rows[15 + i].x, -pts.ToolX[i]));  // new rows negated
  }
  // Row 14 is the first separator: X and XT are "00.00", Y and YT hold the greatest values. The
  // start of row 15 shows that a second separator follows with the next number.
  QVERIFY(bytes.find("\r\n\" 14\",\"00.00\",\"" + StrText(maxY) + "\",\"00.00\",\"" + StrText(maxYT) + "\"\r\n" +
                     "\" 15\",\"00.00\"") != std::string::npos);
  QVERIFY(bytes.find("\r\n\" 28\",") != std::string::npos);
  QCOMPARE(r.FolderFiles(), QStringList({"nc.csv"}));

  // Appending again without separators: the second slot, the rows numbered on.
  r.Append("FileSavePointsAppend", "nc.csv", false);
  const NcOldFile again = Parse(ReadFile(r.Path("nc.csv")));
  // 28 rows from before and 13 new ones, with no separators between them.
  QCOMPARE(again.header[5], std::string(" 41"));
  QCOMPARE(again.header[15], std::string("Append22026/12/27 08:00:00"));
  QCOMPARE(again.rows.size(), size_t(41));
}

// The separator answers take full-width characters and a decimal comma as their ASCII forms;
// the file holds the point.
void ExportTest::separatorAnswersReadAsTyped() {
  Rig r;
  r.SaveNew("nc.csv");
  r.Append("FileSavePointsAppendWithSep", "nc.csv", false, {U("２"), U("－１，５")});
  // The comment, the count and the separator: each answer was accepted at the first asking.
  QCOMPARE(r.p().Count("input"), 3);
  const std::string bytes = ReadFile(r.Path("nc.csv"));
  // The full-width 2 gives two separator rows, 14 and 15, and the full-width -1,5 is written as
  // -1.5 in both Y and YT.
  QVERIFY(bytes.find("\r\n\" 14\",\"00.00\",\"-1.5\",\"00.00\",\"-1.5\"\r\n\" 15\",\"00.00\",\"-1.5\"") !=
          std::string::npos);
  QVERIFY(bytes.find("1,5") == std::string::npos);
}

// Each row names a file that an append must turn down, with the expected message and title, and
// says whether the help window is closed afterwards. Only the file with other columns leaves it
// open and has an empty title.
void ExportTest::appendRefusesWhatItCannotExtend_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("closesHelp");
  QTest::newRow("missing") << "missing.csv" << U("ファイルが有りません！\nERR No.=  53") << U("注意：ﾎﾟｲﾝﾂｾｲﾌﾞ") << true;
  QTest::newRow("no folder") << "none/x.csv" << U("パスが見つかりません！\nERR No.=  76") << U("注意：ﾎﾟｲﾝﾂｾｲﾌﾞ") << true;
  QTest::newRow("other columns") << "other.csv"
                                 << U("フォーマットが違います。\nXYZタイプ等他を選択してみてください。") << QString()
                                 << false;
  QTest::newRow("short") << "short.csv" << U("ファイルにこれ以上データがありません！\nERR No.=  62") << U("注意：ﾎﾟｲﾝﾂｾｲﾌﾞ")
                         << true;
  QTest::newRow("1002 rows") << "long.csv" << U("エラーです！\nERR No.=  9") << U("注意：ﾎﾟｲﾝﾂｾｲﾌﾞ") << true;
  // Here the message also names the damaged row, the 13th and last, and says that the file was not
  // changed.
  QTest::newRow("cut in its last row") << "cut.csv"
                                       << U("ファイルにこれ以上データがありません！\nERR No.=  62\n"
                                            "13 行目のデータが欠けているか壊れています。ファイルは変更していません。")
                                       << U("注意：ﾎﾟｲﾝﾂｾｲﾌﾞ") << true;
  QTest::newRow("a pipe") << "pipe.csv" << U("ファイルではなく、デバイスかパイプです！\nERR No.=  81")
                          << U("注意：ﾎﾟｲﾝﾂｾｲﾌﾞ") << true;
}

// Makes all the damaged files from one good export and then tries to extend the one named by the
// data row. The refusal has to come before the separator questions and must change nothing in the
// folder.
void ExportTest::appendRefusesWhatItCannotExtend() {
  QFETCH(QString, file);
  QFETCH(QString, message);
  QFETCH(QString, title);
  QFETCH(bool, closesHelp);
  Rig r;
  r.SaveNew("base.csv");
  const std::string base = ReadFile(r.Path("base.csv"));
  // Everything before the first row, whose number item reads " 1". The count item " 13" does not
  // match because the search includes the closing quote.
  const std::string header = base.substr(0, base.find("\" 1\","));
  std::string rows1002 = header;
  for (int i = 1; i <= 1002; ++i) rows1002 += "\"" + StrText(i) + "\",\" 1\",\" 2\",\" 3\",\" 4\"\r\n";
  std::string other = base;
  // The quoted heading takes 8 bytes in UTF-8: two characters of 3 bytes and the two quotes.
  // Replacing it changes one column name and leaves the rest of the file whole.
  other.replace(other.find(U("\"横波\"").toStdString()), 8, "\"Z\"");
  WriteFile(r.Path("other.csv"), other);
  // Half of the header, so the reader runs out of data before it reaches any row.
  WriteFile(r.Path("short.csv"), header.substr(0, header.size() / 2));
  WriteFile(r.Path("long.csv"), rows1002);
  // Takes off the CR LF, the closing quote and the last two characters of the final number, so
  // only the last row is incomplete.
  WriteFile(r.Path("cut.csv"), base.substr(0, base.size() - 5));
  // Nothing writes to this pipe, so a command that opened it for reading in the ordinary way would
  // hang instead of reporting an error.
  QCOMPARE(::mkfifo(r.Path("pipe.csv").toLocal8Bit().constData(), 0644), 0);
  const std::string before = ReadFile(r.Path(file));
  const QStringList filesBefore = r.FolderFiles();
  // The export of base.csv has already closed the help once; from here on only the append counts.
  r.host.helpClosed = 0;

  // Usable separator answers are queued although they must not be needed: if the command went on
  // too far, the input count below would show it.
  r.Append("FileSavePointsAppendWithSep", file, false, {QString("3"), QString("+")});
  QCOMPARE(r.p().asked.back().kind, QString("message"));
  QCOMPARE(r.p().asked.back().text, message);
  QCOMPARE(r.p().asked.back().title, title);
  QCOMPARE(r.p().Count("input"), 1);  // no separator question
  QCOMPARE(r.host.helpClosed, closesHelp ? 1 : 0);
  QCOMPARE(ReadFile(r.Path(file)), before);
  QCOMPARE(r.FolderFiles(), filesBefore);
}

// Cancels at each stage in turn and checks what has already happened by then. The comment and the
// settings save come before the file dialog, so a cancel there does not take them back.
void ExportTest::cancelling() {
  Rig r;
  Form1& f = r.f();
  Label(f, "Label11")->setText("comment: kept");
  // Cancelling the comment box ends the command: no file, the comment as it was.
  r.p().inputs = {std::nullopt};
  r.Run("FileSavePoints");
  QCOMPARE(r.Kinds(), QStringList({U("input:コメント入力")}));
  QCOMPARE(Label(f, "Label11")->text(), QString("comment: kept"));
  QCOMPARE(r.host.helpShown, 0);
  // Cancelling the file dialog: no message after it, nothing written, the help stays open.
  r.p().inputs = {QString("new comment")};
  r.p().messages = {MessageAnswer::Ok};
  r.p().files = {std::nullopt};
  r.Run("FileSavePoints");
  QCOMPARE(r.Kinds().last(), U("save:ﾌｧｲﾙの保存"));
  QCOMPARE(Label(f, "Label11")->text(), QString("new comment"));
  // The settings were saved although no point file follows, because the save comes before the
  // dialog.
  QCOMPARE(r.host.settingsSaves, 1);
  QCOMPARE(r.host.helpShown, 1);
  QCOMPARE(r.host.helpClosed, 0);
  r.p().inputs = {QString("x")};
  r.p().files = {std::nullopt};
  r.Run("FileSavePointsAppend");
  QCOMPARE(r.Kinds().last(), U("save:追加保存"));
  QVERIFY(r.FolderFiles().isEmpty());
}

void ExportTest::untracedSettingIsRefused() {
  Rig r;
  // A curvature radius of 0 fails validation: the arrays keep the earlier points.
  r.a.Type(1, "0");
  // No answers are queued: the refusal must come before the comment box, as the single recorded
  // question shows.
  for (const char* item : {"FileSavePoints", "FileSavePointsAppend", "FileSavePointsAppendWithSep"}) {
    r.Run(item);
    QCOMPARE(r.Kinds(), QStringList({U("message:注意：ﾎﾟｲﾝﾂｾｲﾌﾞ")}));
    QCOMPARE(r.p().asked[0].text, U("現在の設定は描画されていません。\n設定を直して再描画してから保存してください。"));
  }
  QCOMPARE(r.host.helpShown, 0);
  QVERIFY(r.FolderFiles().isEmpty());
  // A valid radius is traced again at once, and the export works without any further step.
  r.a.Type(1, "50");
  r.SaveNew("ok.csv");
  QCOMPARE(r.FolderFiles(), QStringList({"ok.csv"}));
}

// The reverse tracer designs nothing for fewer than 8 rays, nor for a concave equiangular
// wavefront whose sources lie inside the bore; the arrays then still hold the earlier design.
void ExportTest::earlierDesignIsNeverExported() {
  Rig r;
  Form1& f = r.f();
  const QString refusal = U("現在の設定は描画されていません。\n設定を直して再描画してから保存してください。");
  // Despite its name it tries three commands, the shape file and two point exports. Each must show
  // the refusal and ask nothing else. The text passed in names the setting in a failure report.
  auto refusesBoth = [&](const char* what) {
    for (const char* item : {"FileRevSave", "FileSavePoints", "FileSavePointsAppend"}) {
      r.Run(item);
      QVERIFY2(r.Kinds() == QStringList({U("message:注意：ﾎﾟｲﾝﾂｾｲﾌﾞ")}), what);
      QCOMPARE(r.p().asked[0].text, refusal);
    }
  };
  auto rows = [](const std::string& bytes) {
    // The shape file has one line per ray after three header records, so 11 rays make 14 line
    // ends.
    return std::count(bytes.begin(), bytes.end(), '\n') - 3;  // after the path, date and key records
  };
  Check(f, "Check10")->click();  // reverse-ray mode, a focal point on a plate
  r.a.Type(5, "11");
  r.p().files = {FileChoice{r.Path("shape11.csv"), 0}};
  r.Run("FileRevSave");
  QCOMPARE(rows(ReadFile(r.Path("shape11.csv"))), 11);

  r.a.Type(5, "7");
  // The box keeps the 7 as typed, so the refusal concerns the setting that is really on screen.
  QCOMPARE(Box(f, 5)->text(), QString("7"));
  refusesBoth("7 rays");

  r.a.Type(5, "11");
  Check(f, "Check3")->click();  // a cylinder
  if (!Check(f, "Check5")->isChecked())
    Check(f, "Check5")->click();  // concave: a bore of radius box 7, the sources on box 10
  f.form4()->Option1[3]->click();
  QCOMPARE(QString::fromStdString(f.State.LayModeSet), U("Ｅquiangular"));
  // Bore radius 50 with the sources at 60 can be designed, and the read-out shows a tool length.
  // At 40 the sources lie inside the bore and nothing is designed.
  r.a.Type(7, "50");
  r.a.Type(10, "60");
  QVERIFY(Label(f, "Label9")->text().startsWith("  Tool Len=("));
  r.a.Type(10, "40");
  QCOMPARE(Label(f, "Label9")->text(), U("振動子面は設計されていません：外径Ｒが内径Ｒより小さい"));
  refusesBoth("sources inside the bore");
  // None of the refused commands left a file; only the first shape export is there.
  QCOMPARE(r.FolderFiles(), QStringList({"shape11.csv"}));

  r.a.Type(10, "60");  // designed again: the exports write
  r.p().files = {FileChoice{r.Path("equi.csv"), 0}};
  r.Run("FileRevSave");
  QCOMPARE(rows(ReadFile(r.Path("equi.csv"))), 11);
}

// A wave that is switched off has no pass in reverse-ray mode, so its tool arrays keep an
// earlier design's points; its pair of columns is written as zeros.
void ExportTest::switchedOffWaveWritesZeroColumns() {
  Rig r;
  Form1& f = r.f();
  Check(f, "Check10")->click();
  Check(f, "Check2")->click();  // both waves
  r.a.Type(1, "30");  // a longer time: every tool point lies away from 0
  // A copy, not a reference, because the arrays change with every setting that follows. It keeps
  // the design made with 30 in box 1 for both waves.
  const PointArrays before = f.State.Points;
  r.a.Type(1, "20");
  // Switched off only after both waves were designed for 20, so the transverse arrays still hold
  // points that the export must not write.
  Check(f, "Check2")->click();  // transverse off
  r.SaveNew("long.csv");
  Check(f, "Check2")->click();
  Check(f, "Check8")->click();  // longitudinal off
  r.SaveNew("trans.csv");

  const NcOldFile longOnly = Parse(ReadFile(r.Path("long.csv")));
  const NcOldFile transOnly = Parse(ReadFile(r.Path("trans.csv")));
  QCOMPARE(longOnly.header[28], std::string("Transversal OFF"));
  QCOMPARE(transOnly.header[26], std::string("Longitudinal OFF"));
  QCOMPARE(longOnly.rows.size(), size_t(13));
  QCOMPARE(transOnly.rows.size(), size_t(13));
  const PointArrays& pts = f.State.Points;
  for (size_t i = 0; i < 13; ++i) {
    // Guards the test itself: if these were 0, columns of zeros would prove nothing.
    QVERIFY(before.ToolY[i] != 0 && before.ToolYT[i] != 0);
    QCOMPARE(longOnly.rows[i].xt, 0.0);
    QCOMPARE(longOnly.rows[i].yt, 0.0);
    QVERIFY(longOnly.rows[i].y != before.ToolY[i]);  // the design at 20 us
    QCOMPARE(transOnly.rows[i].x, 0.0);
    QCOMPARE(transOnly.rows[i].y, 0.0);
    // The transverse pair is compared with the live arrays, which still hold the design behind the
    // last export.
    QVERIFY(Near(transOnly.rows[i].xt, pts.ToolXT[i]) && Near(transOnly.rows[i].yt, pts.ToolYT[i]));
  }
  QVERIFY(ReadFile(r.Path("long.csv")).find("\r\n\" 1\",\"") != std::string::npos);
}

void ExportTest::failedWritesLeaveTheOldFile() {
  Rig r;
  r.SaveNew("nc.csv");
  const std::string before = ReadFile(r.Path("nc.csv"));
  FailingWrites failing;
  // The command keeps only the pointer, so the object has to outlive its use. Passing null further
  // down ends the replacement, and the following saves reach the disk again.
  Command<Export>(r.f()).SetFiles(&failing);
  r.host.helpClosed = 0;
  r.Append("FileSavePointsAppend", "nc.csv", false);
  QCOMPARE(r.p().asked.back().text, U("ディスクの空き容量が不足しています！\nERR No.=  61"));
  QCOMPARE(r.p().asked.back().title, U("注意：ﾎﾟｲﾝﾂｾｲﾌﾞ"));
  // The help window is closed after a failed write too.
  QCOMPARE(r.host.helpClosed, 1);
  QCOMPARE(ReadFile(r.Path("nc.csv")), before);
  Command<Export>(r.f()).SetFiles(nullptr);

  // On the disk: a file left read-only is not replaced, a missing folder is reported.
  QFile::setPermissions(r.Path("nc.csv"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  r.SaveNew("nc.csv");
  // The error comes last, after the usual questions of a new file, so it is the write that fails
  // and not an earlier check.
  QCOMPARE(r.p().asked.back().text, U("書き込みできません！\nERR No.=  70"));
  QCOMPARE(ReadFile(r.Path("nc.csv")), before);
  r.SaveNew("none/nc.csv");
  QCOMPARE(r.p().asked.back().text, U("パスが見つかりません！\nERR No.=  76"));
  QCOMPARE(r.FolderFiles(), QStringList({"nc.csv"}));
}

// An append through a symbolic link extends the file it points to, which stays private; a
// file with a second name is refused with a message and both names keep their content.
void ExportTest::appendKeepsLinksAndPermissions() {
  Rig r;
  r.SaveNew("points.csv");
  QFile::setPermissions(r.Path("points.csv"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // The target is relative to the link's own folder, so it leads to the points.csv beside it.
  QVERIFY(QFile::link("points.csv", r.Path("link.csv")));
  r.Append("FileSavePointsAppend", "link.csv", false);
  QCOMPARE(r.p().Count("message"), 1);  // the X question only
  QVERIFY(QFileInfo(r.Path("link.csv")).isSymLink());
  // 13 rows from the first export and 13 appended through the link.
  QCOMPARE(Parse(ReadFile(r.Path("points.csv"))).rows.size(), size_t(26));
  // QFile also reports what the current user may do, in the bits 0x0700. The mask leaves those out
  // and compares owner, group and others, so the file must still be readable and writable by its
  // owner alone.
  QCOMPARE(QFile::permissions(r.Path("points.csv")) & QFileDevice::Permissions(0x7077),
           QFileDevice::ReadOwner | QFileDevice::WriteOwner);

  // A hard link: both names now stand for the same file on the disk.
  QCOMPARE(::link(QFile::encodeName(r.Path("points.csv")).constData(), QFile::encodeName(r.Path("same.csv")).constData()), 0);
  const std::string before = ReadFile(r.Path("points.csv"));
  r.Append("FileSavePointsAppend", "points.csv", false);
  QVERIFY(r.p().asked.back().text.endsWith(U("ERR No.=  84")));
  QCOMPARE(r.p().asked.back().title, U("注意：ﾎﾟｲﾝﾂｾｲﾌﾞ"));
  QCOMPARE(ReadFile(r.Path("same.csv")), before);
  QCOMPARE(ReadFile(r.Path("points.csv")), before);
}

void ExportTest::nameWithoutExtensionTakesTheFilters() {
  Rig r;
  r.p().inputs = {QString("c")};
  r.p().messages = {MessageAnswer::Ok, MessageAnswer::No};
  // The path has no ending, and filter 1 is chosen, so the name must become points.dat. The save
  // after it uses filter 0 and gives plain.csv.
  r.p().files = {FileChoice{r.Path("points"), 1}};
  r.Run("FileSavePoints");
  r.SaveNew("plain");
  QCOMPARE(r.FolderFiles(), QStringList({"plain.csv", "points.dat"}));
}

void ExportTest::shapeFileInReverseRayMode() {
  Rig r;
  Form1& f = r.f();
  // Forward mode: nothing, not even the dialog.
  r.Run("FileRevSave");
  QVERIFY(r.p().asked.isEmpty());

  Check(f, "Check10")->setChecked(true);
  Check(f, "Check2")->setChecked(false);  // transverse waves off
  QVERIFY(Check(f, "Check8")->isChecked());
  // Fills the whole array with a mark, so that entries the export sets to zero can be told from
  // those it leaves alone.
  f.State.Points.ShapeXT.fill(7);
  r.p().files = {FileChoice{r.Path("shape.csv"), 0}};
  r.Run("FileRevSave");
  // The file dialog is the only question: a shape file takes no comment, saves no settings and
  // does not ask about X.
  QCOMPARE(r.Kinds(), QStringList({U("save:ﾌｧｲﾙの保存")}));
  QVERIFY(r.p().fileRequests.front().confirmOverwrite);
  QCOMPARE(r.host.helpShown, 0);
  QCOMPARE(r.host.settingsSaves, 0);
  const std::string bytes = ReadFile(r.Path("shape.csv"));
  QuotedReader in(bytes);
  QStringList head;
  // The first nine items are the path and the date, each after its label, and the five column
  // headings.
  for (int k = 0; k < 9; ++k) head << QString::fromStdString(in.Next()->text);
  QCOMPARE(head, QStringList({U("オリジナル・ディレクトリ＝"), QDir::toNativeSeparators(r.Path("shape.csv")), U("日付:"),
                              "2026/12/26 10:30:15 Point", "No", "X=", "Y=", "XT=", "YT="}));
  const PointArrays& pts = f.State.Points;
  for (int i = 0; i < 13; ++i) {
    QCOMPARE(in.Next()->text, StrText(i + 1));
    QVERIFY(Near(LeadingNumber(in.Next()->text), pts.ShapeX[i]));
    QVERIFY(Near(LeadingNumber(in.Next()->text), pts.ShapeY[i]));
    // The transverse wave is off, so XT and YT are written as zeros and not as the 7 put into the
    // state.
    QCOMPARE(in.Next()->text, std::string(" 0"));
    QCOMPARE(in.Next()->text, std::string(" 0"));
    QCOMPARE(pts.ShapeXT[i], 0.0);
  }
  QVERIFY(in.AtEnd());
  // The export also zeroes the array in the state, but only for the 13 points in use; the next
  // entry keeps its mark.
  QCOMPARE(pts.ShapeXT[13], 7.0);

  FailingWrites failing;
  failing.failure = FileFailure::DeviceIo;
  Command<Export>(f).SetFiles(&failing);
  r.p().files = {FileChoice{r.Path("shape.csv"), 0}};
  r.Run("FileRevSave");
  QCOMPARE(r.p().asked.back().text, U("デバイスＩＯエラーです！\nERR No.=  57"));
  // The count covers both runs of this test: the help is closed once in all, although it was never
  // shown.
  QCOMPARE(r.host.helpClosed, 1);
  QCOMPARE(ReadFile(r.Path("shape.csv")), bytes);
  // The failing store is declared after the rig and so is destroyed before the window; the command
  // must not keep a pointer to it.
  Command<Export>(f).SetFiles(nullptr);
}

QTEST_MAIN(ExportTest)
#include "tst_export.moc"
