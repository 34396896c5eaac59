#pragma once
// The shape file: the transducer surface points that the reverse tracer designed, one
// numbered row per ray, after the file's path, the date and the column keys.
#include <optional>
#include <string>

#include "core/files/NcPointFile.h"
#include "core/trace/PointArrays.h"

namespace kavrel {

// The number of rows of a setting of rayCount rays (slots 0 to rayCount - 1); nothing when
// that is not a slot count of the arrays.
std::optional<int> ShapeRowCount(double rayCount);

// A wave kind that is switched off contributes zeros: its pair is cleared in the arrays
// themselves over the first n slots (the transverse pair first, then the longitudinal one).
void ZeroSwitchedOffPairs(PointArrays& pts, int n, bool transOn, bool longOn);

// The whole file for the first n slots; of the setting only the path, the date text and the
// wavefront kind are used.
std::string ShapeFileText(const NcSetting& s, const PointArrays& pts, int n);

}  // namespace kavrel
