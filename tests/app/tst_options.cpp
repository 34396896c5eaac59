// The option menu: its order, the small-window layout both ways, the comment line and its
// dialog, and the two items that only carry stored values.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "AppFixture.h"
#include "app/widgets/PictureBox.h"

using namespace kavrel;

// Drives the option menu of a real main window by triggering its actions, then reads back the
// window geometry, the label text, the stored state and the redraw counter. Each test builds its
// own AppFixture, so a check mark or size set in one doesn't reach the next. The two _data methods
// feed rows to the test of the same name. Sizes are compared in twips with a pixel of tolerance,
// while redraws are judged by the change in RedrawCount around a step.
class OptionsTest : public QObject {
  Q_OBJECT
 private slots:
  void menuOrder();
  void smallWindowsBothWays_data();
  void smallWindowsBothWays();
  void resizeHoldsTheLayout();
  void commentLineOverThePicture();
  void comment_data();
  void comment();
  void storedValueItems();
};

namespace {

// Twips of a pixel measure; one pixel is 15 twips at the test screen's 96 dpi.
int Tw(const Form1& f, int px) { return int(std::lround(f.twips().FromPx(px))); }

// Expects a Form1 named f in the calling scope. The tolerance of 15 twips is one pixel, since a
// twip measure rarely falls on a whole pixel. QVERIFY2 returns from the function on failure, so
// use this only directly in a void test method.
#define QCOMPARE_TWIPS(px, twips)                                                                    \
  QVERIFY2(std::abs(Tw(f, px) - (twips)) <= 15,                                                       \
           qPrintable(QString("%1 twips, expected %2").arg(Tw(f, px)).arg(twips)))

}  // namespace

void OptionsTest::menuOrder() {
  AppFixture a;
  QMenu* option = a.f().menuBar()->findChild<QMenu*>("MainOption");
  QVERIFY(option);
  QStringList names;
  for (QAction* item : option->actions()) names << (item->isSeparator() ? QString("-") : item->objectName());
  QCOMPARE(names, QStringList({"MainSmallWin", "MainForm4Show", "MainComment", "MainOptionS", "MainOptionToolDia",
                               "MainOptionToolPos", "MainOptionExtend", "-", "OptionA", "OptionB", "-",
                               "OptionMultiEcho"}));
  QVERIFY(Item(a.f(), "MainSmallWin")->isCheckable());
  QVERIFY(Item(a.f(), "OptionMultiEcho")->isCheckable());
}

void OptionsTest::smallWindowsBothWays_data() {
  QTest::addColumn<int>("startWidth");
  QTest::newRow("default width") << 10335;
  QTest::newRow("made wider") << 20000;
}

void OptionsTest::smallWindowsBothWays() {
  QFETCH(int, startWidth);
  AppFixture a;
  Form1& f = a.f();
  // The width at which the whole table shows, as the window opens.
  const int opening = f.width();
  // 10335 twips are 689 px, narrower than the opening width, so the first row too can only pass if
  // the item really changes the width.
  QVERIFY(opening > f.twips().ToPx(10335));
  f.SetTwipsWidth(startWidth);
  QAction* item = Item(f, "MainSmallWin");
  struct Layout {
    bool small;
    // Both layouts leave 3945 twips between window and picture height: 8580 - 4635 and 11940 -
    // 7995.
    int height, pictureHeight, barHeight;
  } layouts[] = {{true, 8580, 4635, 1500}, {false, 11940, 7995, 3615}};
  for (const Layout& l : layouts) {
    const int redraws = f.RedrawCount;
    item->trigger();
    QCOMPARE(item->isChecked(), l.small);
    QCOMPARE_TWIPS(f.height(), l.height);
    QCOMPARE(f.width(), opening);
    QCOMPARE_TWIPS(PictureOf(f)->height(), l.pictureHeight);
    QCOMPARE_TWIPS(Bar(f, "VScroll1")->height(), l.barHeight);
    // The picture stays beside the bars the resize handling placed, 950 twips short of the
    // window's width, 2 twips apart.
    QCOMPARE_TWIPS(f.width() - PictureOf(f)->width(), 950);
    // With the tolerance, a bar touching the picture (0 px) or one pixel away (15 twips) passes;
    // an overlap of one pixel is 17 twips off and fails.
    QCOMPARE_TWIPS(Bar(f, "VScroll1")->x() - PictureOf(f)->width(), 2);
    QCOMPARE(Bar(f, "VScroll2")->x(), Bar(f, "VScroll1")->x());
    // The picture shows the setting at its new size.
    QVERIFY(f.RedrawCount > redraws);
    const QImage& img = f.Canvas().Image();
    QCOMPARE(img.size(), PictureOf(f)->size());
    // The row of y = 0 must carry the axis colour over more than a quarter of the width, which an
    // image merely resized and left blank would not.
    const int axisRow = int(f.Canvas().PixelOf(0, 0).y());
    int axis = 0;
    for (int x = 0; x < img.width(); ++x) axis += FromQColor(img.pixelColor(x, axisRow)) == f.State.Colors.ColorAxis;
    QVERIFY(axis > img.width() / 4);
  }
}

void OptionsTest::resizeHoldsTheLayout() {
  AppFixture a;
  Form1& f = a.f();
  Item(f, "MainSmallWin")->trigger();
  f.SetTwipsHeight(15000);
  QCOMPARE_TWIPS(f.height(), 8580);
  QCOMPARE_TWIPS(PictureOf(f)->height(), 4635);
  QCOMPARE_TWIPS(f.width() - PictureOf(f)->width(), 950);
  QCOMPARE_TWIPS(Bar(f, "VScroll1")->x() - PictureOf(f)->width(), 2);
  Item(f, "MainSmallWin")->trigger();
  f.SetTwipsHeight(15000);
  QCOMPARE_TWIPS(f.height(), 15000);
  // Plain resizing leaves 3900 twips beside the picture height, not the 3945 of the menu item, so
  // 11100 is expected here.
  QCOMPARE_TWIPS(PictureOf(f)->height(), 15000 - 3900);
  // A check mark set alone, as a settings file sets it, holds the height from the next resize.
  Item(f, "MainSmallWin")->setChecked(true);
  QCOMPARE_TWIPS(f.height(), 15000);
  f.SetTwipsWidth(12000);
  QCOMPARE_TWIPS(f.height(), 8580);
  // Only the window height is pulled back; the picture keeps the 11100 twips from the resize
  // before the check mark was set.
  QCOMPARE_TWIPS(PictureOf(f)->height(), 15000 - 3900);
}

void OptionsTest::commentLineOverThePicture() {
  AppFixture a;
  Form1& f = a.f();
  QLabel* l = Label(f, "Label11");
  QCOMPARE(l->parentWidget(), static_cast<QWidget*>(PictureOf(f)));
  QCOMPARE(l->text(), QString("comment:"));
  QCOMPARE(l->font().pointSize(), 12);
  // The first round checks the opening layout, the second the small one.
  for (int round = 0; round < 2; ++round) {
    QCOMPARE_TWIPS(l->x(), 120);
    QCOMPARE(l->y(), 0);
    QCOMPARE_TWIPS(l->width(), 7455);
    QCOMPARE_TWIPS(l->height(), 255);
    QVERIFY(Label(f, "Label4")->y() >= l->geometry().bottom());
    Item(f, "MainSmallWin")->trigger();
  }
}

void OptionsTest::comment_data() {
  QTest::addColumn<bool>("confirmed");
  QTest::addColumn<QString>("answer");
  QTest::addColumn<QString>("shown");
  const QString alpha = QString::fromUtf8("\xF0\x9D\x9B\xBC");  // one character, two UTF-16 units
  QTest::newRow("cancel keeps it") << false << QString() << "comment:";
  QTest::newRow("empty clears it") << true << QString() << "";
  QTest::newRow("default kept") << true << "comment:" << "comment:";
  QTest::newRow("as typed") << true << "Lens <b>7</b> & tip" << "Lens <b>7</b> & tip";
  // The limit counts characters, not UTF-16 units: 1000 of these take 2000 units, and a cut at
  // 1000 units would leave only 500.
  QTest::newRow("held to 1000 characters") << true << alpha.repeated(1200) << alpha.repeated(1000);
}

void OptionsTest::comment() {
  QFETCH(bool, confirmed);
  QFETCH(QString, answer);
  QFETCH(QString, shown);
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  const int redraws = f.RedrawCount;
  // The answer must be queued before the trigger. nullopt stands for cancel, which keeps the
  // comment, whereas an empty string is a confirmed answer that clears it.
  a.prompts.inputs.push_back(confirmed ? std::optional<QString>(answer) : std::nullopt);
  Item(f, "MainComment")->trigger();
  QCOMPARE(a.prompts.Count("input"), 1);
  QCOMPARE(a.prompts.asked.last().text, QString("Please input comment "));
  QCOMPARE(a.prompts.asked.last().title, QString("Comment"));
  QCOMPARE(a.prompts.asked.last().preset, QString("comment:"));
  QCOMPARE(Label(f, "Label11")->text(), shown);
  // Plain text format makes the typed <b> show literally; QLabel's automatic detection could take
  // it as markup.
  QCOMPARE(Label(f, "Label11")->textFormat(), Qt::PlainText);
  QCOMPARE(f.RedrawCount, redraws);
}

void OptionsTest::storedValueItems() {
  AppFixture a;
  Form1& f = a.f();
  QAction* slope = Item(f, "MainOptionS");
  QVERIFY(!slope->isEnabled());
  QVERIFY(!slope->isChecked());  // cleared by the built-in values of a first start
  slope->setChecked(true);       // as the window is built
  // QAction ignores trigger() while disabled, so the check mark set above must survive.
  slope->trigger();
  QVERIFY(slope->isChecked());
  f.GetData();
  QCOMPARE(f.State.P.SlopeCompOn, -1);
  QAction* extend = Item(f, "MainOptionExtend");
  QVERIFY(extend->isEnabled());
  const int redraws = f.RedrawCount;
  extend->trigger();
  QCOMPARE(f.RedrawCount, redraws);
  QVERIFY(a.prompts.asked.isEmpty());
  QCOMPARE(f.State.ExtRateSet, 2.0);
}

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"
