// The material presets and the time-base list.
#include "model/Form1.h"

namespace kavrel {

void Form1::List1_Click() {}
void Form1::List2_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::List3_Click() {
  if (LoadingFlag == -1) return;
  Command1_Click();
}
void Form1::List4_Click() {}

}  // namespace kavrel
