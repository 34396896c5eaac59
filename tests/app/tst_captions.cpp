// The start-up captions, tooltips and list rows in each language.
#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "AppFixture.h"
#include "app/widgets/UiText.h"
#include "app/windows/Form4.h"
#include "app/commands/DialogFilters.h"
#include "app/windows/Form2.h"
#include "app/seams/QtTranslations.h"

using namespace kavrel;

// Qt Test runs each of these slots as a test, except that a slot ending in _data supplies the rows
// for its namesake, which then runs once per row. QFETCH finds a column by its name and type, so
// the two slots of a pair have to change together.
class CaptionsTest : public QObject {
  Q_OBJECT
 private slots:
  void menusAndControlsPerLanguage_data();
  void menusAndControlsPerLanguage();
  void listRows();
  void fixedTextsStayInEveryLanguage();
  void heightAndRadiusTooltips();
  void heightBoxHasACaptionOfItsOwn_data();
  void heightBoxHasACaptionOfItsOwn();
  void settingsFilterEntriesMatchWhatTheyName();
  void qtOwnTextsInTheLanguage_data();
  void qtOwnTextsInTheLanguage();
  void modeCaptionsFromTheStart_data();
  void modeCaptionsFromTheStart();
};

// Values streamed into a row fill the columns in the order of the addColumn calls. The language
// travels as an int and the test casts it back.
void CaptionsTest::menusAndControlsPerLanguage_data() {
  QTest::addColumn<int>("lang");
  QTest::addColumn<QString>("file");
  QTest::addColumn<QString>("vad");
  QTest::addColumn<QString>("inOut");
  QTest::addColumn<QString>("list4row2");
  QTest::addColumn<QString>("lensTip");
  QTest::addColumn<QString>("rayModeTitle");
  QTest::addColumn<QString>("resultTitle");
  QTest::newRow("ja") << int(Language::Japanese) << U("ファイル(&F)") << U("VAD用語(&N)") << U("内外表示") << U("材料")
                      << U("レンズ型探触子の選択") << U("Ray Mode 波面設R-定") << U("結果表示");
  QTest::newRow("en-US") << int(Language::EnglishUS) << U("File(&F)") << U("VAD Terms(Japanese)(&N)")
                         << U("Dsp.In/Out") << U("Material") << U("Select Lens Type") << U("Focus Type at R-Ray Mode")
                         << U("Result");
  // The two English rows are kept apart because their texts differ: Check4 reads "Dsp.In" here and
  // "Dsp.In/Out" in the US row.
  QTest::newRow("en-GB") << int(Language::EnglishUK) << U("File(&F)") << U("VAD Terms(&N)") << U("Dsp.In")
                         << U("Material") << U("Select Lens Type") << U("Focus Type at R-Ray Mode") << U("Result");
  // German translates the menus and a few captions and repeats the Japanese texts otherwise.
  QTest::newRow("de") << int(Language::German) << U("Feile(&F)") << U("VAD用語(&N)") << U("内外表示") << U("材料")
                      << U("レンズ型探触子の選択") << U("Ray Mode 波面設定") << U("結果表示");
}

void CaptionsTest::menusAndControlsPerLanguage() {
  QFETCH(int, lang);
  QFETCH(QString, file);
  QFETCH(QString, vad);
  QFETCH(QString, inOut);
  QFETCH(QString, list4row2);
  QFETCH(QString, lensTip);
  QFETCH(QString, rayModeTitle);
  QFETCH(QString, resultTitle);
  // The fixture sets the language before it builds the form, so the start-up captions are already
  // those of this row.
  AppFixture a(static_cast<Language>(lang));
  Form1& f = a.f();
  QCOMPARE(Item(f, "MainFile")->text(), file);
  QCOMPARE(Item(f, "HelpVAD")->text(), vad);
  QCOMPARE(Check(f, "Check4")->text(), inOut);
  QCOMPARE(List(f, "List4")->item(2)->text(), list4row2);
  QCOMPARE(Check(f, "Check1", 0)->toolTip(), lensTip);
  // Nothing here opens these two windows, so their titles must be in place once the main window
  // has started.
  QCOMPARE(f.form4()->windowTitle(), rayModeTitle);
  QCOMPARE(f.form2()->windowTitle(), resultTitle);
}

void CaptionsTest::listRows() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  // The counts come before the rows because item() gives null past the end, and a failed QCOMPARE
  // leaves the slot before that null is used. The last index is the count less one: 18 of 19 in
  // List3, 20 of 21 in List1, 25 of 26 in List2.
  QCOMPARE(List(f, "List3")->count(), 19);
  QCOMPARE(List(f, "List1")->count(), 21);
  QCOMPARE(List(f, "List2")->count(), 26);
  QCOMPARE(List(f, "List4")->count(), 3);
  QCOMPARE(List(f, "List3")->item(0)->text(), QString("Lens"));
  QCOMPARE(List(f, "List3")->item(18)->text(), QString("Same as material"));
  QCOMPARE(List(f, "List1")->item(20)->text(), QString("PBI 100deg"));
  QCOMPARE(List(f, "List2")->item(25)->text(), QString("Inconel600"));
  // Switches the language in force to Japanese. The English window lives on until the slot ends
  // but is not read again.
  AppFixture j(Language::Japanese);
  // Half-width katakana and the ideographic space come back byte for byte.
  QCOMPARE(List(j.f(), "List3")->item(0)->text().toUtf8(),
           QByteArray("\xEF\xBE\x9A\xEF\xBE\x9D\xEF\xBD\xBD\xEF\xBE\x9E"));
  QCOMPARE(List(j.f(), "List1")->item(20)->text().toUtf8(), QByteArray("PBI\xE3\x80\x80" "100\xE2\x84\x83"));
}

void CaptionsTest::fixedTextsStayInEveryLanguage() {
  for (Language lang : {Language::EnglishUS, Language::German}) {
    AppFixture a(lang);
    QCOMPARE(Item(a.f(), "MainSmallWin")->text(), QString("Small Windows(&W)"));
    QCOMPARE(Check(a.f(), "Check18")->text(), QString::fromUtf8("垂直線"));
    QCOMPARE(Check(a.f(), "Check17")->text(), QString("Rev."));
  }
}

void CaptionsTest::heightAndRadiusTooltips() {
  AppFixture a(Language::EnglishUS);
  QCOMPARE(Box(a.f(), 0)->toolTip(), QString("Crystal Height or Vertial Focal Point of R-Ray"));
  // Compares the two tips with each other, so this line requires only that they differ, not what
  // box 1 says.
  QVERIFY(Box(a.f(), 1)->toolTip() != Box(a.f(), 11)->toolTip());
  QCOMPARE(Box(a.f(), 11)->toolTip(), QString("Eccentric of Tube"));
}

// The position caption stands on the row of the horizontal position (box 15); the height
// (box 0) under it has a caption of its own, in each mode.
void CaptionsTest::heightBoxHasACaptionOfItsOwn_data() {
  QTest::addColumn<int>("lang");
  QTest::addColumn<QString>("caption");
  QTest::newRow("ja") << int(Language::Japanese) << U("縦位置");
  QTest::newRow("en-US") << int(Language::EnglishUS) << U("Vertical");
  QTest::newRow("en-GB") << int(Language::EnglishUK) << U("Vertical");
  QTest::newRow("de") << int(Language::German) << U("縦位置");  // beside the Japanese captions of the German table
}

void CaptionsTest::heightBoxHasACaptionOfItsOwn() {
  QFETCH(int, lang);
  QFETCH(QString, caption);
  AppFixture a(static_cast<Language>(lang));
  Form1& f = a.f();
  // Global coordinates let widgets with different parents be compared. A caption at y 100, 20
  // high, has its centre at 109 and a box at y 98, 22 high, at 108; the difference of 1 is within
  // the 2 pixels allowed. The caption must also end left of the box.
  auto rowOf = [](const QWidget* caption, const QWidget* box) {
    const QRect c(caption->mapToGlobal(QPoint()), caption->size()), b(box->mapToGlobal(QPoint()), box->size());
    return std::abs(c.center().y() - b.center().y()) <= 2 && c.right() < b.left();
  };
  // Both passes use the same window, and Check10 is clicked once, in the second. The pass without
  // reverse rays must therefore come first.
  for (bool reverse : {false, true}) {
    if (reverse) Check(f, "Check10")->click();
    QLabel* height = Label(f, "HeightCaption");
    QCOMPARE(height->text(), caption);
    QVERIFY(rowOf(height, Box(f, 0)));
    QVERIFY(rowOf(BoxCaption(f, 0), Box(f, 15)));
  }
}

void CaptionsTest::settingsFilterEntriesMatchWhatTheyName() {
  for (Language lang : {Language::Japanese, Language::EnglishUS}) {
    QStringList entries = DialogFilter(LoadResString(1316, lang)).split(";;");
    // Guards the indexing below: with fewer entries the test stops here instead of reading past
    // the end of the list.
    QCOMPARE(entries.size(), 5);
    // Each named once: the dialog reads its patterns from the name.
    QCOMPARE(entries[0], QString("Data(*.def)"));
    QCOMPARE(entries[3], QString("TXT(*.txt)"));
    QCOMPARE(entries[4], QString("CSV(*.csv)"));
    for (const QString& e : entries) QVERIFY2(!e.contains('"') && !e.contains('\''), qPrintable(e));
  }
}

// After the start, box 16 and the eccentricity box are captioned and enabled for the mode in
// force, whether the start applies the built-in setting or a saved one.
void CaptionsTest::modeCaptionsFromTheStart_data() {
  QTest::addColumn<int>("lang");
  QTest::addColumn<QString>("saved");  // empty: the built-in setting
  QTest::addColumn<QString>("box16");
  QTest::addColumn<bool>("eccentricity");
  QTest::newRow("ja plate") << int(Language::Japanese) << "" << U("ﾚﾝｽﾞ面傾") << false;
  QTest::newRow("en-US plate") << int(Language::EnglishUS) << "" << U("Lens Slope") << false;
  QTest::newRow("en-GB plate") << int(Language::EnglishUK) << "" << U("Lens Slope") << false;
  QTest::newRow("de plate") << int(Language::German) << "" << U("ﾚﾝｽﾞ面傾") << false;
  // The word in saved picks the switch clicked before saving: "cylinder" clicks Check3, any other
  // word Check10. These rows expect the eccentricity box enabled, the plate rows expect it
  // disabled.
  QTest::newRow("en-US saved cylinder") << int(Language::EnglishUS) << "cylinder" << U("Lens Slope") << true;
  QTest::newRow("ja saved reverse rays") << int(Language::Japanese) << "reverse" << U("工具径φ") << true;
  QTest::newRow("en-US saved reverse rays") << int(Language::EnglishUS) << "reverse" << U("Tool Dia.") << true;
}

void CaptionsTest::modeCaptionsFromTheStart() {
  QFETCH(int, lang);
  QFETCH(QString, saved);
  QFETCH(QString, box16);
  QFETCH(bool, eccentricity);
  // Declared outside the block below so that the folder, and the file saved in it, outlast the
  // first window and are still there when the second one starts.
  QTemporaryDir files;
  QStringList commandLine;
  if (!saved.isEmpty()) {
    AppFixture before(static_cast<Language>(lang));
    if (saved == "cylinder") Check(before.f(), "Check3")->click();
    else Check(before.f(), "Check10")->click();
    commandLine << files.filePath("start.def");
    // The answer has to be queued before the save is triggered, because the scripted prompts
    // return no file when the queue is empty and nothing would be there to load.
    before.prompts.files.push_back(FileChoice{commandLine[0], 0});
    Item(before.f(), "FileSave")->trigger();
  }
  AppFixture a(static_cast<Language>(lang), commandLine);
  Form1& f = a.f();
  // Caption numbers do not follow box numbers throughout: the caption checked for box 16 is
  // Label1(14), while box 11 has Label1(11).
  QCOMPARE(BoxCaption(f, 14)->text(), box16);
  QCOMPARE(Box(f, 11)->isEnabled(), eccentricity);
  QCOMPARE(BoxCaption(f, 11)->isEnabled(), eccentricity);
}

// Qt's own buttons and dialogs speak the program's language: its translations are installed
// with the program (scripts/setup.sh).
void CaptionsTest::qtOwnTextsInTheLanguage_data() {
  QTest::addColumn<int>("lang");
  QTest::addColumn<bool>("installed");
  QTest::addColumn<QString>("cancel");
  QTest::addColumn<QString>("lookIn");
  QTest::newRow("ja") << int(Language::Japanese) << true << U("キャンセル") << U("アドレス:");
  QTest::newRow("de") << int(Language::German) << true << U("Abbrechen") << U("Suchen in:");
  QTest::newRow("en-US") << int(Language::EnglishUS) << false << U("Cancel") << U("Look in:");
  QTest::newRow("en-GB") << int(Language::EnglishUK) << false << U("Cancel") << U("Look in:");
}

void CaptionsTest::qtOwnTextsInTheLanguage() {
  QFETCH(int, lang);
  QFETCH(bool, installed);
  // English rows expect false, yet still find English texts, since those are the source texts
  // built into Qt.
  QCOMPARE(InstallQtTranslations(*qApp, static_cast<Language>(lang)), installed);
  {
    // Created after the translators are installed, because the button texts are looked up when the
    // buttons are made. The inner block destroys both dialogs before the translators are deleted.
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // Removing the ampersand drops the shortcut marker, so "&Cancel" compares equal to "Cancel".
    QTEST(box.button(QMessageBox::Cancel)->text().remove('&'), "cancel");
    QFileDialog dialog;
    // The label is found by its object name inside Qt's own dialog, so a null result is checked
    // before its text is read.
    QLabel* lookIn = dialog.findChild<QLabel*>("lookInLabel");
    QVERIFY(lookIn);
    QTEST(lookIn->text().remove('&'), "lookIn");
  }
  // Deleting a QTranslator also removes it from the application. The search sees only children of
  // qApp, and it returns a list of its own, so deleting during the loop does not disturb it.
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) delete t;  // the next language starts clean
}

// Supplies main() with the application object that the widgets and qApp need. The include after it
// is required because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
