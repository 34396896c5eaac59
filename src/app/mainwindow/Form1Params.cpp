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
#include "app/widgets/ValueBox.h"
#include "core/resources/StringTable.h"

namespace kavrel {

namespace {

// Box i and its bar, written the window's way.
BoxBarControls Controls(MainView& view, int i) {
  return BoxBarControls(view.Box(i), view.BoxBar(i), [&view, i](const QString& t) { view.SetBoxText(i, t); });
}

}  // namespace

void Form1::Text1_Change(int Index) {
  if (State.LoadingFlag == -1) return;
  if (!IsNumber(Text1[Index])) return;
  if (Index == 7 || Index == 10) {
    double t = std::fabs(LN(Text1[7]) - LN(Text1[10]));
    Label1[11]->setText(QString::fromStdString("t=" + FormatNumber(t, "###.#") + LoadResString(1386)));
  }
  BoxBarControls pair = Controls(View(), Index);
  TakeText(kParamRows[Index], pair);
  if (On(SwitchId::TiltLink)) {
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
  if (!TakesAsTyped(kParamRows[Index], Std(box->text()), Controls(View(), Index).Bar())) return;
  box->setModified(false);
  Text1_Change(Index);
}

// Enter, or the focus leaving the box: a text left as typed goes through the whole handler.
// One that is not a number as a whole first shows the number taken from it ("12abc" shows
// "12", an emptied box "0"), which the handler then takes as it takes any write.
void Form1::Text1_EditingFinished(int Index) {
  QLineEdit* box = Text1[Index];
  if (!box->isModified()) return;
  box->setModified(false);
  if (!IsNumber(box)) return SetText(Index, Num(LN(box)));
  Text1_Change(Index);
}

void Form1::HScroll2_Change(int Index) {
  BoxBarControls pair = Controls(View(), Index);
  TakeBarValue(kParamRows[Index], pair);
  Command1_Click();
  // A held handle keeps the range it was taken in; the range and the large change follow
  // once it is let go.
  if (HScroll2[Index]->isSliderDown()) return;
  ScrollAutoRange(Index);
}

// The range of a position or radius bar around its value, and the large change by its size.
void Form1::ScrollAutoRange(int Index) {
  ScrollBar* bar = HScroll2[Index];
  const std::optional<BarRange> range = RangeAround(kParamRows[Index], Controls(View(), Index).Bar());
  if (!range) return;
  if (*range != BarRange{bar->Min(), bar->Max()}) bar->SetRange(range->min, range->max);
  bar->LargeChangeSteps(bar->Value());
}

void Form1::FitBarToBox(int Index) {
  BoxBarControls pair = Controls(View(), Index);
  FitRangeToText(kParamRows[Index], pair);
}

void Form1::SetHScroll2() {
  for (int i = 0; i <= 16; ++i) {
    Text1[i]->update();
    if (!IsNumber(Text1[i])) SetText(i, "1");
    BoxBarControls pair = Controls(View(), i);
    PullIntoRange(kParamRows[i], pair);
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
    // A value that did not move raised no change, so the bar's own handler did not narrow
    // the range again around it.
    ScrollAutoRange(i);
  }
}

}  // namespace kavrel
