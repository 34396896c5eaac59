// The tool-diameter and tool-side dialogs: what they accept, asking again, the oval cutter,
// parameter box 16 in reverse-ray mode and the redraw that follows.
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include "AppFixture.h"
#include "app/windows/Form4.h"
#include "app/commands/Export.h"

using namespace kavrel;

namespace {

// Stands in for the export host and counts the calls that show the oval cutter, so a test can tell
// one call from none or from several.
struct OvalHost : NoExportHost {
  int ovals = 0;
  void ShowOvalCutter() override { ++ovals; }
};

// One application per test, with scripted answers in place of the real input boxes. Redraws() and
// Inputs() both refer to the latest Run() only.
struct Rig {
  // The body runs after all members are built, so host already exists when its address is handed
  // over.
  explicit Rig(Language lang = Language::Japanese) : a(lang) { Command<Export>(a.f()).SetHost(&host); }
  Form1& f() { return a.f(); }
  // Queues the answers and runs the command from its menu item.
  void Run(const char* item, const QList<std::optional<QString>>& answers) {
    // A nullopt entry cancels the box, whereas an empty string is an answer in its own right.
    for (const auto& answer : answers) a.prompts.inputs.push_back(answer);
    // Dropping earlier prompts lets Inputs() report this run alone.
    a.prompts.asked.clear();
    redraws = f().RedrawCount;
    Item(f(), item)->trigger();
    // An answer left over means the dialog stopped asking too early. A failure here is recorded
    // but returns only from Run(), so the calling test goes on.
    QVERIFY(a.prompts.inputs.empty());
  }
  int Redraws() const { return a.form->RedrawCount - redraws; }
  QList<ScriptedPrompts::Asked> Inputs() const {
    QList<ScriptedPrompts::Asked> r;
    for (const auto& asked : a.prompts.asked)
      if (asked.kind == "input") r.push_back(asked);
    return r;
  }
  AppFixture a;
  OvalHost host;
  int redraws = 0;
};

const char* const kDiaPrompt =
    "ツールの外径を設定入力ください。\nツール外径は0.3から70φです。\nDazedｵｰﾊﾞﾙは0.5mmﾋﾟｯﾁ(3um)で18φです。\n"
    " 1.0mmﾋﾟｯﾁは14um  2.0mmで32um\n面傾きは３°以下で適応";

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for its namesake.
class ToolDialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void diameterAnswers_data();
  void diameterAnswers();
  void acceptingTheDefaultSetsTheSameDiameter();
  void diameterGoesIntoBox16ForTheSourceWavefronts_data();
  void diameterGoesIntoBox16ForTheSourceWavefronts();
  void sideAnswers_data();
  void sideAnswers();
  void nothingWhileLoading();
};

void ToolDialogsTest::diameterAnswers_data() {
  QTest::addColumn<QStringList>("answers");
  // Zero can serve as the marker because it lies below the accepted range and so is never a
  // diameter that was set.
  QTest::addColumn<double>("dia");  // 0: unchanged
  QTest::addColumn<bool>("oval");
  // Both limits are themselves accepted: 0.2 and 71 pass, while 0.19 and 71.5 in the row after
  // next are refused.
  QTest::newRow("lower limit") << QStringList{"0.2"} << 0.2 << false;
  QTest::newRow("upper limit") << QStringList{"71"} << 71.0 << false;
  QTest::newRow("again until in range")
      << QStringList{"0.19", "71.5", "-5", "abc", "daz", "12.5"} << 12.5 << false;
  // The oval cutter is chosen by word instead of by number and brings a fixed diameter of 18. The
  // word must be long enough: "daz" is refused above.
  QTest::newRow("Dazed") << QStringList{"Dazed"} << 18.0 << true;
  QTest::newRow("dazed-oval") << QStringList{"dazed-oval"} << 18.0 << true;
  QTest::newRow("full-width") << QStringList{U("ＤＡＺＥＤ")} << 18.0 << true;
  QTest::newRow("katakana") << QStringList{U("ダゼ")} << 18.0 << true;
  QTest::newRow("hiragana") << QStringList{U("だぜ")} << 18.0 << true;
  QTest::newRow("full-width digits") << QStringList{U("３")} << 3.0 << false;
  QTest::newRow("full-width decimal") << QStringList{U("２．５")} << 2.5 << false;
  QTest::newRow("decimal comma") << QStringList{"2,5"} << 2.5 << false;
  QTest::newRow("full-width comma") << QStringList{U("１２，５")} << 12.5 << false;
  // An empty answer ends the dialog with the old diameter kept; it does not ask again, even after
  // a refused value as in the next row.
  QTest::newRow("empty") << QStringList{""} << 0.0 << false;
  QTest::newRow("again then empty") << QStringList{"100", ""} << 0.0 << false;
}

void ToolDialogsTest::diameterAnswers() {
  QFETCH(QStringList, answers);
  QFETCH(double, dia);
  QFETCH(bool, oval);
  Rig r;
  Form1& f = r.f();
  const double before = f.State.ToolDiaSet;
  QList<std::optional<QString>> queued(answers.begin(), answers.end());
  r.Run("MainOptionToolDia", queued);

  const auto inputs = r.Inputs();
  // One question per answer: six answers with five refused must give six boxes, and no further box
  // may follow the accepted one.
  QCOMPARE(inputs.size(), answers.size());
  for (int k = 0; k < inputs.size(); ++k) {
    QCOMPARE(inputs[k].title, U("ツール外径"));
    // Only the repeated questions carry the extra first line.
    QCOMPARE(inputs[k].text, k == 0 ? U(kDiaPrompt) : U("再度設定ください。\n") + U(kDiaPrompt));
  }
  QCOMPARE(r.host.ovals, oval ? 1 : 0);
  if (dia == 0) {
    QCOMPARE(f.State.ToolDiaSet, before);
    QCOMPARE(r.Redraws(), 0);
    return;
  }
  QCOMPARE(f.State.ToolDiaSet, dia);
  QCOMPARE(f.State.P.ToolDia, dia);
  QVERIFY(r.Redraws() >= 1);
  // Forward mode: box 16 is the lens-face tilt and stays.
  QCOMPARE(Box(f, 16)->text(), QString("10"));
}

void ToolDialogsTest::acceptingTheDefaultSetsTheSameDiameter() {
  Rig r;
  // At the start the forward tracer holds the diameter at its floor of 0.1, below what the
  // box takes: it offers the least it takes, and takes it as offered.
  QCOMPARE(r.f().State.P.ToolDia, 0.1);
  // Cancelling is a way to read the offered preset without changing the diameter.
  r.Run("MainOptionToolDia", {std::nullopt});
  QCOMPARE(r.Inputs().front().preset, QString(" 0.2"));
  // The preset goes back exactly as offered, leading blank included, so the dialog must accept its
  // own text on the first try.
  r.Run("MainOptionToolDia", {r.Inputs().front().preset});
  QCOMPARE(r.Inputs().size(), 1);
  QCOMPARE(r.f().State.ToolDiaSet, 0.2);
  r.Run("MainOptionToolDia", {QString("2.5")});
  QCOMPARE(r.f().State.ToolDiaSet, 2.5);
  // The cancelled box changes nothing; the next one offers the diameter with its blank.
  r.Run("MainOptionToolDia", {std::nullopt});
  QCOMPARE(r.Inputs().front().preset, QString(" 2.5"));
  QCOMPARE(r.Redraws(), 0);
  r.Run("MainOptionToolDia", {QString(" 2.5")});
  QCOMPARE(r.Inputs().size(), 1);
  QCOMPARE(r.f().State.ToolDiaSet, 2.5);
  QVERIFY(r.Redraws() >= 1);
}

void ToolDialogsTest::diameterGoesIntoBox16ForTheSourceWavefronts_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<int>("option");
  QTest::addColumn<bool>("written");
  QTest::newRow("point") << int(Language::Japanese) << 0 << true;
  QTest::newRow("line") << int(Language::Japanese) << 1 << true;
  QTest::newRow("virtual point") << int(Language::Japanese) << 2 << true;
  // The caption of box 16 reads "Tool Dia." only in Japanese: the mode decides, not the caption.
  QTest::newRow("point, English") << int(Language::EnglishUS) << 0 << true;
  QTest::newRow("point, German") << int(Language::German) << 0 << true;
  QTest::newRow("equiangular") << int(Language::Japanese) << 3 << false;
  QTest::newRow("equiangular on a pipe") << int(Language::EnglishUK) << 4 << false;
}

void ToolDialogsTest::diameterGoesIntoBox16ForTheSourceWavefronts() {
  QFETCH(int, language);
  QFETCH(int, option);
  QFETCH(bool, written);
  Rig r(static_cast<Language>(language));
  Form1& f = r.f();
  Check(f, "Check10")->setChecked(true);
  Form4& w = *f.form4();
  // A click on a disabled button does nothing in Qt, so the option is enabled first to make sure
  // the click selects it.
  w.Option1[option]->setEnabled(true);
  w.Option1[option]->click();
  const QString box16 = Box(f, 16)->text();
  // If the box already held 3, the check below could not tell a written box from an untouched one.
  QVERIFY(box16 != "3");

  r.Run("MainOptionToolDia", {QString("3")});
  QCOMPARE(Box(f, 16)->text(), written ? QString("3") : box16);
  // The diameter is stored in either case; only the copy into the box depends on the wavefront.
  QCOMPARE(f.State.ToolDiaSet, 3.0);
  // The redraw takes the diameter from box 16 for the source wavefronts.
  if (written) QCOMPARE(f.State.P.ToolDia, 3.0);
}

void ToolDialogsTest::sideAnswers_data() {
  QTest::addColumn<QStringList>("answers");
  QTest::addColumn<QString>("side");  // empty: unchanged
  QTest::newRow("inner") << QStringList{"inner"} << "I";
  QTest::newRow("Outside") << QStringList{"Outside"} << "O";
  QTest::newRow("o") << QStringList{"o"} << "O";
  QTest::newRow("full-width o") << QStringList{U("ｏ")} << "O";
  QTest::newRow("hiragana i") << QStringList{U("い")} << "I";
  QTest::newRow("hiragana o") << QStringList{U("お")} << "O";
  QTest::newRow("x asks again") << QStringList{"x", "?", "Out"} << "O";
  QTest::newRow("empty") << QStringList{""} << "";
}

void ToolDialogsTest::sideAnswers() {
  QFETCH(QStringList, answers);
  QFETCH(QString, side);
  Rig r;
  Form1& f = r.f();
  QList<std::optional<QString>> queued(answers.begin(), answers.end());
  r.Run("MainOptionToolPos", queued);
  const auto inputs = r.Inputs();
  QCOMPARE(inputs.size(), answers.size());
  const QString prompt = U("ツールの位置を指定ください。\n In 又は I で内部、 Out 又は O で外部です。 ");
  for (int k = 0; k < inputs.size(); ++k) {
    QCOMPARE(inputs[k].title, U("ツール位置"));
    // The preset follows the current side, not the refused answer, so it stays "Inner" through all
    // repeats.
    QCOMPARE(inputs[k].preset, QString("Inner"));
    QCOMPARE(inputs[k].text, k == 0 ? prompt : U("再度設定ください。\n") + prompt);
  }
  // A fresh form starts with the tool inside, so "unchanged" means "I".
  const QString expected = side.isEmpty() ? QString("I") : side;
  QCOMPARE(QString::fromStdString(f.State.ToolPosSet), expected);
  QCOMPARE(QString::fromStdString(f.State.P.ToolPos), expected);
  // For the rows that choose the inside, the stored side equals the starting one. The redraw is
  // what separates an accepted "inner" from an empty answer.
  QCOMPARE(r.Redraws() > 0, !side.isEmpty());
  if (side == "O") {
    // Opening the box once more shows that the preset now follows the new side, and cancelling
    // must leave that side in place.
    r.Run("MainOptionToolPos", {std::nullopt});
    QCOMPARE(r.Inputs().front().preset, QString("Outer"));
    QCOMPARE(QString::fromStdString(f.State.ToolPosSet), QString("O"));
  }
}

void ToolDialogsTest::nothingWhileLoading() {
  Rig r;
  // With the flag at -1 both commands must return before they open a box. The prompt list is
  // cleared next so that only these two triggers can add to it.
  r.f().State.LoadingFlag = -1;
  r.a.prompts.asked.clear();
  Item(r.f(), "MainOptionToolDia")->trigger();
  Item(r.f(), "MainOptionToolPos")->trigger();
  QCOMPARE(r.a.prompts.Count("input"), 0);
  r.f().State.LoadingFlag = 0;
}

// Supplies main() with the QApplication that the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(ToolDialogsTest)
#include "tst_tooldialogs.moc"
