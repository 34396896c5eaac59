// Colours and brightness: the colour commands of the menus, the default sets, the
// brightness dialogs of the memories and the click shortcuts on captions and read-outs.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QTest>
#include <vector>

#include "AppFixture.h"
#include "app/widgets/PictureBox.h"
#include "app/commands/ColorMenus.h"

using namespace kavrel;

namespace {

using Field = Color ColorSet::*;
using S = ColorSet;

// Every field of the set with the menu item that chooses it, the chooser's title (in Japanese)
// and the controls whose fore colour follows it.
struct Member {
  // Object name of the action, which Item() looks up and triggers as a user's click on the menu
  // would.
  const char* item;
  Field field;
  const char* title;
  // Object names for Control(). With an empty list, as for the background and the scale colours,
  // the menu test checks only the chooser, the field and the redraw count.
  std::vector<const char*> controls;
};
// Built once on the first call and then shared. The order of the rows matters: Distinct numbers
// the fields by it and Changed reports in it, so an expected list of several fields has to follow
// it. A new colour field needs a row here, or Changed will not notice it.
const std::vector<Member>& Members() {
  static const std::vector<Member> m = {
      {"MainColorsBack", &S::ColorB, "背景色", {}},
      {"MainColorsXtal", &S::ColorXtalX, "振動子の色", {"Frame1", "Label1(0)"}},
      {"MainColorsDelay", &S::ColorDelayX, "ディレーの色", {"Frame2", "Label1(2)", "Label1(3)"}},
      {"MainColorsCoupling", &S::ColorCouplingX, "接触媒質の色", {"Frame5", "Label1(15)"}},
      {"MainColorsLong", &S::ColorMatLong, "材料中縦波色", {"Check8", "Label1(4)"}},
      {"MainColorsLongC", &S::ColorLongC, "材料中縦波中央線色", {}},
      {"MainColorsTrans", &S::ColorMatTrans, "材料中横波線色", {"Check2", "Label1(8)"}},
      {"MainColorsTranC", &S::ColorTranC, "材料中横波中央線色", {}},
      {"MainColorsPipe", &S::ColorPipe, "パイプの色", {"Frame6"}},
      {"MainColorsToolPos", &S::ColorToolPos, "加工工具の位置を示す色", {"Check15"}},
      {"MainColorsRevRay", &S::ColorRevRay, "逆レイの指標を示す色", {"Check10"}},
      {"MainColorsOther", &S::ColorThicknessX, "その他の色", {"Label1(12)"}},
      {"MainColorsComment", &S::ColorComment, "コメントの色", {"Label11"}},
      {"MainColorsComment1", &S::ColorComment1, "コメント１の色", {"Label4"}},
      {"MainColorsComment2", &S::ColorComment2, "コメント２の色", {"Label5"}},
      {"MainColorsComment3", &S::ColorComment3, "コメント３の色", {"Label9"}},
      {"MainColorsComment4", &S::ColorComment4, "横波コメントの色", {"Label7"}},
      {"MainColorsComment5", &S::ColorComment5, "縦波コメントの色", {"Label6"}},
      {"MainColorsComment6", &S::ColorComment6, "中心間コメントの色", {"Label8"}},
      {"MainColorsCom12", &S::ColorCom12, "コメント２の色", {"Label12"}},
      {"ScaleColorAxis", &S::ColorAxis, "軸の色", {}},
      {"ScaleColorScaleL", &S::ColorScaleL, "大目盛の色", {}},
      {"ScaleColorScaleS", &S::ColorScaleS, "小目盛の色", {}},
      {"ScaleColorDot", &S::ColorScaleDot, "ドットの色", {}},
  };
  return m;
}

// Linear search for the row of a field. qFatal ends the program, so a field without a row stops
// the whole run instead of handing back a dangling reference.
const Member& MemberOf(Field field) {
  for (const Member& m : Members())
    if (m.field == field) return m;
  qFatal("no such field");
}

// Finds a child widget of the window by object name, including indexed names such as "Label1(0)".
// findChild gives null for a name that does not exist.
QWidget* Control(Form1& f, const char* name) { return f.findChild<QWidget*>(QString::fromLatin1(name)); }

// Gives every field a value of its own, so that a chooser's preset names its field.
void Distinct(Form1& f) {
  // The row number k gives RGB(k, 2k, 3k): RGB(1, 2, 3) for the background and RGB(24, 48, 72) for
  // the dots in the last row. The colours which the tests choose, such as RGB(7, 7, 7), never have
  // this 1:2:3 ratio, so a choice always counts as a change. Only the state is written here; no
  // control is recoloured.
  int k = 1;
  for (const Member& m : Members()) {
    f.State.Colors.*(m.field) = RGB(k, 2 * k, 3 * k);
    ++k;
  }
}

// The "#rrggbb" text of a colour, the form in which the scripted prompts record a chooser's
// preset.
QString Name(Color c) { return ToQColor(c).name(); }

// The fields that differ between two sets.
std::vector<Field> Changed(const ColorSet& a, const ColorSet& b) {
  // Compares the fields listed in Members and returns the differing ones in that table's order. An
  // empty result means that no listed field changed.
  std::vector<Field> out;
  for (const Member& m : Members())
    if (a.*(m.field) != b.*(m.field)) out.push_back(m.field);
  return out;
}

}  // namespace

// The test functions each build an AppFixture of their own, so no colours, scripted answers or
// redraw counts carry over between them. Qt calls brightnessDialog once for each row of
// brightnessDialog_data.
class ColorsTest : public QObject {
  Q_OBJECT
 private slots:
  void eachMenuCommandChoosesItsColour();
  void cancelledChooserChangesNothing();
  void defaultSets();
  void defaultsWhileLoadingDoNotRedraw();
  void brightnessDialog_data();
  void brightnessDialog();
  void brightnessAsksAgainOutsideRange();
  void captionShortcuts();
  void readoutShortcuts();
};

// Runs through the whole Members table in one window. Before each command all fields get distinct
// values again, so a command that offers or writes a neighbour's colour fails on the preset or on
// the list of changed fields.
void ColorsTest::eachMenuCommandChoosesItsColour() {
  AppFixture a;
  Form1& f = a.f();
  // Controls inside the coloured frames that show no colour of their own.
  const QWidget* inside[] = {BoxCaption(f, 1), Check(f, "Check1", 0), Box(f, 2), Check(f, "Check3")};
  // Taken once before the loop and compared after it, so a recolouring of a frame that spreads to
  // its children shows up whichever command caused it.
  std::vector<Color> insideBefore;
  for (const QWidget* w : inside) insideBefore.push_back(ForeColor(w));
  for (const Member& m : Members()) {
    Distinct(f);
    const ColorSet before = f.State.Colors;
    const Color chosen = RGB(201, 17, 99);
    a.prompts.colors = {ToQColor(chosen)};
    // Clears the record so that the count of 1 and asked[0] below belong to this command alone.
    a.prompts.asked.clear();
    int redraws = f.RedrawCount;
    Item(f, m.item)->trigger();

    QCOMPARE(a.prompts.Count("color"), 1);
    QCOMPARE(a.prompts.asked[0].preset, Name(before.*(m.field)));
    QCOMPARE(a.prompts.asked[0].title, U(m.title));
    QCOMPARE(f.State.Colors.*(m.field), chosen);
    // Exactly one field may differ from the snapshot, which also catches a command that writes a
    // second colour along with its own.
    QCOMPARE(Changed(before, f.State.Colors), std::vector<Field>{m.field});
    for (const char* c : m.controls) QCOMPARE(ForeColor(Control(f, c)), chosen);
    QCOMPARE(f.RedrawCount, redraws + 1);
  }
  for (size_t k = 0; k < std::size(inside); ++k) QCOMPARE(ForeColor(inside[k]), insideBefore[k]);
}

void ColorsTest::cancelledChooserChangesNothing() {
  AppFixture a;
  Form1& f = a.f();
  // A mark on the picture, as the measuring cross leaves one.
  f.Canvas().Line(-3, -3, 3, 3, RGB(1, 2, 3));
  // A deep copy, so later painting on the canvas cannot change the picture it is compared with.
  // Together with the mark it shows a repaint that the redraw counter might not count.
  const QImage before = f.Canvas().Image().copy();
  const ColorSet colors = f.State.Colors;
  const Color label = ForeColor(Label(f, "Label11"));
  int redraws = f.RedrawCount;
  a.prompts.colors.clear();  // Cancel
  Item(f, "MainColorsComment")->trigger();
  Item(f, "MainColorsBack")->trigger();
  // Both choosers must really have opened; otherwise the checks that nothing changed would pass
  // without testing a cancel.
  QCOMPARE(a.prompts.Count("color"), 2);
  QCOMPARE(f.RedrawCount, redraws);
  QCOMPARE(f.Canvas().Image(), before);
  QVERIFY(Changed(colors, f.State.Colors).empty());
  QCOMPARE(ForeColor(Label(f, "Label11")), label);

  // Confirming the preset unchanged leaves every field as it was.
  a.prompts.colors = {ToQColor(f.State.Colors.ColorToolPos)};
  Item(f, "MainColorsToolPos")->trigger();
  // Still compared with the colours from the start of the test, so this covers the two cancelled
  // commands as well as the confirmed one.
  QVERIFY(Changed(colors, f.State.Colors).empty());
}

// Starts from scrambled colours and brightness values so that each value a default command sets is
// a visible change. It applies the dark set, then the light one, then the scale defaults, and
// checks after each what had to stay.
void ColorsTest::defaultSets() {
  AppFixture a;
  Form1& f = a.f();
  Distinct(f);
  f.State.MemoryA.MemBrightness = 2;
  f.State.MemoryB.MemBrightness = 0;
  const ColorSet scrambled = f.State.Colors;
  Item(f, "MainColorsDef1")->trigger();
  QCOMPARE(f.State.Colors.ColorB, RGB(0, 0, 40));
  QCOMPARE(f.State.MemoryA.MemBrightness, 0.85);
  QCOMPARE(f.State.MemoryB.MemBrightness, 0.7);
  // The main defaults leave the scale colours alone: they still hold the values Distinct gave
  // them.
  for (Field scale : {&S::ColorAxis, &S::ColorScaleS, &S::ColorScaleL, &S::ColorScaleDot})
    QCOMPARE(f.State.Colors.*scale, scrambled.*scale);

  const ColorSet dark = f.State.Colors;
  f.State.MemoryA.MemBrightness = 1;
  int redraws = f.RedrawCount;
  Item(f, "MainColorsDef")->trigger();
  QCOMPARE(f.RedrawCount, redraws + 1);
  // Only the background differs between the two sets. The table below is checked after the light
  // set, but because of this line it vouches for the dark set's other colours too.
  QCOMPARE(Changed(dark, f.State.Colors), std::vector<Field>{&S::ColorB});
  QCOMPARE(f.State.Colors.ColorB, RGB(240, 240, 240));
  QCOMPARE(f.State.MemoryA.MemBrightness, 0.85);

  const struct { Field field; Color value; } expected[] = {
      {&S::ColorMatLong, RGB(0, 50, 255)},     {&S::ColorMatTrans, RGB(255, 50, 0)},
      {&S::ColorDelayX, RGB(200, 100, 200)},   {&S::ColorThicknessX, RGB(90, 70, 70)},
      {&S::ColorCouplingX, RGB(100, 100, 255)}, {&S::ColorLongC, RGB(100, 0, 255)},
      {&S::ColorTranC, RGB(255, 255, 0)},      {&S::ColorToolPos, RGB(155, 155, 155)},
      {&S::ColorComment, RGB(155, 155, 0)},    {&S::ColorComment1, RGB(155, 155, 155)},
      {&S::ColorComment2, RGB(50, 50, 255)},   {&S::ColorComment3, RGB(255, 50, 50)},
      {&S::ColorComment4, RGB(255, 255, 0)},   {&S::ColorComment5, RGB(100, 0, 255)},
      {&S::ColorComment6, RGB(0, 50, 255)},    {&S::ColorCom12, RGB(255, 255, 0)},
      {&S::ColorRevRay, RGB(255, 200, 200)},   {&S::ColorPipe, RGB(200, 200, 200)},
      {&S::ColorXtalX, RGB(200, 100, 100)},
  };
  for (const auto& e : expected) {
    QCOMPARE(f.State.Colors.*(e.field), e.value);
    // The defaults have to recolour the controls as well as the fields, just as a single chooser
    // does.
    for (const char* c : MemberOf(e.field).controls) QCOMPARE(ForeColor(Control(f, c)), e.value);
  }

  // The scale defaults change the four scale colours and nothing else.
  const ColorSet light = f.State.Colors;
  // A value that is no default, so the check below would notice if the scale command reset the
  // brightness.
  f.State.MemoryB.MemBrightness = 1.5;
  redraws = f.RedrawCount;
  Item(f, "ScaleColorDef")->trigger();
  QCOMPARE(f.RedrawCount, redraws + 1);
  QCOMPARE(f.State.MemoryB.MemBrightness, 1.5);
  // Large divisions come before small ones here because Changed reports in the order of Members.
  QCOMPARE(Changed(light, f.State.Colors),
           (std::vector<Field>{&S::ColorAxis, &S::ColorScaleL, &S::ColorScaleS, &S::ColorScaleDot}));
  QCOMPARE(f.State.Colors.ColorAxis, RGB(170, 170, 170));
  QCOMPARE(f.State.Colors.ColorScaleS, RGB(150, 150, 110));
  QCOMPARE(f.State.Colors.ColorScaleL, RGB(80, 150, 150));
  QCOMPARE(f.State.Colors.ColorScaleDot, RGB(150, 150, 150));
}

// While the loading flag is set, the default commands still fill in the colours and recolour the
// captions, but they leave out the redraw. The handlers are called directly on the command object,
// not through the menu.
void ColorsTest::defaultsWhileLoadingDoNotRedraw() {
  AppFixture a;
  Form1& f = a.f();
  Distinct(f);
  int redraws = f.RedrawCount;
  f.State.LoadingFlag = -1;
  Command<ColorMenus>(f).MainColorsDef_Click();
  Command<ColorMenus>(f).ScaleColorDef_Click();
  // Cleared before the checks, since a failing QCOMPARE leaves the function at once.
  f.State.LoadingFlag = 0;
  QCOMPARE(f.RedrawCount, redraws);
  QCOMPARE(f.State.Colors.ColorXtalX, RGB(200, 100, 100));
  QCOMPARE(ForeColor(BoxCaption(f, 0)), RGB(200, 100, 100));
  QCOMPARE(f.State.Colors.ColorAxis, RGB(170, 170, 170));
}

// The rows pair a typed answer with the brightness it must leave. Answers are read by their
// leading number: "1.5abc" gives 1.5, and "abc" gives 0, which lies in the range and is stored. An
// empty answer acts like a cancel.
void ColorsTest::brightnessDialog_data() {
  QTest::addColumn<QString>("answer");
  // Negative values lie outside the accepted range of 0 to 2, so -1 cannot be mistaken for a
  // stored brightness.
  QTest::addColumn<double>("stored");  // -1: unchanged and not redrawn
  QTest::newRow("default unchanged") << QString(" 0.85") << 0.85;
  QTest::newRow("two") << QString("2") << 2.0;
  QTest::newRow("zero") << QString("0") << 0.0;
  QTest::newRow("comma") << QString("0,5") << 0.5;
  QTest::newRow("full-width") << QString::fromUtf8("１．２５") << 1.25;
  QTest::newRow("full-width comma") << QString::fromUtf8("０，７") << 0.7;
  QTest::newRow("letters") << QString("abc") << 0.0;
  QTest::newRow("trailing letters") << QString("1.5abc") << 1.5;
  QTest::newRow("empty") << QString("") << -1.0;
}

void ColorsTest::brightnessDialog() {
  QFETCH(QString, answer);
  QFETCH(double, stored);
  // A comma is the decimal point on a German desktop and elsewhere alike.
  PinnedLocale pinned("de_DE.UTF-8");
  QVERIFY2(pinned.ok, "no de_DE.UTF-8 locale: run scripts/setup.sh");
  // Created after the locale is pinned, so the window is both built and used under the comma
  // locale.
  AppFixture a;
  Form1& f = a.f();
  f.State.MemoryA.MemBrightness = 0.85;
  int redraws = f.RedrawCount;
  a.prompts.inputs = {answer};
  Item(f, "MainColorsBrightnessA")->trigger();
  QCOMPARE(a.prompts.Count("input"), 1);
  QCOMPARE(a.prompts.asked[0].text, U("記憶Ａの輝度を入力ください\n０から２の値です。\n１はオリジナルと同じ輝度です。"));
  QCOMPARE(a.prompts.asked[0].title, U("記憶Ａの色設定"));
  // The preset shows a point and a leading blank even under the German locale. The first data row
  // sends this very text back, so the box must be able to read its own preset.
  QCOMPARE(a.prompts.asked[0].preset, QString(" 0.85"));
  QCOMPARE(f.State.MemoryA.MemBrightness, stored < 0 ? 0.85 : stored);
  // Any accepted answer redraws once, even when it equals the stored value as in the first row.
  QCOMPARE(f.RedrawCount, redraws + (stored < 0 ? 0 : 1));
  QCOMPARE(f.State.MemoryB.MemBrightness, 0.7);
}

void ColorsTest::brightnessAsksAgainOutsideRange() {
  AppFixture a;
  Form1& f = a.f();
  const QString prompt = U("記憶Ｂの輝度を入力ください。\n０から２の値です。\n１はオリジナルと同じ輝度です。");
  const QString again = U("再度設定ください。\n") + prompt;

  // 2.5 and -0.1 bring the box back with the extra line; 2 is taken.
  a.prompts.inputs = {QString("2.5"), QString("-0.1"), QString("2")};
  int redraws = f.RedrawCount;
  Item(f, "MainColorsBrightnessB")->trigger();
  QCOMPARE(a.prompts.Count("input"), 3);
  QCOMPARE(a.prompts.asked[0].text, prompt);
  QCOMPARE(a.prompts.asked[1].text, again);
  QCOMPARE(a.prompts.asked[2].text, again);
  for (const auto& q : a.prompts.asked) {
    QCOMPARE(q.title, U("記憶Ｂの色設定"));
    // Each asking offers the stored value again, not the refused answer: after 2.5 the box still
    // shows 0.7.
    QCOMPARE(q.preset, QString(" 0.7"));
  }
  QCOMPARE(f.State.MemoryB.MemBrightness, 2.0);
  // The refused answers cause no redraw; only the accepted one does.
  QCOMPARE(f.RedrawCount, redraws + 1);

  // Cancel on the second asking changes nothing.
  a.prompts.asked.clear();
  // 3 is out of range and brings the box back, then the empty optional stands for Cancel. The
  // brightness stays at the 2 stored by the first half of the test.
  a.prompts.inputs = {QString("3"), std::nullopt};
  redraws = f.RedrawCount;
  Item(f, "MainColorsBrightnessB")->trigger();
  QCOMPARE(a.prompts.Count("input"), 2);
  QCOMPARE(f.State.MemoryB.MemBrightness, 2.0);
  QCOMPARE(f.RedrawCount, redraws);
}

// Clicks the captions and checks which choosers open. A caption may open none, one or two, and a
// cancel in the first of two must not keep the second from opening.
void ColorsTest::captionShortcuts() {
  const struct {
    int index;
    // An empty list means that the click opens no chooser, though it still redraws once.
    std::vector<Field> fields;  // the choosers that open, in order
  } cases[] = {
      {0, {&S::ColorXtalX}},
      {1, {}},
      {2, {&S::ColorDelayX}},
      {3, {&S::ColorDelayX}},
      {4, {&S::ColorMatLong, &S::ColorLongC}},
      {8, {&S::ColorMatTrans, &S::ColorTranC}},
      {15, {&S::ColorCouplingX}},
      {13, {}},
  };
  AppFixture a;
  Form1& f = a.f();
  for (const auto& c : cases) {
    Distinct(f);
    const ColorSet before = f.State.Colors;
    a.prompts.asked.clear();
    // The first chooser is cancelled, the second (if any) confirmed.
    a.prompts.colors = {std::nullopt, ToQColor(RGB(7, 7, 7))};
    int redraws = f.RedrawCount;
    QTest::mouseClick(BoxCaption(f, c.index), Qt::LeftButton);

    // Captions with one chooser use only the cancel from the script, and those with none use
    // nothing, so the count shows how many opened.
    QCOMPARE(a.prompts.Count("color"), int(c.fields.size()));
    for (size_t k = 0; k < c.fields.size(); ++k)
      QCOMPARE(a.prompts.asked[int(k)].preset, Name(before.*(c.fields[k])));
    // One redraw for the confirmed choice, one at the end.
    QCOMPARE(f.RedrawCount, redraws + (c.fields.size() == 2 ? 2 : 1));
    // Only a second chooser is confirmed. For index 4 that changes ColorLongC and leaves
    // ColorMatLong, whose chooser was cancelled.
    std::vector<Field> changed;
    if (c.fields.size() == 2) changed = {c.fields[1]};
    QCOMPARE(Changed(before, f.State.Colors), changed);
    a.prompts.colors.clear();
  }
}

void ColorsTest::readoutShortcuts() {
  AppFixture a;
  Form1& f = a.f();
  // Holds pointers to the window's own labels, so the table can only be built once the fixture
  // exists.
  const struct {
    QLabel* label;
    Field field;
  } cases[] = {
      {Label(f, "Label4"), &S::ColorComment1}, {Label(f, "Label5"), &S::ColorComment2},
      {Label(f, "Label6"), &S::ColorComment5}, {Label(f, "Label7"), &S::ColorComment4},
      {Label(f, "Label8"), &S::ColorComment6}, {Label(f, "Label9"), &S::ColorComment3},
      {Label(f, "Label11"), &S::ColorComment}, {Label(f, "Label12"), &S::ColorCom12},
  };
  for (const auto& c : cases) {
    Distinct(f);
    const ColorSet before = f.State.Colors;
    a.prompts.asked.clear();
    a.prompts.colors = {ToQColor(RGB(9, 8, 7))};
    int redraws = f.RedrawCount;
    QTest::mouseClick(c.label, Qt::LeftButton);
    QCOMPARE(a.prompts.Count("color"), 1);
    QCOMPARE(a.prompts.asked[0].preset, Name(before.*(c.field)));
    // The title comes from the row of the same field in Members, which ties the click to the
    // chooser that the menu command opens.
    QCOMPARE(a.prompts.asked[0].title, U(MemberOf(c.field).title));
    QCOMPARE(Changed(before, f.State.Colors), std::vector<Field>{c.field});
    QCOMPARE(ForeColor(c.label), RGB(9, 8, 7));
    QCOMPARE(f.RedrawCount, redraws + 1);  // the command's own redraw, no further one
  }
}

QTEST_MAIN(ColorsTest)
#include "tst_colors.moc"
