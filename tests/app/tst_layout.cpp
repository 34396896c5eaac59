// The main window as it is seen: the parameter table at the platform's font fits its texts in
// every language with no two of its controls overlapping, the centre button stands clear of
// it, a colour leaves every font as it was, and the window lays itself out when maximised and
// restored.
#include <QAbstractButton>
#include <QAction>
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

using namespace kavrel;

class LayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void tableFitsItsTexts_data();
  void tableFitsItsTexts();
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
    texts << Num(f->HScroll2[i]->Min() / factor) << Num(f->HScroll2[i]->Max() / factor);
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

// Every control lies within the table's height as the window shows it, and within its width.
QStringList Outside(int shownHeight, QWidget* table, const Controls& c) {
  QStringList out;
  const QRect room(0, 0, table->width(), shownHeight);
  for (const QList<QWidget*>* list : {&c.leaves, &c.frames})
    for (QWidget* w : *list)
      if (!room.contains(In(w, table))) out << Name(w) + " reaches beyond the table";
  return out;
}

}  // namespace

void LayoutTest::tableFitsItsTexts_data() {
  QTest::addColumn<int>("lang");
  QTest::addColumn<bool>("reverseOnCylinder");
  const struct {
    const char* name;
    Language lang;
  } langs[] = {{"ja", Language::Japanese},
               {"en-US", Language::EnglishUS},
               {"en-GB", Language::EnglishUK},
               {"de", Language::German}};
  for (const auto& l : langs) {
    QTest::addRow("%s at start", l.name) << int(l.lang) << false;
    // The longest captions: the reverse-ray mode's, the convex cylinder's and its wall.
    QTest::addRow("%s reverse rays on a convex cylinder", l.name) << int(l.lang) << true;
  }
}

void LayoutTest::tableFitsItsTexts() {
  QFETCH(int, lang);
  QFETCH(bool, reverseOnCylinder);
  AppFixture a(static_cast<Language>(lang));
  Form1& f = a.f();
  if (reverseOnCylinder) {
    f.Check3->click();
    f.Check5->click();
    a.Type(7, "100.5");
    f.Check1[2]->click();
    f.Check10->click();
    QVERIFY(f.Label1[11]->text().startsWith("t="));
  }
  QCoreApplication::processEvents();  // the layouts settle on new captions as the window shows them
  // The default size is the smallest the window takes.
  QCOMPARE(f.size(), QSize(f.twips().ToPx(10335), f.twips().ToPx(11940)));
  auto* panel = f.findChild<QScrollArea*>("BottomPanel");
  QVERIFY(panel);
  QWidget* table = panel->widget();
  const Controls c = TableControls(table);
  QCOMPARE(c.leaves.size(), 17 + 17 + 16 + 22 + 1 + 4);  // boxes, bars, captions, switches, Re-Draw, lists
  QCOMPARE(c.frames.size(), 6);
  QStringList faults;
  for (const QList<QWidget*>* list : {&c.leaves, &c.frames})
    for (QWidget* w : *list) faults << Shortfalls(w);
  faults << Overlaps(table, c) << Outside(panel->viewport()->height(), table, c);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
  for (QWidget* w : c.leaves) QCOMPARE(w->font().pointSizeF(), QApplication::font().pointSizeF());
}

void LayoutTest::centreButtonClearOfTheTable() {
  AppFixture a;
  Form1& f = a.f();
  for (bool small : {false, true}) {
    if (small) f.MenuItem("MainSmallWin")->trigger();
    const QRect button = f.Command4->geometry();
    QVERIFY(!button.intersects(f.findChild<QWidget*>("BottomPanel")->geometry()));
    QVERIFY(!button.intersects(f.VScroll1->geometry()));
    QVERIFY(button.bottom() <= f.Picture1->geometry().bottom());
    QVERIFY(button.height() >= f.Command4->fontMetrics().height() + 4);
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
  f.MenuItem("MainColorsDelay")->trigger();
  QCOMPARE(ForeColor(f.Frame[2]), FromQColor(green));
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
  QVERIFY(greenPixels(f.Frame[2], QRect(0, 0, f.Frame[2]->width(), f.Frame[2]->contentsRect().top())) > 10);
  QCOMPARE(greenPixels(f.Check12, f.Check12->rect()), 0);
  f.MenuItem("MainColorsDef1")->trigger();
  f.MenuItem("MainColorsDef")->trigger();
  SetValue(f.Check1[1], 1);
  SetValue(f.Check1[0], 0);
  QCOMPARE(ForeColor(f.Frame[2]), Highlight3D());
  QCOMPARE(fonts(), before);
}

// Maximised, the picture, the bars and the table take the window's size as a normal window
// of that size has them; restored, the window comes back as it was and is laid out again.
void LayoutTest::maximiseAndRestore_data() {
  QTest::addColumn<bool>("small");
  QTest::newRow("normal layout") << false;
  QTest::newRow("small layout") << true;
}

void LayoutTest::maximiseAndRestore() {
  QFETCH(bool, small);
  AppFixture a;
  Form1& f = a.f();
  if (small) f.MenuItem("MainSmallWin")->trigger();
  f.resize(f.width() + 40, f.height());
  const QSize normal = f.size();
  const QSize picture = f.Picture1->size();
  f.showMaximized();
  QTRY_VERIFY(f.isMaximized() && f.size() != normal);
  const int beside = f.twips().ToPx(950);
  QCOMPARE(f.Picture1->width(), f.width() - beside);
  QCOMPARE(f.VScroll2->x(), f.Picture1->width() + f.twips().ToPx(2));
  QCOMPARE(f.VScroll1->x(), f.VScroll2->x());
  if (small) QCOMPARE(f.Picture1->height(), picture.height());
  else QCOMPARE(f.Picture1->height(), std::max(f.height(), f.twips().ToPx(11940)) - f.twips().ToPx(3900));
  const QWidget* panel = f.findChild<QWidget*>("BottomPanel");
  QCOMPARE(panel->width(), f.centralWidget()->width());
  // The picture shows the setting at its new size.
  QCOMPARE(f.Canvas().Image().size(), f.Picture1->size());
  f.showNormal();
  QTRY_COMPARE(f.size(), normal);
  QCOMPARE(f.Picture1->size(), picture);
  QCOMPARE(f.VScroll2->x(), picture.width() + f.twips().ToPx(2));
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
