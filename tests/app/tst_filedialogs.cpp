// The file dialogs: each kind of file opens in the folder of the file of that kind last used,
// else in the documents folder; each entry is named once; a name typed without an extension
// takes the extension of the entry chosen, and the save dialog shows the preset name with its
// own extension.
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "AppFixture.h"
#include "app/commands/DialogFilters.h"

using namespace kavrel;

namespace {

// The home of the test, with its documents folder: set before the application starts.
QTemporaryDir* gHome = nullptr;
QString Documents() { return QDir(gHome->path()).filePath("Documents"); }
}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void dialogTypesTheExtensionOfTheEntryChosen_data();
  void dialogTypesTheExtensionOfTheEntryChosen();
  void eachKindComesBackToItsFolder();
};

// The real dialog as the user meets it: the preset name keeps its extension; the user picks an
// entry in the type list, types a name without an extension and accepts.
void FileDialogsTest::dialogTypesTheExtensionOfTheEntryChosen_data() {
  QTest::addColumn<QString>("filter");  // the program's filter text
  QTest::addColumn<QString>("preset");
  QTest::addColumn<int>("downs");       // presses of the down arrow in the type list
  QTest::addColumn<QString>("saved");
  const QString settings = QString::fromStdString(LoadResString(1316, Language::Japanese));
  QTest::newRow("settings as data") << settings << "KvrDef.ini" << 2 << "probe.dat";
  QTest::newRow("settings as the first entry") << settings << "old.def" << 0 << "probe.def";
  QTest::newRow("NC points as data") << "CSV(*.csv)|*.csv|Data(*.dat)|*.dat" << "" << 1 << "probe.dat";
  QTest::newRow("NC points as CSV") << "CSV(*.csv)|*.csv|Data(*.dat)|*.dat" << "" << 0 << "probe.csv";
}

void FileDialogsTest::dialogTypesTheExtensionOfTheEntryChosen() {
  QFETCH(QString, filter);
  QFETCH(QString, preset);
  QFETCH(int, downs);
  QFETCH(QString, saved);
  QTemporaryDir folder;
  DiskFileStore disk;
  FileDialogRequest r = DialogRequest("save", filter.toStdString(), QDir(folder.path()).filePath("x.def").toStdString(), disk);
  r.fileName = preset;
  QFileDialog dialog(nullptr, r.title, r.directory, r.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  PrepareFileDialog(dialog, r);
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
  QVERIFY(name && types);
  QCOMPARE(name->text(), preset);
  QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
  for (int k = 0; k < downs; ++k) QTest::keyClick(types, Qt::Key_Down);
  QCOMPARE(types->currentIndex(), downs);
  name->clear();
  QTest::keyClicks(name, "probe");
  QTest::keyClick(name, Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(QFileInfo(dialog.selectedFiles().value(0)).fileName(), saved);
}

// Settings, NC point files and shape files each keep their own folder: the documents folder
// until one is used, then the folder of the one last chosen, opened from the command line or
// dropped.
void FileDialogsTest::eachKindComesBackToItsFolder() {
  QTemporaryDir work;
  AppFixture a;
  Form1& f = a.f();
  auto request = [&] { return a.prompts.fileRequests.last(); };
  Item(f, "FileOpen")->trigger();  // cancelled
  QCOMPARE(request().directory, Documents());
  QCOMPARE(request().filter, QString("Data(*.def);;Data(*.dat);;Text(*.txt)"));
  QCOMPARE(request().suffixes, QStringList({"def", "dat", "txt"}));
  // The save dialog offers the defaults file's name, not its folder beside the program.
  Item(f, "FileSave")->trigger();
  QCOMPARE(request().directory, Documents());
  QCOMPARE(request().fileName, QString("KvrDef.ini"));

  // Saved as data under a name typed without an extension.
  a.prompts.files.push_back(FileChoice{QDir(work.path()).filePath("probe"), 2});
  Item(f, "FileSave")->trigger();
  QVERIFY(QFileInfo::exists(QDir(work.path()).filePath("probe.dat")));
  QCOMPARE(QString::fromStdString(f.State.SettingsFileName), QDir(work.path()).filePath("probe.dat"));
  Item(f, "FileOpen")->trigger();
  QCOMPARE(request().directory, work.path());
  QCOMPARE(request().fileName, QString("probe.dat"));
  // Opened by its name typed without an extension, as data.
  a.Type(1, "33");
  a.prompts.files.push_back(FileChoice{QDir(work.path()).filePath("probe"), 1});
  Item(f, "FileOpen")->trigger();
  QCOMPARE(a.Text(1), QString("25"));

  // The NC point file's dialog has a folder of its own.
  a.prompts.inputs = {QString("comment")};
  a.prompts.messages = {MessageAnswer::Ok, MessageAnswer::No};
  a.prompts.files = {std::nullopt};  // the settings save that comes first: cancelled
  a.prompts.files.push_back(FileChoice{QDir(work.path()).filePath("points"), 1});
  Item(f, "FileSavePoints")->trigger();
  QCOMPARE(a.prompts.fileRequests.size(), 7);
  QCOMPARE(request().directory, Documents());
  QCOMPARE(request().filter, QString("CSV(*.csv);;Data(*.dat)"));
  QVERIFY(QFileInfo::exists(QDir(work.path()).filePath("points.dat")));

  // A settings file named on the command line opens the next settings dialog in its folder.
  QTemporaryDir other;
  const QString started = QDir(other.path()).filePath("start.def");
  QFile::copy(QDir(work.path()).filePath("probe.dat"), started);
  AppFixture b(Language::Japanese, {started});
  Item(b.f(), "FileOpen")->trigger();
  QCOMPARE(b.prompts.fileRequests.last().directory, other.path());
}

int main(int argc, char** argv) {
  // A home of the test's own, so that the documents folder is known.
  QTemporaryDir home;
  gHome = &home;
  QDir(home.path()).mkdir("Documents");
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(".config").toUtf8());
  QApplication app(argc, argv);
  FileDialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_filedialogs.moc"
