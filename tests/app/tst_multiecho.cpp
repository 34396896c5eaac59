// The multi-echo window: its controls, the diagram it draws from the last redraw of the main
// window, the option-menu item that opens and hides it, and its re-creation after a close.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QApplication>
#include <QTest>

#include "AppFixture.h"
#include "core/model/ParamTable.h"
#include "app/widgets/PictureBox.h"
#include "app/windows/Form6.h"

using namespace kavrel;

class MultiEchoTest : public QObject {
  Q_OBJECT
 private slots:
  void createdHiddenWithInitialValues();
  void controlsAtTheirPlaces();
  void drawsTheEchoesOfWaterOverSteel();
  void ownControlsRedraw();
  void densitiesCountFromTheNextMainRedraw();
  void typedDensitiesAreTheNumbersMeant();
  void otherProbeTypesAndOddDensitiesKeepTheDiagram();
  void minimisedWindowIsLeftAlone();
  void menuOpensAndHides();
  void closeBoxDiscardsTheWindow();
};

namespace {

struct Fixture : AppFixture {
  Form6& w() { return *f().form6(); }
  // The curved transducer alone; the built-in values are water over a 10 mm steel plate
  // with the transducer 10 mm above it.
  void Curve() {
    // The boxes and the transverse-wave switch as the window is built (a first start gives
    // the built-in values).
    for (int i = 0; i < kParamCount; ++i) Box(f(), i)->setText(QString::fromLatin1(kParamRows[i].text));
    Check(f(), "Check2")->setChecked(false);
    Check(f(), "Check1", 0)->setChecked(false);
    Check(f(), "Check1", 1)->setChecked(true);
  }
  QImage Picture() { return w().Picture1->Canvas().Image().copy(); }
  // Whether a stick in this colour passes through the point (time, amplitude), give or take
  // a pixel for the pen's width.
  bool StickAt(double time, double amplitude, Color c) {
    RasterCanvas& canvas = w().Picture1->Canvas();
    const QPointF p = canvas.PixelOf(time, amplitude);
    const QImage& img = canvas.Image();
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = int(p.x()) + dx, y = int(p.y());
      if (x >= 0 && x < img.width() && y >= 0 && y < img.height() && FromQColor(img.pixelColor(x, y)) == c)
        return true;
    }
    return false;
  }
};

}  // namespace

void MultiEchoTest::createdHiddenWithInitialValues() {
  Fixture a;
  Form6& w = a.w();  // the first redraw read the densities and so made the window
  QVERIFY(!w.isVisible());
  QCOMPARE(w.windowTitle(), QString("Multi Echo"));
  QCOMPARE(w.Text1[0]->text(), QString("1.2"));
  QCOMPARE(w.Text1[1]->text(), QString("1.0"));
  QCOMPARE(w.Text1[2]->text(), QString("7"));
  QCOMPARE(w.Text2->text(), QString("1"));
  QCOMPARE(w.VScroll1->Value(), 100);
  QCOMPARE(w.VScroll1->Min(), 100);
  QCOMPARE(w.VScroll1->Max(), 1);
  QCOMPARE(w.HScroll1[0]->Value(), 100);
  QCOMPARE(w.HScroll1[0]->Min(), 2);
  QCOMPARE(w.HScroll1[0]->Max(), 200);
  QCOMPARE(w.HScroll1[1]->Value(), 1);
  QCOMPARE(w.HScroll1[1]->Min(), -5);
  QCOMPARE(w.HScroll1[1]->Max(), 1000);
  for (ScrollBar* bar : {w.VScroll1, w.HScroll1[0], w.HScroll1[1]}) {
    QCOMPARE(bar->SmallChange(), 1);
    QCOMPARE(bar->LargeChange(), 1);
  }
  QCOMPARE(w.Label1[0]->text(), U("ﾚﾝｽﾞ材の比重"));
  QCOMPARE(w.Label1[1]->text(), U("媒質の比重"));
  QCOMPARE(w.Label1[2]->text(), U("材料の比重"));
  QCOMPARE(w.Label2->text(), U("変動"));
  QCOMPARE(w.Command1->text(), U("再描画"));
  QCOMPARE(w.Command1->toolTip(), U("エコーの状態を再描画します。"));
  QCOMPARE(w.Text1[0]->toolTip(), U("レンズの比重を入力します。"));
  QCOMPARE(w.Text1[1]->toolTip(), U("外質の比重を入力します"));
  QCOMPARE(w.Text1[2]->toolTip(), U("材料の比重を入力します。"));
  for (QLineEdit* box : {w.Text1[0], w.Text1[1], w.Text1[2], w.Text2})
    QVERIFY(box->alignment() & Qt::AlignRight);
  // The main menu item reads the string table.
  QCOMPARE(Item(a.f(), "OptionMultiEcho")->text(), U("多重エコーの確認(&M)"));
  QVERIFY(!Item(a.f(), "OptionMultiEcho")->isChecked());
}

void MultiEchoTest::controlsAtTheirPlaces() {
  Fixture a;
  Form6& w = a.w();
  const Twips t = w.twips();
  struct Row {
    const char* name;
    int left, top, width, height;
  } rows[] = {
      {"Label1(0)", 0, 60, 1095, 255},     {"Text1(0)", 1080, 20, 495, 270},     {"Label1(1)", 1680, 60, 975, 255},
      {"Text1(1)", 2640, 20, 495, 270},    {"Label1(2)", 3240, 60, 975, 255},    {"Text1(2)", 4200, 0, 495, 270},
      {"Label2", 4680, 60, 495, 255},      {"Text2", 5160, 0, 375, 270},         {"Command1", 5520, 40, 855, 255},
      {"Picture1", 120, 360, 6015, 2175},  {"VScroll1", 6240, 600, 135, 2055},   {"HScroll1(1)", 120, 2640, 2775, 135},
      {"HScroll1(0)", 3240, 2640, 2895, 135},
  };
  for (const Row& r : rows) {
    QWidget* c = w.findChild<QWidget*>(r.name);
    QVERIFY2(c, r.name);
    const QRect designed(t.ToPx(r.left), t.ToPx(r.top), t.ToPx(r.width), t.ToPx(r.height));
    if (r.top < 360) {
      // The top row keeps its tops and heights and at least its widths; it runs left to right
      // from a margin as its captions need at the window's font.
      QCOMPARE(c->y(), designed.y());
      QCOMPARE(c->height(), designed.height());
      QVERIFY2(c->width() >= designed.width(), r.name);
    } else {
      QCOMPARE(c->geometry(), designed);
    }
    QVERIFY2(c->geometry().bottom() < w.height() && c->geometry().right() < w.width(), r.name);
  }
  QCOMPARE(w.height(), t.ToPx(2820));
  QVERIFY(w.width() >= t.ToPx(6450));
  // The picture's image has its size before the window is ever shown.
  QCOMPARE(w.Picture1->Canvas().Image().size(), w.Picture1->size());
}

void MultiEchoTest::drawsTheEchoesOfWaterOverSteel() {
  Fixture a;
  Form6& w = a.w();
  const ColorSet& colors = a.f().State.Colors;
  w.HScroll1[1]->SetValue(-5);  // the window from -0.5 us, so that time 0 shows
  w.VScroll1->SetValue(40);
  a.Curve();  // redraws the main picture, which presses the hidden window's button
  RasterCanvas& c = w.Picture1->Canvas();
  QCOMPARE(c.ScaleLeft(), -0.5);
  QCOMPARE(c.ScaleTop(), 100.0);
  QCOMPARE(c.ScaleWidth(), 32.0);
  QCOMPARE(c.ScaleHeight(), -105.0);
  const double R = (7 * 5920.0 - 1500) / (7 * 5920.0 + 1500), T = 2 * 7 * 5920.0 / (7 * 5920.0 + 1500);
  const double A = 10 * 1000 / 1500.0, B = 10 * 1000 / 5920.0, F = 1000 / 1500.0;
  // At 40 dB the initial pulse ends at the top edge.
  QVERIFY(a.StickAt(0, 99.5, colors.ColorDelayX));
  QVERIFY(a.StickAt(0, 50, colors.ColorDelayX));
  // The first couplant echo at A, 93 high, with its copies; the first back-wall echo at A + B
  // runs past the top edge.
  QVERIFY(a.StickAt(A, 90, colors.ColorCouplingX));
  QVERIFY(!a.StickAt(A, 96, colors.ColorCouplingX));
  QVERIFY(a.StickAt(A - F, 80, colors.ColorCouplingX) || a.StickAt(A - F, 81, colors.ColorCouplingX));
  QVERIFY(100 * R * T * R > 100);
  QVERIFY(a.StickAt(A + B, 99.5, colors.ColorMatLong));
  // The second couplant echo, G R^2 = 86.5 high.
  QVERIFY(a.StickAt(2 * A, 85, colors.ColorCouplingX));
  QVERIFY(!a.StickAt(2 * A, 89, colors.ColorCouplingX));
  QCOMPARE(FromQColor(c.Image().pixelColor(c.Image().width() - 2, 1)), colors.ColorB);
  // A probe tilted by 10 degrees leaves the grey axes alone.
  a.Type(9, "10");
  QVERIFY(a.StickAt(20, 2.5, RGB(100, 100, 100)));
  QVERIFY(a.StickAt(15, 0, RGB(100, 100, 100)));
  QVERIFY(!a.StickAt(A, 50, colors.ColorCouplingX));
  QVERIFY(!a.StickAt(0, 50, colors.ColorDelayX));
}

void MultiEchoTest::ownControlsRedraw() {
  Fixture a;
  Form6& w = a.w();
  a.Curve();
  QImage before = a.Picture();
  // Each control draws anew: gain, variation and the two time bars.
  w.VScroll1->SetValue(20);
  QVERIFY(a.Picture() != before);
  before = a.Picture();
  w.Text2->setText("0");
  QVERIFY(a.Picture() != before);
  before = a.Picture();
  w.HScroll1[0]->SetValue(120);
  QCOMPARE(w.Picture1->Canvas().ScaleWidth(), 64.0);
  QVERIFY(a.Picture() != before);
  before = a.Picture();
  w.HScroll1[1]->SetValue(50);
  QCOMPARE(w.Picture1->Canvas().ScaleLeft(), 5.0);
  QVERIFY(a.Picture() != before);
}

void MultiEchoTest::densitiesCountFromTheNextMainRedraw() {
  Fixture a;
  Form6& w = a.w();
  a.Curve();
  const QImage before = a.Picture();
  w.Text1[2]->setText("1.0");  // the material as the couplant: no surface echo
  w.Command1->click();
  QCOMPARE(a.Picture(), before);
  QCOMPARE(a.f().State.P.ImpedanceLong, 7 * 5920.0);
  a.f().Command1_Click();
  QCOMPARE(a.f().State.P.ImpedanceLong, 5920.0);
  QVERIFY(a.Picture() != before);
}

// A density typed with full-width characters or a decimal comma reads as its ASCII number; one
// with trailing letters shows the number taken from it once the user leaves the box.
void MultiEchoTest::typedDensitiesAreTheNumbersMeant() {
  PinnedLocale pinned("ja_JP.UTF-8");
  QVERIFY2(pinned.ok, "no ja_JP.UTF-8 locale: run scripts/setup.sh");
  Fixture a;
  Form6& w = a.w();
  w.show();
  QApplication::setActiveWindow(&w);
  QVERIFY(QTest::qWaitForWindowActive(&w));
  const struct {
    int box;
    const char* keys;
    const char* shown;
    const char* left;
  } cases[] = {{2, "７，８", "7.8", "7.8"}, {1, "0,9", "0.9", "0.9"}, {0, "1.5g", "1.5g", "1.5"}};
  for (const auto& c : cases) {
    QLineEdit* edit = w.Text1[c.box];
    edit->setFocus();
    edit->selectAll();
    TypeKeys(edit, U(c.keys));
    QCOMPARE(edit->text(), U(c.shown));
    w.Text2->setFocus();
    QCOMPARE(edit->text(), U(c.left));
  }
  a.f().Command1_Click();
  const ParameterSet& p = a.f().State.P;
  QCOMPARE(p.ImpedanceLong, 7.8 * 5920);
  QCOMPARE(p.ImpedanceCouplant, 0.9 * 1500);
  QCOMPARE(p.ImpedanceDelay, 1.5 * 2325);
}

void MultiEchoTest::otherProbeTypesAndOddDensitiesKeepTheDiagram() {
  Fixture a;
  Form6& w = a.w();
  a.Curve();
  const QImage curve = a.Picture();
  Check(a.f(), "Check1", 0)->setChecked(true);  // the lens probe
  QCOMPARE(a.f().State.P.ProbeType, std::string("Lens"));
  w.Command1->click();
  QCOMPARE(a.Picture(), curve);
  Check(a.f(), "Check1", 0)->setChecked(false);
  QCOMPARE(a.Picture(), curve);
  for (const char* density : {"0", "", "abc"}) {
    w.Text1[1]->setText(density);
    w.Text1[2]->setText(density);
    a.f().Command1_Click();
    QCOMPARE(a.Picture(), curve);
  }
}

void MultiEchoTest::minimisedWindowIsLeftAlone() {
  Fixture a;
  Form6& w = a.w();
  w.setWindowState(Qt::WindowMinimized);
  QVERIFY(!w.IsNormalState());
  const QImage before = a.Picture();
  a.Curve();
  QCOMPARE(a.Picture(), before);
  w.setWindowState(Qt::WindowNoState);
  a.f().Command1_Click();
  QVERIFY(a.Picture() != before);
}

void MultiEchoTest::menuOpensAndHides() {
  Fixture a;
  QAction* item = Item(a.f(), "OptionMultiEcho");
  a.w().Text1[0]->setText("2.5");
  item->trigger();
  QVERIFY(item->isChecked());
  QVERIFY(a.w().isVisible());
  QCOMPARE(a.prompts.Count("message"), 0);
  item->trigger();
  QVERIFY(!item->isChecked());
  QVERIFY(!a.w().isVisible());
  QCOMPARE(a.w().Text1[0]->text(), QString("2.5"));  // hidden, not closed
  // A tilt of 10 degrees or more is told, and the window opens all the same.
  struct Case {
    const char* tilt;
    int messages;
  } cases[] = {{"9.9", 0}, {"10", 1}, {"-10", 1}};
  for (const Case& c : cases) {
    a.prompts.asked.clear();
    a.Type(9, c.tilt);
    item->trigger();
    QCOMPARE(a.prompts.Count("message"), c.messages);
    if (c.messages) {
      QCOMPARE(a.prompts.asked[0].text, U("角度が大きいので計算表示しません。"));
      QCOMPARE(a.prompts.asked[0].title, QString());
    }
    QVERIFY(item->isChecked());
    QVERIFY(a.w().isVisible());
    item->trigger();
  }
}

void MultiEchoTest::closeBoxDiscardsTheWindow() {
  Fixture a;
  QAction* item = Item(a.f(), "OptionMultiEcho");
  item->trigger();
  QPointer<Form6> old = &a.w();
  old->Text1[1]->setText("0.8");
  old->VScroll1->SetValue(30);
  QVERIFY(old->close());
  QVERIFY(!item->isChecked());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!old);
  // The next redraw reads the initial densities of a new, hidden window.
  a.f().Command1_Click();
  Form6& w = a.w();
  QVERIFY(!w.isVisible());
  QCOMPARE(w.Text1[1]->text(), QString("1.0"));
  QCOMPARE(w.VScroll1->Value(), 100);
  QCOMPARE(a.f().State.P.ImpedanceCouplant, 1.0 * 1500);
  item->trigger();
  QVERIFY(w.isVisible());
  QCOMPARE(w.Text1[0]->text(), QString("1.2"));
}

QTEST_MAIN(MultiEchoTest)
#include "tst_multiecho.moc"
