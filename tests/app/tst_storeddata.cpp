// The stored-data window: opened and closed by its switch and by its close box, its text
// rebuilt by memory A's switches only, and the copy to the clipboard.
#include <QCheckBox>
#include <QTest>

#include "AppFixture.h"
#include "app/windows/Form2.h"

using namespace kavrel;

namespace {

void Store(QCheckBox* storeBox) {
  if (storeBox->isChecked()) storeBox->click();
  storeBox->click();
}

bool Has(const QString& text, const char* part) { return text.contains(QString::fromUtf8(part)); }

}  // namespace

class StoredDataTest : public QObject {
  Q_OBJECT
 private slots:
  void switchOpensWithAFreshText();
  void memoryASwitchesRebuildBeforeTheyStore();
  void copyTakesTheBoxAsItStands();
  void closeBoxClearsTheSwitch();
  void loadingLeavesTheWindowAlone();
};

void StoredDataTest::switchOpensWithAFreshText() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  Form2* w = f.form2();
  QVERIFY(!w->isVisible());
  const int redraws = f.RedrawCount;
  Check(f, "Check11")->click();
  QVERIFY(w->isVisible());
  QCOMPARE(f.RedrawCount, redraws);  // the switch does not redraw
  QCOMPARE(w->windowTitle(), QString("Setting Info. "));
  QCOMPARE(w->Command1->text(), QString("Copy To Crip board"));
  const QString text = w->Text();
  // Memory A holds nothing yet; the current setting is the built-in one.
  QVERIFY(text.startsWith("A\r\nXtal Pos Y =0.00\r\nXtal Pos X =0.00\r\n"));
  QVERIFY(Has(text, "\r\nVelocity Trans=0\r\nSlope(deg)=0.00\r\n"));
  QVERIFY(Has(text, "Xtal Type :\r\nCONVEX=0\r\n---------------------\r\nB:\r\n"));
  QVERIFY(Has(text, "\r\nVelocity Trans=\r\nSlope(deg)=.00\r\n"));
  QVERIFY(Has(text, "\r\nOrg:\r\nXtal Pos Y =10.00\r\nXtal Pos X =0.00\r\nXtal Radius=25.00\r\n"));
  QVERIFY(text.endsWith("Xtal Type :+Lens\r\nCONVEX=1\r\n"));
}

void StoredDataTest::memoryASwitchesRebuildBeforeTheyStore() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  Check(f, "Check11")->click();
  Form2* w = f.form2();
  a.Type(9, "0.5");
  QVERIFY(Has(w->Text(), "A\r\nXtal Pos Y =0.00"));  // no parameter change rebuilds
  // Storing into memory A rebuilds first: the A block still shows the empty memory.
  Store(Check(f, "Check6", 1));
  QVERIFY(Has(w->Text(), "A\r\nXtal Pos Y =0.00"));
  QVERIFY(Has(w->Text(), "\r\nOrg:\r\nXtal Pos Y =10.00"));
  Check(f, "Check6", 0)->click();
  QVERIFY(Has(w->Text(), "A\r\nXtal Pos Y =10.00"));
  QVERIFY(Has(w->Text(), "\r\nSlope(deg)=0.50\r\n"));  // memory A's format
  QVERIFY(Has(w->Text(), "\r\nSlope(deg)=.50\r\n"));   // the current setting's
  // Memory B's switches never rebuild it.
  const QString before = w->Text();
  Store(Check(f, "Check7", 1));
  Check(f, "Check7", 0)->click();
  QCOMPARE(w->Text(), before);
}

void StoredDataTest::copyTakesTheBoxAsItStands() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  Check(f, "Check11")->click();
  Form2* w = f.form2();
  const QString built = w->Text();
  w->Command1->click();
  QCOMPARE(a.prompts.clipboard, built);
  w->Text1->setPlainText("edited\nby hand");
  w->Command1->click();
  QCOMPARE(a.prompts.clipboard, QString("edited\r\nby hand"));
  Check(f, "Check6", 0)->click();  // a rebuild replaces the edits
  w->Command1->click();
  QCOMPARE(a.prompts.clipboard, built);
}

void StoredDataTest::closeBoxClearsTheSwitch() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  Check(f, "Check11")->click();
  Form2* w = f.form2();
  w->Text1->setPlainText("edited");
  w->close();
  QVERIFY(!w->isVisible());
  QCOMPARE(Value(Check(f, "Check11")), 0);
  Check(f, "Check11")->click();
  QVERIFY(w->isVisible());
  QVERIFY(w->Text().startsWith("A\r\n"));
  Check(f, "Check11")->click();  // the switch closes it too
  QVERIFY(!w->isVisible());
  QVERIFY(w->Text().isEmpty());
}

void StoredDataTest::loadingLeavesTheWindowAlone() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  f.State.LoadingFlag = -1;
  SetValue(Check(f, "Check11"), 1);
  f.State.LoadingFlag = 0;
  QVERIFY(!f.form2()->isVisible());
  // The next click unchecks the switch and closes nothing; the one after opens the window.
  Check(f, "Check11")->click();
  QCOMPARE(Value(Check(f, "Check11")), 0);
  QVERIFY(!f.form2()->isVisible());
  Check(f, "Check11")->click();
  QVERIFY(f.form2()->isVisible());
}

QTEST_MAIN(StoredDataTest)
#include "tst_storeddata.moc"
