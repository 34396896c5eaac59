// The help menu: the pages by language, the glossary, the file-naming help, the about box,
// the oval-cutter picture and what each reports when its file is missing.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

#include "AppFixture.h"
#include "app/windows/Form5.h"
#include "app/windows/Form7.h"
#include "app/commands/HelpCommands.h"
#include "core/resources/HelpTexts.h"
#include "app/windows/TermsWindow.h"

using namespace kavrel;

namespace {

// Puts the help pages and pictures into the test's program folder, as the build installs
// them beside the program.
void InstallHelpFiles(AppFixture& a) {
  const QDir from(QStringLiteral(KAVREL_RESOURCE_DIR));
  for (const QString& name : from.entryList(QDir::Files))
    QVERIFY(QFile::copy(from.filePath(name), QDir(a.folder.path()).filePath(name)));
}

QString InFolder(AppFixture& a, const QString& name) { return QDir(a.folder.path()).filePath(name); }

void Trigger(Form1& f, const char* item) { Item(f, QString::fromLatin1(item))->trigger(); }

// Lets windows closed by their close box go.
void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT
 private slots:
  void pagesOpenInTheBrowser_data();
  void pagesOpenInTheBrowser();
  void missingFilesAreReported_data();
  void missingFilesAreReported();
  void browserThatCannotStartIsReported();
  void glossaryListsAndSearchesTerms();
  void unreadableGlossaryIsReported();
  void fileNamingHelpIsLoadedAtStartAndShown();
  void aboutBoxListsRevisions();
  void ovalPictureFollowsTheMainWindow();
  void missingOvalPictureKeepsTheBuiltInOne();
  void exportAndToolDialogShowTheHelpWindows();
  void pagesGiveTheValuesTheProgramStartsWith();
};

void HelpTest::pagesOpenInTheBrowser_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("page");
  QTest::addColumn<QString>("pageLanguage");
  QTest::newRow("Japanese help") << int(Language::Japanese) << "HelpHelp" << "Help.htm" << "ja";
  QTest::newRow("US English help") << int(Language::EnglishUS) << "HelpHelp" << "Helpe.htm" << "en";
  QTest::newRow("UK English help") << int(Language::EnglishUK) << "HelpHelp" << "Helpe.htm" << "en";
  QTest::newRow("German help") << int(Language::German) << "HelpHelp" << "Helpd.htm" << "de";
  QTest::newRow("velocities") << int(Language::EnglishUS) << "HelpVelocity" << "Velocity.htm" << "ja";
}

void HelpTest::pagesOpenInTheBrowser() {
  QFETCH(int, language);
  QFETCH(QString, item);
  QFETCH(QString, page);
  QFETCH(QString, pageLanguage);
  AppFixture a(static_cast<Language>(language));
  InstallHelpFiles(a);
  a.prompts.asked.clear();
  Item(a.f(), item)->trigger();
  QCOMPARE(a.prompts.asked.size(), 1);
  QCOMPARE(a.prompts.asked[0].kind, QString("open-system"));
  QCOMPARE(a.prompts.asked[0].text, InFolder(a, page));
  // The installed page is written in that language.
  QFile file(InFolder(a, page));
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.readAll().contains(QString("<html lang=\"%1\">").arg(pageLanguage).toUtf8()));
}

void HelpTest::missingFilesAreReported_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("title");
  QTest::newRow("help page") << int(Language::Japanese) << "HelpHelp" << "Help.htm" << U("ファイルが有りません！")
                             << U("ｴﾗｰ");
  QTest::newRow("velocities") << int(Language::EnglishUS) << "HelpVelocity" << "Velocity.htm" << "No FIle Exist!"
                              << "Error";
  QTest::newRow("glossary") << int(Language::EnglishUS) << "HelpVAD" << "nditerms.hlp" << "No FIle Exist!"
                            << "Error";
}

void HelpTest::missingFilesAreReported() {
  QFETCH(int, language);
  QFETCH(QString, item);
  QFETCH(QString, file);
  QFETCH(QString, message);
  QFETCH(QString, title);
  AppFixture a(static_cast<Language>(language));  // an empty program folder
  a.prompts.asked.clear();
  Item(a.f(), item)->trigger();
  QCOMPARE(a.prompts.asked.size(), 1);
  QCOMPARE(a.prompts.asked[0].kind, QString("message"));
  QCOMPARE(a.prompts.asked[0].text, message + '\n' + InFolder(a, file));
  QCOMPARE(a.prompts.asked[0].title, title);
  QVERIFY(!Command<HelpCommands>(a.f()).termsWindow());
}

void HelpTest::browserThatCannotStartIsReported() {
  AppFixture a(Language::EnglishUS);
  InstallHelpFiles(a);
  a.prompts.openWithSystemResult = false;
  a.prompts.asked.clear();
  Trigger(a.f(), "HelpHelp");
  QCOMPARE(a.prompts.Count("open-system"), 1);
  QCOMPARE(a.prompts.Count("message"), 1);
  QVERIFY(a.prompts.asked.last().text.endsWith('\n' + InFolder(a, "Helpe.htm")));
}

void HelpTest::glossaryListsAndSearchesTerms() {
  AppFixture a(Language::EnglishUK);
  InstallHelpFiles(a);
  a.prompts.asked.clear();
  Trigger(a.f(), "HelpVAD");
  QCOMPARE(a.prompts.asked.size(), 0);
  TermsWindow* w = Command<HelpCommands>(a.f()).termsWindow();
  QVERIFY(w && w->isVisible());
  QCOMPARE(w->windowTitle(), QString("VAD Terms"));
  const int all = w->Terms->count();
  QVERIFY(all >= 50);
  QCOMPARE(w->Terms->currentRow(), 0);
  QVERIFY(w->Explanation->toPlainText().startsWith(w->Terms->item(0)->text() + "\n\n"));

  // Search by a Japanese term and by words of an English explanation, in any case.
  w->Search->setText(U("モード変換"));
  QCOMPARE(w->Terms->count(), 1);
  QCOMPARE(w->Terms->item(0)->text(), U("モード変換 (mode conversion)"));
  QVERIFY(w->Explanation->toPlainText().contains("from longitudinal to transverse wave"));
  w->Search->setText("SNELL");
  QVERIFY(w->Terms->count() >= 1);
  w->Search->setText("no such term anywhere");
  QCOMPARE(w->Terms->count(), 0);
  QCOMPARE(w->Explanation->toPlainText(), QString());
  w->Search->clear();
  QCOMPARE(w->Terms->count(), all);

  // Choosing the item again reuses the window.
  Trigger(a.f(), "HelpVAD");
  QCOMPARE(Command<HelpCommands>(a.f()).termsWindow(), w);
}

void HelpTest::unreadableGlossaryIsReported() {
  AppFixture a(Language::Japanese);
  QFile file(InFolder(a, "nditerms.hlp"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("# comments only\n\n");
  file.close();
  a.prompts.asked.clear();
  Trigger(a.f(), "HelpVAD");
  QCOMPARE(a.prompts.Count("message"), 1);
  QCOMPARE(a.prompts.asked[0].text, U("データ形式ミスマッチ！") + '\n' + file.fileName());
  QVERIFY(!Command<HelpCommands>(a.f()).termsWindow());
  // A pipe in its place is reported at once, without waiting for a writer.
  QVERIFY(file.remove());
  QCOMPARE(::mkfifo(QFile::encodeName(file.fileName()).constData(), 0644), 0);
  Trigger(a.f(), "HelpVAD");
  QCOMPARE(a.prompts.asked.last().text, U("ファイルではなく、デバイスかパイプです！") + '\n' + file.fileName());
  QVERIFY(!Command<HelpCommands>(a.f()).termsWindow());
}

void HelpTest::fileNamingHelpIsLoadedAtStartAndShown() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  // Loaded, hidden, at start-up with its text.
  QVERIFY(f.HasForm5());
  Form5* w = f.form5();
  QVERIFY(!w->isVisible());
  QCOMPARE(w->windowTitle(), U("ファイル名称の付け方"));
  const QString text = w->Label1->text();
  QCOMPARE(text, QString::fromStdString(JoinLines(FileNamingHelpLines())));
  const QStringList lines = text.split('\n');
  QCOMPARE(lines.size(), 58);
  QVERIFY(!text.contains('\r'));
  QCOMPARE(lines[0], U(" 通常モードではXYZに位置データが保存されます。"));
  QCOMPARE(lines[5], U(" DDTTXXXRRRRTdI/OPpp"));
  // Line 20 ends in the note on negative sizes; after line 23 the same note is a line of its own.
  QCOMPARE(lines[19], U("　ｎXｍは　左右幅n、上下mmmの角振動子サイズを示す　　　　n,mが負の場合は凸面"));
  QCOMPARE(lines[23], U("　　　　　　n,mが負の場合は凸面"));
  QCOMPARE(lines[24], U("         I/O　は内面外面刃物"));
  QCOMPARE(lines[57], U("　　　５φで１２．５Ｒでディレーを焦点用形状で加工します｡"));

  a.prompts.asked.clear();
  Trigger(f, "HelpFileName");
  QVERIFY(w->isVisible());
  QCOMPARE(a.prompts.asked.size(), 0);

  // The close box discards it; the next show makes a new one with the same text.
  w->close();
  Settle();
  QVERIFY(!f.HasForm5());
  Command<HelpCommands>(f).CloseFileNamingHelp();  // nothing open: makes none
  QVERIFY(!f.HasForm5());
  Trigger(f, "HelpFileName");
  QVERIFY(f.HasForm5());
  QVERIFY(f.form5()->isVisible());
  QCOMPARE(f.form5()->Label1->text(), text);
  Command<HelpCommands>(f).CloseFileNamingHelp();
  Settle();
  QVERIFY(!f.HasForm5());
}

void HelpTest::aboutBoxListsRevisions() {
  AppFixture a(Language::German);
  a.prompts.asked.clear();
  Trigger(a.f(), "HelpVersion");
  QCOMPARE(a.prompts.asked.size(), 1);
  QCOMPARE(a.prompts.asked[0].kind, QString("message"));
  QCOMPARE(a.prompts.asked[0].title, QString("Version/Revision Information"));
  const QStringList lines = a.prompts.asked[0].text.split('\n');
  QCOMPARE(lines.size(), 11);
  for (int k = 0; k < 4; ++k) QVERIFY(!lines[k].isEmpty());
  QCOMPARE(lines[4], QString());
  const QStringList revisions = {"   Version 1.51   1999.5.19",          "   Version 2.20   1999.11.24",
                                 "   Version 2.40   2000.01.18",         "   Version 3.00   2000.11.18",
                                 "   Version 3.70   2007.02/9 tool disp", "   Version 3.71   2008.03/20 file disp"};
  QCOMPARE(lines.mid(5), revisions);
}

void HelpTest::ovalPictureFollowsTheMainWindow() {
  AppFixture a;
  InstallHelpFiles(a);
  Form1& f = a.f();
  const int step = f.twips().ToPx(1500);
  HelpCommands& help = Command<HelpCommands>(f);
  QVERIFY(!help.form7());

  f.move(40, 60);
  help.ShowOvalCutter();
  Form7* w = help.form7();
  QVERIFY(w && w->isVisible());
  QCOMPARE(w->windowTitle(), QString("Oval"));
  QCOMPARE(w->pos(), f.pos() + QPoint(step, step));
  QCOMPARE(w->Picture->pixmap().size(), QSize(450, 186));
  QCOMPARE(a.prompts.Count("message"), 0);

  // While it stays open it stays where it is.
  const QPoint first = w->pos();
  f.move(200, 150);
  help.ShowOvalCutter();
  QCOMPARE(help.form7(), w);
  QCOMPARE(w->pos(), first);

  // After its close box it is placed again at the main window's new corner.
  w->close();
  Settle();
  QVERIFY(!help.form7());
  f.move(120, 90);
  help.ShowOvalCutter();
  QVERIFY(help.form7());
  QCOMPARE(help.form7()->pos(), f.pos() + QPoint(step, step));
}

void HelpTest::missingOvalPictureKeepsTheBuiltInOne() {
  AppFixture a(Language::EnglishUS);  // no picture in the program folder
  Command<HelpCommands>(a.f()).ShowOvalCutter();
  Form7* w = Command<HelpCommands>(a.f()).form7();
  QVERIFY(w && w->isVisible());
  QCOMPARE(w->Picture->pixmap().size(), QSize(450, 186));
  QCOMPARE(a.prompts.Count("message"), 1);
  QCOMPARE(a.prompts.asked.last().text, "No FIle Exist!\n" + InFolder(a, "Dazedoval.jpg"));

  // A file that is not a picture is reported too, and the picture stays.
  QFile file(InFolder(a, "Dazedoval.jpg"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  Command<HelpCommands>(a.f()).ShowOvalCutter();
  QCOMPARE(a.prompts.Count("message"), 2);
  QCOMPARE(a.prompts.asked.last().text, "Data Miss-match!\n" + file.fileName());
  QCOMPARE(w->Picture->pixmap().size(), QSize(450, 186));
}

void HelpTest::exportAndToolDialogShowTheHelpWindows() {
  AppFixture a(Language::EnglishUS);
  InstallHelpFiles(a);
  Form1& f = a.f();
  // The oval cutter named in the tool-diameter dialog.
  a.prompts.inputs = {QString("Dazed")};
  Trigger(f, "MainOptionToolDia");
  QVERIFY(Command<HelpCommands>(f).form7() && Command<HelpCommands>(f).form7()->isVisible());
  QCOMPARE(a.prompts.Count("message"), 0);
  QCOMPARE(f.State.ToolDiaSet, 18.0);

  // An append whose file dialog is cancelled leaves the file-naming help open; one that
  // fails closes it.
  QVERIFY(!f.form5()->isVisible());
  a.prompts.inputs = {QString("comment")};
  Trigger(f, "FileSavePointsAppend");
  QVERIFY(f.form5()->isVisible());
  a.prompts.inputs = {QString("comment")};
  a.prompts.files = {FileChoice{InFolder(a, "missing.csv"), 0}};
  a.prompts.messages = {MessageAnswer::No, MessageAnswer::Ok};  // keep X; the error box
  Trigger(f, "FileSavePointsAppend");
  QCOMPARE(a.prompts.asked.last().title, QString("Caution:Shape Seve"));
  Settle();
  QVERIFY(!f.HasForm5());
}

// Each help page's table of start values is what the boxes show at a first start, without a
// defaults file.
void HelpTest::pagesGiveTheValuesTheProgramStartsWith() {
  AppFixture a;
  for (const char* name : {"Help.htm", "Helpe.htm", "Helpd.htm"}) {
    QFile file(QDir(QStringLiteral(KAVREL_RESOURCE_DIR)).filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const QRegularExpression cell("data-box=\"(\\d+)\">([^<]*)<");
    int cells = 0;
    for (auto m = cell.globalMatch(page); m.hasNext(); ++cells) {
      const QRegularExpressionMatch c = m.next();
      QCOMPARE(c.captured(2), Box(a.f(), c.captured(1).toInt())->text());
    }
    QCOMPARE(cells, 17);
  }
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
