// Settings at start-up and exit. Until settings files are read and written, the program
// starts from its built-in control values and the default colours, and saves nothing.
#include "model/Form1.h"
#include "model/ScrollBar.h"
#include "views/ColorMenus.h"

namespace kavrel {

void Form1::ComLineLoad() {
  // No settings are read yet: the built-in view and colours.
  State.LoadingFlag = -1;
  HScroll1[0]->SetValue(0);
  VScroll1->SetValue(0);
  VScroll2->SetValue(220);
  colorMenus().MainColorsDef_Click();
  colorMenus().ScaleColorDef_Click();
  State.LoadingFlag = 0;
  Command1_Click();
}

void Form1::DefSave() {}

}  // namespace kavrel
