// Start-up, the first picture, validation colours, the redraw driver and exit.
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QTest>

#include "AppFixture.h"
#include "app/widgets/PictureBox.h"

using namespace kavrel;

class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  void firstPictureShowsAxesGridAndScale();
  void invalidRadiusColoursBoxesAndKeepsAxes();
  void emptyRayCountIsCorrected();
  void validation_data();
  void validation();
  void velocityBelow100IsRaised();
  void loadingFlagLeavesPictureAlone();
  void exitQuestions();
  void windowMeasuresSnapBack_data();
  void windowMeasuresSnapBack();
  void smallWindowLayout();
  void startupErrorIsReportedAndEndsCleanly();
};

namespace {
// The x axis drawn along the origin's row: in the axis colour but where a tick crosses it.
bool AxisRow(Form1& f) {
  const QImage& img = f.Canvas().Image();
  const int row = int(f.Canvas().PixelOf(0, 0).y());
  int axis = 0;
  for (int x = 0; x < img.width(); ++x) axis += FromQColor(img.pixelColor(x, row)) == f.State.Colors.ColorAxis;
  return axis > img.width() / 2;
}
}  // namespace

void StartupTest::firstPictureShowsAxesGridAndScale() {
  AppFixture a;
  Form1& f = a.f();
  QVERIFY(f.isVisible());
  QCOMPARE(f.State.LoadingFlag, std::int16_t(0));
  QVERIFY(f.RedrawCount >= 2);
  // Background, the axis along the origin's row (between the ticks) and grid dots.
  const QImage& img = f.Canvas().Image();
  QVERIFY(AxisRow(f));
  // Most of the picture is background between the grid dots.
  int background = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) background += FromQColor(img.pixelColor(x, y)) == f.State.Colors.ColorB;
  QVERIFY(background > img.width() * img.height() / 2);
  // The built-in setting is traced: couplant rays and the centre ray's angle read-out.
  bool coupling = false;
  for (int y = 0; y < img.height() && !coupling; y += 2)
    for (int x = 0; x < img.width() && !coupling; ++x)
      coupling = FromQColor(img.pixelColor(x, y)) == f.State.Colors.ColorCouplingX;
  QVERIFY(coupling);
  QVERIFY(Label(f, "Label6")->text().startsWith(QString::fromStdString(LoadResString(1286))));
  QVERIFY(Label(f, "Label6")->text().endsWith("000.0"));
  // Zoom 220 on the normal layout at its least width: a view about 18.5 mm wide, dots every
  // 1 mm, small ticks 0.2 mm.
  f.SetTwipsWidth(10335);
  QVERIFY(Label(f, "Label5")->text().endsWith("  Scale=000.200 Dot pitch=001.000mm"));
}

void StartupTest::invalidRadiusColoursBoxesAndKeepsAxes() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(1, "0");
  QCOMPARE(BackColor(Box(f, 1)), Color(0x00C1C0FF));
  QCOMPARE(BackColor(Box(f, 6)), Color(0x00C0C0FF));
  QVERIFY(AxisRow(f));
  a.Type(1, "50");
  QCOMPARE(BackColor(Box(f, 1)), WindowBackground());
}

void StartupTest::emptyRayCountIsCorrected() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(5, "");
  QCOMPARE(a.Text(5), QString());
  f.Command1_Click();
  QCOMPARE(a.Text(5), QString("3"));
  QCOMPARE(a.Bar(5), 3);
  QCOMPARE(f.State.P.RayCount, 3.0);
}

void StartupTest::loadingFlagLeavesPictureAlone() {
  AppFixture a;
  Form1& f = a.f();
  QImage before = f.Canvas().Image().copy();
  int redraws = f.RedrawCount;
  f.State.LoadingFlag = -1;
  a.Type(2, "3000");
  f.Command1_Click();
  QCOMPARE(f.RedrawCount, redraws);
  QCOMPARE(f.Canvas().Image(), before);
  f.State.LoadingFlag = 0;
}

void StartupTest::exitQuestions() {
  {
    AppFixture a;
    a.prompts.messages = {MessageAnswer::Cancel};
    QVERIFY(!a.f().close());
    QVERIFY(a.f().isVisible());
    QCOMPARE(a.prompts.Count("message"), 1);
  }
  {
    AppFixture a;
    a.prompts.messages = {MessageAnswer::Ok, MessageAnswer::Cancel};
    QVERIFY(a.f().close());
    QCOMPARE(a.prompts.Count("message"), 2);
    QVERIFY(QDir(a.folder.path()).entryList(QDir::Files).isEmpty());
    a.form.reset();
  }
}

// The window's limits, 30000 x 24000 twips (2000 x 1600 pixels) and 10335 x 11940 (689 x
// 796), come down to the screen where it is smaller: its available area less the frame of the
// test platform (2 device pixels on each side) and the 7 pixels (100 twips) the top edge keeps.
void StartupTest::windowMeasuresSnapBack_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QSize>("largest");
  QTest::addColumn<QSize>("least");
  QTest::addColumn<int>("leastPicture");
  QTest::newRow("3840 x 2160") << "3840x2160" << QSize(2000, 1600) << QSize(689, 796) << 536;
  QTest::newRow("1920 x 1080") << "1920x1080" << QSize(1916, 1069) << QSize(689, 796) << 536;
  QTest::newRow("1366 x 768") << "1366x768" << QSize(1362, 757) << QSize(689, 757) << 497;
  QTest::newRow("1280 x 720 at 200 %") << "2560x1440@2" << QSize(1278, 711) << QSize(689, 711) << 451;
}

void StartupTest::windowMeasuresSnapBack() {
  QFETCH(QString, screen);
  QFETCH(QSize, largest);
  QFETCH(QSize, least);
  QFETCH(int, leastPicture);
  AppFixture a(Language::Japanese, {}, TestScreen(screen));
  Form1& f = a.f();
  QCOMPARE(f.screen(), TestScreen(screen));
  f.SetTwipsWidth(40000);
  f.SetTwipsHeight(30000);
  QCOMPARE(f.size(), largest);
  f.SetTwipsWidth(5000);
  f.SetTwipsHeight(5000);
  QCOMPARE(f.size(), least);
  QCOMPARE(PictureOf(f)->height(), leastPicture);
}

void StartupTest::smallWindowLayout() {
  AppFixture a;
  Form1& f = a.f();
  f.MainSmallWin_Click();
  QVERIFY(Item(f, "MainSmallWin")->isChecked());
  QVERIFY(std::abs(f.TwipsHeight() - 8580) <= 15);
  f.SetTwipsHeight(15000);
  QVERIFY(std::abs(f.TwipsHeight() - 8580) <= 15);
  f.MainSmallWin_Click();
  QVERIFY(std::abs(f.TwipsHeight() - 11940) <= 15);
}

void StartupTest::startupErrorIsReportedAndEndsCleanly() {
  SetLanguage(Language::EnglishUS);
  ScriptedPrompts prompts;
  Form1Options o;
  o.prompts = &prompts;
  QTemporaryDir dir;
  o.programFolder = dir.path();
  o.onLoaded = [](Form1&) { throw ProgramError(13, "broken"); };
  std::unique_ptr<Form1> f = Main(o);
  QVERIFY(!f);
  QCOMPARE(prompts.Count("message"), 1);
  QCOMPARE(prompts.asked[0].text, QString("Start Setting Error0013"));
  QCOMPARE(prompts.asked[0].title, QString("Error"));
  for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible() || w->objectName() != "Form1");
}

void StartupTest::validation_data() {
  QTest::addColumn<QString>("radius");
  QTest::addColumn<QString>("diameter");
  QTest::addColumn<QString>("tilt");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<uint>("radiusColor");
  QTest::addColumn<uint>("tiltColor");
  const uint win = WindowBackground();
  QTest::newRow("sound") << "50" << "10" << "0" << true << win << win;
  QTest::newRow("hemisphere") << "5" << "10" << "0" << false << 0x00C1C0FFu << win;
  QTest::newRow("just above half") << "5.1" << "10" << "0" << true << win << win;
  QTest::newRow("tilt 59") << "20" << "20" << "59" << true << win << win;
  QTest::newRow("tilt 61") << "20" << "20" << "61" << false << 0x00C1C0FFu << 0x00C1C0FFu;
  QTest::newRow("tilt -61") << "20" << "20" << "-61" << false << 0x00C1C0FFu << 0x00C1C0FFu;
  QTest::newRow("negative radius") << "-50" << "10" << "0" << true << win << win;
}

void StartupTest::validation() {
  QFETCH(QString, radius);
  QFETCH(QString, diameter);
  QFETCH(QString, tilt);
  QFETCH(bool, ok);
  QFETCH(uint, radiusColor);
  QFETCH(uint, tiltColor);
  AppFixture a;
  Form1& f = a.f();
  a.Type(6, diameter);
  a.Type(1, radius);
  a.Type(9, tilt);
  f.GetData();
  QCOMPARE(f.DataCheck(), ok);
  QCOMPARE(uint(BackColor(Box(f, 1))), radiusColor);
  QCOMPARE(uint(BackColor(Box(f, 9))), tiltColor);
}

void StartupTest::velocityBelow100IsRaised() {
  AppFixture a;
  Form1& f = a.f();
  f.State.LoadingFlag = -1;
  Box(f, 2)->setText("");
  f.State.LoadingFlag = 0;
  f.Command1_Click();
  // Raised to 100 by the check, then to the bar's minimum by the box's own handler.
  QCOMPARE(a.Text(2), QString("250"));
  QCOMPARE(f.State.P.VelocityDelay, 250.0);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
