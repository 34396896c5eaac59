// The main window as it is seen on the screens users have: the whole parameter table in view
// at the size the window opens at (sideways scroll only in a window made narrower), its texts
// whole in every language with no two of its controls overlapping, Tab going through it as it
// is laid out, every window of the program on the screen, the centre button clear of the
// table, a colour leaving every font as it was, and the window laid out when maximised and
// back where it was when restored.
#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "AppFixture.h"
#include "core/model/ParamTable.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/UiText.h"
#include "app/painting/RasterCanvas.h"
#include "app/commands/HelpCommands.h"
#include "app/windows/Form2.h"
#include "app/windows/Form4.h"
#include "app/windows/Form5.h"
#include "app/windows/Form6.h"
#include "app/windows/Form7.h"
#include "app/windows/TermsWindow.h"

using namespace kavrel;

class LayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void tableInView_data();
  void tableInView();
  void tabFollowsTheLayout();
  void everyWindowOnTheScreen_data();
  void everyWindowOnTheScreen();
  void readoutsAndSmallerWindowsShowTheirTexts_data();
  void readoutsAndSmallerWindowsShowTheirTexts();
  void centreButtonClearOfTheTable();
  void coloursLeaveEveryFont();
  void maximiseAndRestore_data();
  void maximiseAndRestore();
};

namespace {

QString Name(const QWidget* w) { return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(); }

// Height of a text as drawn, fallback fonts for kanji and kana included.
int TextHeight(const QWidget* w, const QString& text) { return w->fontMetrics().boundingRect(text).height(); }

// The room a box leaves its text: inside its frame and the editor's own margins.
int BoxTextRoom(const QLineEdit* box) {
  QStyleOptionFrame opt;
  opt.initFrom(box);
  opt.rect = box->rect();
  opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
  const QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box).marginsRemoved(box->textMargins());
  return r.width() - 2 * 2;  // the editor keeps two pixels on either side
}

// What each control of the table is short of, empty when it has all it needs.
QStringList Shortfalls(QWidget* w) {
  QStringList out;
  auto need = [&](const char* what, int have, int want) {
    if (have < want) out << QString("%1 %2 %3 < %4").arg(Name(w), what).arg(have).arg(want);
  };
  if (auto* box = qobject_cast<QLineEdit*>(w)) {
    // The text it shows, and the numbers its bar writes at either end.
    QStringList texts{box->text()};
    const int i = w->objectName().mid(6).chopped(1).toInt();
    auto* f = qobject_cast<Form1*>(w->window());
    const double factor = ParamFactor(i);
    texts << Num(BoxBar(*f, i)->Min() / factor) << Num(BoxBar(*f, i)->Max() / factor);
    for (const QString& t : texts) need(qPrintable("width for " + t), BoxTextRoom(box), box->fontMetrics().horizontalAdvance(t) + 1);
    need("height", box->height(), box->fontMetrics().height() + 2);
  } else if (auto* list = qobject_cast<QListWidget*>(w)) {
    // Every row whole, without a sideways bar, and at least four rows in sight.
    need("width", list->viewport()->width(), list->sizeHintForColumn(0));
    const int rows = list->viewport()->height() / std::max(1, list->sizeHintForRow(0));
    need("rows", rows, std::min(list->count(), 4));
  } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
    need("width", w->width(), check->sizeHint().width());
    need("height", w->height(), TextHeight(w, check->text()));
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    const QStyle* s = w->style();
    need("width", w->width(), w->fontMetrics().horizontalAdvance(button->text()) + s->pixelMetric(QStyle::PM_ButtonMargin) +
                                  2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth));
    need("height", w->height(), TextHeight(w, button->text()) + 2);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    need("width", w->width(), label->sizeHint().width());
    need("height", w->height(), TextHeight(w, label->text()));
  } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
    need("width", w->width(), frame->minimumSizeHint().width());
    need("title width", w->width(), w->fontMetrics().horizontalAdvance(frame->title()) + 16);
  } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
    // Both arrows and room for the thumb between them.
    need("length", bar->width(), 3 * bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar));
  }
  return out;
}

// The table's controls as the user sees them, leaves and frames apart.
struct Controls {
  QList<QWidget*> leaves, frames;
};
Controls TableControls(QWidget* table) {
  Controls c;
  for (QWidget* w : table->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(table) || w->objectName().isEmpty()) continue;
    if (qobject_cast<QGroupBox*>(w)) c.frames << w;
    else if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
             qobject_cast<QListWidget*>(w) || qobject_cast<QScrollBar*>(w))
      c.leaves << w;
  }
  return c;
}

QRect In(const QWidget* w, const QWidget* table) { return QRect(w->mapTo(table, QPoint(0, 0)), w->size()); }

// The strip of a frame its title takes.
QRect TitleOf(const QGroupBox* frame, const QWidget* table) {
  const QRect r = In(frame, table);
  return QRect(r.left(), r.top(), r.width(), frame->contentsRect().top());
}

QStringList Overlaps(QWidget* table, const Controls& c) {
  QStringList out;
  for (int a = 0; a < c.leaves.size(); ++a)
    for (int b = a + 1; b < c.leaves.size(); ++b)
      if (In(c.leaves[a], table).intersects(In(c.leaves[b], table)))
        out << Name(c.leaves[a]) + " overlaps " + Name(c.leaves[b]);
  for (int a = 0; a < c.frames.size(); ++a) {
    for (int b = a + 1; b < c.frames.size(); ++b)
      if (In(c.frames[a], table).intersects(In(c.frames[b], table)))
        out << Name(c.frames[a]) + " overlaps " + Name(c.frames[b]);
    for (QWidget* leaf : c.leaves)
      if (TitleOf(qobject_cast<QGroupBox*>(c.frames[a]), table).intersects(In(leaf, table)))
        out << Name(leaf) + " covers the title of " + Name(c.frames[a]);
  }
  return out;
}

// Every control lies within the room given, in the table's coordinates.
QStringList Outside(const QRect& room, QWidget* table, const Controls& c) {
  QStringList out;
  for (const QList<QWidget*>* list : {&c.leaves, &c.frames})
    for (QWidget* w : *list)
      if (!room.contains(In(w, table))) out << Name(w) + " lies outside the table's view";
  return out;
}

// A window's frame within its screen's available area.
QString OffScreen(const QWidget* w) {
  const QRect area = w->screen()->availableGeometry();
  if (area.contains(w->frameGeometry())) return QString();
  const QRect r = w->frameGeometry();
  return QString("%1 at %2,%3 %4x%5 reaches beyond %6x%7")
      .arg(Name(w))
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height())
      .arg(area.width())
      .arg(area.height());
}

const struct {
  const char* name;
  Language lang;
} kLanguages[] = {{"ja", Language::Japanese},
                  {"en-US", Language::EnglishUS},
                  {"en-GB", Language::EnglishUK},
                  {"de", Language::German}};

}  // namespace

// The sizes: the least window (689 x 796, the user's choice) on 1920 x 1080, and the window
// as it opens, and maximised, on 1920 x 1080, 1366 x 768 and 1280 x 720 logical (2560 x 1440 at
// 200 %). The height it opens at: 796, or what the screen's available area leaves it (less the
// test platform's frame and the 100 twips the top edge keeps).
void LayoutTest::tableInView_data() {
  QTest::addColumn<int>("lang");
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("size");  // "least", "opening" or "maximised"
  QTest::addColumn<int>("height");    // of the window as it opens
  QTest::addColumn<bool>("reverseOnCylinder");
  const struct {
    const char* screen;
    const char* size;
    int height;
  } sizes[] = {{"1920x1080", "least", 796},     {"1920x1080", "opening", 796}, {"1920x1080", "maximised", 796},
               {"1366x768", "opening", 757},    {"1366x768", "maximised", 757},
               {"2560x1440@2", "opening", 711}, {"2560x1440@2", "maximised", 711}};
  for (const auto& l : kLanguages)
    for (const auto& z : sizes) {
      QTest::addRow("%s %s %s", l.name, z.screen, z.size) << int(l.lang) << z.screen << z.size << z.height << false;
      // The longest captions, reverse rays on a convex cylinder, where the width is at stake:
      // the table as wide as the window it opens in, and in the least window.
      if (QByteArray(z.screen) == "1920x1080" && QByteArray(z.size) != "maximised")
        QTest::addRow("%s %s %s reverse rays on a cylinder", l.name, z.screen, z.size)
            << int(l.lang) << z.screen << z.size << z.height << true;
    }
}

void LayoutTest::tableInView() {
  QFETCH(int, lang);
  QFETCH(QString, screen);
  QFETCH(QString, size);
  QFETCH(int, height);
  QFETCH(bool, reverseOnCylinder);
  AppFixture a(static_cast<Language>(lang), {}, TestScreen(screen));
  Form1& f = a.f();
  QCOMPARE(f.screen(), TestScreen(screen));
  QCOMPARE(f.height(), height);
  auto* panel = f.findChild<QScrollArea*>("BottomPanel");
  QVERIFY(panel);
  QWidget* table = panel->widget();
  // It opens no wider than the whole table needs, and not narrower than its least width.
  QCOMPARE(f.width(), std::max(f.twips().ToPx(10335), table->minimumSizeHint().width()));
  if (reverseOnCylinder) {
    Check(f, "Check3")->click();
    Check(f, "Check5")->click();
    a.Type(7, "100.5");
    Check(f, "Check1", 2)->click();
    Check(f, "Check10")->click();
    QVERIFY(BoxCaption(f, 11)->text().startsWith("t="));
  }
  if (size == "least") {
    f.resize(f.twips().ToPx(10335), f.twips().ToPx(11940));
  } else if (size == "maximised") {
    f.showMaximized();
    QTRY_VERIFY(f.isMaximized());
  }
  QCoreApplication::processEvents();  // the layouts settle on new captions as the window shows them
  const QStringList off = QStringList{OffScreen(&f)} << (reverseOnCylinder ? OffScreen(f.form4()) : QString());
  QCOMPARE(off.join(""), QString());
  const Controls c = TableControls(table);
  QCOMPARE(c.leaves.size(), 17 + 17 + 17 + 22 + 1 + 4);  // boxes, bars, captions, switches, Re-Draw, lists
  QCOMPARE(c.frames.size(), 6);
  QStringList faults;
  for (const QList<QWidget*>* list : {&c.leaves, &c.frames})
    for (QWidget* w : *list) faults << Shortfalls(w);
  faults << Overlaps(table, c);
  QCOMPARE(panel->verticalScrollBar()->maximum(), 0);
  if (size == "least") {
    // Narrower than the table: every control within its height, the rest a sideways scroll away.
    QVERIFY(panel->horizontalScrollBar()->maximum() > 0);
    faults << Outside(QRect(0, 0, table->width(), panel->viewport()->height()), table, c);
  } else {
    // The whole table in view, without a scroll.
    QCOMPARE(panel->horizontalScrollBar()->maximum(), 0);
    faults << Outside(QRect(QPoint(0, 0), panel->viewport()->size()), table, c);
  }
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  for (QWidget* w : c.leaves) QCOMPARE(w->font().pointSizeF(), QApplication::font().pointSizeF());
}

// Tab goes frame by frame, each row left to right, the rows top to bottom; the bars take no
// focus, and the boxes of a cylinder are left out on a plate as they are disabled.
void LayoutTest::tabFollowsTheLayout() {
  AppFixture a;
  Form1& f = a.f();
  f.activateWindow();
  QApplication::setActiveWindow(&f);
  Check(f, "Check1", 0)->setFocus();
  QStringList visited;
  for (int k = 0; k < 42; ++k) {
    QWidget* w = QApplication::focusWidget();
    QVERIFY(w);
    visited << w->objectName();
    QTest::keyClick(w, Qt::Key_Tab);
  }
  QCOMPARE(visited.join(' '),
           QString("Check1(0) Check10 Check1(1) Check17 Check1(2) Check18 Check6(1) Check6(0) Check7(1) Check7(0) "
                   "Check9 Check11 Command1 "
                   "Text1(15) Text1(0) Text1(6) Text1(9) Text1(5) Text1(3) List3 "
                   "Text1(1) Text1(2) Text1(12) Text1(16) Check12 Check14 List1 "
                   "Text1(4) Text1(8) Text1(13) Text1(14) Check8 Check2 Check16 Check13 Check15 List2 "
                   "Check3 Check4 Check5 List4 Command4"));
  // And round again.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Check(f, "Check1", 0)));
}

// Each window the program opens lies within the screen's available area: the stored-data
// window (651 pixels tall at its designed place, 507 from the top), the ray-mode window beside
// the main window, the file-naming help (775 pixels tall), the multi-echo window, the
// oval-cutter picture and the glossary.
void LayoutTest::everyWindowOnTheScreen_data() {
  QTest::addColumn<QString>("screen");
  QTest::newRow("1920 x 1080") << "1920x1080";
  QTest::newRow("1366 x 768") << "1366x768";
  QTest::newRow("1280 x 720 at 200 %") << "2560x1440@2";
}

void LayoutTest::everyWindowOnTheScreen() {
  QFETCH(QString, screen);
  AppFixture a(Language::Japanese, {}, TestScreen(screen));
  Form1& f = a.f();
  const QDir from(QStringLiteral(KAVREL_RESOURCE_DIR));
  QVERIFY(QFile::copy(from.filePath("nditerms.hlp"), QDir(a.folder.path()).filePath("nditerms.hlp")));
  // The ray-mode window has its place beside the main window at its place.
  const QRect m = f.frameGeometry();
  QCOMPARE(f.form4()->pos(), QPoint(m.x() + m.width() / 3, m.y() + m.height() / 3));
  Check(f, "Check11")->click();
  Item(f, "MainForm4Show")->trigger();
  Item(f, "HelpFileName")->trigger();
  Item(f, "OptionMultiEcho")->trigger();
  Item(f, "HelpVAD")->trigger();
  a.prompts.inputs.push_back(QString("Dazed"));
  Item(f, "MainOptionToolDia")->trigger();
  QCoreApplication::processEvents();
  QList<QWidget*> windows{&f,
                          f.form2(),
                          f.form4(),
                          f.form5(),
                          f.form6(),
                          Command<HelpCommands>(f).form7(),
                          Command<HelpCommands>(f).termsWindow()};
  QStringList off;
  for (QWidget* w : windows) {
    QVERIFY2(w && w->isVisible(), qPrintable(w ? Name(w) : QString("a window")));
    if (w->screen() != f.screen()) off << Name(w) + " opens on another screen";
    off << OffScreen(w);
  }
  off.removeAll(QString());
  QVERIFY2(off.isEmpty(), qPrintable(off.join("\n")));
  // The stored-data window shortened to the screen keeps all its text box in sight.
  QVERIFY(f.form2()->rect().contains(f.form2()->Text1->geometry()));
}

// At the least size: the reverse-ray lengths (some 890 pixels of text on a picture of 626)
// wrap within the picture, the maker's name stands clear of the comment line; the stored-data
// window's copy button and the multi-echo window's row hold their captions, which start clear
// of the window's edge, and nothing in that row overlaps.
void LayoutTest::readoutsAndSmallerWindowsShowTheirTexts_data() {
  QTest::addColumn<int>("lang");
  for (const auto& l : kLanguages) QTest::addRow("%s", l.name) << int(l.lang);
}

void LayoutTest::readoutsAndSmallerWindowsShowTheirTexts() {
  QFETCH(int, lang);
  AppFixture a(static_cast<Language>(lang));
  Form1& f = a.f();
  Check(f, "Check1", 1)->click();
  Check(f, "Check10")->click();
  f.resize(f.twips().ToPx(10335), f.twips().ToPx(11940));
  QCoreApplication::processEvents();
  QLabel* lengths = Label(f, "Label9");
  const QWidget* picture = PictureOf(f);
  QVERIFY2(lengths->fontMetrics().horizontalAdvance(lengths->text()) > picture->width(), qPrintable(lengths->text()));
  QVERIFY(QRect(QPoint(), picture->size()).contains(lengths->geometry()));
  QVERIFY(lengths->height() >= lengths->heightForWidth(lengths->width()));
  QVERIFY(lengths->geometry().bottom() < Label(f, "Label6")->y());
  QLabel* maker = Label(f, "Label10");
  QVERIFY(!maker->geometry().intersects(Label(f, "Label11")->geometry()));
  QVERIFY(maker->width() >= maker->sizeHint().width());

  Check(f, "Check11")->click();
  QPushButton* copy = f.form2()->Command1;
  QVERIFY(copy->width() >= copy->sizeHint().width());
  QVERIFY(f.form2()->rect().contains(copy->geometry()));

  Item(f, "OptionMultiEcho")->trigger();
  Form6* echo = f.form6();
  QList<QWidget*> row{echo->Label1[0], echo->Text1[0], echo->Label1[1], echo->Text1[1], echo->Label1[2],
                      echo->Text1[2], echo->Label2, echo->Text2, echo->Command1};
  QVERIFY(echo->Label1[0]->x() > 0);
  for (int k = 0; k < row.size(); ++k) {
    QVERIFY(echo->rect().contains(row[k]->geometry()));
    if (!qobject_cast<QLineEdit*>(row[k])) QVERIFY2(row[k]->width() >= row[k]->sizeHint().width(), qPrintable(Name(row[k])));
    if (k > 0) QVERIFY2(row[k]->x() > row[k - 1]->geometry().right(), qPrintable(Name(row[k])));
  }
}

void LayoutTest::centreButtonClearOfTheTable() {
  AppFixture a;
  Form1& f = a.f();
  for (bool small : {false, true}) {
    if (small) Item(f, "MainSmallWin")->trigger();
    const QRect button = Button(f, "Command4")->geometry();
    QVERIFY(!button.intersects(f.findChild<QWidget*>("BottomPanel")->geometry()));
    QVERIFY(!button.intersects(Bar(f, "VScroll1")->geometry()));
    QVERIFY(button.bottom() <= PictureOf(f)->geometry().bottom());
    QVERIFY(button.height() >= Button(f, "Command4")->fontMetrics().height() + 4);
  }
}

// The colour commands and the lens captions greyed for a bare curved transducer colour the
// frame titles alone: no control changes its font or takes the title's colour.
void LayoutTest::coloursLeaveEveryFont() {
  AppFixture a;
  Form1& f = a.f();
  auto fonts = [&] {
    QMap<QString, QString> out;
    for (QWidget* w : f.findChildren<QWidget*>())
      if (!w->objectName().isEmpty()) out[w->objectName()] = w->font().toString() + " " + QString::number(w->fontInfo().pointSizeF());
    return out;
  };
  const QMap<QString, QString> before = fonts();
  const QColor green(0, 160, 0);
  a.prompts.colors.push_back(green);
  Item(f, "MainColorsDelay")->trigger();
  QCOMPARE(ForeColor(Frame(f, 2)), FromQColor(green));
  QCOMPARE(fonts(), before);
  // The title is drawn green; the switches inside the frame are not.
  auto greenPixels = [&](QWidget* w, QRect r) {
    const QImage img = w->grab(r).toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const QColor p = img.pixelColor(x, y);
        n += p.green() > 100 && p.red() < 90 && p.blue() < 90;  // text is drawn smoothed
      }
    return n;
  };
  QVERIFY(greenPixels(Frame(f, 2), QRect(0, 0, Frame(f, 2)->width(), Frame(f, 2)->contentsRect().top())) > 10);
  QCOMPARE(greenPixels(Check(f, "Check12"), Check(f, "Check12")->rect()), 0);
  Item(f, "MainColorsDef1")->trigger();
  Item(f, "MainColorsDef")->trigger();
  SetValue(Check(f, "Check1", 1), 1);
  SetValue(Check(f, "Check1", 0), 0);
  QCOMPARE(ForeColor(Frame(f, 2)), Highlight3D());
  QCOMPARE(fonts(), before);
}

// Maximised, the picture, the bars and the table take the window's size as a normal window
// of that size has them, also where the screen is lower than the window's least height;
// restored, the window comes back where it was, as it was, and is laid out again.
void LayoutTest::maximiseAndRestore_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<bool>("small");
  QTest::addColumn<int>("maximisedPicture");  // the normal layout's: 3900 twips less than the window
  QTest::newRow("normal layout") << "1920x1080" << false << 1076 - 260;
  QTest::newRow("small layout") << "1920x1080" << true << 0;
  QTest::newRow("normal layout on 1366 x 768") << "1366x768" << false << 764 - 260;
}

void LayoutTest::maximiseAndRestore() {
  QFETCH(QString, screen);
  QFETCH(bool, small);
  QFETCH(int, maximisedPicture);
  AppFixture a(Language::Japanese, {}, TestScreen(screen));
  Form1& f = a.f();
  if (small) Item(f, "MainSmallWin")->trigger();
  f.resize(f.width() + 40, f.height() - 20);
  const QPoint place = TestScreen(screen)->geometry().topLeft() + QPoint(100, 50);
  f.move(place);
  QTRY_COMPARE(f.pos(), place);
  const QSize normal = f.size();
  const QSize picture = PictureOf(f)->size();
  f.showMaximized();
  QTRY_VERIFY(f.isMaximized() && f.size() != normal);
  const int beside = f.twips().ToPx(950);
  QCOMPARE(PictureOf(f)->width(), f.width() - beside);
  QCOMPARE(Bar(f, "VScroll2")->x(), PictureOf(f)->width() + f.twips().ToPx(2));
  QCOMPARE(Bar(f, "VScroll1")->x(), Bar(f, "VScroll2")->x());
  if (small) QCOMPARE(PictureOf(f)->height(), picture.height());
  else QCOMPARE(PictureOf(f)->height(), maximisedPicture);
  const QWidget* panel = f.findChild<QWidget*>("BottomPanel");
  QCOMPARE(panel->width(), f.centralWidget()->width());
  // The picture shows the setting at its new size.
  QCOMPARE(f.Canvas().Image().size(), PictureOf(f)->size());
  f.showNormal();
  QTRY_COMPARE(f.size(), normal);
  QTRY_COMPARE(f.pos(), place);
  QCOMPARE(PictureOf(f)->size(), picture);
  QCOMPARE(Bar(f, "VScroll2")->x(), picture.width() + f.twips().ToPx(2));
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
