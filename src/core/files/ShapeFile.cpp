/*
 * Turns computed shape points into file text: a point count is checked first, pairs of a
 * switched-off kind can be zeroed, and the text gets a path, date and column keys before the point
 * rows, numbered from 1.
 */
#include "core/files/ShapeFile.h"

#include "core/files/QuotedItems.h"
#include "core/model/Numbers.h"

namespace kavrel {

std::optional<int> ShapeRowCount(double rayCount) {
  const double n = IntFloor(rayCount);
  // NaN fails this test too; 12.9 gives 12 rows if kPointSlots allows.
  if (!(n >= 1 && n <= kPointSlots)) return std::nullopt;
  return static_cast<int>(n);
}

void ZeroSwitchedOffPairs(PointArrays& pts, int n, bool transOn, bool longOn) {
  for (int i = 0; i < n; ++i) {
    if (!transOn) pts.ShapeXT[i] = pts.ShapeYT[i] = 0;
    if (!longOn) pts.ShapeX[i] = pts.ShapeY[i] = 0;
  }
}

std::string ShapeFileText(const NcSetting& s, const PointArrays& pts, int n) {
  QuotedWriter w;
  WritePathRecord(w, s.path);
  WriteDateRecord(w, s);
  WriteColumnKeys(w);
  for (int i = 0; i < n; ++i) WritePointRow(w, i + 1, {pts.ShapeX[i], pts.ShapeY[i], pts.ShapeXT[i], pts.ShapeYT[i]});
  return w.Bytes();
}

}  // namespace kavrel
