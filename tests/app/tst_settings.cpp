// The settings record array between the window and the records: saving, the current and the
// old-layout reader, the built-in defaults.
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "AppFixture.h"
#include "app/windows/Form4.h"
#include "core/files/SettingsCommands.h"
#include "app/commands/SettingsFiles.h"
#include "core/files/SettingsImage.h"
#include "core/files/SettingsRecords.h"
#include "app/widgets/PictureBox.h"
#include "core/model/ParamTable.h"
#include "app/widgets/UiText.h"

using namespace kavrel;

namespace {


// A setting with something other than the built-in value in every kind of record.
void MakeSetting(AppFixture& a, bool reverse) {
  // The values are chosen to differ from the built-in ones: box 2 gets 2680 where the built-in
  // text is 2325, box 12 gets 6.5 for 4, the zoom bar 300 for 220. A record that is not carried
  // over then shows up as the built-in value in the comparison.
  Form1& f = a.f();
  a.Type(2, "2680");
  a.Type(4, "6300");
  a.Type(12, "6.5");
  a.Type(13, "15");
  SetValue(Check(f, "Check13"), 1);
  SetValue(Check(f, "Check16"), 1);
  List(f, "List4")->setCurrentRow(2);
  List(f, "List2")->setCurrentRow(5);
  Bar(f, "HScroll1(0)")->SetValue(-120);
  Bar(f, "VScroll1")->SetValue(340);
  Bar(f, "VScroll2")->SetValue(300);
  // Colours, memories and the comment are written straight into the state, past the controls, so
  // no handler runs for them; the redraw at the end of this function is the first to see them.
  f.State.Colors.ColorB = RGB(0, 0, 40);
  f.State.Colors.ColorCom12 = RGB(1, 2, 3);
  f.State.Colors.ColorRevRay = RGB(9, 8, 7);
  f.State.MemoryA.XtalPosY = 12.5;
  f.State.MemoryA.LayMode = "Line";
  f.State.MemoryA.RevRayMode = 1;
  f.State.MemoryA.MemBrightness = 0.5;
  f.State.MemoryB.RefNo = 4;
  f.State.MemoryB.ToolPos = "O";
  f.State.Comment = "注記";
  // The branches fill different records: the reverse one switches the mode first and then fills
  // the ray-mode window's boxes, the forward one checks the third probe switch and gives box 16 a
  // value.
  if (reverse) {
    SetValue(Check(f, "Check10"), 1);
    Form4* f4 = f.form4();
    f4->SelectOption(1);
    f4->Text1[0]->setText("-3");
    f4->Text1[1]->setText("4.5");
    a.Type(1, "12");
  } else {
    SetValue(Check(f, "Check1", 2), 1);
    a.Type(16, "4");
  }
  // Callers take their snapshot after this redraw, so that the state the redraw works out belongs
  // to the setting in force.
  f.Command1_Click();
}

// QVERIFY2 returns from the function it stands in. A failure here is recorded against the running
// test, but only this helper ends: the test itself goes on with its next line.
void Expect(bool ok, const char* what) { QVERIFY2(ok, what); }

// Window titles hold the file name as ShortenFname gives it. The expected titles go through the
// same function, so these tests pin the text around the name and not the way it is shortened.
QString Shortened(const QString& path) { return Q(ShortenFname(Std(path))); }

// The owner's, group's and others' permissions, without what they give the user running the tests.
constexpr QFileDevice::Permissions kModeBits(0x7077);

// Tests the three write bits of the file's mode and leaves out WriteUser, which tells what the
// running user may do: for root that one is set even on a file whose mode forbids writing.
bool ReadOnly(const QString& path) {
  return !(QFile::permissions(path) & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

// A file that cannot be opened gives an empty array, so a comparison with earlier bytes fails
// instead of stopping the test here.
QByteArray Bytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

// Writes the encoded records directly, past the program's own save. Headers and records that a
// save would not produce can be put on the disk this way, and the file keeps the ordinary
// permissions of a new file.
void WriteImage(const QString& path, const DataRecords& r) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  const std::string bytes = EncodeImage(r);
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// The answer must be queued before the command runs, because the command asks for the file while
// it is being triggered. Entries are counted from 1 as in the dialog's list and stored from 0:
// entry 3 becomes index 2.
void Save(AppFixture& a, const QString& path, int entry = 1) {
  a.prompts.files.push_back(FileChoice{path, entry - 1});
  Item(a.f(), "FileSave")->trigger();
}

// Works as Save does, with the entries of the open dialog. A command triggered with nothing queued
// acts as a cancelled dialog.
void Open(AppFixture& a, const QString& path, int entry = 1) {
  a.prompts.files.push_back(FileChoice{path, entry - 1});
  Item(a.f(), "FileOpen")->trigger();
}

// The disk, with writes refused in one folder or failing half way for one file.
class FaultyStore : public DiskFileStore {
 public:
  // Holds the folder whose files cannot be written; while it is empty no path is refused.
  std::string refusedFolder;
  // Must match the path given to WriteAll letter for letter, since the two strings are compared as
  // they stand.
  std::string failingFile;
  FileFailure failure = FileFailure::DiskFull;
  // A refused folder is tested first and so wins over a failing file. In both cases the base class
  // is not called, so the file on the disk stays as it was; other paths are really written.
  FileFailure WriteAll(const std::string& path, std::string_view bytes) override {
    if (Refused(path)) return FileFailure::NoPermission;
    if (path == failingFile) return failure;
    return DiskFileStore::WriteAll(path, bytes);
  }
  // Agrees with WriteAll about the refused folder but does not announce failingFile: that failure
  // comes only with the write itself, as a disk filling up would.
  bool CanReplace(const std::string& path) override { return !Refused(path) && DiskFileStore::CanReplace(path); }

 private:
  // Compares the folder that directly holds the file, so a file in a subfolder of refusedFolder is
  // not refused.
  bool Refused(const std::string& path) const {
    return !refusedFolder.empty() && QFileInfo(Q(path)).absolutePath() == Q(refusedFolder);
  }
};

// A second start of the program in the same program folder.
std::unique_ptr<Form1> Restart(AppFixture& a, FileStore* store = nullptr) {
  // The new window shares the prompts and the folder of the fixture, whose own window stays as it
  // is. Messages of both therefore land in the same list. The store is passed as a plain pointer
  // and is used again by the save at exit, so it has to outlive the window.
  Form1Options o;
  o.prompts = &a.prompts;
  o.programFolder = a.folder.path();
  o.files = store;
  return Main(o);
}

void Quit(AppFixture& a, std::unique_ptr<Form1>& form, bool save) {
  // Closing asks two questions in a row: whether to end and whether to save. Both answers are
  // assigned, not appended, which drops any answers left over from earlier steps. With save false
  // the second answer is Cancel, and the program ends without writing.
  a.prompts.messages = {MessageAnswer::Ok, save ? MessageAnswer::Ok : MessageAnswer::Cancel};
  form->close();
  // The window is destroyed whether or not the close was accepted. A test that expects a refused
  // close calls close() itself and checks its result.
  form.reset();
}

void DropFiles(QWidget* target, const QStringList& paths, const QString& text = {}) {
  QMimeData mime;
  QList<QUrl> urls;
  // With no paths the data carries no URL list at all, so the drop looks like dragged text and not
  // like an empty list of files.
  for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
  if (!urls.isEmpty()) mime.setUrls(urls);
  if (!text.isEmpty()) mime.setText(text);
  // The events go straight to the widget without the window system. The drop follows even when the
  // enter event was not accepted, so the drop handler is tested on its own as well.
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
}

}  // namespace

// Each test works in the folder of its own fixture, so files from one cannot reach the next. The
// one place they share is the user's configuration folder, which is moved to a test location
// before the first test and emptied of the defaults file after each one. Most tests follow one
// path: set up a window, save or build a record array, load it by some entry, then compare
// snapshots, titles and messages.
class SettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void savedArrayReproducesTheWindow_data();
  void savedArrayReproducesTheWindow();
  void missingRecordAndSecondPassMessages();
  void fileEndingBefore265();
  void firstPassFailureChangesNothing();
  void builtInDefaults();
  // Test mode moves the standard paths to a separate location, so the defaults file written and
  // removed here is not the one of the person running the tests. It must be on before any window
  // asks for that path.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  // A start reads the user's copy of the defaults when the program folder has none: no test
  // leaves one behind for the next, also when it fails.
  void cleanup() {
    // Saves leave this file read-only, so it is given its write permission back before it is
    // removed. When there is no such file both calls return false, which is ignored.
    const QString user = QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath("KvrDef.ini");
    QFile::setPermissions(user, QFileDevice::WriteOwner | QFileDevice::ReadOwner);
    QFile::remove(user);
  }
  void saveOpenAndReopen_data();
  void saveOpenAndReopen();
  void headerVariantsAndForeignFiles();
  void rejectedOpensChangeNothing();
  void savedVelocitiesComeBackWhateverRowIsSelected();
  void oldLayoutFileInReverseRayMode();
  void bothReadersKeepValuesBeyondTheBarsRanges();
  void theCommentDoesNotTakeThePitchReadOut();
  void cancelledDialogsChangeNothing();
  void saveErrorsAndEntries();
  void failedSaveLeavesThePreviousFile();
  void defaultsFileAcrossStarts();
  void readOnlyProgramFolderUsesTheConfigurationFolder();
  void exitSaveThatFailsKeepsTheProgram();
  void commandLine();
  void refusedStartFileGivesTheBuiltInValues();
  void unreadableFilesChangeNothing();
  void specialFilesAreRefusedAtEveryEntry();
  void savesKeepLinksAndPermissions();
  void drops();
};

// The two rows are used by saveOpenAndReopen too, so a row added here also runs through the files
// there.
void SettingsTest::savedArrayReproducesTheWindow_data() {
  QTest::addColumn<bool>("reverse");
  QTest::newRow("forward") << false;
  QTest::newRow("reverse-ray") << true;
}

void SettingsTest::savedArrayReproducesTheWindow() {
  QFETCH(bool, reverse);
  AppFixture a;
  MakeSetting(a, reverse);
  SettingsFiles& from = Command<SettingsFiles>(a.f());
  // DataSave fills DataRecords from the window and DataLoad applies them. Copying the array from
  // one window to the other tests this pair alone, without any file or header check in between.
  QCOMPARE(from.DataSave(), 0);
  const SettingsSnapshot saved = from.Take();

  AppFixture b;
  SettingsFiles& to = Command<SettingsFiles>(b.f());
  to.DataRecords = from.DataRecords;
  to.DataLoad();
  QCOMPARE(b.prompts.Count("message"), 0);
  // MakeSetting ended with a redraw as well, so both snapshots are taken at the same point, after
  // a redraw.
  b.f().Command1_Click();
  const SettingsSnapshot back = to.Take();
  QCOMPARE(back.Text1, saved.Text1);
  QCOMPARE(back.Switches, saved.Switches);
  QCOMPARE(back.ListRows, saved.ListRows);
  // Only the bars' positions are compared, not their ranges.
  for (int k = 0; k < kViewBarCount; ++k) QCOMPARE(back.Bars[k].value, saved.Bars[k].value);
  QCOMPARE(back.RayOption, saved.RayOption);
  // The ray-mode boxes are compared as numbers, since the same value may come back written in
  // another form.
  for (int k = 0; k < kRayBoxCount; ++k) QCOMPARE(LN(back.RayText[k]), LN(saved.RayText[k]));
  // The cast limits the comparison to the BoxValues part of the memory. The wavefront kind and the
  // brightness are checked on their own below.
  Expect(static_cast<const BoxValues&>(back.MemoryA) == static_cast<const BoxValues&>(saved.MemoryA), "memory A");
  QCOMPARE(back.MemoryA.LayMode, std::string("Line"));
  QCOMPARE(back.MemoryA.MemBrightness, 0.5);
  QCOMPARE(back.MemoryB.RefNo, 4.0);
  QCOMPARE(back.MemoryB.ToolPos, std::string("O"));
  // The whole colour set is compared byte by byte, so a colour added to it is covered without a
  // change here.
  Expect(std::memcmp(&back.Colors, &saved.Colors, sizeof(ColorSet)) == 0, "colours");
  QCOMPARE(ForeColor(Label(b.f(), "Label12")), RGB(1, 2, 3));
  QCOMPARE(back.LayModeSet, saved.LayModeSet);
  // The caption and the visible ray-mode window show that the load ran the effects of the mode
  // switch and did not merely set the check box.
  QCOMPARE(BoxCaption(b.f(), 0)->text(), reverse ? U("焦点位置") : U("振動子位置"));
  QCOMPARE(b.f().form4()->isVisible(), reverse);
  QCOMPARE(b.f().State.Comment, std::string("注記"));  // the comment travels, and heads the pitch read-out
  QCOMPARE(b.f().State.CommentText, std::string("注記"));
  QCOMPARE(b.f().State.LoadingFlag, std::int16_t(0));
}

void SettingsTest::missingRecordAndSecondPassMessages() {
  AppFixture a;
  MakeSetting(a, false);
  SettingsFiles& s = Command<SettingsFiles>(a.f());
  QCOMPARE(s.DataSave(), 0);
  const QString box2 = a.Text(2);
  // Clearing from 191 on gives two messages: the first names 191, the first record that is empty,
  // and the second names 250, where the second pass meets an empty record it cannot convert.
  for (int r = 191; r < kRecordCount; ++r) s.DataRecords[r].clear();
  // The menu switch and the ray option are moved away from what the load should leave, so that the
  // checks below cannot pass just because nothing happened.
  Item(a.f(), "MainSmallWin")->setChecked(false);
  a.f().form4()->SelectOption(2);
  a.prompts.messages = {MessageAnswer::Ok, MessageAnswer::Ok};
  s.DataLoad();
  QCOMPARE(a.prompts.asked.size(), 2);
  QCOMPARE(a.prompts.asked[0].text, U("191番目のデータがありません\n以降のデータは設定は可笑しいかも"));
  QCOMPARE(a.prompts.asked[0].title, U("注意：ﾃﾞﾌﾛｰﾄﾞ"));
  QCOMPARE(a.prompts.asked[1].text,
           U("データ形式ミスマッチ！ at #250\nMaterial error only\nNo affect to data\n\nERR No.=  13"));
  QCOMPARE(a.prompts.asked[1].title, U("注意：ﾃﾞﾌﾛｰﾄﾞ"));
  // The second pass got as far as record 249.
  Form4* f4 = a.f().form4();
  for (int k = 0; k < 4; ++k) {
    QVERIFY(!f4->Option1[k]->isChecked());
    QCOMPARE(f4->Text1[k]->text(), QString("0"));
  }
  QVERIFY(Item(a.f(), "MainSmallWin")->isChecked());
  // An empty colour record is taken as 0: MakeSetting had set this colour to RGB(1, 2, 3).
  QCOMPARE(a.f().State.Colors.ColorCom12, Color(0));
  // Box 2 is kept in record 3, well before the gap, so it comes back unchanged.
  QCOMPARE(a.Text(2), box2);
  QCOMPARE(a.f().State.LoadingFlag, std::int16_t(0));
}

void SettingsTest::fileEndingBefore265() {
  AppFixture a;
  MakeSetting(a, false);
  SettingsFiles& s = Command<SettingsFiles>(a.f());
  QCOMPARE(s.DataSave(), 0);
  // Unlike the gap from 191 on, this one gives a single message, and the values read before record
  // 265 stay applied: the colour set by MakeSetting is still there.
  for (int r = 265; r < kRecordCount; ++r) s.DataRecords[r].clear();
  s.DataLoad();
  QCOMPARE(a.prompts.Count("message"), 1);
  QCOMPARE(a.prompts.asked[0].text, U("データ形式ミスマッチ！ at #265\nOlder than Version 3.5 !\nERR No.=  13"));
  QCOMPARE(a.f().State.Colors.ColorCom12, RGB(1, 2, 3));
}

void SettingsTest::firstPassFailureChangesNothing() {
  AppFixture a;
  SettingsFiles& s = Command<SettingsFiles>(a.f());
  QCOMPARE(s.DataSave(), 0);
  // Record 2 belongs to box 1 and is valid, as is record 152; only 153 is bad. If the load wrote
  // each value as it read it, box 1 would show 77 by the time it stopped.
  s.DataRecords[2] = "77";
  s.DataRecords[152] = "0";
  s.DataRecords[153] = "blue";
  const SettingsSnapshot before = s.Take();
  s.DataLoad();
  QCOMPARE(a.prompts.asked.last().text, U("データ形式ミスマッチ！ at #153\nERR No.=  13"));
  const SettingsSnapshot after = s.Take();
  QCOMPARE(after.Text1, before.Text1);
  QCOMPARE(after.Colors.ColorB, before.Colors.ColorB);
  QCOMPARE(a.f().State.LoadingFlag, std::int16_t(0));
  // A view position the bar cannot take fails under the message without a text of its own.
  s.DataRecords[153] = "0";
  s.DataRecords[123] = "5000";
  s.DataLoad();
  QCOMPARE(a.prompts.asked.last().text, U("エラーです！ at #123\nERR No.=  380"));
  // The window reacts to the next change.
  const int redraws = a.f().RedrawCount;
  // Redraws return at once while LoadingFlag is set. A load that failed without clearing it would
  // leave the window dead to further input, which the redraw count shows.
  a.Type(3, "1490");
  QVERIFY(a.f().RedrawCount > redraws);
}

void SettingsTest::builtInDefaults() {
  AppFixture a;
  Form1& f = a.f();
  // A first start without a defaults file comes up with the built-in values.
  const char* texts[16] = {"10", "25", "2325", "1500", "5920", "9", "10", "10", "3200", "0", "10", "0", "4", "20", "3", "0"};
  // Velocities and counts as they stand, lengths and angles in tenths.
  const int bars[16] = {100, 250, 2325, 1500, 5920, 9, 100, 100, 3200, 0, 100, 0, 40, 200, 3, 0};
  // For example box 12 holds 4 and its bar stands at 40, while box 3 holds 1500 and its bar stands
  // at 1500 too.
  for (int i = 0; i < 16; ++i) {
    QCOMPARE(a.Text(i), U(texts[i]));
    QCOMPARE(a.Bar(i), bars[i]);
  }
  QCOMPARE(f.State.Colors.ColorB, RGB(240, 240, 240));
  QCOMPARE(Bar(f, "VScroll2")->Value(), 220);
  // From reverse-ray mode: forward again, with the forward captions and enables.
  SetValue(Check(f, "Check10"), 1);
  a.Type(16, "2");
  // The count is taken after the mode switch and the typed box, which may redraw themselves. The
  // command writes many controls and must still draw only once.
  const int redraws = f.RedrawCount;
  f.menuBar();
  Item(f, "FileDef")->trigger();
  QCOMPARE(f.RedrawCount, redraws + 1);
  QCOMPARE(Value(Check(f, "Check10")), 0);
  QCOMPARE(BoxCaption(f, 0)->text(), U("振動子位置"));
  QVERIFY(Check(f, "Check1", 0)->isEnabled());
  QVERIFY(!f.form4()->isVisible());
  QCOMPARE(a.Text(16), QString("2"));
  QCOMPARE(a.Text(0), QString("10"));
  QCOMPARE(f.windowTitle(), Q(f.State.TitleBase) + U("既定値"));
}

// QTest looks for a data function by the test's name, so the shared table needs this one to
// forward to it.
void SettingsTest::saveOpenAndReopen_data() { savedArrayReproducesTheWindow_data(); }

void SettingsTest::saveOpenAndReopen() {
  QFETCH(bool, reverse);
  AppFixture a;
  MakeSetting(a, reverse);
  const QString path = a.folder.filePath("probe.def");
  Save(a, path);
  QCOMPARE(a.prompts.Count("message"), 0);
  QCOMPARE(a.f().windowTitle(), Q(a.f().State.TitleBase) + U("   v1.30ファイル = ") + Shortened(path));
  QVERIFY(ReadOnly(path));
  QCOMPARE(a.prompts.fileRequests.last().title, U("ﾌｧｲﾙの保存"));
  QVERIFY(a.prompts.fileRequests.last().confirmOverwrite);
  // The five filter entries are the ones the tests number 1 to 5; adding or moving one changes
  // what an entry number means in Save.
  QCOMPARE(a.prompts.fileRequests.last().filter.split(";;").size(), 5);
  const SettingsSnapshot saved = Command<SettingsFiles>(a.f()).Take();
  // Saving onto the read-only file replaces it and leaves it read-only.
  Save(a, path);
  QVERIFY(ReadOnly(path));
  QCOMPARE(a.prompts.Count("message"), 0);

  AppFixture b;
  Open(b, path);
  QCOMPARE(b.prompts.Count("message"), 0);
  // The file carries the V210 header, so opening it gives the v2.10 title and not the text the
  // save put up.
  QCOMPARE(b.f().windowTitle(), Q(b.f().State.TitleBase) + U("   v2.10ファイル = ") + Shortened(path));
  QCOMPARE(b.prompts.fileRequests.last().title, U("設定条件ﾌｧｲﾙの読込"));
  QCOMPARE(b.f().State.SettingsFileName, Std(path));
  // The third window gets the same file as a command-line argument. Its title differs from the one
  // the open command sets, but the setting it ends with must be the same, so both windows go
  // through one set of checks.
  AppFixture c(Language::Japanese, {path});
  QCOMPARE(c.f().windowTitle(), U("Commancline File= ") + Shortened(path));
  for (AppFixture* x : {&b, &c}) {
    const SettingsSnapshot back = Command<SettingsFiles>(x->f()).Take();
    QCOMPARE(back.Text1, saved.Text1);
    QCOMPARE(back.Switches, saved.Switches);
    QCOMPARE(back.ListRows, saved.ListRows);
    Expect(static_cast<const BoxValues&>(back.MemoryA) == static_cast<const BoxValues&>(saved.MemoryA), "memory A");
    QCOMPARE(back.MemoryB.ToolPos, std::string("O"));
    Expect(std::memcmp(&back.Colors, &saved.Colors, sizeof(ColorSet)) == 0, "colours");
    QCOMPARE(x->f().State.LoadingFlag, std::int16_t(0));
  }
}

void SettingsTest::headerVariantsAndForeignFiles() {
  AppFixture a;
  QCOMPARE(Command<SettingsFiles>(a.f()).DataSave(), 0);
  DataRecords r = Command<SettingsFiles>(a.f()).DataRecords;
  // Record 4 belongs to box 3.
  r[4] = "1480";
  const struct { std::string header; const char* title; } cases[] = {
      {SettingsHeader(SettingsVersion::V130), "   v1.30ファイル = "},
      {SettingsHeader(SettingsVersion::V120), "   v1.20ファイル = "},
  };
  for (const auto& c : cases) {
    r[0] = c.header;
    const QString path = a.folder.filePath("v.def");
    QFile::remove(path);
    WriteImage(path, r);
    // Puts box 3 back to another value before each open, so that 1480 can only have come from the
    // file.
    a.Type(3, "1500");
    Open(a, path);
    QCOMPARE(a.f().windowTitle(), Q(a.f().State.TitleBase) + U(c.title) + Shortened(path));
    QCOMPARE(a.Text(3), QString("1480"));
  }
  // A header that differs by letter case or a trailing blank is foreign: nothing changes.
  const QString title = a.f().windowTitle();
  const std::string name = a.f().State.SettingsFileName;
  // Neither header is accepted, although each is close to a real one: headers are compared
  // exactly, without trimming and with regard to letter case.
  for (std::string header : {SettingsHeader(SettingsVersion::V210) + " ", std::string("kavrelV2.10")}) {
    r[0] = header;
    const QString path = a.folder.filePath("foreign.dat");
    QFile::remove(path);
    WriteImage(path, r);
    a.prompts.asked.clear();
    Open(a, path, 2);
    QCOMPARE(a.prompts.asked.last().text, U("ファイルの構造が違います。\n現在の設定は変更されていません。"));
    QCOMPARE(a.prompts.asked.last().title, QString());
    QCOMPARE(a.f().windowTitle(), title);
    QCOMPARE(a.Text(3), QString("1480"));
    QCOMPARE(a.f().State.SettingsFileName, name);
    QCOMPARE(a.f().State.LoadingFlag, std::int16_t(0));
  }
  // The text entry reads nothing, though the path is taken.
  a.prompts.asked.clear();
  // No such file exists, and still there is no message: with this entry the path becomes the
  // current name and the disk is not read.
  Open(a, a.folder.filePath("notes.txt"), 3);
  QCOMPARE(a.prompts.Count("message"), 0);
  QCOMPARE(a.f().State.SettingsFileName, Std(a.folder.filePath("notes.txt")));
}

void SettingsTest::rejectedOpensChangeNothing() {
  AppFixture a;
  Form1& f = a.f();
  MakeSetting(a, true);
  a.Type(1, "30");
  QCOMPARE(Command<SettingsFiles>(f).DataSave(), 0);
  // These records hold 30 in box 1, and the window gets 31 afterwards. Any rejected file that was
  // applied even in part would bring the 30 back.
  DataRecords good = Command<SettingsFiles>(f).DataRecords;
  // An NC point file just written (with the settings file it saves first).
  const QString nc = a.folder.filePath("points.csv");
  // The export asks for a comment, then puts its questions, then wants two files: first the
  // settings file it saves and then the point file. The scripted answers stand in that order.
  a.prompts.inputs = {QString("probe A")};
  a.prompts.messages = {MessageAnswer::Ok, MessageAnswer::No};
  a.prompts.files = {FileChoice{a.folder.filePath("design.def"), 0}, FileChoice{nc, 0}};
  Item(f, "FileSavePoints")->trigger();
  QVERIFY(QFile::exists(nc));
  a.Type(1, "31");  // not saved
  // Each damaged file is a copy of the good records with one change, so the reason for its
  // rejection is known.
  const auto file = [&](const char* name, auto change) {
    DataRecords r = good;
    change(r);
    const QString path = a.folder.filePath(name);
    WriteImage(path, r);
    return path;
  };
  const QString refused = file("refused.def", [](DataRecords& r) { r[153] = "blue"; });
  const QString rayBox = file("raybox.def", [](DataRecords& r) { r[245] = "abc"; });
  DataRecords old;
  old[0] = SettingsHeader(SettingsVersion::Unversioned);
  // OldLayoutElement gives the place of a record in the old layout, or a negative number when the
  // old layout has none; those records are left out.
  for (int r = 1; r <= 125; ++r)
    if (int e = OldLayoutElement(r); e >= 0) old[e] = good[r];
  old[66].clear();
  WriteImage(a.folder.filePath("old.def"), old);
  // Opening a file for writing creates it, and the temporary object closes it at the end of the
  // statement, which leaves a file of no bytes.
  QFile(a.folder.filePath("empty.def")).open(QIODevice::WriteOnly);
  // The cases stop at different depths: the first two at the header, the next two while the
  // records are converted, and the last in the old-layout reader, which reports under the open
  // command's title and names no record.
  const struct { QString path; const char* text; const char* title; } cases[] = {
      {nc, "ファイルの構造が違います。\n現在の設定は変更されていません。", ""},
      {a.folder.filePath("empty.def"), "ファイルの構造が違います。\n現在の設定は変更されていません。", ""},
      {refused, "データ形式ミスマッチ！ at #153\nERR No.=  13", "注意：ﾃﾞﾌﾛｰﾄﾞ"},
      {rayBox, "データ形式ミスマッチ！ at #245\nERR No.=  13", "注意：ﾃﾞﾌﾛｰﾄﾞ"},
      {a.folder.filePath("old.def"), "エラーです！\nERR No.=  13", "注意:ファイルオープン"},
  };
  const SettingsSnapshot before = Command<SettingsFiles>(f).Take();
  // The record array is compared as well as the window. It belongs to the command and outlives the
  // open, so records of a rejected file must not stay in it.
  const DataRecords records = Command<SettingsFiles>(f).DataRecords;
  const QString title = f.windowTitle();
  const std::string name = f.State.SettingsFileName;
  QCOMPARE(Value(Check(f, "Check6", 1)), 0);
  // The checks in this lambda return from the lambda only, so after a failure the loop still goes
  // on to the next case.
  const auto unchanged = [&](const QString& what) {
    const SettingsSnapshot now = Command<SettingsFiles>(f).Take();
    QVERIFY2(now.Text1 == before.Text1 && now.Switches == before.Switches && now.ListRows == before.ListRows &&
                 now.RayText == before.RayText && now.Colors.ColorB == before.Colors.ColorB,
             qPrintable(what));
    QCOMPARE(a.Text(1), QString("31"));
    QCOMPARE(f.windowTitle(), title);
    QCOMPARE(f.State.SettingsFileName, name);
    QVERIFY(Command<SettingsFiles>(f).DataRecords == records);
    QCOMPARE(f.State.LoadingFlag, std::int16_t(0));
  };
  for (const auto& c : cases) {
    Open(a, c.path);
    QCOMPARE(a.prompts.asked.last().text, U(c.text));
    QCOMPARE(a.prompts.asked.last().title, U(c.title));
    unchanged(c.path);
    if (c.path == refused || c.path == rayBox) {
      // The same damaged files are dropped on the picture, which reaches the load by another way
      // and must end with the same message and the same untouched window.
      DropFiles(PictureOf(f), {c.path});
      QCOMPARE(a.prompts.asked.last().text, U(c.text));
      unchanged("dropped " + c.path);
    }
  }
  // The setting still saves.
  a.prompts.asked.clear();
  Save(a, a.folder.filePath("after.def"));
  QCOMPARE(a.prompts.Count("message"), 0);
  // The second line in English.
  AppFixture e(Language::EnglishUS);
  Open(e, nc);
  QCOMPARE(e.prompts.asked.last().text, U("ファイルの構造が違います。\nThe current setting has not been changed."));
}

void SettingsTest::savedVelocitiesComeBackWhateverRowIsSelected() {
  // Rows whose selection only the last records keep: lens 15, couplant 13, test material 21.
  AppFixture a;
  Form1& f = a.f();
  List(f, "List2")->setCurrentRow(21);
  List(f, "List1")->setCurrentRow(15);
  List(f, "List3")->setCurrentRow(13);
  // The velocities are typed after the rows are chosen, so the boxes hold numbers of their own. On
  // loading, selecting the saved rows must not replace the saved velocities.
  a.Type(4, "3000");
  a.Type(8, "1500");
  a.Type(2, "2222");
  a.Type(3, "1480");
  const QString path = a.folder.filePath("materials.def");
  Save(a, path);
  // The defaults change the boxes first; without this the open below would have nothing to
  // restore.
  Item(f, "FileDef")->trigger();
  QCOMPARE(a.Text(2), QString("2325"));
  Open(a, path);
  // The same file under the defaults name also tests the reader used at a start.
  QFile::copy(path, a.folder.filePath("KvrDef.ini"));
  std::unique_ptr<Form1> next = Restart(a);
  for (Form1* w : {&f, next.get()}) {
    QCOMPARE(Box(*w, 2)->text(), QString("2222"));
    QCOMPARE(Box(*w, 3)->text(), QString("1480"));
    QCOMPARE(Box(*w, 4)->text(), QString("3000"));
    QCOMPARE(Box(*w, 8)->text(), QString("1500"));
    QCOMPARE(List(*w, "List1")->currentRow(), 15);
    QCOMPARE(List(*w, "List2")->currentRow(), 21);
    QCOMPARE(List(*w, "List3")->currentRow(), 13);
  }
  QCOMPARE(a.prompts.Count("message"), 0);
  Quit(a, next, false);
}

void SettingsTest::oldLayoutFileInReverseRayMode() {
  AppFixture a;
  QCOMPARE(Command<SettingsFiles>(a.f()).DataSave(), 0);
  const DataRecords current = Command<SettingsFiles>(a.f()).DataRecords;
  DataRecords old;
  old[0] = SettingsHeader(SettingsVersion::Unversioned);
  // The old file is made from the current records, so it differs from them only in layout and in
  // the two values set below.
  for (int r = 1; r <= 125; ++r)
    if (int e = OldLayoutElement(r); e >= 0) old[e] = current[r];
  old[3] = "2400";
  // The zoom is beyond its bar's range on purpose: the load brings 900 down to 400 instead of
  // refusing it.
  old[122] = "900";
  const QString path = a.folder.filePath("old.def");
  WriteImage(path, old);
  // The window stands in reverse-ray mode when the old file arrives. The load has to switch it
  // back to forward and restore the captions and enables with it.
  SetValue(Check(a.f(), "Check10"), 1);
  const int redraws = a.f().RedrawCount;
  Open(a, path);
  QCOMPARE(a.prompts.Count("message"), 0);
  QCOMPARE(a.f().windowTitle(), Q(a.f().State.TitleBase) + U("   v1.10ファイル = ") + Shortened(path));
  QCOMPARE(Value(Check(a.f(), "Check10")), 0);
  QCOMPARE(BoxCaption(a.f(), 0)->text(), U("振動子位置"));
  QVERIFY(Check(a.f(), "Check1", 0)->isEnabled());
  QCOMPARE(a.Text(2), QString("2400"));
  // Box 16, the comment line and the background colour are given fixed values by this load,
  // whatever the window held before.
  QCOMPARE(a.Text(16), QString("0"));
  QCOMPARE(Bar(a.f(), "VScroll2")->Value(), 400);
  QCOMPARE(Label(a.f(), "Label11")->text(), U("コメント："));
  QCOMPARE(a.f().State.Colors.ColorB, RGB(0, 0, 64));
  QVERIFY(a.f().RedrawCount > redraws);
  // The second save entry writes the old records again, with the zoom brought into range.
  const QString again = a.folder.filePath("again.def");
  Save(a, again, 2);
  // The file is decoded again to look at what was written: the old header is kept, and the zoom is
  // the 400 in force, not the 900 that was read.
  const DataRecords written = DecodeImage(Bytes(again).toStdString());
  QCOMPARE(written[0], old[0]);
  QCOMPARE(written[122], std::string("400"));
  QCOMPARE(a.f().windowTitle(), Q(a.f().State.TitleBase) + U("   v1.10ファイル = ") + Shortened(path));
  // A switch record the old reader cannot take: reported under the open command, nothing applied.
  old[66].clear();
  // Record 3 changes along with the damaged one: box 2 would show 2500 if anything had been
  // applied before the switch record was found bad.
  old[3] = "2500";
  QFile::remove(path);
  WriteImage(path, old);
  Open(a, path);
  QCOMPARE(a.prompts.asked.last().text, U("エラーです！\nERR No.=  13"));
  QCOMPARE(a.prompts.asked.last().title, U("注意:ファイルオープン"));
  QCOMPARE(a.Text(2), QString("2400"));
  QCOMPARE(a.f().State.LoadingFlag, std::int16_t(0));
  const int after = a.f().RedrawCount;
  a.Type(3, "1490");
  QVERIFY(a.f().RedrawCount > after);
}

void SettingsTest::bothReadersKeepValuesBeyondTheBarsRanges() {
  AppFixture a;
  Form1& f = a.f();
  // Switches on the cylinder, for which boxes 7 and 10 are enabled.
  SetValue(Check(f, "Check3"), 1);
  QCOMPARE(Command<SettingsFiles>(f).DataSave(), 0);
  const DataRecords current = Command<SettingsFiles>(f).DataRecords;
  // Boxes 0, 1, 7, 10 and 15, beyond the ranges their bars have after the built-in values.
  const struct { int box; const char* text; } boxes[] = {{0, "-150"}, {1, "300"}, {7, "30"}, {10, "25"}, {15, "60"}};
  DataRecords old;
  old[0] = SettingsHeader(SettingsVersion::Unversioned);
  for (int r = 1; r <= 125; ++r)
    if (int e = OldLayoutElement(r); e >= 0) old[e] = current[r];
  DataRecords now = current;
  for (const auto& b : boxes) {
    old[b.box + 1] = b.text;  // old records 1 to 16 hold boxes 0 to 15, as current records do
    now[b.box + 1] = b.text;
  }
  const QString oldPath = a.folder.filePath("old.def"), nowPath = a.folder.filePath("now.def");
  WriteImage(oldPath, old);
  WriteImage(nowPath, now);
  for (const QString& path : {oldPath, nowPath}) {
    // The built-in values bring the bars back to their narrow ranges before each file. Bar 7 then
    // ends at 200, which is 20 in the box, while the file holds 30 and needs 300. A reader that
    // set the bar without widening its range first would lose the difference.
    Item(f, "FileDef")->trigger();
    QCOMPARE(BoxBar(f, 7)->Max(), 200);
    Open(a, path);
    QCOMPARE(a.prompts.Count("message"), 0);
    for (const auto& b : boxes) {
      QCOMPARE(a.Text(b.box), QString(b.text));
      // These bars count in tenths: -150 in box 0 must leave its bar at -1500.
      QCOMPARE(a.Bar(b.box), int(LN(QString(b.text)) * 10));
    }
  }
}

void SettingsTest::theCommentDoesNotTakeThePitchReadOut() {
  AppFixture a;
  Form1Options o;
  o.prompts = &a.prompts;
  o.programFolder = a.folder.path();
  // Record 158 holds the comment, read here from the file itself, so a read-out that slipped into
  // the comment would be seen.
  const auto comment = [](const QString& path) { return DecodeImage(Bytes(path).toStdString())[158]; };
  // Counts how often the read-out stands in the label. A comment saved together with its read-out
  // would give 2 after the next redraw.
  const auto pitchTexts = [](const Form1& w) { return Label(w, "Label11")->text().count("Pitch(Right:Center:Left)="); };
  Form1& f = a.f();
  SetValue(Check(f, "Check10"), 1);
  a.prompts.inputs = {QString("probe A")};
  Item(f, "MainComment")->trigger();
  f.Command1_Click();
  QCOMPARE(pitchTexts(f), 1);
  // Save, open, save: the same comment, and one read-out after it.
  const QString first = a.folder.filePath("first.def"), second = a.folder.filePath("second.def");
  Save(a, first);
  QCOMPARE(comment(first), std::string("probe A"));
  Open(a, first);
  QVERIFY(Label(f, "Label11")->text().startsWith("probe A"));
  QCOMPARE(pitchTexts(f), 1);
  Save(a, second);
  QCOMPARE(comment(second), std::string("probe A"));
  // The NC export's comment prompt offers the read-out; confirmed as it stands, the comment stays.
  a.prompts.inputs = {Label(f, "Label11")->text()};
  a.prompts.messages = {MessageAnswer::Ok, MessageAnswer::No};
  a.prompts.files = {FileChoice{second, 0}, FileChoice{a.folder.filePath("points.csv"), 0}};
  Item(f, "FileSavePoints")->trigger();
  QVERIFY(QFile::exists(a.folder.filePath("points.csv")));
  QCOMPARE(comment(second), std::string("probe A"));
  // Exit with a save, start again: three times over, one read-out after the comment.
  Quit(a, a.form, true);
  for (int run = 0; run < 3; ++run) {
    std::unique_ptr<Form1> next = Main(o);
    // Each run checks the file written by the exit before it, so text added once per start would
    // build up and be seen by the third run.
    QCOMPARE(comment(a.folder.filePath("KvrDef.ini")), std::string("probe A"));
    QVERIFY(Label(*next, "Label11")->text().startsWith("probe A"));
    QCOMPARE(pitchTexts(*next), 1);
    Quit(a, next, true);
  }
}

void SettingsTest::cancelledDialogsChangeNothing() {
  AppFixture a;
  const std::string name = a.f().State.SettingsFileName;
  const QString title = a.f().windowTitle();
  // No file is queued, so both dialogs are cancelled.
  Item(a.f(), "FileOpen")->trigger();
  Item(a.f(), "FileSave")->trigger();
  QCOMPARE(a.prompts.Count("open") + a.prompts.Count("save"), 2);
  QCOMPARE(a.prompts.Count("message"), 0);
  QCOMPARE(a.f().State.SettingsFileName, name);
  QCOMPARE(a.f().windowTitle(), title);
  // The folder must stay empty: a cancelled save may not leave even an empty file.
  QCOMPARE(QDir(a.folder.path()).entryList(QDir::Files).size(), 0);
  Item(a.f(), "FileNameDisp")->trigger();
  // Shows the name in force, which the cancelled dialogs have left alone.
  QCOMPARE(a.f().windowTitle(), Q(a.f().State.TitleBase) + " File= " + Shortened(Q(name)));
}

void SettingsTest::saveErrorsAndEntries() {
  AppFixture a;
  // The folder "gone" does not exist, and the save reports this instead of creating it.
  Save(a, a.folder.filePath("gone/x.def"));
  QCOMPARE(a.prompts.asked.last().text, U("パスが見つかりません！\nERR No.=  76"));
  QCOMPARE(a.prompts.asked.last().title, U("エラーです！"));
  // The dat entry writes what the first does; text and CSV write nothing and say so.
  Save(a, a.folder.filePath("s.dat"), 3);
  QVERIFY(ReadOnly(a.folder.filePath("s.dat")));
  QCOMPARE(DecodeImage(Bytes(a.folder.filePath("s.dat")).toStdString())[0], SettingsHeader(SettingsVersion::V210));
  const int messages = a.prompts.Count("message");
  for (int entry : {4, 5}) {
    Save(a, a.folder.filePath("s.txt"), entry);
    QCOMPARE(a.prompts.asked.last().text, U("この形式では設定ファイルを保存しません。"));
  }
  // Exactly one message for each of the two entries.
  QCOMPARE(a.prompts.Count("message"), messages + 2);
  QVERIFY(!QFile::exists(a.folder.filePath("s.txt")));
  // A ray-mode box without a number fails the save: no file.
  a.f().form4()->Text1[1]->setText("x");
  Save(a, a.folder.filePath("t.def"));
  QCOMPARE(a.prompts.asked.last().text, U("エラーです！\nERR No.=  13"));
  QVERIFY(!QFile::exists(a.folder.filePath("t.def")));
}

void SettingsTest::failedSaveLeavesThePreviousFile() {
  // Declared before the window that writes through it, so that it is destroyed after it.
  FaultyStore store;
  SetLanguage(Language::Japanese);
  AppFixture a;
  const QString path = a.folder.filePath("keep.def");
  Save(a, path);
  const QByteArray before = Bytes(path);
  a.Type(3, "1490");
  // The settings object of this window writes through the faulty disk from here on.
  Form1Options o;
  o.prompts = &a.prompts;
  o.programFolder = a.folder.path();
  o.files = &store;
  std::unique_ptr<Form1> f = Main(o);
  // Two kinds of failure go through the same checks. The message tested after the loop belongs to
  // the second, the missing folder.
  for (FileFailure failure : {FileFailure::DiskFull, FileFailure::MissingFolder}) {
    store.failingFile = Std(path);
    store.failure = failure;
    a.prompts.files.push_back(FileChoice{path, 0});
    Item(*f, "FileSave")->trigger();
    QCOMPARE(a.prompts.asked.last().title, U("エラーです！"));
    QCOMPARE(Bytes(path), before);
    QVERIFY(ReadOnly(path));
  }
  QCOMPARE(a.prompts.asked.last().text, U("パスが見つかりません！\nERR No.=  76"));
  // A file the user keeps writable stays writable after a failed save.
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  // The store is still set to fail for this path, so only the permissions differ from the saves
  // above.
  a.prompts.files.push_back(FileChoice{path, 0});
  Item(*f, "FileSave")->trigger();
  QCOMPARE(Bytes(path), before);
  QCOMPARE(QFile::permissions(path) & kModeBits, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
  Quit(a, f, false);
}

void SettingsTest::defaultsFileAcrossStarts() {
  AppFixture a;
  const QString defaults = a.folder.filePath("KvrDef.ini");
  // The title names the defaults file even when there is none yet, and its absence is no reason
  // for a message.
  QCOMPARE(a.f().windowTitle(), U("Commancline File= ") + Shortened(defaults));
  QCOMPARE(a.prompts.Count("message"), 0);
  QCOMPARE(a.f().State.Colors.ColorB, RGB(240, 240, 240));
  std::unique_ptr<Form1> second = Restart(a);
  Quit(a, second, false);  // Cancel to the save question: nothing written
  QVERIFY(!QFile::exists(defaults));
  second = Restart(a);
  Box(*second, 3)->setText("1490");
  Quit(a, second, true);
  QVERIFY(QFile::exists(defaults));
  QVERIFY(ReadOnly(defaults));
  second = Restart(a);
  QCOMPARE(Box(*second, 3)->text(), QString("1490"));
  QCOMPARE(second->State.SettingsFileName, Std(defaults));
  // The defaults file is read-only after the exit before, so this save has to replace it, not
  // write into it.
  Quit(a, second, true);  // rewritten over the read-only file
  QVERIFY(ReadOnly(defaults));
  // The whole list of requests is gone through, so an error message from any of the starts or
  // exits would be found here.
  for (const ScriptedPrompts::Asked& asked : a.prompts.asked)  // only the exit questions
    QVERIFY(asked.kind != "message" || asked.title == U("終了") || asked.title == U("保存"));
}

void SettingsTest::readOnlyProgramFolderUsesTheConfigurationFolder() {
  AppFixture a;
  FaultyStore store;
  store.refusedFolder = Std(a.folder.path());
  const QString user = Command<SettingsFiles>(a.f()).UserDefaultsPath();
  const QString program = a.folder.filePath("KvrDef.ini");
  // The test begins without a user's copy, since a start could read that one in place of the
  // program folder's.
  QFile::setPermissions(user, QFileDevice::WriteOwner | QFileDevice::ReadOwner);
  QFile::remove(user);
  // The program folder holds defaults of its own that this user may not replace.
  std::unique_ptr<Form1> second = Restart(a);
  Box(*second, 3)->setText("1480");
  Quit(a, second, true);
  // The store refuses only writes, so this start can still read 1480 from the program folder. Its
  // exit save then has to go to the user's copy, with 1470.
  second = Restart(a, &store);
  QCOMPARE(Box(*second, 3)->text(), QString("1480"));
  Box(*second, 3)->setText("1470");
  Quit(a, second, true);
  QVERIFY(QFile::exists(user));
  QVERIFY(ReadOnly(user));
  // The next start reads what the exit saved, while the program folder refuses saves and after.
  for (FileStore* disk : {static_cast<FileStore*>(&store), static_cast<FileStore*>(nullptr)}) {
    second = Restart(a, disk);
    QCOMPARE(Box(*second, 3)->text(), QString("1470"));
    QCOMPARE(second->State.SettingsFileName, Std(user));
    Quit(a, second, false);
  }
  // Once the program folder takes the exit save again, its copy is the newer one.
  second = Restart(a);
  Box(*second, 3)->setText("1460");
  Quit(a, second, true);
  second = Restart(a);
  QCOMPARE(Box(*second, 3)->text(), QString("1460"));
  QCOMPARE(second->State.SettingsFileName, Std(program));
  Quit(a, second, false);
  QFile::setPermissions(user, QFileDevice::WriteOwner | QFileDevice::ReadOwner);
  QFile::remove(user);
}

void SettingsTest::exitSaveThatFailsKeepsTheProgram() {
  AppFixture a;
  const QString defaults = a.folder.filePath("KvrDef.ini");
  FaultyStore store;
  const struct { bool diskFull; const char* text; } cases[] = {
      {false, "エラーです！\nERR No.=  13\n設定は保存されていません。プログラムは終了しません。"},
      {true, "ディスクの空き容量が不足しています！\nERR No.=  61\n設定は保存されていません。プログラムは終了しません。"},
  };
  for (const auto& c : cases) {
    // In the first case no file is set to fail and the save stops at the box that holds no number;
    // in the second the values are good and the disk refuses the defaults file.
    store.failingFile = c.diskFull ? Std(defaults) : std::string();
    std::unique_ptr<Form1> f = Restart(a, &store);
    if (!c.diskFull) f->form4()->Text1[1]->setText("x");  // a box the save cannot store
    Box(*f, 3)->setText("1490");
    // Both questions are answered with Ok, so the save is tried and fails. The close must then be
    // refused, or the user's setting would be lost with the window.
    a.prompts.messages = {MessageAnswer::Ok, MessageAnswer::Ok};
    QVERIFY(!f->close());
    QVERIFY(f->isVisible());
    QCOMPARE(a.prompts.asked.last().text, U(c.text));
    QCOMPARE(a.prompts.asked.last().title, U("注意：ﾃﾞﾌｾｰﾌﾞ"));
    QVERIFY(!QFile::exists(defaults));
    // Closed again, the user chooses: Cancel to the save question ends without saving.
    a.prompts.messages = {MessageAnswer::Ok, MessageAnswer::Cancel};
    QVERIFY(f->close());
    QVERIFY(!QFile::exists(defaults));
    // Destroyed before the next case changes the store and starts another window.
    f.reset();
  }
}

void SettingsTest::commandLine() {
  AppFixture a;
  a.Type(3, "1460");
  const QString path = a.folder.filePath("named file.def");
  Save(a, path);
  // Blanks and quotation marks around the name are taken off, while the blank inside "named
  // file.def" stays.
  AppFixture quoted(Language::Japanese, {QString("  \"") + path + "\"  "});
  QCOMPARE(quoted.Text(3), QString("1460"));
  QCOMPARE(quoted.f().State.SettingsFileName, Std(path));
  // An argument of blanks alone counts as none, and the start turns to the defaults file.
  AppFixture blanks(Language::Japanese, {"   "});
  QCOMPARE(blanks.f().windowTitle(), U("Commancline File= ") + Shortened(blanks.folder.filePath("KvrDef.ini")));
  AppFixture missing(Language::Japanese, {a.folder.filePath("none.def")});
  QCOMPARE(missing.prompts.Count("message"), 0);
  // A named file that does not exist is passed over without a message, and box 3 shows the
  // built-in 1500.
  QCOMPARE(missing.Text(3), QString("1500"));
  // A foreign file on the command line is applied as a current one, without the header check.
  DataRecords r = Command<SettingsFiles>(a.f()).DataRecords;
  r[0] = "something else";
  r[4] = "1450";
  WriteImage(a.folder.filePath("foreign.def"), r);
  AppFixture foreign(Language::Japanese, {a.folder.filePath("foreign.def")});
  QCOMPARE(foreign.Text(3), QString("1450"));
  // A name that is no UTF-8 (Latin-1 "été.def") is taken in the bytes the system gives.
  const std::string latin1 = QFile::encodeName(a.folder.path()).toStdString() + "/\xE9t\xE9.def";
  // The system's rename is used since QFile would encode the name itself.
  QCOMPARE(::rename(QFile::encodeName(path).constData(), latin1.c_str()), 0);
  Form1Options o;
  o.prompts = &a.prompts;
  o.programFolder = a.folder.path();
  o.commandLine = {latin1};
  a.prompts.asked.clear();
  std::unique_ptr<Form1> named = Main(o);
  QCOMPARE(a.prompts.Count("message"), 0);
  QCOMPARE(Box(*named, 3)->text(), QString("1460"));
  QCOMPARE(named->State.SettingsFileName, latin1);
  Quit(a, named, false);
}

void SettingsTest::refusedStartFileGivesTheBuiltInValues() {
  AppFixture a;
  a.Type(1, "40");
  QCOMPARE(Command<SettingsFiles>(a.f()).DataSave(), 0);
  const DataRecords good = Command<SettingsFiles>(a.f()).DataRecords;
  const struct { int record; const char* text; const char* message; } damages[] = {
      {153, "blue", "データ形式ミスマッチ！ at #153\nERR No.=  13"},
      {245, "abc", "データ形式ミスマッチ！ at #245\nERR No.=  13"},
  };
  // Four runs: each damage once in the defaults file and once in a file named on the command line.
  // The first is found among the colours, the second in a ray-mode box.
  for (const auto& d : damages)
    for (bool commandLine : {false, true}) {
      AppFixture b;
      DataRecords r = good;
      r[static_cast<size_t>(d.record)] = d.text;
      const QString path = b.folder.filePath(commandLine ? "named.def" : "KvrDef.ini");
      WriteImage(path, r);
      Form1Options o;
      o.prompts = &b.prompts;
      o.programFolder = b.folder.path();
      if (commandLine) o.commandLine = {QFile::encodeName(path).toStdString()};
      // The fixture has already started a window of its own, so its requests are cleared to count
      // only those of the start under test.
      b.prompts.asked.clear();
      std::unique_ptr<Form1> f = Main(o);
      QCOMPARE(b.prompts.Count("message"), 1);
      QCOMPARE(b.prompts.asked[0].text, U(d.message));
      // The records hold 40 for box 1, a valid value that comes before the damage. The box shows
      // 25, so nothing of the refused file was kept.
      QCOMPARE(Box(*f, 1)->text(), QString("25"));
      QCOMPARE(List(*f, "List1")->currentRow(), 0);
      QCOMPARE(Bar(*f, "VScroll2")->Value(), 220);
      QCOMPARE(f->State.Colors.ColorB, RGB(240, 240, 240));
      // A pixel in the corner shows that the picture was really drawn with the built-in
      // background, beyond the colour being set in the state.
      QCOMPARE(FromQColor(f->Canvas().Image().pixelColor(1, 1)), RGB(240, 240, 240));
      QCOMPARE(f->windowTitle(), U("Commancline File= ") + Shortened(path));
      Quit(b, f, false);
    }
}

void SettingsTest::unreadableFilesChangeNothing() {
  AppFixture a;
  QDir(a.folder.path()).mkdir("folder.def");
  const QString folder = a.folder.filePath("folder.def");
  // A folder can carry the name of a settings file, and it is reported as an invalid path.
  Open(a, folder);
  QCOMPARE(a.prompts.asked.last().text, U("パスが無効です！\nERR No.=  75"));
  QCOMPARE(a.prompts.asked.last().title, U("注意:ファイルオープン"));
  // A defaults file that is a folder: reported, and the window still starts from the built-in values.
  QDir(a.folder.path()).mkdir("KvrDef.ini");
  a.prompts.asked.clear();
  std::unique_ptr<Form1> second = Restart(a);
  QCOMPARE(a.prompts.asked.first().text, U("パスが無効です！\nERR No.=  75"));
  QCOMPARE(a.prompts.asked.first().title, U("注意：ﾃﾞﾌﾛｰﾄﾞ"));
  QCOMPARE(second->State.Colors.ColorB, RGB(240, 240, 240));
  Quit(a, second, false);
  // A file beyond the size of any settings file.
  QFile big(a.folder.filePath("big.def"));
  big.open(QIODevice::WriteOnly);
  // One byte above the limit is enough to be refused. Resizing sets the length without writing any
  // contents.
  big.resize(static_cast<qint64>(kImageLimit) + 1);
  big.close();
  Open(a, big.fileName());
  QCOMPARE(a.prompts.asked.last().text, U("レコード長が一致しません！\nERR No.=  59"));
  QCOMPARE(a.f().State.LoadingFlag, std::int16_t(0));
}

// A pipe, a device or a link loop in place of a settings file is reported at once, wherever
// it comes in, and changes nothing; a start goes on with the built-in values.
void SettingsTest::specialFilesAreRefusedAtEveryEntry() {
  AppFixture a;
  const QString pipe = a.folder.filePath("pipe.def"), loop = a.folder.filePath("loop.def");
  // Opening a pipe for reading normally waits until someone writes to it. The program has to look
  // at the kind of file before it reads, or this test would hang instead of failing.
  QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
  // The link points to its own name in the same folder, so following it never ends.
  QVERIFY(QFile::link("loop.def", loop));
  const QString pipeText = U("ファイルではなく、デバイスかパイプです！\nERR No.=  81");
  const struct { QString path; QString text; } starts[] = {
      {pipe, pipeText}, {"/dev/null", pipeText}, {loop, U("シンボリックリンクが循環しています！\nERR No.=  82")}};
  for (const auto& c : starts) {
    AppFixture start(Language::Japanese, {c.path});
    QCOMPARE(start.prompts.Count("message"), 1);
    QCOMPARE(start.prompts.asked[0].text, c.text);
    // For a file named at the start the title is that of the open command; in place of the
    // defaults file the same message comes under the defaults title.
    QCOMPARE(start.prompts.asked[0].title, U("注意:ファイルオープン"));
    QCOMPARE(start.f().State.Colors.ColorB, RGB(240, 240, 240));
  }
  // In place of the defaults file.
  QCOMPARE(::mkfifo(QFile::encodeName(a.folder.filePath("KvrDef.ini")).constData(), 0644), 0);
  a.prompts.asked.clear();
  std::unique_ptr<Form1> second = Restart(a);
  QCOMPARE(a.prompts.asked.first().text, pipeText);
  QCOMPARE(a.prompts.asked.first().title, U("注意：ﾃﾞﾌﾛｰﾄﾞ"));
  QCOMPARE(second->State.Colors.ColorB, RGB(240, 240, 240));
  Quit(a, second, false);
  // Opened, and dropped on the window and on the picture.
  Form1& f = a.f();
  a.Type(3, "1444");
  const QString title = f.windowTitle();
  Open(a, pipe);
  QCOMPARE(a.prompts.asked.last().text, pipeText);
  // The window and the picture take drops separately, so each is tested.
  DropFiles(&f, {pipe});
  QCOMPARE(a.prompts.asked.last().text, pipeText);
  DropFiles(PictureOf(f), {pipe});
  QCOMPARE(a.prompts.asked.last().text, pipeText);
  // The value typed before the three attempts is still in the box, and the title is as it was.
  QCOMPARE(a.Text(3), QString("1444"));
  QCOMPARE(f.windowTitle(), title);
  QCOMPARE(Value(Check(f, "Check6", 1)), 0);
}

// A save through a symbolic link writes the file it points to and leaves the link; a private
// file stays private; a file with a second name is refused with a message.
void SettingsTest::savesKeepLinksAndPermissions() {
  AppFixture a;
  const QString target = a.folder.filePath("real.def"), link = a.folder.filePath("link.def");
  a.Type(3, "1430");
  Save(a, target);
  // Group and others lose their read permission here. The save through the link must not give it
  // back.
  QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // The link's target is a relative name, which is resolved from the folder that holds the link.
  QVERIFY(QFile::link("real.def", link));
  a.Type(3, "1431");
  Save(a, link);
  QCOMPARE(a.prompts.Count("message"), 0);
  QVERIFY(QFileInfo(link).isSymLink());
  QCOMPARE(DecodeImage(Bytes(target).toStdString())[4], std::string("1431"));
  // Left read-only, and no wider than the owner had it.
  QCOMPARE(QFile::permissions(target) & kModeBits, QFileDevice::ReadOwner);

  // A hard link gives the same file a second name. Replacing the file under one name would leave
  // the other with the old contents, so the save is refused and both names must still show the
  // bytes from before.
  const QString other = a.folder.filePath("other name.def");
  QVERIFY(::link(QFile::encodeName(target).constData(), QFile::encodeName(other).constData()) == 0);
  const QByteArray before = Bytes(target);
  a.Type(3, "1432");
  Save(a, target);
  QCOMPARE(a.prompts.asked.last().title, U("エラーです！"));
  QVERIFY(a.prompts.asked.last().text.startsWith(U("このファイルには別の名前（ハードリンク）があります。")));
  QVERIFY(a.prompts.asked.last().text.endsWith(U("ERR No.=  84")));
  QCOMPARE(Bytes(other), before);
  QCOMPARE(Bytes(target), before);
  QVERIFY(ReadOnly(target));
}

void SettingsTest::drops() {
  AppFixture a;
  Form1& f = a.f();
  QStringList paths;
  // File number k holds 1400 + k in box 3, so the box tells which file was loaded: d3.def gives
  // 1403.
  for (int k = 1; k <= 12; ++k) {
    a.Type(3, QString::number(1400 + k));
    paths << a.folder.filePath(QString("d%1.def").arg(k));
    Save(a, paths.last());
  }
  a.Type(3, "1500");
  const QString title = f.windowTitle();
  DropFiles(&f, {paths[0]});
  QCOMPARE(a.prompts.Count("input"), 0);
  QCOMPARE(a.Text(3), QString("1401"));
  // A drop on the window loads the file and takes its name but leaves the title, whereas a drop on
  // the picture changes it too, as tested below.
  QCOMPARE(f.windowTitle(), title);
  QCOMPARE(f.State.SettingsFileName, Std(paths[0]));

  // A number from 1 to 3 picks that file, written in ordinary or full-width digits. An answer out
  // of range, an empty one and a cancelled prompt all fall back to the first file, hence 1401.
  const struct { std::optional<QString> answer; const char* box; } answers[] = {
      {U("3"), "1403"}, {U("３"), "1403"}, {U("0"), "1401"}, {U("4"), "1401"}, {U(""), "1401"}, {std::nullopt, "1401"},
  };
  for (const auto& c : answers) {
    a.Type(3, "1500");
    a.prompts.inputs.push_back(c.answer);
    // Three files bring up the prompt; a single file is loaded without one, as the count of 0
    // above shows.
    DropFiles(&f, paths.mid(0, 3));
    QCOMPARE(a.Text(3), U(c.box));
  }
  QCOMPARE(a.prompts.asked.last().title, QString("2"));
  QCOMPARE(a.prompts.asked.last().preset, QString(" "));
  QVERIFY(a.prompts.asked.last().text.startsWith(U("データは3あります\n\n01 : ") + paths[0]));

  // Twelve: only the first ten are offered; on the picture the title names the file.
  a.prompts.inputs.push_back(U("10"));
  // The answer 10 takes the last file offered, paths[9], which holds 1410. The eleventh,
  // paths[10], must not appear in the list.
  DropFiles(PictureOf(f), paths);
  QVERIFY(a.prompts.asked.last().text.startsWith(U("データは10あります\n")));
  QVERIFY(!a.prompts.asked.last().text.contains(paths[10]));
  QCOMPARE(a.Text(3), QString("1410"));
  QCOMPARE(f.windowTitle(), Q(f.State.TitleBase) + Shortened(paths[9]));

  // Text without files, and an empty file, change nothing.
  a.Type(3, "1500");
  const int inputs = a.prompts.Count("input");
  DropFiles(&f, {}, "some text");
  QCOMPARE(a.Text(3), QString("1500"));
  QFile empty(a.folder.filePath("empty.def"));
  empty.open(QIODevice::WriteOnly);
  empty.close();
  // An empty file gets a message of its own here, about the end of the data; through the open
  // command the same file is reported as having another structure.
  DropFiles(&f, {empty.fileName()});
  QCOMPARE(a.prompts.asked.last().text, U("ファイルにこれ以上データがありません！\nERR No.=  62"));
  QCOMPARE(a.Text(3), QString("1500"));
  QCOMPARE(a.prompts.Count("input"), inputs);
}

// Makes the application object and runs the private slots as tests. The class is declared in a
// source file, so the moc output has to be included after it.
QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
