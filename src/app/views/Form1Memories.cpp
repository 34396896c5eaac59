// Memories A and B.
#include <QCheckBox>

#include "model/Form1.h"

namespace kavrel {

void Form1::GetOldA(ParameterSet&) {}
void Form1::GetOldB(ParameterSet&) {}
// While LoadingFlag is -1 the handler returns early, so a switch written from code then does not
// run Command1_Click.
void Form1::Check6_Click(int) {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check7_Click(int) {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::Check9_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}

}  // namespace kavrel
