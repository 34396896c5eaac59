// The parameter table: each box and its scroll bar kept in step.
#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>

#include "core/model/BoxEdit.h"
#include "app/mainwindow/Form1.h"
#include "app/widgets/UiText.h"
#include "core/model/Numbers.h"
#include "core/model/ParamTable.h"
#include "app/widgets/ScrollBar.h"
#include "core/resources/StringTable.h"

namespace kavrel {

// Pull the box into the bar's range and hand the value over.
static void ClampAndHandOver(Form1& f, int i) {
  ScrollBar* bar = f.HScroll2[i];
  QLineEdit* box = f.Text1[i];
  if (IsWholeNumberParam(i)) {
    double n = IntFloor(LN(box));
    if (n > bar->Max()) f.SetText(i, Num(bar->Max()));
    n = IntFloor(LN(box));
    if (n < bar->Min()) f.SetText(i, Num(bar->Min()));
    n = IntFloor(LN(box));
    if (n != bar->Value()) bar->SetValue(RoundHalfEven(LN(box)));
  } else {
    bar->TakeTenthsOf(box, [&](const QString& t) { f.SetText(i, t); });
  }
}

void Form1::Text1_Change(int Index) {
  if (State.LoadingFlag == -1) return;
  if (!IsNumber(Text1[Index])) return;
  if (Index == 7 || Index == 10) {
    double t = std::fabs(LN(Text1[7]) - LN(Text1[10]));
    Label1[11]->setText(QString::fromStdString("t=" + FormatNumber(t, "###.#") + LoadResString(1386)));
  }
  FitBarToBox(Index);
  if (Index == 7 && LN(Text1[7]) <= 0) SetText(7, "0.01");
  ClampAndHandOver(*this, Index);
  if (Value(Check12) == 1) {
    // The linked tilt is held to the lens-face bar's range: written beyond it, the clamp
    // above and this link would rewrite the box against each other without end.
    double linked = LN(Text1[9]) - State.P.TiltLinkOffset;
    double lo = std::min(HScroll2[16]->Min(), HScroll2[16]->Max()) / 10.0;
    double hi = std::max(HScroll2[16]->Min(), HScroll2[16]->Max()) / 10.0;
    SetText(16, QString::fromStdString(StrText(std::clamp(linked, lo, hi))));
  }
  Command1_Click();
}

// A keystroke of the user's. The picture follows every text that the box handler takes as it
// stands; a text that it would rewrite (one outside the bar's range, an even ray count, a first
// digit of a longer number) stays as typed until the user presses Enter or leaves the box, so
// that the value typed is the value taken.
void Form1::Text1_Edited(int Index) {
  QLineEdit* box = Text1[Index];
  const ScrollBar* bar = HScroll2[Index];
  if (!TakesAsTyped(Index, Std(box->text()), bar->Min(), bar->Max())) return;
  box->setModified(false);
  Text1_Change(Index);
}

// Enter, or the focus leaving the box: a text left as typed goes through the whole handler.
void Form1::Text1_EditingFinished(int Index) {
  QLineEdit* box = Text1[Index];
  if (!box->isModified()) return;
  box->setModified(false);
  Text1_Change(Index);
}

void Form1::HScroll2_Change(int Index) {
  ScrollBar* bar = HScroll2[Index];
  int k = bar->Value();
  if (IsWholeNumberParam(Index)) {
    if (LN(Text1[Index]) != k) SetText(Index, Num(k));
    k = bar->Value();
    if (Index == 5 && IntFloor(k * 0.5) * 2 == k) {
      bar->SetValue(k < bar->Max() ? k + 1 : k - 1);
    }
  } else {
    if (LN(Text1[Index]) * 10 != k) SetText(Index, Num(k / 10.0));
  }
  Command1_Click();
  // A held handle keeps the range it was taken in; the range follows once it is let go.
  if (bar->isSliderDown()) return;
  ScrollAutoRange(Index);
}

// The range of a position or radius bar around its value, and the large change by its size.
void Form1::ScrollAutoRange(int Index) {
  ScrollBar* bar = HScroll2[Index];
  int k = bar->Value();
  if (GrowsWithValue(Index)) {
    double m = 100;
    while (k <= -0.9 * m || k >= 0.9 * m) m *= 2;
    if (m > 32767) return;
    int lo = (Index == 7 || Index == 10) ? 0 : -static_cast<int>(m);
    bar->SetRange(lo, static_cast<int>(m));
    k = bar->Value();
  }
  bar->LargeChangeSteps(k);
}

void Form1::FitBarToBox(int Index) {
  ScrollBar* bar = HScroll2[Index];
  const BarRange range = RangeHolding(Index, LN(Text1[Index]) * ParamFactor(Index), {bar->Min(), bar->Max()});
  if (range != BarRange{bar->Min(), bar->Max()}) bar->SetRange(range.min, range.max);
}

void Form1::SetHScroll2() {
  for (int i = 0; i <= 16; ++i) {
    Text1[i]->update();
    if (!IsNumber(Text1[i])) SetText(i, "1");
    ClampAndHandOver(*this, i);
  }
  Command1_Click();
}

void Form1::HScroll2Adjust() {
  for (int i : {0, 1, 7, 10, 15}) HScroll2[i]->SetRange(-32768, 32767);
  for (int i = 0; i <= 15; ++i) {
    ScrollBar* bar = HScroll2[i];
    double w = LN(Text1[i]) * ParamFactor(i);
    if (w > bar->Max()) bar->SetValue(bar->Max());
    else if (w < bar->Min()) bar->SetValue(bar->Min());
    else bar->SetValue(RoundHalfEven(w));
  }
}

}  // namespace kavrel
