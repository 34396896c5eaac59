// Settings at start-up and exit: the command line or the defaults file, and the defaults
// file written when the user agrees.
#include "files/SettingsFiles.h"
#include "model/Form1.h"

namespace kavrel {

void Form1::ComLineLoad() { settings().ComLineLoad(); }

void Form1::DefSave() { settings().DefSave(); }

}  // namespace kavrel
