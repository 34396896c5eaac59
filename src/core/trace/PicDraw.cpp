#include "trace/PicDraw.h"

namespace kavrel {

void PicDraw(ParameterSet&, const ForwardInput&, Canvas&, PointArrays&, Readouts&) {}

}  // namespace kavrel
