// The mode, probe-type and display switches.
#include <QCheckBox>

#include "model/Form1.h"

namespace kavrel {

// A click that arrives while LoadingFlag is -1 is dropped, so Command1_Click does not run in that
// state; with any other value it runs at once.
void Form1::Check1_Click(int) {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check2_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check3_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check4_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check5_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check8_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check10_Click() {
  if (LoadingFlag == -1) return;
  // Goes through Rray, which ends in Command1_Click like the other switches; a box value other
  // than 1 is passed as 0.
  Rray(Value(Check10) == 1 ? 1 : 0);
}
void Form1::Check12_Click() {}
void Form1::Check13_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
// Has no LoadingFlag test, so Command1_Click runs from here even while the flag is -1.
void Form1::Check14_Click() { Command1_Click(); }
void Form1::Check15_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check16_Click() { Command1_Click(); }
void Form1::Check17_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check18_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Rray(int) { Command1_Click(); }

}  // namespace kavrel
