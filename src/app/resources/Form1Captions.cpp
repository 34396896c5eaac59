// Captions, tooltips and list rows from the string table.
#include "model/Form1.h"

namespace kavrel {

void Form1::InitForm() {}

}  // namespace kavrel
