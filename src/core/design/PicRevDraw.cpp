#include "design/PicRevDraw.h"

namespace kavrel {

void PicRevDraw(ParameterSet&, const ReverseInput&, Canvas&, PointArrays&, Readouts&, DesignState&) {}

void VerticalLineDrew(const ParameterSet&, const ColorSet&, Canvas&, const PointArrays&) {}

}  // namespace kavrel
