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
  QList<QCheckBox*> checks = {f.Check1[0], f.Check1[1], f.Check1[2], f.Check2, f.Check3, f.Check4, f.Check5,
                              f.Check8, f.Check10, f.Check12, f.Check13, f.Check14, f.Check15, f.Check16,
                              f.Check17, f.Check18, f.Check6[0], f.Check6[1], f.Check7[0], f.Check7[1], f.Check9};
  for (int step = 0; step < 2000; ++step) {
    switch (pick(7)) {
      case 0:
      case 1: {
        int i = pick(17);
        // Keep the ray count modest so the run stays quick under the sanitizers.
        QString t = i == 5 ? QString::number(pick(60)) : QString::fromLatin1(texts[pick(std::size(texts))]);
        f.Text1[i]->setText(t);
        break;
      }
      case 2: {
        QCheckBox* c = checks[pick(checks.size())];
        c->setChecked(!c->isChecked());
        break;
      }
      case 3: {
        QListWidget* lists[] = {f.List1, f.List2, f.List3, f.List4};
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
        ScrollBar* bar = f.HScroll2[i];
        bar->SetValue(bar->Min() + pick(std::abs(bar->Max() - bar->Min()) + 1) * (bar->Max() >= bar->Min() ? 1 : -1));
        break;
      }
      case 6:
        f.form4()->SelectOption(pick(5));
        break;
    }
    // The box and bar of every whole-number parameter agree once the handlers are at rest.
    for (int i : {2, 3, 4, 5, 8, 14}) {
      if (!IsNumeric(f.Text1[i]->text().toStdString())) continue;
      double v = LeadingNumber(f.Text1[i]->text().toStdString());
      QVERIFY2(v >= f.HScroll2[i]->Min() && v <= f.HScroll2[i]->Max() + 1,
               qPrintable(QString("box %1 holds %2").arg(i).arg(f.Text1[i]->text())));
    }
  }
  QVERIFY(f.RedrawCount > 100);
}

QTEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
