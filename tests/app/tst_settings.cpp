// The settings record array between the window and the records: saving, the current and the
// old-layout reader, the built-in defaults.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <cstring>

#include "AppFixture.h"
#include "design/Form4.h"
#include "files/SettingsFiles.h"
#include "files/SettingsRecords.h"
#include "model/ParamTable.h"
#include "model/UiText.h"

using namespace kavrel;

namespace {


// A setting with something other than the built-in value in every kind of record.
void MakeSetting(AppFixture& a, bool reverse) {
  Form1& f = a.f();
  a.Type(2, "2680");
  a.Type(4, "6300");
  a.Type(12, "6.5");
  a.Type(13, "15");
  Form1::SetValue(f.Check13, 1);
  Form1::SetValue(f.Check16, 1);
  f.List4->setCurrentRow(2);
  f.List2->setCurrentRow(5);
  f.HScroll1[0]->SetValue(-120);
  f.VScroll1->SetValue(340);
  f.VScroll2->SetValue(300);
  f.State.Colors.ColorB = RGB(0, 0, 40);
  f.State.Colors.ColorCom12 = RGB(1, 2, 3);
  f.State.Colors.ColorRevRay = RGB(9, 8, 7);
  f.State.MemoryA.XtalPosY = 12.5;
  f.State.MemoryA.LayMode = "Line";
  f.State.MemoryA.RevRayMode = 1;
  f.State.MemoryA.MemBrightness = 0.5;
  f.State.MemoryB.RefNo = 4;
  f.State.MemoryB.ToolPos = "O";
  f.State.CommentText = "注記";
  if (reverse) {
    Form1::SetValue(f.Check10, 1);
    Form4* f4 = f.form4();
    f4->SelectOption(1);
    f4->Text1[0]->setText("-3");
    f4->Text1[1]->setText("4.5");
    a.Type(1, "12");
  } else {
    Form1::SetValue(f.Check1[2], 1);
    a.Type(16, "4");
  }
  f.Command1_Click();
}

void Expect(bool ok, const char* what) { QVERIFY2(ok, what); }

}  // namespace

class SettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void savedArrayReproducesTheWindow_data();
  void savedArrayReproducesTheWindow();
  void missingRecordAndSecondPassMessages();
  void fileEndingBefore265();
  void firstPassFailureChangesNothing();
  void builtInDefaults();
};

void SettingsTest::savedArrayReproducesTheWindow_data() {
  QTest::addColumn<bool>("reverse");
  QTest::newRow("forward") << false;
  QTest::newRow("reverse-ray") << true;
}

void SettingsTest::savedArrayReproducesTheWindow() {
  QFETCH(bool, reverse);
  AppFixture a;
  MakeSetting(a, reverse);
  SettingsFiles& from = a.f().settings();
  QCOMPARE(from.DataSave(), 0);
  const SettingsSnapshot saved = from.Take();

  AppFixture b;
  SettingsFiles& to = b.f().settings();
  to.DataRecords = from.DataRecords;
  to.DataLoad();
  QCOMPARE(b.prompts.Count("message"), 0);
  b.f().Command1_Click();
  const SettingsSnapshot back = to.Take();
  QCOMPARE(back.Text1, saved.Text1);
  QCOMPARE(back.Switches, saved.Switches);
  QCOMPARE(back.ListRows, saved.ListRows);
  for (int k = 0; k < kViewBarCount; ++k) QCOMPARE(back.Bars[k].value, saved.Bars[k].value);
  QCOMPARE(back.RayOption, saved.RayOption);
  for (int k = 0; k < kRayBoxCount; ++k) QCOMPARE(LN(back.RayText[k]), LN(saved.RayText[k]));
  Expect(static_cast<const BoxValues&>(back.MemoryA) == static_cast<const BoxValues&>(saved.MemoryA), "memory A");
  QCOMPARE(back.MemoryA.LayMode, std::string("Line"));
  QCOMPARE(back.MemoryA.MemBrightness, 0.5);
  QCOMPARE(back.MemoryB.RefNo, 4.0);
  QCOMPARE(back.MemoryB.ToolPos, std::string("O"));
  Expect(std::memcmp(&back.Colors, &saved.Colors, sizeof(ColorSet)) == 0, "colours");
  QCOMPARE(b.f().ForeColor(b.f().Label12), RGB(1, 2, 3));
  QCOMPARE(back.LayModeSet, saved.LayModeSet);
  QCOMPARE(b.f().Label1[0]->text(), reverse ? U("焦点位置") : U("振動子位置"));
  QCOMPARE(b.f().form4()->isVisible(), reverse);
  QCOMPARE(b.f().State.CommentText, saved.Label11);  // the label's caption travels
  QCOMPARE(b.f().State.LoadingFlag, std::int16_t(0));
}

void SettingsTest::missingRecordAndSecondPassMessages() {
  AppFixture a;
  MakeSetting(a, false);
  SettingsFiles& s = a.f().settings();
  QCOMPARE(s.DataSave(), 0);
  const QString box2 = a.Text(2);
  for (int r = 191; r < kRecordCount; ++r) s.DataRecords[r].clear();
  a.f().MenuItem("MainSmallWin")->setChecked(false);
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
  QVERIFY(a.f().MenuItem("MainSmallWin")->isChecked());
  QCOMPARE(a.f().State.Colors.ColorCom12, Color(0));
  QCOMPARE(a.Text(2), box2);
  QCOMPARE(a.f().State.LoadingFlag, std::int16_t(0));
}

void SettingsTest::fileEndingBefore265() {
  AppFixture a;
  MakeSetting(a, false);
  SettingsFiles& s = a.f().settings();
  QCOMPARE(s.DataSave(), 0);
  for (int r = 265; r < kRecordCount; ++r) s.DataRecords[r].clear();
  s.DataLoad();
  QCOMPARE(a.prompts.Count("message"), 1);
  QCOMPARE(a.prompts.asked[0].text, U("データ形式ミスマッチ！ at #265\nOlder than Version 3.5 !\nERR No.=  13"));
  QCOMPARE(a.f().State.Colors.ColorCom12, RGB(1, 2, 3));
}

void SettingsTest::firstPassFailureChangesNothing() {
  AppFixture a;
  SettingsFiles& s = a.f().settings();
  QCOMPARE(s.DataSave(), 0);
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
  a.Type(3, "1490");
  QVERIFY(a.f().RedrawCount > redraws);
}

void SettingsTest::builtInDefaults() {
  AppFixture a;
  Form1& f = a.f();
  // A first start without a defaults file comes up with the built-in values.
  const char* texts[16] = {"10", "25", "2325", "1500", "5920", "9", "10", "10", "3200", "0", "10", "0", "4", "20", "3", "0"};
  for (int i = 0; i < 16; ++i) {
    QCOMPARE(a.Text(i), U(texts[i]));
    QCOMPARE(double(a.Bar(i)), LN(U(texts[i])) * ParamFactor(i));
  }
  QCOMPARE(f.State.Colors.ColorB, RGB(240, 240, 240));
  QCOMPARE(f.VScroll2->Value(), 220);
  // From reverse-ray mode: forward again, with the forward captions and enables.
  Form1::SetValue(f.Check10, 1);
  a.Type(16, "2");
  const int redraws = f.RedrawCount;
  f.menuBar();
  f.MenuItem("FileDef")->trigger();
  QCOMPARE(f.RedrawCount, redraws + 1);
  QCOMPARE(Form1::Value(f.Check10), 0);
  QCOMPARE(f.Label1[0]->text(), U("振動子位置"));
  QVERIFY(f.Check1[0]->isEnabled());
  QVERIFY(!f.form4()->isVisible());
  QCOMPARE(a.Text(16), QString("2"));
  QCOMPARE(a.Text(0), QString("10"));
  QCOMPARE(f.windowTitle(), Q(f.State.TitleBase) + U("既定値"));
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
