// Random edits of boxes, switches, lists and wavefront kinds, as a user or a damaged file
// might make them: the window never crashes, and box and bar stay consistent.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <random>

#include "AppFixture.h"
#include "app/windows/Form4.h"
#include "core/model/Numbers.h"

using namespace kavrel;

class RobustnessTest : public QObject {
  Q_OBJECT
 private slots:
  void randomEditsKeepTheWindowSound();
};

void RobustnessTest::randomEditsKeepTheWindowSound() {
  AppFixture a(Language::EnglishUS);
  Form1& f = a.f();
  std::mt19937 rng(20261226);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static const char* texts[] = {"0", "-1", "1e9", "-1e9", "", "abc", "0.01", "15", "1024", "3.5", "-90", "90",
                                "2000", "-2000", "1e-9", " 9", "inf", "nan", "50", "100", "7", "0.5"};
  QList<QCheckBox*> checks = {
      Check(f, "Check1", 0), Check(f, "Check1", 1), Check(f, "Check1", 2), Check(f, "Check2"),    Check(f, "Check3"),
      Check(f, "Check4"),    Check(f, "Check5"),    Check(f, "Check8"),    Check(f, "Check10"),   Check(f, "Check12"),
      Check(f, "Check13"),   Check(f, "Check14"),   Check(f, "Check15"),   Check(f, "Check16"),   Check(f, "Check17"),
      Check(f, "Check18"),   Check(f, "Check6", 0), Check(f, "Check6", 1), Check(f, "Check7", 0), Check(f, "Check7", 1),
      Check(f, "Check9")};
  for (int step = 0; step < 2000; ++step) {
    switch (pick(7)) {
      case 0:
      case 1: {
        int i = pick(17);
        // Keep the ray count modest so the run stays quick under the sanitizers.
        QString t = i == 5 ? QString::number(pick(60)) : QString::fromLatin1(texts[pick(std::size(texts))]);
        Box(f, i)->setText(t);
        break;
      }
      case 2: {
        QCheckBox* c = checks[pick(checks.size())];
        c->setChecked(!c->isChecked());
        break;
      }
      case 3: {
        QListWidget* lists[] = {List(f, "List1"), List(f, "List2"), List(f, "List3"), List(f, "List4")};
        QListWidget* l = lists[pick(4)];
        if (l->count() > 0) l->setCurrentRow(pick(l->count()));
        break;
      }
      case 4: {
        Form4* w = f.form4();
        if (pick(6) == 0) {
          w->close();
        } else {
          w->Text1[pick(4)]->setText(QString::fromLatin1(texts[pick(std::size(texts))]));
        }
        break;
      }
      case 5: {
        int i = pick(17);
        if (i == 5) break;  // the ray count is kept modest above
        ScrollBar* bar = BoxBar(f, i);
        bar->SetValue(bar->Min() + pick(std::abs(bar->Max() - bar->Min()) + 1) * (bar->Max() >= bar->Min() ? 1 : -1));
        break;
      }
      case 6:
        f.form4()->SelectOption(pick(5));
        break;
    }
    // The box and bar of every whole-number parameter agree once the handlers are at rest.
    for (int i : {2, 3, 4, 5, 8, 14}) {
      if (!IsNumeric(Box(f, i)->text().toStdString())) continue;
      double v = LeadingNumber(Box(f, i)->text().toStdString());
      QVERIFY2(v >= BoxBar(f, i)->Min() && v <= BoxBar(f, i)->Max() + 1,
               qPrintable(QString("box %1 holds %2").arg(i).arg(Box(f, i)->text())));
    }
  }
  QVERIFY(f.RedrawCount > 100);
}

QTEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
