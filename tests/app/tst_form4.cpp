// The ray-mode window: the wavefront kinds, the boxes and bars in step, closing and
// recreating the window, and the redraws every change ends in.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <functional>

#include "AppFixture.h"
#include "app/widgets/UiText.h"
#include "app/windows/Form4.h"
#include "core/model/Numbers.h"
#include "app/widgets/PictureBox.h"

using namespace kavrel;

namespace {


// The window with its value rows open (kind "Line") and every box at 0 on a bar at 0.
Form4& LineWindowAtZero(Form1& f) {
  Form4& w = *f.form4();
  w.SelectOption(1);
  for (int k = 0; k < 4; ++k) w.Text1[k]->setText("0");
  return w;
}

}  // namespace

class Form4Test : public QObject {
  Q_OBJECT
 private slots:
  void firstStartIsPointWithClosedRows();
  void boxClampsAndMovesItsBar_data();
  void boxClampsAndMovesItsBar();
  void barRewritesBoxAndSetsLargeChange();
  void typedTextsAreTheNumbersMeant_data();
  void typedTextsAreTheNumbersMeant();
  void nonNumericBoxStopsRedraws();
  void eachKind_data();
  void eachKind();
  void closeKeepsKindAndRecreates();
  void recreatedWindowKeepsValuesInReverseMode();
  void shownByMenuAndPresses();
};

void Form4Test::firstStartIsPointWithClosedRows() {
  AppFixture a;
  Form1& f = a.f();
  QVERIFY(f.HasForm4());
  Form4& w = *f.form4();
  QVERIFY(!w.isVisible());
  QCOMPARE(QString::fromStdString(f.State.LayModeSet), QString("Point"));
  QVERIFY(w.Option1[0]->isChecked());
  QCOMPARE(w.Frame1->title(), QString());
  QCOMPARE(w.Frame2->title(), QString("Line"));
  for (int k = 0; k < 4; ++k) {
    QCOMPARE(w.Label1[k]->text(), QString());
    QVERIFY(!w.Label1[k]->isEnabled());
    QVERIFY(!w.Text1[k]->isEnabled());
    QCOMPARE(w.HScroll1[k]->Min(), -20000);
    QCOMPARE(w.HScroll1[k]->Max(), 20000);
  }
  const char* captions[5] = {"Point", "Line", "Virtual P.", "Cycloid/Equiangular", "??\uFF25quiangular for Pipe"};
  for (int i = 0; i < 5; ++i) QCOMPARE(w.Option1[i]->text(), U(captions[i]));
  QVERIFY(!w.Option1[4]->isEnabled());
  QCOMPARE(w.windowTitle(), U("Ray Mode 波面設R-定"));  // the Japanese table's title

  // The outer size is held whatever the window is dragged to: 3630 x 3330 twips, or wider
  // where the kinds' captions need it at the window's font, the same as the main window's.
  w.Show();
  w.resize(600, 80);
  const Twips t{double(w.logicalDpiY())};
  const QSize outer = w.frameGeometry().size();
  QVERIFY(outer.width() >= t.ToPx(3630) && outer.width() <= t.ToPx(3630) + 20);
  QCOMPARE(outer.height(), t.ToPx(3330));
  QCOMPARE(w.font().pointSizeF(), f.font().pointSizeF());
  for (QWidget* c : w.findChildren<QWidget*>()) QVERIFY(w.rect().contains(QRect(c->mapTo(&w, QPoint()), c->size())));
  QVERIFY(w.Option1[3]->width() >= w.Option1[3]->sizeHint().width());
}

void Form4Test::boxClampsAndMovesItsBar_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("bar");
  QTest::addColumn<int>("redraws");
  QTest::newRow("in range") << 1 << "12.5" << "12.5" << 125 << 1;
  QTest::newRow("above the range") << 2 << "2500" << "2000" << 20000 << 2;
  QTest::newRow("below the range") << 2 << "-3000" << "-2000" << -20000 << 2;
  QTest::newRow("far beyond 16 bits") << 0 << "1e300" << "2000" << 20000 << 2;
  QTest::newRow("far below 16 bits") << 3 << "-4e10" << "-2000" << -20000 << 2;
  QTest::newRow("second decimal rounds half to even") << 3 << "1.25" << "1.2" << 12 << 2;
  QTest::newRow("letters") << 0 << "abc" << "abc" << 0 << 0;
  QTest::newRow("lone sign") << 1 << "-" << "-" << 0 << 0;
  QTest::newRow("empty") << 2 << "" << "" << 0 << 0;
}

void Form4Test::boxClampsAndMovesItsBar() {
  QFETCH(int, box);
  QFETCH(QString, typed);
  QFETCH(int, redraws);
  AppFixture a;
  Form1& f = a.f();
  Form4& w = LineWindowAtZero(f);
  const int before = f.RedrawCount;
  w.Text1[box]->setText(typed);
  QTEST(w.Text1[box]->text(), "text");
  QTEST(w.HScroll1[box]->Value(), "bar");
  QCOMPARE(f.RedrawCount - before, redraws);
}

void Form4Test::barRewritesBoxAndSetsLargeChange() {
  AppFixture a;
  Form1& f = a.f();
  Form4& w = LineWindowAtZero(f);
  ScrollBar& bar = *w.HScroll1[0];
  QCOMPARE(bar.LargeChange(), 100);
  int before = f.RedrawCount;
  bar.SetValue(150);
  QCOMPARE(w.Text1[0]->text(), QString("15"));
  QCOMPARE(bar.LargeChange(), 10);
  QCOMPARE(f.RedrawCount - before, 1);
  bar.SetValue(50);
  QCOMPARE(w.Text1[0]->text(), QString("5"));
  QCOMPARE(bar.LargeChange(), 10);  // a small value keeps the step it has
  const int steps[][2] = {{250, 20}, {600, 50}, {1500, 100}, {2500, 200}, {6000, 500}, {15000, 1000}, {-150, 10}};
  for (auto [value, large] : steps) {
    bar.SetValue(value);
    QCOMPARE(bar.LargeChange(), large);
    QCOMPARE(LeadingNumber(w.Text1[0]->text().toStdString()), value / 10.0);
  }

  // While the program sets controls itself, the bar still writes its box, but the box does
  // not clamp and nothing is redrawn.
  before = f.RedrawCount;
  f.State.LoadingFlag = -1;
  bar.SetValue(-300);
  QCOMPARE(w.Text1[0]->text(), QString("-30"));
  w.Text1[1]->setText("5000");
  QCOMPARE(w.Text1[1]->text(), QString("5000"));
  QCOMPARE(w.HScroll1[1]->Value(), 0);
  f.State.LoadingFlag = 0;
  QCOMPARE(f.RedrawCount, before);
}

// Typed from the keyboard: full-width characters and a decimal comma show and count as their
// ASCII forms; a text that is no number as a whole shows the number taken from it once the
// user presses Enter or leaves the box.
void Form4Test::typedTextsAreTheNumbersMeant_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<bool>("enter");  // else the user leaves the box
  QTest::addColumn<QString>("shown");  // after the keystrokes
  QTest::addColumn<QString>("taken");  // after Enter or leaving
  QTest::addColumn<int>("bar");
  QTest::addColumn<double>("value");  // RMLx1, RMLx2, RMLy1, RMLy2 by box
  QTest::newRow("full-width comma") << "ja_JP.UTF-8" << 1 << "１２，５" << true << "12.5" << "12.5" << 125 << 12.5;
  QTest::newRow("full-width minus") << "ja_JP.UTF-8" << 0 << "－５" << false << "-5" << "-5" << -50 << -5.0;
  QTest::newRow("German comma") << "de_DE.UTF-8" << 2 << "-7,5" << true << "-7.5" << "-7.5" << -75 << -7.5;
  QTest::newRow("trailing letters") << "ja_JP.UTF-8" << 3 << "12abc" << true << "12abc" << "12" << 120 << 12.0;
  QTest::newRow("trailing letters, leaving") << "de_DE.UTF-8" << 3 << "3,5mm" << false << "3.5mm" << "3.5" << 35 << 3.5;
}

void Form4Test::typedTextsAreTheNumbersMeant() {
  QFETCH(QString, locale);
  QFETCH(int, box);
  QFETCH(QString, keys);
  QFETCH(bool, enter);
  QFETCH(QString, shown);
  QFETCH(QString, taken);
  QFETCH(int, bar);
  QFETCH(double, value);
  PinnedLocale pinned(locale);
  QVERIFY2(pinned.ok, qPrintable("no " + locale + " locale: run scripts/setup.sh"));
  AppFixture a(locale == "de_DE.UTF-8" ? Language::German : Language::Japanese);
  Form1& f = a.f();
  Check(f, "Check10")->setChecked(true);
  Form4& w = LineWindowAtZero(f);
  w.show();
  QApplication::setActiveWindow(&w);
  QVERIFY(QTest::qWaitForWindowActive(&w));
  QLineEdit* edit = w.Text1[box];
  edit->setFocus();
  edit->selectAll();
  QVERIFY(edit->hasFocus());
  TypeKeys(edit, keys);
  QCOMPARE(edit->text(), shown);
  QCOMPARE(edit->cursorPosition(), shown.size());
  if (taken == shown) QCOMPARE(w.HScroll1[box]->Value(), bar);
  if (enter) QTest::keyClick(edit, Qt::Key_Return);
  else w.Text1[box == 0 ? 1 : 0]->setFocus();
  QCOMPARE(edit->text(), taken);
  QCOMPARE(w.HScroll1[box]->Value(), bar);
  f.GetData();
  const double values[4] = {f.State.P.RMLx1, f.State.P.RMLx2, f.State.P.RMLy1, f.State.P.RMLy2};
  QCOMPARE(values[box], value);
}

void Form4Test::nonNumericBoxStopsRedraws() {
  AppFixture a;
  Form1& f = a.f();
  Check(f, "Check10")->setChecked(true);
  Form4& w = LineWindowAtZero(f);
  const int before = f.RedrawCount;
  w.Text1[0]->setText("x");
  w.Text1[1]->setText("5");  // its bar still follows
  QCOMPARE(w.HScroll1[1]->Value(), 50);
  w.HScroll1[2]->SetValue(30);
  QCOMPARE(w.Text1[2]->text(), QString("3"));
  w.SelectOption(2);
  QCOMPARE(f.RedrawCount, before);

  // An empty box becomes "1" at the next redraw in reverse-ray mode, and 1 is used.
  w.Text1[0]->setText("");
  f.Command1_Click();
  QCOMPARE(w.Text1[0]->text(), QString("1"));
  QCOMPARE(f.State.P.RMLx1, 1.0);
  QCOMPARE(f.State.P.RMLx2, 5.0);
  QCOMPARE(f.State.P.RMLy1, 3.0);
  QVERIFY(f.RedrawCount > before);
}

void Form4Test::eachKind_data() {
  QTest::addColumn<int>("option");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QStringList>("captions");  // Label1(0), (1), (3), (2) as the rows show them
  QTest::addColumn<QString>("frame");
  QTest::addColumn<bool>("rows");
  QTest::addColumn<bool>("eccentricity");
  QTest::addColumn<QString>("box16");
  QTest::addColumn<bool>("positive");
  const QStringList none = {"", "", "", ""};
  const QStringList source = {"Center", "Radius", "X : Y", "Apature"};
  QTest::newRow("point") << 0 << "Point" << none << "" << false << true << U("工具径φ") << false;
  QTest::newRow("line") << 1 << "Line" << QStringList{"Line Start", "Line End", "X : Y", "Y"} << "Line" << true
                        << true << U("工具径φ") << false;
  QTest::newRow("virtual point") << 2 << "Vertual Point" << source << "Vertial(X,Y,R,A)" << true << true
                                 << U("工具径φ") << true;
  QTest::newRow("equiangular") << 3 << U("\uFF25quiangular") << none << "" << false << false << U("起点角") << true;
  QTest::newRow("equiangular for pipe") << 4 << U("??\uFF25quiangular") << source << "Vertial(X,Y,R,A)" << true
                                        << false << U("起点角") << true;
}

void Form4Test::eachKind() {
  QFETCH(int, option);
  QFETCH(QString, kind);
  QFETCH(QStringList, captions);
  QFETCH(bool, rows);
  QFETCH(bool, eccentricity);
  QFETCH(bool, positive);
  AppFixture a;
  Form1& f = a.f();
  Check(f, "Check10")->setChecked(true);
  Form4& w = *f.form4();
  w.Option1[3]->setEnabled(true);  // the cylinder switch opens the equiangular kinds
  w.Option1[4]->setEnabled(true);
  w.SelectOption(option == 0 ? 1 : 0);
  w.Text1[0]->setText("-10");
  w.Text1[1]->setText("-5");
  w.Text1[2]->setText("7");
  w.Text1[3]->setText("-30");
  Box(f, 16)->setEnabled(false);
  BoxCaption(f, 14)->setEnabled(false);
  const int before = f.RedrawCount;

  w.Option1[option]->click();
  QVERIFY(w.Option1[option]->isChecked());
  QCOMPARE(QString::fromStdString(f.State.LayModeSet), kind);
  const int screenOrder[4] = {0, 1, 3, 2};
  for (int r = 0; r < 4; ++r) QCOMPARE(w.Label1[screenOrder[r]]->text(), captions[r]);
  QTEST(w.Frame1->title(), "frame");
  for (int k = 0; k < 4; ++k) {
    QCOMPARE(w.Label1[k]->isEnabled(), rows);
    QCOMPARE(w.Text1[k]->isEnabled(), rows);
  }
  QCOMPARE(Box(f, 11)->isEnabled(), eccentricity);
  QCOMPARE(BoxCaption(f, 11)->isEnabled(), eccentricity);
  QTEST(BoxCaption(f, 14)->text(), "box16");
  QCOMPARE(Box(f, 16)->isEnabled(), option == 3);
  QCOMPARE(BoxCaption(f, 14)->isEnabled(), option == 3);
  // A negative radius and aperture are replaced before the picture is redrawn.
  const QString radius = positive ? "1" : "-5", aperture = positive ? "1" : "-30";
  QCOMPARE(w.Text1[1]->text(), radius);
  QCOMPARE(w.Text1[3]->text(), aperture);
  QVERIFY(f.RedrawCount > before);
  QCOMPARE(QString::fromStdString(f.State.P.LayMode), kind);
  QCOMPARE(f.State.P.RMLx1, -10.0);
  QCOMPARE(f.State.P.RMLx2, radius.toDouble());
  QCOMPARE(f.State.P.RMLy1, 7.0);
  QCOMPARE(f.State.P.RMLy2, aperture.toDouble());
}

void Form4Test::closeKeepsKindAndRecreates() {
  AppFixture a;
  Form1& f = a.f();
  Form4* w = f.form4();
  w->Option1[3]->setEnabled(true);
  w->SelectOption(3);
  w->Show();
  QVERIFY(w->close());
  QVERIFY(!f.HasForm4());
  QCOMPARE(QString::fromStdString(f.State.LayModeSet), U("\uFF25quiangular"));

  const int before = f.RedrawCount;
  Form4* again = f.form4();
  QVERIFY(again != w);
  QVERIFY(!again->isVisible());
  QVERIFY(again->Option1[3]->isChecked());
  QVERIFY(!again->Text1[0]->isEnabled());
  // In forward mode on a plate the main window keeps the mode's captions and enables: box 16
  // is the lens-face tilt, the eccentricity box stays off.
  QCOMPARE(BoxCaption(f, 14)->text(), U("ﾚﾝｽﾞ面傾"));
  QVERIFY(!Box(f, 11)->isEnabled());
  QVERIFY(f.RedrawCount > before);
  const QRect m = f.frameGeometry();
  QCOMPARE(again->pos(), QPoint(m.x() + m.width() / 3, m.y() + m.height() / 3));

  // The option selected when closing names the kind, whatever was set behind it.
  again->SelectOption(1);
  f.State.LayModeSet = "NoSelect";
  again->close();
  QCOMPARE(QString::fromStdString(f.State.LayModeSet), QString("Line"));
  // Any other kind opens as a point focus.
  f.State.LayModeSet = "NoSelect";
  Form4* third = f.form4();
  QVERIFY(third->Option1[0]->isChecked());
  QCOMPARE(QString::fromStdString(f.State.LayModeSet), QString("Point"));
  QCOMPARE(BoxCaption(f, 14)->text(), U("ﾚﾝｽﾞ面傾"));
  QVERIFY(!Box(f, 11)->isEnabled());
  QVERIFY(!BoxCaption(f, 11)->isEnabled());
}

void Form4Test::recreatedWindowKeepsValuesInReverseMode() {
  AppFixture a;
  Form1& f = a.f();
  Check(f, "Check10")->setChecked(true);
  Form4* w = f.form4();
  w->SelectOption(1);
  const char* values[4] = {"3", "-4", "7.5", "-8"};
  for (int k = 0; k < 4; ++k) w->Text1[k]->setText(values[k]);
  QCOMPARE(f.State.P.RMLx1, 3.0);
  w->close();

  Form4* again = f.form4();
  QVERIFY(again->Option1[1]->isChecked());
  const char* shown[4] = {" 3", "-4", " 7.5", "-8"};
  for (int k = 0; k < 4; ++k) {
    QCOMPARE(again->Text1[k]->text(), QString(shown[k]));
    QCOMPARE(again->HScroll1[k]->Value(), int(QString(values[k]).toDouble() * 10));
  }
  QCOMPARE(f.State.P.RMLx1, 3.0);
  QCOMPARE(f.State.P.RMLx2, -4.0);
  QCOMPARE(f.State.P.RMLy1, 7.5);
  QCOMPARE(f.State.P.RMLy2, -8.0);
}

void Form4Test::shownByMenuAndPresses() {
  AppFixture a;
  Form1& f = a.f();
  auto pressWindow = [&] { QTest::mousePress(&f, Qt::RightButton, {}, QPoint(2, 2)); };
  auto pressPicture = [&] { QTest::mousePress(PictureOf(f), Qt::LeftButton, {}, QPoint(20, 20)); };

  // Forward mode: only the menu item brings it up.
  pressWindow();
  pressPicture();
  QVERIFY(!f.form4()->isVisible());
  Item(f, "MainForm4Show")->trigger();
  QVERIFY(f.form4()->isVisible());

  Check(f, "Check10")->setChecked(true);
  for (auto press : {std::function<void()>(pressWindow), std::function<void()>(pressPicture)}) {
    f.form4()->hide();
    press();
    QVERIFY(f.form4()->isVisible());
  }
  // A closed window comes back on a press.
  f.form4()->close();
  pressPicture();
  QVERIFY(f.HasForm4());
  QVERIFY(f.form4()->isVisible());
  // A minimised one stays as it is.
  f.form4()->hide();
  f.form4()->setWindowState(Qt::WindowMinimized);
  pressWindow();
  QVERIFY(!f.form4()->isVisible());
}

QTEST_MAIN(Form4Test)
#include "tst_form4.moc"
